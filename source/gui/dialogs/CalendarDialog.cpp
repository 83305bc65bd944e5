#include "dialogs/CalendarDialog.h"

#include "page/PageGenerator.h"
#include "platform/CurrentLanguage.h"
#include "platform/PreviewFolder.h"
#include "platform/QXPlatform.h"
#include "widgets/ErrorReport.h"
#include "widgets/QXMessageBox.h"

#include "ui_CalendarDialog.h"

#include <QDate>
#include <QDir>
#include <QShowEvent>

#include <limits>

namespace {
// The pop-up part of the page's calendar script, so the preview shows the pop-up the page gets;
// the date function stays behind, the preview writes dates in a format of its own.
QString popupScript()
{
    const QString file = QStringLiteral("cal/cal.js");
    const QString script = TQXPlatform::OpenTextFileFromAppPath(file);
    const QString end = QStringLiteral("// -- DynCal end --");
    const qsizetype from = script.indexOf(QStringLiteral("// -- DynCal begin --"));
    const qsizetype to = from < 0 ? -1 : script.indexOf(end, from);
    if (to < 0)
        throw velmora::IoError(velmora::ownMessage(QStringLiteral("txtFileCannotRead"), "The file \"%1\" cannot be read. %2",
                                                   {QDir::toNativeSeparators(TQXPlatform::GetApplicationFolder(file)), QString()})
                                   .trimmed());
    return script.mid(from, to + end.size() - from);
}
} // namespace

TfrmCalender::TfrmCalender(TCalendarDesign *design, QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmCalender>())
    , m_design(design)
{
    m_ui->setupUi(this);
    // The design is written before the close check, so a refused OK keeps it too.
    connect(m_ui->btOk, &QPushButton::clicked, this, &TfrmCalender::btOkClick);
    setUpFieldDialog(m_ui->btOk, m_ui->btCancel, m_ui->edtName, m_ui->PageControl1);
    connect(m_ui->buttonPreview, &QPushButton::clicked, this, &TfrmCalender::ShowPreview);

    // Any stored size text shows as it is; the user adds digits. Any stored year shows as it is.
    velmora::installNumberFilter(m_ui->edtFontSize);
    velmora::installNumberFilter(m_ui->edtBorderSize);
    for (QSpinBox *years : {m_ui->edtStartYear, m_ui->edtEndYear})
        years->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const int year = QDate::currentDate().year();
    m_ui->edtStartYear->setValue(year - 5);
    m_ui->edtEndYear->setValue(year + 5);

    m_mapping.bind(m_ui->edtVorgabewert, &TCalField::Vorgabewert)
        .step({}, [this](TCalField &field) { field.Groesse = m_ui->edtVorgabewert->text(); })
        .bind(m_ui->chkVorgabeLoeschen, &TCalField::VorgabeLoeschen)
        .bind(m_ui->edtName, &TCalField::Name)
        .bind(m_ui->edtBeschriftung, &TCalField::Beschriftung)
        .bind(m_ui->edtTextNach, &TCalField::BeschriftungNach)
        .bind(m_ui->MandatoryCheck)
        .bind(m_ui->chkCookie, &TCalField::Cookie)
        .bind(m_ui->edtStartYear, &TCalField::StartYear)
        .bind(m_ui->edtEndYear, &TCalField::EndYear);
}

TfrmCalender::~TfrmCalender() = default;

void TfrmCalender::showEvent(QShowEvent *event)
{
    // Only the show that opens the dialog: a window restored after minimising (a spontaneous
    // show) keeps the design the user is editing.
    if (m_design && !event->spontaneous())
        showDesign(*m_design);
    FieldDialogOf::showEvent(event);
}

void TfrmCalender::showDesign(const TCalendarDesign &design)
{
    m_ui->edtFontSize->setText(design.edtFontSize);
    m_ui->cboFont->setEditText(design.cboFont);
    m_ui->edtTextColorHeader->SetText(design.edtTextColorHeader);
    m_ui->edtBGColorHeader->SetText(design.edtBGColorHeader);
    m_ui->edtTextColor->SetText(design.edtTextColor);
    m_ui->edtBGColorDay->SetText(design.edtBGColorDay);
    m_ui->edtBGColorCal->SetText(design.edtBGColorCal);
    m_ui->edtBorderSize->setText(design.edtBorderSize);
    m_ui->edtBorderType->setEditText(design.edtBorderType);
    m_ui->edtBorderColor->SetText(design.edtBorderColor);
    // A format outside the list shows no choice and stays as stored.
    const bool known = design.cboDateFormat >= 0 && design.cboDateFormat < m_ui->cboDateFormat->count();
    m_ui->cboDateFormat->setCurrentIndex(known ? design.cboDateFormat : -1);
}

