#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "text/source_encoding.h"

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QLabel;
class QProgressBar;
class QToolBar;

namespace lorvane {
class CheckWorkspace;
class CheckProgress;
struct DisplayFilter;
}  // namespace lorvane

namespace lorvane::ui {

class CheckProgressDialog;
class CheckResultsRelay;
class ErrorListView;
struct RecentExport;
class FileChoosers;
class HelpWindow;
class QuickFilterBar;
class StatusPanes;
class DictionaryAddition;

// The main window: menus, accelerators, the toolbar with the side filter, the status bar with
// its count panes and progress, and the error list view as its client. It runs the commands
// of the application. What CheckResults tells about rows and counts goes past it, through the
// results relay, to the list and the status bar.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(CheckWorkspace& doc, FileChoosers& choosers, QWidget* parent = nullptr);
    ~MainWindow() override;

    ErrorListView* View() const { return view_; }
    QAction* Action(int command) const;
    QComboBox* SideFilterCombo() const { return side_filter_; }
    QToolBar* ToolBar() const { return toolbar_; }
    QuickFilterBar* QuickFilters() const { return quick_filter_; }
    StatusPanes* Status() const { return status_; }
    // The text of status pane 0 to 3 as it stands.
    QString PaneText(int pane) const;
    // What the check results are told through.
    CheckResultsRelay* Relay() const { return relay_; }

    // The check commands.
    void OpenFiles();
    void OpenFolder();
    void Reopen();
    void CheckSingleFile(const std::string& path);
    // Checks an export or folder of the "Файл" menu's recent list, or one dropped on the
    // window, with the file type and code page it carries.
    void OpenRecent(const RecentExport& entry);
    // Files (or one folder) dropped on the window: checked as the open commands would, after
    // the question for the code page.
    void OpenDropped(const QStringList& paths);
    // The code page question of a drop: true for DOS, false for Windows, nothing to cancel.
    using CodePageQuestion = std::function<std::optional<SourceEncoding>(QWidget* parent)>;
    void SetCodePageQuestion(CodePageQuestion ask) { ask_code_page_ = std::move(ask); }
    QMenu* RecentMenu() const { return recent_menu_; }
    bool IsChecking() const { return checking_; }
    // How often a running check lets the windows handle events (tests check at every record).
    void SetCheckDispatchInterval(int milliseconds) { dispatch_interval_ms_ = milliseconds; }

    // The side filter of the toolbar's list: 0 all, 1 extra, 2 missing.
    void SetSideFilter(int side);
    // What "OK" in the displayed error kinds window does.
    void ApplyDisplayFilter(const DisplayFilter& filter);

    // Places the window at the stored position and size.
    void PlaceFromSettings();
    // Enables and disables every command by the rules of the command table.
    void UpdateCommandUI();
    void ShowHelp();
    void ShowAbout();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void InstallHandlers();
    void InstallDictionaryHandlers();
    void Execute(int command);
    void RunWithProgress(const std::function<void(CheckProgress&)>& run);
    void OnDisplayFilter();
    void OnRecognitionOptions();
    void OnAttributeNames();
    // Runs the dictionary proposals window over `parent`; true when it asked to check again.
    bool ProposeDictionaries(QWidget* parent);
    // In main_window_recent.cpp.
    void RebuildRecentMenu();
    void RememberOpened(const RecentExport& opened);

    CheckWorkspace& doc_;
    FileChoosers& choosers_;
    ErrorListView* view_;
    QToolBar* toolbar_ = nullptr;
    QComboBox* side_filter_ = nullptr;
    QToolBar* filter_bar_ = nullptr;
    QuickFilterBar* quick_filter_ = nullptr;
    std::map<int, QAction*> actions_;
    // A command without a handler is disabled; `enabled_if_` narrows the handled ones.
    std::map<int, std::function<void()>> handlers_;
    std::map<int, std::function<bool()>> enabled_if_;

    StatusPanes* status_ = nullptr;
    CheckResultsRelay* relay_ = nullptr;

    // The last addition of proposals, kept so that a later proposals window can undo it.
    std::unique_ptr<DictionaryAddition> addition_;
    QPointer<CheckProgressDialog> progress_;
    QPointer<HelpWindow> help_;
    QMenu* recent_menu_ = nullptr;
    CodePageQuestion ask_code_page_;
    bool checking_ = false;
    bool close_after_check_ = false;
    bool placed_ = false;
    int dispatch_interval_ms_ = 30;
};

}  // namespace lorvane::ui
