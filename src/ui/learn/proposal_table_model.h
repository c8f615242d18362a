#pragma once

// The table of the proposals window as a model over the learned proposals themselves: a tick
// and an edit of a form change the proposal, so that adding takes the rows as the editor left
// them.

#include <vector>

#include <QAbstractTableModel>

#include "learn/dictionary_proposals.h"

namespace lorvane::ui {

class ProposalTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        kWhat,  // with the tick
        kName,
        kTarget,  // the record an alias joins
        kDocuments,
        // Beside the name, where it decides whether to tick the row.
        kProbably,
        kGenitive,
        kInstrumental,
        kExample,
        kColumnCount,
    };
    // Numbers sort as numbers, texts as texts.
    static constexpr int kSortRole = Qt::UserRole + 1;

    explicit ProposalTableModel(QObject* parent = nullptr);

    void SetProposals(std::vector<DictionaryProposal> proposals);
    const std::vector<DictionaryProposal>& Proposals() const { return proposals_; }

    // Rows are positions in Proposals().
    void SetTicked(const std::vector<int>& rows, bool ticked);
    bool IsTicked(int row) const;
    int TickedCount() const;
    // A locked table (its ticked rows have just been added) takes no ticks and no edits.
    void SetLocked(bool locked);
    bool Locked() const { return locked_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void tickedChanged();

private:
    QVariant DisplayText(const DictionaryProposal& proposal, int column) const;
    QVariant ToolTip(const DictionaryProposal& proposal, int row, int column) const;
    // Whether a form cell shows what the titles use (plain) or a proposal of the declension
    // rules (italic); a form the editor typed is his.
    bool FormIsProposed(int row, int column) const;

    std::vector<DictionaryProposal> proposals_;
    // Per row, bit 0: the genitive was edited, bit 1: the instrumental.
    std::vector<unsigned char> edited_;
    bool locked_ = false;
};

// The text of the "Что" column.
QString ProposalKindText(ProposalKind what);

}  // namespace lorvane::ui
