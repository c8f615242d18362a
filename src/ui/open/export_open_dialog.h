#pragma once

#include <QFileDialog>

#include "text/source_encoding.h"

class QGroupBox;
class QPlainTextEdit;

namespace lorvane::ui {

class EncodingBox;

// The open dialog of the source files, extended below by the encoding choice and a preview of
// the first lines of the file under the cursor, decoded with the chosen encoding.
class ExportOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    ExportOpenDialog(bool dos, bool preview, QWidget* parent = nullptr);

    bool IsDos() const;
    SourceEncoding Encoding() const;
    bool IsPreviewOn() const;
    int SelectedFilterIndex() const;

    // Shows the preview of `path` as if the cursor had moved onto it.
    void PreviewFile(const QString& path);
    QString PreviewText() const;

    // The first `max_lines` lines of a text file, each followed by a line feed, decoded from
    // `encoding`; empty when the path is not a readable file.
    static QString ReadPreview(const QString& path, SourceEncoding encoding, int max_lines = 50);
    static QString ReadPreview(const QString& path, bool dos, int max_lines = 50) {
        return ReadPreview(path, dos ? SourceEncoding::kDos : SourceEncoding::kWindows, max_lines);
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefreshPreview();
    // A file name typed into the name field is previewed as soon as it names a file.
    void PreviewTypedName(const QString& text);

    EncodingBox* encoding_;
    QGroupBox* preview_group_;
    QPlainTextEdit* preview_;
    QString current_path_;
};

}  // namespace lorvane::ui