TCalendarDesign TfrmCalender::designOnScreen() const
{
    TCalendarDesign design = m_design ? *m_design : TCalendarDesign();
    design.edtFontSize = m_ui->edtFontSize->text();
    design.edtBorderSize = m_ui->edtBorderSize->text();
    design.cboFont = m_ui->cboFont->currentText();
    design.edtBorderType = m_ui->edtBorderType->currentText();
    design.edtTextColorHeader = m_ui->edtTextColorHeader->GetText();
    design.edtBGColorHeader = m_ui->edtBGColorHeader->GetText();
    design.edtTextColor = m_ui->edtTextColor->GetText();
    design.edtBGColorDay = m_ui->edtBGColorDay->GetText();
    design.edtBGColorCal = m_ui->edtBGColorCal->GetText();
    design.edtBorderColor = m_ui->edtBorderColor->GetText();
    if (m_ui->cboDateFormat->currentIndex() >= 0)
        design.cboDateFormat = m_ui->cboDateFormat->currentIndex();
    return design;
}

void TfrmCalender::btOkClick()
{
    if (m_design)
        *m_design = designOnScreen();
}

bool TfrmCalender::acceptClose()
{
    // One box for one OK: the years are looked at once the name passes.
    if (!FieldDialogOf::acceptClose())
        return false;
    // Equal years are a calendar of one year.
    if (m_ui->edtEndYear->value() < m_ui->edtStartYear->value()) {
        TQXMessageBox::ShowMessage(velmora::languageText(QStringLiteral("txtCalender2")));
        m_ui->edtStartYear->setFocus();
        return false;
    }
    return true;
}

QString TfrmCalender::previewPath()
{
    return QDir(velmora::previewFolder()).filePath(QStringLiteral("cal_preview.html"));
}

QString TfrmCalender::ShowPreview()
{
    // What helps depends on the step that failed: the program's own page, or the folder the
    // preview is written to.
    bool reading = true;
    try {
        QString page = TQXPlatform::OpenTextFileFromAppPath(QStringLiteral("cal/cal_preview.html"));
        page.replace(QStringLiteral("<!-- DYNCAL -->"), popupScript());
        reading = false;
        for (const QString &name : velmora::calendarTextKeys()) {
            page.replace(QStringLiteral("{#%1#}").arg(name), velmora::languageText(name));
        }
        page.replace(QStringLiteral("<!-- CALCSS -->"), TCodeExport::GenerateCalendarCSS(designOnScreen()));
        const int end = m_ui->edtEndYear->value();
        int start = m_ui->edtStartYear->value();
        if (start > end)
            start = end - 5;
        page.replace(QStringLiteral("{#StartYear#}"), QString::number(start));
        page.replace(QStringLiteral("{#EndYear#}"), QString::number(end));

        // UTF-8 like the template, so month names such as "März" come out whole.
        const QString path = velmora::writePreviewFile(QStringLiteral("cal_preview.html"), page.toUtf8());
        TQXPlatform::Open(path);
        return path;
    } catch (const std::exception &e) {
        const QString help = reading ? velmora::ownMessage(QStringLiteral("txtReinstall"),
                                                           "Installing Velmora again restores the program's own files.")
                                     : velmora::ownMessage(QStringLiteral("txtCheckTempFolder"),
                                                           "Make sure that the folder for temporary files (%1) exists, can be "
                                                           "written and has room, then try again.",
                                                           {QDir::toNativeSeparators(TQXPlatform::GetTempFolder())});
        const QString failed = velmora::ownMessage(QStringLiteral("txtCalendarPreviewFailed"), "The calendar preview cannot be shown.");
        TQXMessageBox::MessageDialog(failed + u'\n' + velmora::errorText(e) + u'\n' + help, mtWarning, {mbOK}, 0);
    }
    return {};
}
