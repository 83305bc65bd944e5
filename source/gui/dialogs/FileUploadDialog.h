#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/FileUploadField.h"

#include <memory>

namespace Ui {
class TfrmFileUpload;
}

// The dialog of a file-upload field. A browser presets no file, so it offers neither a default
// value nor a cookie.
class TfrmFileUpload : public velmora::FieldDialogOf<TFileField>
{
    Q_OBJECT

public:
    explicit TfrmFileUpload(QWidget *parent = nullptr);
    ~TfrmFileUpload() override;

    void ClearAll();

private:
    std::unique_ptr<Ui::TfrmFileUpload> m_ui;
};
