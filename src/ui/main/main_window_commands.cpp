// Which function each command of the main window runs and when it is enabled, and the
// settings and help windows those commands open.

#include <set>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QStatusBar>
#include <QToolBar>

#include "app/check_workspace.h"
#include "dict/dictionary_kinds.h"
#include "ui/app/about_dialog.h"
#include "ui/app/help_window.h"
#include "ui/dicts/clipboard_list.h"
#include "ui/dicts/edit_dictionary.h"
#include "ui/learn/dictionary_addition.h"
#include "ui/learn/dictionary_proposals_window.h"
#include "ui/main/command_ids.h"
#include "ui/main/command_table.h"
#include "ui/main/main_window.h"
#include "ui/qt_text.h"
#include "ui/results/error_list_view.h"
#include "ui/results/result_windows.h"

namespace lorvane::ui {
namespace {

// Commands that would start a second check inside the running one, or change what the running
// check reads, wait until it ends.
bool BlockedDuringCheck(int command) {
    // The set is built once. The dictionary editors and exports come from the command table, so
    // every kind in DictionaryKinds() that has those commands is blocked too.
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

}  // namespace

void MainWindow::InstallHandlers() {
    // Execute looks up these lambdas by command id, and UpdateCommandUI enables an action only if
    // it has an entry here.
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
    // Undo is not among the fixed blocked commands, so its own condition turns it off during a
    // check.
    enabled_if_[ID_EDIT_UNDO_MARK] = [this] { return view_->CanUndoMark() && !checking_; };
    handlers_[ID_VIEW_TOOLBAR] = [this] {
        toolbar_->setVisible(Action(ID_VIEW_TOOLBAR)->isChecked());
    };
    handlers_[ID_VIEW_STATUS_BAR] = [this] {
        statusBar()->setVisible(Action(ID_VIEW_STATUS_BAR)->isChecked());
    };
    handlers_[ID_DISPLAY_FILTER] = [this] { OnDisplayFilter(); };
    handlers_[ID_STATISTICS] = [this] {
        // The statistics window may open the proposals window over its own sheet. recheck is
        // captured by reference and read after ShowStatistics returns, so the new check starts
        // only then.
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
        // slot is captured by value, so each handler keeps the slot of its own kind after the loop
        // moves on.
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
        // The error-item slot stores the text in the clipboard list's detail slot. Any other slot
        // copies the text, with the active modal window, if there is one, as parent.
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
    // A command without a handler does nothing, and so does one whose action is disabled, e.g. one
    // blocked while a check runs. A command with no action skips that test.
    if (handler == handlers_.end() || (action && !action->isEnabled())) {
        return;
    }
    handler->second();
    // The command may have changed the rows, the file list or the check state, so every action's
    // state is worked out again.
    UpdateCommandUI();
}

void MainWindow::UpdateCommandUI() {
    for (const auto& [id, action] : actions_) {
        const auto handler = handlers_.find(id);
        const auto condition = enabled_if_.find(id);
        // The rules in order: no handler means off; then the enabled_if_ condition, if there is
        // one; then the block during a check. Example: Reopen with a nonempty file list during a
        // check passes the first two rules and is turned off by the third.
        bool enabled = handler != handlers_.end();
        if (enabled && condition != enabled_if_.end()) {
            enabled = condition->second();
        }
        if (enabled && checking_ && BlockedDuringCheck(id)) {
            enabled = false;
        }
        action->setEnabled(enabled);
    }
    // The side filter combo is not an action, so it is switched here directly.
    side_filter_->setEnabled(!checking_);
}

void MainWindow::OnDisplayFilter() {
    DisplayFilter filter = doc_.Results().GetDisplayFilter();
    // The window edits a copy; the filter is applied and the list refilled only when the window
    // returns true.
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

void MainWindow::ShowHelp() {
    // help_ is a QPointer, so it becomes null once the help window is destroyed, and a new one is
    // made; otherwise the existing window is brought to the front.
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
