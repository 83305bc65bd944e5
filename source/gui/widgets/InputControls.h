#pragma once

#include <QPointer>
#include <QString>
#include <QValidator>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The controls that show a project's values keep them exactly: whatever a project holds is shown
// and given back unchanged until the user edits it.
namespace velmora {

// Every line edit below root, those inside editable combo boxes included, holds a text of any
// length, and an editable combo box never adds what is typed into it to its items (its list is a
// fixed set of suggestions) nor changes the letter case of what is typed to match an item; every
// memo lays out a text of any length in time that grows with its length (keepLayoutLinear). Each
// window calls it on itself right after building its controls, before any value reaches them (a
// line edit cuts a text longer than its limit when it is set).
void setUpInputs(QWidget *root);

// A paragraph longer than this is wrapped at any character. Wrapping at word boundaries looks
// ahead from every line to the next place where a line may break, so a paragraph without one
// costs the square of its length: a line of 1 MB froze the window for most of a minute.
inline constexpr qsizetype kLongestWordWrappedParagraph = 10000;

// From now on the memo wraps at any character while it holds a paragraph longer than
// kLongestWordWrappedParagraph, and as designed otherwise; its text stays as it is.
void keepLayoutLinear(QPlainTextEdit *memo);

// Judges only what the user adds to a line edit, by a key, a paste, a drop or an input method:
// deleting always passes, an addition the rule refuses leaves the text as it was, and a text the
// program sets is never touched, so a stored value shows as it was stored.
class AdditionFilter : public QValidator
{
public:
    // addition: what the user's edit puts in; atStart: it lands at the start of the text.
    using Rule = bool (*)(QStringView addition, bool atStart);

    AdditionFilter(QLineEdit *edit, Rule rule);
    State validate(QString &input, int &pos) const override;

    // Called with each addition the rule refuses.
    void onRefused(std::function<void(QStringView addition, bool atStart)> refused) { m_refused = std::move(refused); }

private:
    QPointer<QLineEdit> m_edit;
    QString m_previous;
    Rule m_rule;
    std::function<void(QStringView addition, bool atStart)> m_refused;
};

// A number setting: the user adds digits only; a stored text of any kind ("1.5", "-3", "10px") is
// shown and given back as it is.
void installNumberFilter(QLineEdit *edit);

// A memo's text as a project keeps it. While the memo shows what setMemoText put in, the text set
// comes back unchanged; after an edit, the memo's text with every character as it stands (no
// blank for a no-break space, no line break for a line separator) and CR LF between its lines.
QString memoText(const QPlainTextEdit *memo);
void setMemoText(QPlainTextEdit *memo, const QString &text);

// A choice of fixed items, by index or by item text. A stored value that names no item shows no
// selection and comes back as stored until the user picks an item.
int choiceIndex(const QComboBox *combo);
void setChoiceIndex(QComboBox *combo, int index);
QString choiceText(const QComboBox *combo);
void setChoiceText(QComboBox *combo, const QString &text);

} // namespace velmora
