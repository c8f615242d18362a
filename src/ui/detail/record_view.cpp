/*
 * Shows one checked record as read back from its export file, putting off the read until the page
 * is visible. SetRecord stores the location, the expected number in base and the attribute names,
 * and marks the page unloaded. Load then runs at once if the page is visible, or from the next
 * showEvent otherwise. Load fills the place label and the text pane, or shows a message saying why
 * the record cannot be shown. It keeps record_text_ as the text the copy button puts on the
 * clipboard. The shared loaded_ flag means each stored record is read at most once per SetRecord.
 */
#include "ui/detail/record_view.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "check/record_parser.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

DocumentRecordView::DocumentRecordView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("documentPage"));
    place_ = new QLabel(this);
    place_->setObjectName(QStringLiteral("documentPlace"));
    place_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An Ignored horizontal policy stops a long path from widening the window, because the label
    // shrinks with the layout instead.
    place_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("documentText"));
    text_->setReadOnly(true);
    // With no wrapping, each export line stays on one visual line, so the pane's lines match the
    // file's lines.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    copy_ = new QPushButton(QStringLiteral("Копировать документ"), this);
    copy_->setObjectName(QStringLiteral("copyDocumentButton"));
    // Without this, the button would become the dialog's default when it takes focus, and Enter in
    // the enclosing window would copy the document.
    copy_->setAutoDefault(false);
    // After a failed read record_text_ is empty, but every failure path also disables this button.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(record_text_); });

    auto* top = new QHBoxLayout;
    top->addWidget(place_, 1);
    top->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(text_, 1);
}

void DocumentRecordView::SetRecord(std::shared_ptr<const RecordLocation> where,
                                   std::int32_t number_in_base, const AttributeNames& names) {
    where_ = std::move(where);
    number_in_base_ = number_in_base;
    names_ = names;
    // Clearing the flag before the visibility check makes a hidden page read the new record on its
    // next show, instead of keeping the previous record's text.
    loaded_ = false;
    // Reading means scanning the export up to the record: done only for a page in view.
    if (isVisible()) {
        Load();
    }
}

void DocumentRecordView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show after SetRecord reads the file; later shows reuse the text already
    // loaded.
    if (!loaded_) {
        Load();
    }
}

void DocumentRecordView::Load() {
    // This is set first so that every early return below still counts as loaded, and a failed read
    // is not retried each time the page is shown.
    loaded_ = true;
    // Clearing these up front leaves RecordText() empty on every failure path.
    record_text_.clear();
    text_->clear();
    // With no location, or a location without a file, there is nothing to read.
    if (!where_ || !where_->file) {
        place_->setText(QStringLiteral("Документ не связан с файлом проверки."));
        copy_->setEnabled(false);
        return;
    }
    const QString path = PathToQt(where_->file->path);
    std::vector<std::string> lines;
    // ReadRecordAt fills lines with the record's lines, and its result selects which of the
    // messages below applies.
    const RecordReadResult result = ReadRecordAt(*where_, lines);
    if (result == RecordReadResult::kCannotOpen) {
        place_->setText(QStringLiteral("Не удалось открыть файл %1").arg(path));
        copy_->setEnabled(false);
        return;
    }
    if (result == RecordReadResult::kNotFound) {
        place_->setText(
            QStringLiteral("Документ не найден в файле %1: файл изменился после проверки")
                .arg(path));
        copy_->setEnabled(false);
        return;
    }
    // A record edited in place is not what was checked: its text would pass for the checked one.
    if (result == RecordReadResult::kChanged) {
        place_->setText(
            QStringLiteral(
                "Документ в файле %1 изменён после проверки: проверенный текст не сохранился")
                .arg(path));
        // The tooltip carries the whole long message when the label is cut short by its Ignored
        // width.
        place_->setToolTip(place_->text());
        copy_->setEnabled(false);
        return;
    }
    // This yields, for example, "<path>, строка 12, <encoding name>", where 12 is the record's
    // first line in the file.
    QString place = QStringLiteral("%1, строка %2, %3")
                        .arg(path)
                        .arg(where_->first_line)
                        .arg(QString::fromLatin1(SourceEncodingName(where_->file->encoding)));
    SourceRecord record(lines.begin(), lines.end());
    AttributeSet set;
    // The record is parsed only to compare its number in base. For example, a checked number of 17
    // against a parsed 18 still shows the text, but adds the warning suffix to the label.
    ParseRecord(record, SourceFormat::ForLayout(where_->file->rla), names_, set);
    if (set.GetNumberInBase() != number_in_base_) {
        place += QStringLiteral(" (файл изменился после проверки)");
    }
    place_->setText(place);
    place_->setToolTip(place);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        shown.push_back(ToQt(line));
    }
    // Joining with '\n' makes the copied text hold the same lines the pane shows.
    record_text_ = shown.join(QLatin1Char('\n'));
    text_->setPlainText(record_text_);
    copy_->setEnabled(true);
}

}  // namespace lorvane::ui
