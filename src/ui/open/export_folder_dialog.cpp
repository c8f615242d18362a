/*
 * Turns a widget-based file dialog into a folder chooser. The file list stays as a guide while its
 * file parts are hidden, and a row is added with a folder field, the encoding box and its own OK
 * and Cancel. OK runs TakeFolder, which picks the shown or typed folder. TakeFolder is the only
 * route to QDialog::accept, because the accept override lets a call through only while
 * taking_folder_ is set. Callers read Folder, Encoding and SelectedFilterIndex after exec returns.
 */
#include "ui/open/export_folder_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/open/encoding_box.h"
#include "ui/open/source_filters.h"

namespace lorvane::ui {

ExportFolderDialog::ExportFolderDialog(bool dos, QWidget* parent) : QFileDialog(parent) {
    setObjectName(QStringLiteral("folderDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters(SourceNameFilters());
    selectNameFilter(SourceNameFilters().first());

    // The dialog's own name field and buttons would choose a file; these names are the ones
    // the widget-based file dialog gives its parts.
    for (const char* name : {"fileNameEdit", "fileNameLabel", "buttonBox"}) {
        // A part not found under that name simply stays shown; nothing fails.
        if (auto* part = findChild<QWidget*>(QLatin1String(name))) {
            part->hide();
        }
    }

    auto* area = new QWidget(this);
    encoding_ = new EncodingBox(dos, Qt::Horizontal, area);

    auto* ok = new QPushButton(QStringLiteral("OK"), area);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), area);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    folder_edit_ = new QLineEdit(area);
    folder_edit_->setObjectName(QStringLiteral("folderEdit"));
    folder_edit_->setText(QDir::toNativeSeparators(directory().absolutePath()));
    // Navigating in the list replaces any typed text and clears typed_, so OK then takes the shown
    // folder rather than old input.
    connect(this, &QFileDialog::directoryEntered, this, [this](const QString& folder) {
        folder_edit_->setText(QDir::toNativeSeparators(folder));
        typed_ = false;
    });
    connect(folder_edit_, &QLineEdit::textEdited, this, [this] { typed_ = true; });

    auto* area_layout = new QGridLayout(area);
    area_layout->setContentsMargins(0, 0, 0, 0);
    area_layout->addWidget(new QLabel(QStringLiteral("Папка:"), area), 0, 0);
    area_layout->addWidget(folder_edit_, 0, 1, 1, 3);
    area_layout->addWidget(encoding_, 1, 0, 1, 2);
    area_layout->addWidget(ok, 1, 2, Qt::AlignBottom);
    area_layout->addWidget(cancel, 1, 3, Qt::AlignBottom);
    area_layout->setColumnStretch(1, 1);
    // The row is appended below everything else, spanning all columns, and only when the dialog's
    // layout is a grid.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addWidget(area, grid->rowCount(), 0, 1, grid->columnCount());
    }

    connect(ok, &QPushButton::clicked, this, &ExportFolderDialog::TakeFolder);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool ExportFolderDialog::IsDos() const {
    return encoding_->Encoding() == SourceEncoding::kDos;
}

SourceEncoding ExportFolderDialog::Encoding() const {
    return encoding_->Encoding();
}

int ExportFolderDialog::SelectedFilterIndex() const {
    return SourceFilterIndex(selectedNameFilter());
}

void ExportFolderDialog::TakeFolder() {
    // Text counts only after the user edited it, so an untouched field means the shown directory.
    const QString typed =
        typed_ ? QDir::fromNativeSeparators(folder_edit_->text().trimmed()) : QString();
    if (typed.isEmpty()) {
        folder_ = directory().absolutePath();
    } else {
        // A relative name is resolved against the shown directory: with C:/exports shown, typing
        // "old" tests C:/exports/old; cleanPath then folds "." and ".." segments.
        const QFileInfo folder(directory(), typed);
        if (!folder.isDir()) {
            // Not a folder: the dialog stays open with the text marked for correction.
            folder_edit_->setFocus();
            folder_edit_->selectAll();
            return;
        }
        folder_ = QDir::cleanPath(folder.absoluteFilePath());
    }
    // The flag is raised only around this call so that the accept override forwards it; clearing
    // it afterwards makes a later activation of a file in the list do nothing.
    taking_folder_ = true;
    accept();
    taking_folder_ = false;
}

void ExportFolderDialog::accept() {
    if (taking_folder_) {
        QDialog::accept();
    }
}

}  // namespace lorvane::ui
