#pragma once

#include <array>

#include <QTimer>
#include <QWidget>

#include "base/error_kind.h"
#include "ui/results/quick_filter.h"

class QAction;
class QLineEdit;
class QMenu;
class QToolButton;

namespace lorvane::ui {

// The toolbar's quick filter beside the side filter: a drop-down of the error kinds with their
// counts, several at once, and a text that the record number, file or reason must contain.
class QuickFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit QuickFilterBar(QWidget* parent = nullptr);

    QuickFilter Filter() const;
    // The counts shown beside the kinds in the drop-down.
    void SetKindCounts(const std::array<int, kErrorKindCount>& counts);

    QToolButton* KindsButton() const { return kinds_button_; }
    QAction* KindAction(ErrorKind kind) const { return kind_actions_[Index(kind)]; }
    QAction* AllKindsAction() const { return all_kinds_; }
    QLineEdit* TextEdit() const { return text_; }

signals:
    // The kinds or the text changed; text changes arrive after a short pause in typing.
    void filterChanged();
    // The drop-down is about to open: time to refresh its counts.
    void kindsAboutToShow();

private:
    void UpdateKindsButton();

    QToolButton* kinds_button_;
    QMenu* kinds_menu_;
    QAction* all_kinds_;
    std::array<QAction*, kErrorKindCount> kind_actions_{};
    QLineEdit* text_;
    QTimer text_timer_;
};

}  // namespace lorvane::ui
