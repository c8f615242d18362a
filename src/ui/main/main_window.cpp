// The main window's construction, its command lookup, and what CheckResults tells it. The
// menus, the status bar, the commands, the check runs and the placement live in the
// main_window_*.cpp files beside this one.

#include "ui/main/main_window.h"

#include <QProgressBar>

#include "app/check_workspace.h"
#include "ui/app/resources.h"
#include "ui/learn/dictionary_addition.h"
#include "ui/main/command_table.h"
#include "ui/progress/check_progress_dialog.h"
#include "ui/results/error_list_view.h"

namespace lorvane::ui {

MainWindow::MainWindow(CheckWorkspace& doc, FileChoosers& choosers, QWidget* parent)
    : QMainWindow(parent),
      doc_(doc),
      choosers_(choosers),
      view_(new ErrorListView(doc, choosers)),
      addition_(std::make_unique<DictionaryAddition>()) {
    InitResources();
    setObjectName(QStringLiteral("mainFrame"));
    // The title names what a check opened once there is one.
    setWindowTitle(QStringLiteral("Lorvane 1.0"));
    setAcceptDrops(true);
    setWindowIcon(AppIcon());
    setCentralWidget(view_);
    setDockOptions(QMainWindow::AnimatedDocks);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    InstallHandlers();

    pane_timer_.setSingleShot(true);
    pane_timer_.setInterval(0);
    connect(&pane_timer_, &QTimer::timeout, this, &MainWindow::FlushCountPanes);
    connect(view_, &ErrorListView::commandStateChanged, this, &MainWindow::UpdateCommandUI);
    connect(view_, &ErrorListView::repeatCountChanged, this,
            [this](int count) { SetRepeatCountPane(count); });

    QList<QAction*> dictionary_actions;
    for (int id : DictionaryCommands()) {
        dictionary_actions.append(Action(id));
    }
    view_->SetDictionaryActions(dictionary_actions);
    doc_.SetListener(this);
    UpdateCommandUI();
}

MainWindow::~MainWindow() {
    doc_.SetListener(nullptr);
}

QAction* MainWindow::Action(int command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

// ---- What CheckResults tells the window.

void MainWindow::ClearRows() {
    view_->ClearRows();
}

void MainWindow::AddErrorRow(const ErrorEntry& entry, int index) {
    view_->AddErrorRow(entry, index);
}

void MainWindow::ResetSortIndicator() {
    view_->ResetSortIndicator();
}

void MainWindow::RememberSelection(bool keep) {
    view_->RememberSelection(keep);
}

void MainWindow::EnableSorting(bool enable) {
    view_->EnableSorting(enable);
    // Sorting comes back on once the files are done: the progress window goes before the
    // repeat counting starts.
    if (enable && progress_) {
        progress_->hide();
    }
}

}  // namespace lorvane::ui
