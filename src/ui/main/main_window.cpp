// The main window's construction: its parts and how they are wired to each other and to the
// check results. The menus, the commands, the check runs, the placement and the recent
// exports live in the main_window_*.cpp files beside this one, the status bar in
// status_panes.cpp.

#include "ui/main/main_window.h"

#include <QAction>
#include <QStatusBar>

#include "app/check_workspace.h"
#include "ui/app/resources.h"
#include "ui/learn/dictionary_addition.h"
#include "ui/main/command_ids.h"
#include "ui/main/command_table.h"
#include "ui/main/status_panes.h"
#include "ui/progress/check_progress_dialog.h"
#include "ui/results/check_results_relay.h"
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
    status_ = new StatusPanes(statusBar(), *view_);
    Action(ID_VIEW_STATUS_BAR)->setChecked(true);
    InstallHandlers();

    relay_ = new CheckResultsRelay(*view_, *status_, this);
    connect(relay_, &CheckResultsRelay::sortingEnabled, this, [this](bool enable) {
        // The progress window goes before the repeat counting starts.
        if (enable && progress_) {
            progress_->hide();
        }
    });
    connect(view_, &ErrorListView::commandStateChanged, this, &MainWindow::UpdateCommandUI);
    connect(view_, &ErrorListView::repeatCountChanged, status_, &StatusPanes::SetRepeatCountPane);

    QList<QAction*> dictionary_actions;
    for (int id : DictionaryCommands()) {
        dictionary_actions.append(Action(id));
    }
    view_->SetDictionaryActions(dictionary_actions);
    doc_.SetListener(relay_);
    UpdateCommandUI();
}

MainWindow::~MainWindow() {
    doc_.SetListener(nullptr);
}

QAction* MainWindow::Action(int command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

QString MainWindow::PaneText(int pane) const {
    return status_->PaneText(pane);
}

}  // namespace lorvane::ui
