#pragma once

// The recognition options: four switches that the title recogniser takes when a file is
// checked.

#include <array>

#include <QDialog>

#include "settings/check_options.h"

class QCheckBox;

namespace lorvane::ui {

class RecognitionOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecognitionOptionsDialog(const RecognitionOptions& options, QWidget* parent = nullptr);

    // The boxes as they were at OK (1 ticked, 0 not); the opening values before.
    const RecognitionOptions& Options() const { return options_; }

    void accept() override;

private:
    RecognitionOptions options_;
    std::array<QCheckBox*, 4> boxes_{};
};

}  // namespace lorvane::ui
