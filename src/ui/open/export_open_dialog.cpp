#include "ui/open/export_open_dialog.h"

#include <algorithm>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "text/code_page.h"
#include "ui/open/encoding_box.h"
#include "ui/open/source_filters.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// A preview reads no more than this, whatever the file holds: a binary file or an export
// without line ends must not be loaded whole to show 50 lines.
constexpr qint64 kPreviewByteLimit = 64 * 1024;
constexpr int kPreviewHeight = 173;
// What the dialog needs besides the file list and the preview text: the folder line, the
// name and type fields, the buttons, the preview's frame and the margins.
constexpr int kDialogChrome = 190;

}  // namespace

ExportOpenDialog::ExportOpenDialog(bool dos, bool preview, QWidget* parent) : QFileDialog(parent) {
    setObjectName(QStringLiteral("openDialogEx"));
    setWindowTitle(QStringLiteral("Открыть"));
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setNameFilters(SourceNameFilters());
    selectNameFilter(SourceNameFilters().first());

    auto* area = new QWidget(this);
    encoding_ = new EncodingBox(dos, Qt::Vertical, area);

    preview_group_ = new QGroupBox(QStringLiteral("Предварительный просмотр"), area);
    preview_group_->setObjectName(QStringLiteral("previewGroup"));
    preview_group_->setCheckable(true);
    preview_group_->setChecked(preview);
    preview_ = new QPlainTextEdit(preview_group_);
    preview_->setObjectName(QStringLiteral("previewText"));
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    preview_->setFixedHeight(kPreviewHeight);
    auto* preview_layout = new QVBoxLayout(preview_group_);
    preview_layout->addWidget(preview_);

    auto* area_layout = new QHBoxLayout(area);
    area_layout->setContentsMargins(0, 0, 0, 0);
    area_layout->addWidget(encoding_);
    area_layout->addWidget(preview_group_, 1);
    // The preview keeps its own height; whatever the dialog has beyond goes to the file list.
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addWidget(area, grid->rowCount(), 0, 1, grid->columnCount());
    }

    connect(encoding_, &EncodingBox::EncodingChanged, this, [this] {
        if (IsPreviewOn()) {
            RefreshPreview();
        }
    });
    connect(preview_group_, &QGroupBox::toggled, this, [this](bool on) {
        if (on) {
            RefreshPreview();
        } else {
            preview_->clear();
        }
    });
    connect(this, &QFileDialog::currentChanged, this, &ExportOpenDialog::PreviewFile);
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        connect(name, &QLineEdit::textEdited, this, &ExportOpenDialog::PreviewTypedName);
    }
    // Tall enough for the preview at its full height below a list of many files.
    resize(std::max(width(), 760), 740);
}

void ExportOpenDialog::resizeEvent(QResizeEvent* event) {
    // The list of files keeps at least half the height; the preview gives way on a small
    // screen, down to a few lines.
    const int lines = preview_->fontMetrics().lineSpacing();
    preview_->setFixedHeight(
        std::clamp(height() / 2 - kDialogChrome, 3 * lines + 8, kPreviewHeight));
    QFileDialog::resizeEvent(event);
}

void ExportOpenDialog::PreviewTypedName(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty() || typed.startsWith(QLatin1Char('"'))) {
        return;
    }
    const QFileInfo file(directory(), typed);
    if (file.isFile()) {
        PreviewFile(file.absoluteFilePath());
    }
}

bool ExportOpenDialog::IsDos() const {
    return encoding_->Encoding() == SourceEncoding::kDos;
}

SourceEncoding ExportOpenDialog::Encoding() const {
    return encoding_->Encoding();
}

bool ExportOpenDialog::IsPreviewOn() const {
    return preview_group_->isChecked();
}

int ExportOpenDialog::SelectedFilterIndex() const {
    return SourceFilterIndex(selectedNameFilter());
}

void ExportOpenDialog::PreviewFile(const QString& path) {
    current_path_ = path;
    if (IsPreviewOn()) {
        RefreshPreview();
    }
}

QString ExportOpenDialog::PreviewText() const {
    return preview_->toPlainText();
}

void ExportOpenDialog::RefreshPreview() {
    // Several selected files have no single preview.
    const QString text =
        selectedFiles().size() > 1 ? QString() : ReadPreview(current_path_, Encoding());
    preview_->setPlainText(text);
    preview_->moveCursor(QTextCursor::Start);
    preview_->ensureCursorVisible();
}

QString ExportOpenDialog::ReadPreview(const QString& path, SourceEncoding encoding, int max_lines) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray head = file.read(kPreviewByteLimit);
    if (encoding == SourceEncoding::kUtf8 && head.startsWith(kUtf8ByteOrderMark.data())) {
        head.remove(0, static_cast<qsizetype>(kUtf8ByteOrderMark.size()));
    }
    QString text;
    qsizetype start = 0;
    for (int line = 0; line < max_lines && start < head.size(); ++line) {
        qsizetype end = head.indexOf('\n', start);
        const qsizetype next = end < 0 ? head.size() : end + 1;
        if (end < 0) {
            end = head.size();
        }
        std::string bytes(head.constData() + start, static_cast<std::size_t>(end - start));
        if (!bytes.empty() && bytes.back() == '\r') {
            bytes.pop_back();
        }
        // UTF-8 is shown as it stands: the preview is for telling the encodings apart.
        if (encoding == SourceEncoding::kUtf8) {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        } else {
            text += ToQt(encoding == SourceEncoding::kDos ? Cp866ToCp1251(bytes) : bytes);
        }
        text += QLatin1Char('\n');
        start = next;
    }
    return text;
}

}  // namespace lorvane::ui
