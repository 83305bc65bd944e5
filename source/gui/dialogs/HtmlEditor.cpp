/*
 * A modal HTML editor that the "..." buttons of the field dialogs open. OpenHtmlEditor hands the
 * text of a line edit or a memo to editText, which runs the dialog over the owner's window and
 * writes the result back only when the dialog is accepted. The tool-bar pictures are painted at
 * run time by small helpers, with coordinates laid out in a 16 by 16 square. The hyperlink and
 * pop-up actions open their own dialogs modally, and Exit closes the editor.
 */
#include "dialogs/HtmlEditor.h"

#include "dialogs/LinkDialog.h"
#include "dialogs/PopUpLinkDialog.h"
#include "widgets/DialogButtons.h"
#include "widgets/FieldTypeIcons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "ui_HtmlEditor.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyle>

#include <functional>

namespace {

// The tool bar's pictures.
QIcon letterIcon(const QString &letter, bool bold, bool italic, bool underline, const QColor &color = QColor(0x33, 0x44, 0x66))
{
    return velmora::drawIcon([=](QPainter &p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        p.setFont(font);
        p.setPen(color);
        // The letter is centred in the full 16 by 16 box, so a single glyph of any width sits in
        // the middle.
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
    });
}

// Four lines, aligned left, centred or right.
QIcon alignIcon(Qt::Alignment alignment)
{
    return velmora::drawIcon([alignment](QPainter &p) {
        // Long and short lines alternate.
        const int widths[] = {14, 9, 14, 9};
        for (int i = 0; i < 4; ++i) {
            const int w = widths[i];
            // For example, w 9 gives x 1 on the left, 15 - 9 = 6 on the right so the line ends at
            // 15, and (16 - 9) / 2 = 3 when centred. For w 14 the three cases give 1, 1 and 1, so
            // the three icons differ only in their short lines.
            const int x = alignment == Qt::AlignLeft ? 1 : alignment == Qt::AlignRight ? 15 - w : (16 - w) / 2;
            // The rows fall on y 3.5, 6.5, 9.5 and 12.5; a half-pixel y keeps a one-pixel pen on a
            // single row when antialiased.
            p.drawLine(QPointF(x, 3.5 + 3 * i), QPointF(x + w, 3.5 + 3 * i));
        }
    });
}

QIcon listIcon(bool numbered)
{
    return velmora::drawIcon([numbered](QPainter &p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(6);
        p.setFont(font);
        for (int i = 0; i < 3; ++i) {
            // The three rows sit at y 3.5, 8 and 12.5.
            const qreal y = 3.5 + 4.5 * i;
            // A numbered list draws the digits 1 to 3 in a 5 by 7 box centred on the row; a
            // bulleted one draws a 2 by 2 square in the pen's colour.
            if (numbered)
                p.drawText(QRectF(0, y - 3.5, 5, 7), Qt::AlignCenter, QString::number(i + 1));
            else
                p.fillRect(QRectF(1.5, y - 1, 2, 2), p.pen().color());
            // The line starts at x 6, just right of the marker column, which spans 0 to 5.
            p.drawLine(QPointF(6, y), QPointF(15, y));
        }
    });
}

QIcon fontSizeIcon(bool larger)
{
    return velmora::drawIcon([larger](QPainter &p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        // The letter takes the left 11 units, which leaves room for the sign on the right.
        p.drawText(QRect(0, 2, 11, 14), Qt::AlignCenter, QStringLiteral("A"));
        p.drawLine(QPointF(10.5, 4.5), QPointF(15.5, 4.5));
        // A minus sign runs from 10.5 to 15.5 at y 4.5; for larger, a vertical stroke through x 13
        // turns it into a plus.
        if (larger)
            p.drawLine(QPointF(13, 2), QPointF(13, 7));
    });
}

} // namespace

TfrmHtmlEdit::TfrmHtmlEdit(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmHtmlEdit>())
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    velmora::pressFocusedButtonOnReturn(this);
    velmora::setUpInputs(this);
    // Set after setupUi, so this starting size overrides the one in the form.
    resize(634, 387);
    // Each tool button is paired with its action, which gives the button its icon, text and
    // trigger.
    const std::pair<QToolButton *, QAction *> buttons[] = {
        {m_ui->tbButtonNew, m_ui->actNew},       {m_ui->tbCut, m_ui->actCut},
        {m_ui->tbCopy, m_ui->actCopy},           {m_ui->tbPaste, m_ui->actPaste},
        {m_ui->tbButtonBold, m_ui->actBold},     {m_ui->tbItalic, m_ui->actItalic},
        {m_ui->tbUnderline, m_ui->actUnderline}, {m_ui->tbLeft, m_ui->actLeft},
        {m_ui->tbCenter, m_ui->actCenter},       {m_ui->tbRight, m_ui->actRight},
        {m_ui->tbBullet, m_ui->actBullet},       {m_ui->ToolButton2, m_ui->actNumbering},
        {m_ui->tbLink, m_ui->actHyperlink},      {m_ui->ToolButton8, m_ui->actPopup},
        {m_ui->ToolButton7, m_ui->actInsertPic}, {m_ui->tbFontPlus, m_ui->actFontUp},
        {m_ui->tbFontMinus, m_ui->actFontMin},   {m_ui->tbFontColor, m_ui->actFontColor},
        {m_ui->ToolButton5, m_ui->actExit},
    };
    // The icons go on the actions, and the buttons show them through setDefaultAction.
    setUpIcons();
    for (const auto &[button, action] : buttons)
        button->setDefaultAction(action);

    // Of the tool actions, only these three get a handler in this file.
    connect(m_ui->actHyperlink, &QAction::triggered, this, &TfrmHtmlEdit::actHyperlinkExecute);
    connect(m_ui->actPopup, &QAction::triggered, this, &TfrmHtmlEdit::actPopupExecute);
    connect(m_ui->actExit, &QAction::triggered, this, &TfrmHtmlEdit::actExitExecute);
    // Owned by the window it edits for, so the pass over all windows does not reach it.
    SetLanguage(this);
}

