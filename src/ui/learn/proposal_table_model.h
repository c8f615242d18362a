#pragma once

// The table of the proposals window as a model over the learned proposals themselves: a tick
// and an edit of a form change the proposal, so that adding takes the rows as the editor left
// them.

#include <vector>

#include <QAbstractTableModel>
#include <QString>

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

    explicit ProposalTableModel(QObject* parent = nullptr);

    void SetProposals(std::vector<DictionaryProposal> proposals);
    const std::vector<DictionaryProposal>& Proposals() const { return proposals_; }

    // Rows are positions in Proposals().
    void SetTicked(const std::vector<int>& rows, bool ticked);
    bool IsTicked(int row) const;
    int TickedCount() const;
    // The order of the sort by `column`: numbers as numbers, texts by their characters.
    bool Less(int row_a, int row_b, int column) const;
    // The name, the record and the example title of a row in capitals, for the filter.
    const QString& SearchText(int row) const;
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
    QString DisplayText(int row, int column) const;
    QVariant ToolTip(const DictionaryProposal& proposal, int row, int column) const;
    // Whether a form cell shows what the titles use (plain) or a proposal of the declension
    // rules (italic); a form the editor typed is his.
    bool FormIsProposed(int row, int column) const;

    std::vector<DictionaryProposal> proposals_;
    // Per row, bit 0: the genitive was edited, bit 1: the instrumental.
    std::vector<unsigned char> edited_;
    // The cells' texts, converted when first asked for (null until then): the filter and the
    // sort read a whole column at every keystroke or click, and converting code page 1251 each
    // time cost more than the rest.
    mutable std::vector<QString> texts_;
    mutable std::vector<QString> search_texts_;
    bool locked_ = false;
};

// The text of the "Что" column.
QString ProposalKindText(ProposalKind what);

}  // namespace lorvane::ui
