#include "ui/main/main_window.h"

#include <algorithm>
#include <exception>
#include <set>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/check_workspace.h"
#include "text/cp1251_literal.h"
#include "ui/app/about_dialog.h"
#include "ui/app/help_window.h"
#include "ui/app/resources.h"
#include "ui/dicts/clipboard_list.h"
#include "ui/dicts/edit_dictionary.h"
#include "ui/learn/dictionary_addition.h"
#include "ui/learn/dictionary_proposals_window.h"
#include "ui/list/find_dialog.h"
#include "ui/list/sort_list_ctrl.h"
#include "ui/main/command_ids.h"
#include "ui/main/command_table.h"
#include "ui/main/recent_exports.h"
#include "ui/open/file_choosers.h"
#include "ui/open/folder_files.h"
#include "ui/progress/check_progress_dialog.h"
#include "ui/qt_text.h"
#include "ui/results/error_list_view.h"
#include "ui/results/quick_filter_bar.h"
#include "ui/results/result_windows.h"
#include "ui/widgets/screen_fit.h"

namespace lorvane::ui {
namespace {

constexpr int kTotalPaneWidth = 75;
constexpr int kShownPaneWidth = 125;
constexpr int kRepeatPaneWidth = 110;
constexpr int kStatusProgressLeft = 100;
constexpr int kStatusProgressWidth = 150;
const QString kIdleText = QStringLiteral(" ");

// Commands that would start a second check inside the running one, or change what the running
// check reads, wait until it ends.
bool BlockedDuringCheck(int command) {
    static const std::set<int> blocked = [] {
        std::set<int> ids = {ID_FILE_OPEN,      ID_FILE_OPEN_ALL,       ID_FILE_REOPEN,
                             ID_DISPLAY_FILTER, ID_RECOGNITION_OPTIONS, ID_ATTRIBUTE_NAMES,
                             ID_STATISTICS,     ID_DICT_UNIVERSAL,      ID_DICT_PROPOSALS};
        for (int id : DictionaryCommands()) {
            ids.insert(id);
        }
        for (int id : DictionaryExportCommands()) {
            ids.insert(id);
        }
        return ids;
    }();
    return blocked.count(command) != 0;
}

// Pane 0 has no layout: the progress bar stands at a fixed place over the operation's name.
class MessagePane : public QWidget {
public:
    using QWidget::QWidget;
    QLabel* text = nullptr;
    QProgressBar* progress = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        text->setGeometry(0, 0, width(), height());
        progress->setGeometry(kStatusProgressLeft, 1, kStatusProgressWidth, qMax(4, height() - 2));
    }
};

QLabel* NewPane(const QString& text, int width, const char* name, QWidget* parent) {
    auto* pane = new QLabel(text, parent);
    pane->setObjectName(QLatin1String(name));
    pane->setFixedWidth(width);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return pane;
}

// A count pane keeps its width but grows when its text would be cut ("Всего: 650(" for
// 650000). Every digit is measured as the widest one, so that a growing count widens the pane
// only when it gains a digit, and the pane never shrinks back: the panes do not twitch while a
// check counts up. A width reserved for the largest count up front would make the status bar
// wider than the main window's default size.
void SetCountPaneText(QLabel* pane, const QString& text) {
    pane->setText(text);
    const QFontMetrics metrics = pane->fontMetrics();
    int widest_digit = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        widest_digit = std::max(widest_digit, metrics.horizontalAdvance(QLatin1Char(digit)));
    }
    int needed = 0;
    for (const QChar c : text) {
        needed += c.isDigit() ? widest_digit : metrics.horizontalAdvance(c);
    }
    // The frame, and the indent a framed label gives its text (half an "x" unless set).
    const int indent =
        pane->indent() >= 0 ? pane->indent() : metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    needed += pane->width() - pane->contentsRect().width() + 2 * pane->margin() + indent + 2;
    if (needed > pane->width()) {
        pane->setFixedWidth(needed);
    }
}

}  // namespace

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

