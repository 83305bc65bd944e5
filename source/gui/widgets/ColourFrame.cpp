#include "widgets/ColourFrame.h"

#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/ModalSeam.h"
#include "ui_ColourFrame.h"

#include <QPainter>
#include <QPixmap>

TQXColorText::TQXColorText(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TQXColorText>())
{
    m_ui->setupUi(this);
    velmora::setUpInputs(this);
    velmora::markAsFrame(this);
    // A label naming the frame gives its access key's focus to the colour's text.
    setFocusProxy(m_ui->ColorText);
    connect(m_ui->ColorText, &QLineEdit::editingFinished, this, &TQXColorText::commitTypedText);
    connect(m_ui->ComboBox, &QToolButton::clicked, this, &TQXColorText::pickColor);
    paintSwatch();
}

TQXColorText::~TQXColorText() = default;

QString TQXColorText::GetText() const
{
    return m_ui->ColorText->text();
}

void TQXColorText::SetText(const QString &text)
{
    // A stored text stays as it is, also one that is no colour ("ff0000", "#FF0000"): only the
    // button follows it. What the user types or picks is written in the frame's own form.
    if (m_ui->ColorText->text() == text)
        return;
    m_ui->ColorText->setText(text);
    m_committedText = text;
    m_color = HtmlToRgb(text);
    paintSwatch();
}

void TQXColorText::setEditText(const QString &text)
{
    // Setting the text the edit already holds reports no change: that ends the chain.
    if (m_ui->ColorText->text() == text)
        return;
    m_ui->ColorText->setText(text);
    m_committedText = text;
    ColorTextChange();
}

void TQXColorText::commitTypedText()
{
    const QString text = m_ui->ColorText->text();
    if (text == m_committedText)
        return;
    m_committedText = text;
    ColorTextChange();
}

void TQXColorText::ColorTextChange()
{
    setBoxColor(HtmlToRgb(m_ui->ColorText->text()));
}

void TQXColorText::setBoxColor(TColor color)
{
    m_color = color;
    paintSwatch();
    ComboBoxChange();
}

void TQXColorText::paintSwatch()
{
    QPixmap swatch(m_ui->ComboBox->iconSize());
    swatch.fill(QColor::fromRgb(m_color));
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    m_ui->ComboBox->setIcon(QIcon(swatch));
}

void TQXColorText::ComboBoxChange()
{
    setEditText(RgbToHtml(m_color));
}

void TQXColorText::pickColor()
{
    const QColor picked = velmora::ModalSeam::getColor(QColor::fromRgb(m_color), this);
    if (picked.isValid())
        setBoxColor(picked.rgb()); // opaque: the box offers no alpha
}
