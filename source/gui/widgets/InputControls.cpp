#include "widgets/InputControls.h"

#include "platform/TextPasses.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// What a control was given and what it showed then: while it shows the same, the value given
// is its value.
constexpr char kStoredValue[] = "velmoraStoredValue";
constexpr char kShownValue[] = "velmoraShownValue";
constexpr char kDesignedWrap[] = "velmoraDesignedWrap";

void remember(QObject *control, const QVariant &stored, const QVariant &shown)
{
    control->setProperty(kStoredValue, stored);
    control->setProperty(kShownValue, shown);
}

// The stored value while the control still shows what it showed when the value was given.
QVariant storedWhileShown(const QObject *control, const QVariant &shownNow)
{
    const QVariant shown = control->property(kShownValue);
    return shown.isValid() && shown == shownNow ? control->property(kStoredValue) : QVariant();
}

// Wraps the memo at any character when it holds a paragraph past the bound, else as designed.
void wrapForLongParagraph(QPlainTextEdit *memo, bool longParagraph)
{
    const auto mode = longParagraph ? QTextOption::WrapAnywhere
                                    : QTextOption::WrapMode(memo->property(kDesignedWrap).toInt());
    if (memo->wordWrapMode() != mode)
        memo->setWordWrapMode(mode);
}

// Whether a paragraph of the text, as a memo splits it, is longer than the bound.
bool hasLongParagraph(QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\n' || text[i] == u'\r' || text[i] == QChar::ParagraphSeparator) {
            if (i - start > kLongestWordWrappedParagraph)
                return true;
            start = i + 1;
        }
    }
    return false;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

void setUpInputs(QWidget *root)
{
    constexpr int whole = std::numeric_limits<int>::max();
    QList<QLineEdit *> edits = root->findChildren<QLineEdit *>();
    if (auto *edit = qobject_cast<QLineEdit *>(root))
        edits.append(edit);
    for (QLineEdit *edit : edits) {
        // Setting the limit sets the text again, which would lose the undo steps.
        if (edit->maxLength() != whole)
            edit->setMaxLength(whole);
    }
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        // A suggestion that differs only in letter case would replace the typed text when the
        // combo box is left ("PX" becoming "px").
        if (QCompleter *completer = combo->completer())
            completer->setCaseSensitivity(Qt::CaseSensitive);
    }
    for (QPlainTextEdit *memo : root->findChildren<QPlainTextEdit *>())
        keepLayoutLinear(memo);
}

void keepLayoutLinear(QPlainTextEdit *memo)
{
    if (memo->property(kDesignedWrap).isValid())
        return;
    memo->setProperty(kDesignedWrap, int(memo->wordWrapMode()));
    // Decided before the document lays out what changed: a change within one paragraph is laid
    // out at once, before any event is processed.
    QObject::connect(memo->document(), &QTextDocument::contentsChange, memo, [memo](int position, int, int added) {
        const QTextDocument *document = memo->document();
        // Only the paragraphs that changed are looked at, unless the whole text was replaced.
        const bool whole = position == 0 && added >= document->characterCount() - 1;
        QTextBlock block = whole ? document->begin() : document->findBlock(position);
        const QTextBlock last = whole ? document->lastBlock() : document->findBlock(position + added);
        bool tooLong = false;
        for (; block.isValid(); block = block.next()) {
            if (block.length() - 1 > kLongestWordWrappedParagraph) { // its length counts its end
                tooLong = true;
                break;
            }
            if (block == last)
                break;
        }
        if (tooLong || whole)
            wrapForLongParagraph(memo, tooLong);
    });
}

AdditionFilter::AdditionFilter(QLineEdit *edit, Rule rule)
    : QValidator(edit)
    , m_edit(edit)
    , m_previous(edit->text())
    , m_rule(rule)
{
    // Validation runs before the edit reports its new text, so this holds the text before the edit.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_previous = text; });
}

QValidator::State AdditionFilter::validate(QString &input, int &pos) const
{
    // A text the program sets leaves the edit unmodified; so does an undo back to such a text.
    if (!m_edit || !m_edit->isModified())
        return Acceptable;
    const QString &before = m_previous;
    // The edit replaced a part of the old text by the part of the new text that ends at the caret.
    qsizetype end = qBound(qsizetype(0), qsizetype(pos), input.size());
    qsizetype tail = input.size() - end;
    if (tail > before.size() || QStringView(input).right(tail) != QStringView(before).right(tail)) {
        tail = 0;
        while (tail < input.size() && tail < before.size() && input.at(input.size() - 1 - tail) == before.at(before.size() - 1 - tail))
            ++tail;
        end = input.size() - tail;
    }
    const qsizetype limit = std::min(end, before.size() - tail);
    qsizetype start = 0;
    while (start < limit && input.at(start) == before.at(start))
        ++start;
    const QStringView addition = QStringView(input).mid(start, end - start);
    if (addition.isEmpty() || m_rule(addition, start == 0))
        return Acceptable;
    if (m_refused)
        m_refused(addition, start == 0);
    input = before;
    pos = int(std::min(start, before.size()));
    return Acceptable;
}

void installNumberFilter(QLineEdit *edit)
{
    edit->setValidator(new AdditionFilter(edit, [](QStringView addition, bool) {
        return std::all_of(addition.begin(), addition.end(), isDigit);
    }));
}

QString memoText(const QPlainTextEdit *memo)
{
    // The raw text keeps every character; only its paragraph separators are the memo's own.
    QString text = memo->document()->toRawText();
    const QVariant stored = storedWhileShown(memo, text);
    if (stored.isValid())
        return stored.toString();
    // In one pass: a memo of millions of lines is converted in a moment.
    return replacedAll(text, u"\u2029", u"\r\n");
}

void setMemoText(QPlainTextEdit *memo, const QString &text)
{
    // Decided before the text goes in, or a long one would be laid out twice.
    if (memo->property(kDesignedWrap).isValid())
        wrapForLongParagraph(memo, hasLongParagraph(text));
    memo->setPlainText(text);
    remember(memo, text, memo->document()->toRawText());
}

int choiceIndex(const QComboBox *combo)
{
    const QVariant stored = storedWhileShown(combo, combo->currentIndex());
    return stored.isValid() ? stored.toInt() : combo->currentIndex();
}

void setChoiceIndex(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    remember(combo, index, combo->currentIndex());
}

QString choiceText(const QComboBox *combo)
{
    const QVariant stored = storedWhileShown(combo, combo->currentIndex());
    return stored.isValid() ? stored.toString() : combo->currentText();
}

void setChoiceText(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    remember(combo, text, combo->currentIndex());
}

} // namespace velmora
