/*
 * A folder chooser built on the widget-based file dialog that offers DOS or Windows and takes only
 * the folder shown. It hides the file name parts and adds an encoding group with OK and Cancel
 * beneath the list. OK alone confirms, through TakeFolder and the guarded accept override.
 */
#include "ui/open/folder_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "ui/open/source_filters.h"

namespace lorvane::ui {

CFolderDialog::CFolderDialog(bool dos, QWidget* parent) : QFileDialog(parent) {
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
        if (auto* part = findChild<QWidget*>(QLatin1String(name))) {
            part->hide();
        }
    }

    auto* area = new QWidget(this);
    auto* encoding = new QGroupBox(QStringLiteral("Кодировка"), area);
    dos_ = new QRadioButton(QStringLiteral("DOS"), encoding);
    dos_->setObjectName(QStringLiteral("dosRadio"));
    auto* windows = new QRadioButton(QStringLiteral("Windows"), encoding);
    windows->setObjectName(QStringLiteral("windowsRadio"));
    (dos ? dos_ : windows)->setChecked(true);
    auto* encoding_layout = new QHBoxLayout(encoding);
    encoding_layout->addWidget(dos_);
    encoding_layout->addWidget(windows);

    auto* ok = new QPushButton(QStringLiteral("OK"), area);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), area);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* area_layout = new QHBoxLayout(area);
    area_layout->setContentsMargins(0, 0, 0, 0);
    area_layout->addWidget(encoding, 1);
    area_layout->addWidget(ok);
    area_layout->addWidget(cancel);
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addWidget(area, grid->rowCount(), 0, 1, grid->columnCount());
    }

    connect(ok, &QPushButton::clicked, this, &CFolderDialog::TakeFolder);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool CFolderDialog::IsDos() const {
    // False means Windows, since there are only two buttons.
    return dos_->isChecked();
}

int CFolderDialog::SelectedFilterIndex() const {
    return SourceFilterIndex(selectedNameFilter());
}

void CFolderDialog::TakeFolder() {
    // There is no typed path here: the folder is always the one the list shows when OK is pressed.
    folder_ = directory().absolutePath();
    // accept() is forwarded only while this flag is set, so activating a file in the list, which
    // also calls accept, leaves the dialog open.
    taking_folder_ = true;
    accept();
    taking_folder_ = false;
}

void CFolderDialog::accept() {
    if (taking_folder_) {
        QDialog::accept();
    }
}

}  // namespace lorvane::ui
