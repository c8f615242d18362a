#pragma once

// The six header lines by which source files name their attribute fields. Taken exactly as
// typed: the parser compares them byte for byte, trailing blanks included.

#include <array>

#include <QDialog>

#include "settings/attribute_names.h"

class QLineEdit;

namespace lorvane::ui {

class AttributeNamesDialog : public QDialog {
    Q_OBJECT
public:
    explicit AttributeNamesDialog(const AttributeNames& names, QWidget* parent = nullptr);

    // The texts as they were at OK; the opening names before.
    const AttributeNames& Names() const { return names_; }

    void accept() override;

private:
    AttributeNames names_;
    std::array<QLineEdit*, kAttributeCount> edits_{};
};

}  // namespace lorvane::ui
