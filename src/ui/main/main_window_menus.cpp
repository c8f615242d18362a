// The main window's actions (texts, icons, shortcuts from the command table), its menu bar
// and its two toolbars. Command ids, texts and keys come only from command_table.cpp.

#include <set>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "ui/app/resources.h"
#include "ui/main/command_ids.h"
#include "ui/main/command_table.h"
#include "ui/main/main_window.h"
#include "ui/main/status_panes.h"
#include "ui/results/error_list_model.h"
#include "ui/results/error_list_view.h"
#include "ui/results/quick_filter_bar.h"

namespace lorvane::ui {

// Builds one QAction per entry of CommandTexts() and stores it in actions_ under its command id;
// the rest of this file and CreateMenus and CreateToolBar reach the actions only through
// Action(id), so this has to run first. Every action's trigger calls Execute with its own id.
void MainWindow::CreateActions() {
    for (const CommandText& command : CommandTexts()) {
        auto* action = new QAction(command.menu_text, this);
        // Object name is "command" plus the id, e.g. id 57 gives "command57".
        action->setObjectName(QStringLiteral("command%1").arg(command.id));
        action->setData(command.id);
        // The prompt is split at its first line break: the part before it is the status tip and
        // the part after it the tooltip. Without a break the whole prompt is the status tip and
        // the tooltip stays Qt's default, the action text.
        const qsizetype line_break = command.prompt.indexOf(QLatin1Char('\n'));
        action->setStatusTip(line_break < 0 ? command.prompt : command.prompt.left(line_break));
        if (line_break >= 0) {
            action->setToolTip(command.prompt.mid(line_break + 1));
        }
        // The id is captured by value, so each lambda keeps the id of its own command rather than
        // that of the loop's last entry.
        connect(action, &QAction::triggered, this, [this, id = command.id] { Execute(id); });
        actions_[command.id] = action;
    }
    // Checkable so the menu items show a check mark; the toolbar item's check follows the
    // toolbar's visibility, set up in CreateToolBar.
    Action(ID_VIEW_TOOLBAR)->setCheckable(true);
    Action(ID_VIEW_STATUS_BAR)->setCheckable(true);
    Action(ID_FILE_OPEN)->setIcon(ToolIcon("open"));
    Action(ID_FILE_OPEN_ALL)->setIcon(ToolIcon("open_folder"));
    Action(ID_FILE_REOPEN)->setIcon(ToolIcon("reopen"));
    Action(ID_FILE_SAVE_REPORT)->setIcon(ToolIcon("save"));
    Action(ID_DISPLAY_FILTER)->setIcon(ToolIcon("display_filter"));
    Action(ID_STATISTICS)->setIcon(ToolIcon("statistics"));

    // The table is searched from the top and the first entry of a key wins, so a key listed
    // twice works only for its first command.
    std::set<QKeySequence> bound;
    for (const Accelerator& accelerator : AcceleratorTable()) {
        // insert().second is false when the key is already in bound, so that key is not set again
        // for a later command.
        if (bound.insert(accelerator.key).second) {
            Action(accelerator.id)->setShortcut(accelerator.key);
        }
    }
    // Extra keys are added to the action's existing shortcut list rather than replacing it. A key
    // already taken by the main table or by an earlier extra entry is skipped.
    for (const Accelerator& accelerator : ExtraAccelerators()) {
        if (bound.insert(accelerator.key).second) {
            QAction* action = Action(accelerator.id);
            action->setShortcuts(action->shortcuts() << accelerator.key);
        }
    }
    // The menus show their own key texts (the Cyrillic letters of the keys); F1 has no item.
    addAction(Action(ID_HELP));
}

// Fills the menu bar from the actions made by CreateActions. Each action object can stand in
// several places: the file actions appear here and again on the toolbar.
void MainWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    file->addAction(Action(ID_FILE_OPEN));
    file->addAction(Action(ID_FILE_OPEN_ALL));
    file->addAction(Action(ID_FILE_REOPEN));
    file->addAction(Action(ID_FILE_SAVE_REPORT));
    file->addSeparator();
    // recent_menu_ must be set before RebuildRecentMenu, which clears and refills it and disables
    // it when the list is empty.
    recent_menu_ = file->addMenu(QStringLiteral("&Последние файлы"));
    recent_menu_->setObjectName(QStringLiteral("recentMenu"));
    RebuildRecentMenu();
    file->addSeparator();
    QMenu* convert = file->addMenu(QStringLiteral("Преобразовать в исходный формат"));
    convert->addAction(Action(ID_CONVERT_SEPARATE));
    convert->addAction(Action(ID_CONVERT_SINGLE));
    file->addSeparator();
    file->addAction(Action(ID_APP_EXIT));

    QMenu* edit = bar->addMenu(QStringLiteral("&Правка"));
    edit->addAction(Action(ID_EDIT_FIND));
    edit->addAction(Action(ID_EDIT_FIND_NEXT));
    edit->addSeparator();
    edit->addAction(Action(ID_EDIT_UNDO_MARK));

    QMenu* view = bar->addMenu(QStringLiteral("&Вид"));
    view->addAction(Action(ID_VIEW_TOOLBAR));
    view->addAction(Action(ID_VIEW_STATUS_BAR));