TfrmHtmlEdit::~TfrmHtmlEdit() = default;

void TfrmHtmlEdit::setUpIcons()
{
    auto *ui = m_ui.get();
    // New and Exit use the style's own icons; the rest are drawn.
    ui->actNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->actCut->setIcon(velmora::drawIcon([](QPainter &p) {
        p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
        p.drawLine(QPointF(6, 10), QPointF(12, 1));
        p.drawLine(QPointF(10, 10), QPointF(4, 1));
    }));
    ui->actCopy->setIcon(velmora::drawIcon([](QPainter &p) {
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        // The front sheet is filled white so it hides the part of the back sheet it overlaps.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
    }));
    ui->actPaste->setIcon(velmora::drawIcon([](QPainter &p) {
        p.drawRect(QRectF(2.5, 2.5, 11, 12));
        // The clip at the top is filled with the pen's colour.
        p.setBrush(p.pen().color());
        p.drawRect(QRectF(5.5, 1, 5, 3));
    }));
    ui->actBold->setIcon(letterIcon(QStringLiteral("B"), true, false, false));
    ui->actItalic->setIcon(letterIcon(QStringLiteral("I"), false, true, false));
    ui->actUnderline->setIcon(letterIcon(QStringLiteral("U"), false, false, true));
    ui->actLeft->setIcon(alignIcon(Qt::AlignLeft));
    ui->actCenter->setIcon(alignIcon(Qt::AlignHCenter));
    ui->actRight->setIcon(alignIcon(Qt::AlignRight));
    ui->actBullet->setIcon(listIcon(false));
    ui->actNumbering->setIcon(listIcon(true));
    ui->actHyperlink->setIcon(letterIcon(QStringLiteral("a"), false, false, true, QColor(20, 70, 190)));
    ui->actPopup->setIcon(velmora::drawIcon([](QPainter &p) {
        p.drawRect(QRectF(1.5, 3.5, 13, 10));
        // A blue title bar across the top of a window frame.
        p.setBrush(QColor(20, 70, 190));
        p.drawRect(QRectF(1.5, 3.5, 13, 3));
    }));
    ui->actInsertPic->setIcon(velmora::drawIcon([](QPainter &p) {
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        QPainterPath hills;
        hills.moveTo(2, 13);
        hills.lineTo(6, 7);
        hills.lineTo(9, 11);
        hills.lineTo(11, 9);
        hills.lineTo(14, 13);
        // closeSubpath returns to (2, 13), so the hills can be filled as one shape; the small
        // circle above is the sun.
        hills.closeSubpath();
        p.fillPath(hills, QColor(60, 140, 60));
        p.drawEllipse(QPointF(11, 5.5), 1.3, 1.3);
    }));
    ui->actFontUp->setIcon(fontSizeIcon(true));
    ui->actFontMin->setIcon(fontSizeIcon(false));
    ui->actFontColor->setIcon(velmora::drawIcon([](QPainter &p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, 16, 12), Qt::AlignCenter, QStringLiteral("A"));
        // The red bar under the A stands for the colour being applied.
        p.fillRect(QRectF(2, 13, 12, 3), QColor(200, 30, 30));
    }));
    ui->actExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

void TfrmHtmlEdit::SetSource(const QString &source)
{
    Q_UNUSED(source)
}

QString TfrmHtmlEdit::GetSource() const
{
    return {};
}

void TfrmHtmlEdit::actHyperlinkExecute()
{
    // What the dialog takes in goes nowhere: there is no text to insert it into.
    TfrmLinkEdit frmLinkEdit(this);
    // The link dialog is placed over the editor before it runs.
    TFormHelper::UpdateFormPosition(&frmLinkEdit);
    frmLinkEdit.exec();
}

void TfrmHtmlEdit::actPopupExecute()
{
    TfrmPopUpLink frmPopUpLink(this);
    frmPopUpLink.exec();
}

void TfrmHtmlEdit::actExitExecute()
{
    close();
}

std::optional<QString> TfrmHtmlEdit::editText(QWidget *owner, const QString &text)
{
    // The parent is the owner's top-level window, not the edit itself; a null owner gives a dialog
    // with no parent. The dialog lives on the stack and is gone when this returns.
    TfrmHtmlEdit frmHtmlEdit(owner ? owner->window() : nullptr);
    frmHtmlEdit.SetSource(text);
    // Anything but Accepted, including Exit's close and Escape, yields nullopt, so the caller
    // leaves its text as it was.
    if (frmHtmlEdit.exec() != QDialog::Accepted)
        return std::nullopt;
    return frmHtmlEdit.GetSource();
}

void OpenHtmlEditor(QLineEdit *edit)
{
    // The edit is written only when a result comes back; a cancelled editor leaves it untouched.
    if (const auto text = TfrmHtmlEdit::editText(edit, edit->text()))
        edit->setText(*text);
}

void OpenHtmlEditor(QPlainTextEdit *memo)
{
    // The memo is read through memoText, as the field dialogs read memos, and written back with
    // setPlainText.
    if (const auto text = TfrmHtmlEdit::editText(memo, velmora::memoText(memo)))
        memo->setPlainText(*text);
}