void MainWindow::CreateActions() {
    for (const CommandText& command : CommandTexts()) {
        auto* action = new QAction(command.menu_text, this);
        action->setObjectName(QStringLiteral("command%1").arg(command.id));
        action->setData(command.id);
        const qsizetype line_break = command.prompt.indexOf(QLatin1Char('\n'));
        action->setStatusTip(line_break < 0 ? command.prompt : command.prompt.left(line_break));
        if (line_break >= 0) {
            action->setToolTip(command.prompt.mid(line_break + 1));
        }
        connect(action, &QAction::triggered, this, [this, id = command.id] { Execute(id); });
        actions_[command.id] = action;
    }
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
        if (bound.insert(accelerator.key).second) {
            Action(accelerator.id)->setShortcut(accelerator.key);
        }
    }
    for (const Accelerator& accelerator : ExtraAccelerators()) {
        if (bound.insert(accelerator.key).second) {
            QAction* action = Action(accelerator.id);
            action->setShortcuts(action->shortcuts() << accelerator.key);
        }
    }
    // The menus show their own key texts (the Cyrillic letters of the keys); F1 has no item.
    addAction(Action(ID_HELP));
}

void MainWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    file->addAction(Action(ID_FILE_OPEN));
    file->addAction(Action(ID_FILE_OPEN_ALL));
    file->addAction(Action(ID_FILE_REOPEN));
    file->addAction(Action(ID_FILE_SAVE_REPORT));
    file->addSeparator();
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

    for (QMenu* menu : {file, convert, edit, view, dictionaries, service, exports, help}) {
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandUI);
    }
}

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
    filter_bar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    filter_bar_->setMovable(true);
    quick_filter_ = new QuickFilterBar(filter_bar_);
    filter_bar_->addWidget(quick_filter_);
    connect(quick_filter_, &QuickFilterBar::filterChanged, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        view_->SetQuickFilter(quick_filter_->Filter());
        QApplication::restoreOverrideCursor();
        FlushCountPanes();
    });
    connect(quick_filter_, &QuickFilterBar::kindsAboutToShow, this,
            [this] { quick_filter_->SetKindCounts(view_->Model()->KindCounts()); });

    toolbar_->addSeparator();
    toolbar_->addAction(Action(ID_DISPLAY_FILTER));
    toolbar_->addAction(Action(ID_STATISTICS));
    addToolBar(Qt::TopToolBarArea, toolbar_);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, filter_bar_);

    Action(ID_VIEW_TOOLBAR)->setChecked(true);
    connect(toolbar_, &QToolBar::visibilityChanged, Action(ID_VIEW_TOOLBAR), &QAction::setChecked);
}

void MainWindow::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    auto* pane = new MessagePane(bar);
    message_pane_ = new QLabel(kIdleText, pane);
    message_pane_->setObjectName(QStringLiteral("messagePane"));
    status_progress_ = new QProgressBar(pane);
    status_progress_->setObjectName(QStringLiteral("statusProgress"));
    status_progress_->setTextVisible(false);
    status_progress_->hide();
    pane->text = message_pane_;
    pane->progress = status_progress_;
    pane->setMinimumSize(kStatusProgressLeft + kStatusProgressWidth + 4,
                         message_pane_->sizeHint().height());
    bar->addWidget(pane, 1);

    total_pane_ = NewPane(QStringLiteral("Всего: 0"), kTotalPaneWidth, "totalPane", bar);
    shown_pane_ = NewPane(QStringLiteral("Отображаемых: 0"), kShownPaneWidth, "shownPane", bar);
    repeat_pane_ = NewPane(QStringLiteral("Количество: 0"), kRepeatPaneWidth, "repeatPane", bar);
    bar->addPermanentWidget(total_pane_);
    bar->addPermanentWidget(shown_pane_);
    bar->addPermanentWidget(repeat_pane_);
    // A larger font needs more than the described widths already for the zeros.
    for (QLabel* pane : {total_pane_, shown_pane_, repeat_pane_}) {
        SetCountPaneText(pane, pane->text());
    }

    Action(ID_VIEW_STATUS_BAR)->setChecked(true);
}