    QMenu* dictionaries = bar->addMenu(QStringLiteral("С&ловари"));
    // The dictionary items follow the order of DictionaryCommands().
    for (int id : DictionaryCommands()) {
        dictionaries->addAction(Action(id));
    }
    dictionaries->addSeparator();
    dictionaries->addAction(Action(ID_DICT_UNIVERSAL));
    dictionaries->addSeparator();
    dictionaries->addAction(Action(ID_DICT_PROPOSALS));

    QMenu* service = bar->addMenu(QStringLiteral("С&ервис"));
    service->addAction(Action(ID_DISPLAY_FILTER));
    service->addAction(Action(ID_STATISTICS));
    service->addSeparator();
    QMenu* exports = service->addMenu(QStringLiteral("Сохранить содержимое словаря в файла"));
    for (int id : DictionaryExportCommands()) {
        exports->addAction(Action(id));
    }
    service->addSeparator();
    service->addAction(Action(ID_RECOGNITION_OPTIONS));
    service->addAction(Action(ID_ATTRIBUTE_NAMES));

    QMenu* help = bar->addMenu(QStringLiteral("&Справка"));
    help->addAction(Action(ID_HELP_CONTENTS));
    help->addSeparator();
    help->addAction(Action(ID_APP_ABOUT));

    // Every menu and submenu built here except the recent menu asks UpdateCommandUI for the
    // actions' states just before it opens. A new submenu must be added to this list to get its
    // items refreshed.
    for (QMenu* menu : {file, convert, edit, view, dictionaries, service, exports, help}) {
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandUI);
    }
}

// Builds the main toolbar: file actions, the side filter combo, the display filter and statistics.
// A break follows it, then the quick filter bar on a row of its own.
void MainWindow::CreateToolBar() {
    toolbar_ = new QToolBar(QStringLiteral("Панель инструментов"), this);
    toolbar_->setObjectName(QStringLiteral("mainToolBar"));
    toolbar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolbar_->setMovable(true);
    toolbar_->setFloatable(true);
    toolbar_->addAction(Action(ID_FILE_OPEN));
    toolbar_->addAction(Action(ID_FILE_OPEN_ALL));
    toolbar_->addAction(Action(ID_FILE_REOPEN));
    toolbar_->addAction(Action(ID_FILE_SAVE_REPORT));
    toolbar_->addSeparator();

    // The combo's index is the side filter value: 0, 1 or 2. activated fires only on a user's
    // choice, so setting the index from code, as showEvent does, does not call SetSideFilter.
    side_filter_ = new QComboBox(toolbar_);
    side_filter_->setObjectName(QStringLiteral("sideFilterCombo"));
    side_filter_->addItems(
        {QStringLiteral("Всё"), QStringLiteral("Лишние"), QStringLiteral("Недостающие")});
    side_filter_->setFixedWidth(120);
    side_filter_->setFocusPolicy(Qt::StrongFocus);
    side_filter_->setCurrentIndex(0);
    toolbar_->addWidget(side_filter_);
    connect(side_filter_, &QComboBox::activated, this, &MainWindow::SetSideFilter);

    // The quick filter has a row of its own under the described toolbar: beside it, it would
    // be the first thing the toolbar hides behind its "››" button at the first start's 550
    // pixels, and a new user would never find it.
    filter_bar_ = new QToolBar(QStringLiteral("Быстрый фильтр"), this);
    filter_bar_->setObjectName(QStringLiteral("quickFilterToolBar"));
    // Allowed only in the top or bottom area, unlike the main toolbar.
    filter_bar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    filter_bar_->setMovable(true);
    quick_filter_ = new QuickFilterBar(filter_bar_);
    filter_bar_->addWidget(quick_filter_);
    // A quick filter change refilters the view under a wait cursor. It then calls FlushCountPanes
    // directly, which reads the view's quick-filtered count, so the "shown" pane is right at once
    // instead of waiting for the pane timer.
    connect(quick_filter_, &QuickFilterBar::filterChanged, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        view_->SetQuickFilter(quick_filter_->Filter());
        QApplication::restoreOverrideCursor();
        status_->FlushCountPanes();
    });
    // The per-kind counts are taken from all rows, not only the shown ones, and only when the
    // kinds list is about to open.
    connect(quick_filter_, &QuickFilterBar::kindsAboutToShow, this,
            [this] { quick_filter_->SetKindCounts(view_->AllRows()->KindCounts()); });

    toolbar_->addSeparator();
    toolbar_->addAction(Action(ID_DISPLAY_FILTER));
    toolbar_->addAction(Action(ID_STATISTICS));
    addToolBar(Qt::TopToolBarArea, toolbar_);
    // The break is what puts the quick filter bar on the row under the main toolbar.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, filter_bar_);

    // Starts checked to match the visible toolbar; visibilityChanged then keeps the View item in
    // step however the toolbar is hidden or shown.
    Action(ID_VIEW_TOOLBAR)->setChecked(true);
    connect(toolbar_, &QToolBar::visibilityChanged, Action(ID_VIEW_TOOLBAR), &QAction::setChecked);
}

}  // namespace lorvane::ui
