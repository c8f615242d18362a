#pragma once

// The "Документ" page of the error detail window: the error's whole record as it stands in
// the export, with its file and line, read again from the file when the page is looked at.

#include <cstdint>
#include <memory>

#include <QWidget>

#include "check/record_location.h"
#include "settings/attribute_names.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lorvane::ui {

class DocumentRecordView : public QWidget {
    Q_OBJECT
public:
    explicit DocumentRecordView(QWidget* parent = nullptr);

    // The record to show; it is read when the page is visible (at once if it is). The number
    // in base tells a changed file from the checked one.
    void SetRecord(std::shared_ptr<const RecordLocation> where, std::int32_t number_in_base,
                   const AttributeNames& names);
    // The record's lines as shown, one per line; empty when it could not be read.
    QString RecordText() const { return record_text_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();

    std::shared_ptr<const RecordLocation> where_;
    std::int32_t number_in_base_ = 0;
    AttributeNames names_;
    bool loaded_ = true;
    QString record_text_;

    QLabel* place_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace lorvane::ui