void MainWindow::InstallHandlers() {
    handlers_[ID_FILE_OPEN] = [this] { OpenFiles(); };
    handlers_[ID_FILE_OPEN_ALL] = [this] { OpenFolder(); };
    handlers_[ID_FILE_REOPEN] = [this] { Reopen(); };
    enabled_if_[ID_FILE_REOPEN] = [this] { return !doc_.FileList().empty(); };
    handlers_[ID_FILE_SAVE_REPORT] = [this] { view_->OnSaveReport(); };
    enabled_if_[ID_FILE_SAVE_REPORT] = [this] { return view_->HasRows(); };
    handlers_[ID_APP_EXIT] = [this] { close(); };
    handlers_[ID_EDIT_FIND] = [this] { view_->OnFind(); };
    enabled_if_[ID_EDIT_FIND] = [this] { return view_->HasRows(); };
    handlers_[ID_EDIT_FIND_NEXT] = [this] { view_->OnFindNext(); };
    enabled_if_[ID_EDIT_FIND_NEXT] = [this] { return view_->HasFindText(); };
    handlers_[ID_EDIT_UNDO_MARK] = [this] { view_->UndoLastMark(); };
    enabled_if_[ID_EDIT_UNDO_MARK] = [this] { return view_->CanUndoMark() && !checking_; };
    handlers_[ID_VIEW_TOOLBAR] = [this] {
        toolbar_->setVisible(Action(ID_VIEW_TOOLBAR)->isChecked());
    };
    handlers_[ID_VIEW_STATUS_BAR] = [this] {
        statusBar()->setVisible(Action(ID_VIEW_STATUS_BAR)->isChecked());
    };
    handlers_[ID_DISPLAY_FILTER] = [this] { OnDisplayFilter(); };
    handlers_[ID_STATISTICS] = [this] {
        bool recheck = false;
        ShowStatistics(doc_.Results(), this, [this, &recheck](QWidget* sheet) {
            recheck = ProposeDictionaries(sheet);
            return recheck;
        });
        if (recheck) {
            Reopen();
        }
    };
    handlers_[ID_DICT_PROPOSALS] = [this] {
        if (ProposeDictionaries(this)) {
            Reopen();
        }
    };
    // Proposals come from the errors of the last check.
    enabled_if_[ID_DICT_PROPOSALS] = [this] { return !doc_.Results().AllErrors().empty(); };
    handlers_[ID_RECOGNITION_OPTIONS] = [this] { OnRecognitionOptions(); };
    handlers_[ID_ATTRIBUTE_NAMES] = [this] { OnAttributeNames(); };
    handlers_[ID_HELP_CONTENTS] = [this] { ShowHelp(); };
    handlers_[ID_HELP] = [this] { ShowHelp(); };
    handlers_[ID_APP_ABOUT] = [this] { ShowAbout(); };
    InstallDictionaryHandlers();
    // The conversions to the source format (ID_CONVERT_*) and the exports of the default
    // bodies and of the two unchecked dictionaries have no function: no handler, always off.
}

void MainWindow::InstallDictionaryHandlers() {
    for (const DictionaryKind& kind : DictionaryKinds()) {
        const DictSlot slot = kind.slot;
        handlers_[kind.edit.command] = [this, slot] { EditDictionary(doc_, slot, this); };
        // An export of a dictionary without a text report has no function: no handler, always
        // off.
        if (kind.text_export.command != 0 && !kind.report_name.empty()) {
            handlers_[kind.text_export.command] = [this, slot] {
                ExportDictionaryText(doc_, slot, this);
            };
        }
    }
    // The detail window hands its item and its Ctrl+C copies to the clipboard list.
    SetDetailClipboardSink([](int slot, const QString& text) {
        if (slot == kClipboardErrorItemSlot) {
            TheClipboardList().SetSlot(ClipboardList::kDetailSlot, FromQt(text));
        } else {
            TheClipboardList().Copy(text, QApplication::activeModalWidget());
        }
    });
}

