// Where the main window stands: its stored position and size on start, and what it keeps
// and closes when it closes.

#include <algorithm>

#include <QCloseEvent>
#include <QComboBox>

#include "app/check_workspace.h"
#include "ui/app/help_window.h"
#include "ui/list/find_dialog.h"
#include "ui/list/sort_list_ctrl.h"
#include "ui/main/main_window.h"
#include "ui/progress/check_progress_dialog.h"
#include "ui/results/error_list_view.h"
#include "ui/widgets/screen_fit.h"

namespace lorvane::ui {

void MainWindow::PlaceFromSettings() {
    const WindowRect& rect = doc_.GetSettings().main_window;
    move(rect.left, rect.top);
    resize(std::max(rect.width, 100), std::max(rect.height, 100));
    FitWindowToScreen(this);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_) {
        return;
    }
    placed_ = true;
    const int side = doc_.Results().GetDisplayFilter().side;
    side_filter_->setCurrentIndex(side >= 0 && side < side_filter_->count() ? side : -1);
    // The stored size is that of the outer rectangle; the frame is known only once shown.
    QTimer::singleShot(0, this, [this] {
        const WindowRect& rect = doc_.GetSettings().main_window;
        const QSize frame_extra = frameGeometry().size() - geometry().size();
        if (frame_extra != QSize(0, 0)) {
            resize(std::max(rect.width - frame_extra.width(), 100),
                   std::max(rect.height - frame_extra.height(), 100));
            FitWindowToScreen(this);
        }
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (checking_) {
        // The check ends after the record in hand; the window closes then.
        close_after_check_ = true;
        if (progress_) {
            progress_->Cancel();
        }
        event->ignore();
        return;
    }
    const QRect outer = frameGeometry();
    doc_.GetSettings().main_window = {outer.width(), outer.height(), outer.x(), outer.y()};
    view_->SaveColumnWidths();
    if (help_) {
        help_->close();
    }
    if (FindDialog* find = view_->List()->OpenDialog()) {
        find->close();
    }
    event->accept();
}

}  // namespace lorvane::ui
