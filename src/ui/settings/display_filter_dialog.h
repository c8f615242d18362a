#pragma once

// The displayed error kinds: the eight flags that decide which recorded errors the error list
// shows. The side choice of the filter lives on the toolbar and passes through unchanged.

#include <array>

#include <QDialog>

#include "settings/check_options.h"

class QCheckBox;

namespace lorvane::ui {

class DisplayFilterDialog : public QDialog {
    Q_OBJECT
public:
    explicit DisplayFilterDialog(const DisplayFilter& filter, QWidget* parent = nullptr);

    // The boxes as they were at OK (1 ticked, 0 not); the opening values before.
    const DisplayFilter& Filter() const { return filter_; }

    void accept() override;

private:
    void SetAll(std::int32_t value);
    void ShowFlags();

    DisplayFilter filter_;
    std::array<QCheckBox*, DisplayFilter::kFlagCount> boxes_{};
};

}  // namespace lorvane::ui