void MainWindow::Execute(int command) {
    const auto handler = handlers_.find(command);
    QAction* action = Action(command);
    if (handler == handlers_.end() || (action && !action->isEnabled())) {
        return;
    }
    handler->second();
    UpdateCommandUI();
}

void MainWindow::UpdateCommandUI() {
    for (const auto& [id, action] : actions_) {
        const auto handler = handlers_.find(id);
        const auto condition = enabled_if_.find(id);
        bool enabled = handler != handlers_.end();
        if (enabled && condition != enabled_if_.end()) {
            enabled = condition->second();
        }
        if (enabled && checking_ && BlockedDuringCheck(id)) {
            enabled = false;
        }
        action->setEnabled(enabled);
    }
    side_filter_->setEnabled(!checking_);
}

QString MainWindow::PaneText(int pane) const {
    switch (pane) {
        case 0:
            return message_pane_->text();
        case 1:
            return total_pane_->text();
        case 2:
            return shown_pane_->text();
        case 3:
            return repeat_pane_->text();
        default:
            return {};
    }
}

// ---- What CheckResults tells the window.

void MainWindow::ClearRows() {
    view_->ClearRows();
}

void MainWindow::AddErrorRow(const ErrorEntry& entry, int index) {
    view_->AddErrorRow(entry, index);
}

void MainWindow::UpdateCountPanes(int total, int shown) {
    // Called once per error during a check: the texts follow on the next pass of the event
    // loop instead of being formatted for every error.
    total_count_ = total;
    shown_count_ = shown;
    if (!pane_timer_.isActive()) {
        pane_timer_.start();
    }
}

void MainWindow::FlushCountPanes() {
    pane_timer_.stop();
    SetCountPaneText(total_pane_, QStringLiteral("Всего: %1").arg(total_count_));
    // The quick filter hides rows that the display filter lets through: count what is shown.
    const int shown = view_->HasQuickFilter() ? view_->Model()->StoredCount() : shown_count_;
    SetCountPaneText(shown_pane_, QStringLiteral("Отображаемых: %1").arg(shown));
}

