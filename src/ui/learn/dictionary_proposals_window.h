#pragma once

// "Предложения для словарей": the kinds, bodies and aliases that the last check's attribute
// fields and titles show and the dictionaries lack, learned on a thread of their own, in a
// table to tick, sort, filter and correct; "Добавить" adds the ticked ones in one step and
// "Отменить добавление" takes them back. After adding, the window offers to check the files
// again.

#include <vector>

#include <QDialog>

#include "ui/learn/proposal_learner.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace lorvane {
class CheckWorkspace;
}

namespace lorvane::ui {

class DictionaryAddition;
class ProposalFilterModel;
class ProposalTableModel;

class DictionaryProposalsWindow : public QDialog {
    Q_OBJECT
public:
    // `learn` runs on a thread of its own while the window shows that it works; `addition`
    // outlives the window (the main window keeps it, so that a later window can undo).
    DictionaryProposalsWindow(CheckWorkspace& doc, DictionaryAddition& addition,
                              ProposalLearner::Learn learn, QWidget* parent = nullptr);
    ~DictionaryProposalsWindow() override;

    // The user chose to check the files again after adding or undoing.
    bool RecheckWanted() const { return recheck_; }
    bool Learning() const { return learner_->Running(); }

    ProposalTableModel* Model() const { return model_; }
    ProposalFilterModel* Shown() const { return shown_; }
    QTableView* List() const { return list_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowProposals();
    void FitColumns();
    void TickShown(bool ticked);
    void ToggleSelected();
    void AddTicked();
    void UndoAddition();
    // Asks whether to check the files again; on yes the window closes and says so.
    void OfferRecheck(const QString& done_text);
    void UpdateControls();
    // Source rows of the selected rows, the current one first.
    std::vector<int> SelectedRows() const;

    CheckWorkspace& doc_;
    DictionaryAddition& addition_;
    ProposalLearner* learner_ = nullptr;
    ProposalTableModel* model_ = nullptr;
    ProposalFilterModel* shown_ = nullptr;
    QTableView* list_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* busy_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* tick_all_ = nullptr;
    QPushButton* tick_none_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* close_ = nullptr;
    // This window added the ticked rows: the table is locked until they are taken back.
    bool added_here_ = false;
    // The addition kept by the main window can be undone.
    bool can_undo_ = false;
    bool recheck_ = false;
};

// Opens the window on the proposals of the last check; true when the user chose to check the
// files again.
bool ShowDictionaryProposals(CheckWorkspace& doc, DictionaryAddition& addition, QWidget* parent);

}  // namespace lorvane::ui
