#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QListWidgetItem;
class TfrmFormMailLinkEdit;

namespace Ui {
class TfrmFormMailerTemplates;
}

// The list of known form-mailer addresses. The list is a working copy of "formmailers.xml":
// the file is written only when the user agrees on closing, and never when it could not be read.
class TfrmFormMailerTemplates : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFormMailerTemplates(QWidget *parent = nullptr);
    ~TfrmFormMailerTemplates() override;

    void actNewExecute();
    void actEditExecute();
    void actDeleteExecute();
    void actExitExecute();
    // Writes the list to the file; throws velmora::WriteError and leaves the file as it was, also
    // when the file can no longer be read. When another window changed the file since it was
    // read, the user's changes are made to the file as it is now, the list shows the result, and
    // the user is told.
    void SaveToFile();
    void UpdateFormPosition();

    // Every way of closing (Exit, Escape, the close box) asks whether to save.
    void reject() override;
    // The list file was there but could not be read when the window was shown; the user was told.
    bool fileUnreadable() const { return m_fileUnreadable; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void showAddresses(const QStringList &addresses);
    bool FormCloseQuery();
    TfrmFormMailLinkEdit &linkEditor();
    QListWidgetItem *selectedEntry() const;

    std::unique_ptr<Ui::TfrmFormMailerTemplates> m_ui;
    std::unique_ptr<TfrmFormMailLinkEdit> m_linkEdit;
    bool m_fileUnreadable = false;
    QStringList m_read; // the addresses as the file held them when read
};
