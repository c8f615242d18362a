#pragma once

#include <QFileDialog>

#include "text/source_encoding.h"

class QLineEdit;

namespace lorvane::ui {

class EncodingBox;

// Chooses a folder with the look of the open dialog: the list shows the files of the chosen
// type as a guide, the file name field and the standard buttons are hidden, and the own "OK"
// takes the folder the dialog is showing.
class ExportFolderDialog : public QFileDialog {
    Q_OBJECT
public:
    ExportFolderDialog(bool dos, QWidget* parent = nullptr);

    bool IsDos() const;
    SourceEncoding Encoding() const;
    int SelectedFilterIndex() const;
    // The folder taken by "OK".
    const QString& Folder() const { return folder_; }

    // What "OK" does.
    void TakeFolder();

public slots:
    // Only "OK" ends the dialog as confirmed: activating a file in the list does not.
    void accept() override;

private:
    EncodingBox* encoding_;
    // The folder shown, or one the user types (a path pasted from elsewhere).
    QLineEdit* folder_edit_;
    bool typed_ = false;
    QString folder_;
    bool taking_folder_ = false;
};

}  // namespace lorvane::ui