void MainWindow::SetRepeatCountPane(int count) {
    SetCountPaneText(repeat_pane_, QStringLiteral("Количество: %1").arg(count));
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

void MainWindow::BeginStatusProgress(std::string_view text, int range) {
    message_pane_->setText(ToQt(text));
    status_step_ = 0;
    status_range_ = std::max(range, 0);
    status_progress_->setRange(0, std::max(status_range_, 1));
    status_progress_->setValue(0);
    status_progress_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainWindow::StepStatusProgress() {
    const int previous = status_step_;
    status_step_ = std::min(status_step_ + 1, status_range_);
    // The bar changes only when its filled width does; setValue repaints at once.
    if (status_range_ > 0 && previous * kStatusProgressWidth / status_range_ !=
                                 status_step_ * kStatusProgressWidth / status_range_) {
        status_progress_->setValue(status_step_);
    }
}

void MainWindow::EndStatusProgress() {
    status_progress_->hide();
    message_pane_->setText(kIdleText);
    QApplication::restoreOverrideCursor();
    view_->FlushRows();
    FlushCountPanes();
}

// ---- Check commands.

void MainWindow::OpenFiles() {
    const std::optional<SourceFilesChoice> choice = choosers_.ChooseSourceFiles(this);
    if (!choice) {
        return;
    }
    // Each chosen path goes to the front of the list: the list holds them in reverse order.
    std::vector<std::string> list(choice->paths.rbegin(), choice->paths.rend());
    doc_.SetFileList(std::move(list));
    doc_.SetSourceEncoding(choice->encoding);
    doc_.SetSourceFormat(choice->filter_index == kRlaFilter);
    RememberOpened({choice->paths, false, choice->filter_index, choice->encoding});
    RunWithProgress([this](CheckProgress& progress) { doc_.RunCheckOfNewList(progress); });
}

void MainWindow::OpenFolder() {
    std::optional<SourceFolderChoice> choice;
    for (;;) {
        choice = choosers_.ChooseSourceFolder(this);
        if (!choice) {
            return;
        }
        if (!choice->folder.empty()) {
            break;
        }
        doc_.Prompts().Warn("Вы должны выбрать каталог а не файл!"_cp);
    }
    doc_.SetSourceFormat(choice->filter_index == kRlaFilter);
    std::optional<std::vector<std::string>> files =
        ListSourceFolder(choice->folder, choice->filter_index);
    if (!files) {
        return;
    }
    doc_.SetFileList(std::move(*files));
    doc_.SetSourceEncoding(choice->encoding);
    RememberOpened({{choice->folder}, true, choice->filter_index, choice->encoding});
    RunWithProgress([this](CheckProgress& progress) { doc_.RunCheckOfNewList(progress); });
}

void MainWindow::Reopen() {
    if (doc_.FileList().empty()) {
        return;
    }
    RunWithProgress([this](CheckProgress& progress) { doc_.RunCheck(progress); });
}

void MainWindow::CheckSingleFile(const std::string& path) {
    RememberOpened({{path},
                    false,
                    doc_.IsRlaLayout() ? kRlaFilter : kAllFilesFilter,
                    doc_.GetSourceEncoding()});
    RunWithProgress(
        [this, path](CheckProgress& progress) { doc_.CheckSingleFile(path, progress); });
}

void MainWindow::RunWithProgress(const std::function<void(CheckProgress&)>& run) {
    if (checking_) {
        return;
    }
    checking_ = true;
    view_->SetDetailAllowed(false);
    UpdateCommandUI();
    auto* progress = new CheckProgressDialog(this, dispatch_interval_ms_);
    progress_ = progress;
    progress->show();
    try {
        run(*progress);
    } catch (const std::bad_alloc&) {
        view_->EnableSorting(true);
        doc_.Prompts().Warn("Недостаточно памяти: проверка прервана."_cp);
    } catch (const std::exception&) {
        view_->EnableSorting(true);
        doc_.Prompts().Warn("Проверка прервана из-за внутренней ошибки."_cp);
    }
    delete progress;
    view_->FlushRows();
    FlushCountPanes();
    checking_ = false;
    view_->SetDetailAllowed(true);
    UpdateCommandUI();
    if (close_after_check_) {
        close_after_check_ = false;
        close();
    }
}

// ---- Filters and settings windows.

void MainWindow::SetSideFilter(int side) {
    if (checking_) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The refill would leave the list scrolled to where the old rows were.
    const int selected = view_->SelectedErrorIndex();
    doc_.Results().SetSideFilter(side);
    view_->ShowErrorOrTop(selected);
    QApplication::restoreOverrideCursor();
    UpdateCommandUI();
}

void MainWindow::ApplyDisplayFilter(const DisplayFilter& filter) {
    const int selected = view_->SelectedErrorIndex();
    doc_.Results().SetDisplayFilter(filter);
    view_->ResetSortIndicator();
    doc_.Results().RefreshShown();
    view_->ShowErrorOrTop(selected);
    UpdateCommandUI();
}

void MainWindow::OnDisplayFilter() {
    DisplayFilter filter = doc_.Results().GetDisplayFilter();
    if (EditDisplayFilter(filter, this)) {
        ApplyDisplayFilter(filter);
    }
}

void MainWindow::OnRecognitionOptions() {
    RecognitionOptions options = doc_.GetSettings().recognition;
    if (EditRecognitionOptions(options, this)) {
        doc_.GetSettings().recognition = options;
    }
}

bool MainWindow::ProposeDictionaries(QWidget* parent) {
    return ShowDictionaryProposals(doc_, *addition_, parent);
}

void MainWindow::OnAttributeNames() {
    AttributeNames names = doc_.GetSettings().attribute_names;
    if (EditAttributeNames(names, this)) {
        doc_.GetSettings().attribute_names = names;
    }
}

// ---- Window.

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

void MainWindow::ShowHelp() {
    if (!help_) {
        help_ = new HelpWindow(this);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::ShowAbout() {
    AboutDialog about(this);
    about.exec();
}

}  // namespace lorvane::ui
