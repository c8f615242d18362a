/*
 * Presents a list of dictionary proposals as an eight-column table in which the first column
 * carries a tick and the two case-form columns can be edited, writing the tick and the typed form
 * back into the stored proposals. Cell texts are converted once and cached per cell in texts_,
 * search strings per row in search_texts_; a null QString marks an entry not built yet, and
 * setData clears only the cell it changes. edited_ records per row which forms were typed by hand,
 * which decides the italic font and the tool tips. SetProposals resets all of this state, and
 * SetLocked turns ticking and editing off until it is called again or the proposals are replaced.
 */
#include "ui/learn/proposal_table_model.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStringList>

#include "text/normalize.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// Masks for edited_, so that one byte records the hand edits of both forms of a row.
constexpr unsigned char kGenitiveEdited = 1;
constexpr unsigned char kInstrumentalEdited = 2;

// Any column other than kGenitive maps to the instrumental bit, so callers pass only the two form
// columns.
unsigned char EditedBit(int column) {
    return column == ProposalTableModel::kGenitive ? kGenitiveEdited : kInstrumentalEdited;
}

// Joins the numbers with a comma and a space, e.g. {12, 40} gives "12, 40"; an empty vector gives
// an empty string.
QString NumbersText(const std::vector<std::int32_t>& numbers) {
    QStringList texts;
    for (std::int32_t number : numbers) {
        texts << QString::number(number);
    }
    return texts.join(QStringLiteral(", "));
}

}  // namespace

QString ProposalKindText(ProposalKind what) {
    switch (what) {
        case ProposalKind::kKind:
            return QStringLiteral("вид документа");
        case ProposalKind::kBody:
            return QStringLiteral("принявший орган");
        case ProposalKind::kKindAlias:
            return QStringLiteral("псевдоним вида");
        case ProposalKind::kBodyAlias:
            return QStringLiteral("псевдоним органа");
    }
    return {};
}

ProposalTableModel::ProposalTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Takes the proposals over and sizes every cache to the new rows with all entries null, so that
// they are rebuilt on demand; edit marks are cleared and the table is unlocked. tickedChanged
// follows the reset because the ticked count may differ from before.
void ProposalTableModel::SetProposals(std::vector<DictionaryProposal> proposals) {
    beginResetModel();
    proposals_ = std::move(proposals);
    edited_.assign(proposals_.size(), 0);
    texts_.assign(proposals_.size() * kColumnCount, QString());
    search_texts_.assign(proposals_.size(), QString());
    locked_ = false;
    endResetModel();
    emit tickedChanged();
}

// Rows outside the table are skipped, and only rows whose tick really changes get a dataChanged on
// their tick cell; tickedChanged comes once at the end if any row changed. E.g. ticking rows {1,
// 1, 7} in a five-row table changes row 1 once, ignores 7 and emits one signal.
void ProposalTableModel::SetTicked(const std::vector<int>& rows, bool ticked) {
    if (locked_) {
        return;
    }
    bool changed = false;
    for (int row : rows) {
        if (row < 0 || row >= rowCount()) {
            continue;
        }
        DictionaryProposal& proposal = proposals_[static_cast<std::size_t>(row)];
        if (proposal.Ticked != ticked) {
            proposal.Ticked = ticked;
            changed = true;
            const QModelIndex cell = index(row, kWhat);
            emit dataChanged(cell, cell, {Qt::CheckStateRole});
        }
    }
    if (changed) {
        emit tickedChanged();
    }
}

bool ProposalTableModel::IsTicked(int row) const {
    return row >= 0 && row < rowCount() && proposals_[static_cast<std::size_t>(row)].Ticked;
}

int ProposalTableModel::TickedCount() const {
    return static_cast<int>(std::count_if(proposals_.begin(), proposals_.end(),
                                          [](const DictionaryProposal& p) { return p.Ticked; }));
}

// Both rows must be valid. The documents column compares the counts as integers, so 9 sorts before
// 10; every other column compares its cached QString code unit by code unit.
bool ProposalTableModel::Less(int row_a, int row_b, int column) const {
    if (column == kDocuments) {
        return proposals_[static_cast<std::size_t>(row_a)].Documents <
               proposals_[static_cast<std::size_t>(row_b)].Documents;
    }
    return DisplayText(row_a, column) < DisplayText(row_b, column);
}

// Built once per row and cached, null meaning not built yet. It holds no form column, so editing a
// form leaves it valid.
const QString& ProposalTableModel::SearchText(int row) const {
    QString& text = search_texts_[static_cast<std::size_t>(row)];
    if (text.isNull()) {
        // Line breaks keep a typed text from matching across two fields.
        text = (DisplayText(row, kName) + QLatin1Char('\n') + DisplayText(row, kTarget) +
                QLatin1Char('\n') + DisplayText(row, kExample))
                   .toUpper();
    }
    return text;
}

// Repeating the current state emits nothing. A change emits dataChanged over every cell so that
// views repaint tick boxes and cells whose flags() answer now differs.
void ProposalTableModel::SetLocked(bool locked) {
    if (locked_ == locked) {
        return;
    }
    locked_ = locked;
    if (!proposals_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    }
}

int ProposalTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(proposals_.size());
}

int ProposalTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Row and column must lie inside the table, since the cache index row * kColumnCount + column is
// not checked; e.g. row 2, column kDocuments (3) reads entry 19. A column outside the switch
// leaves the entry null and returns it.
QString ProposalTableModel::DisplayText(int row, int column) const {
    QString& cached =
        texts_[static_cast<std::size_t>(row) * kColumnCount + static_cast<std::size_t>(column)];
    if (!cached.isNull()) {
        return cached;
    }
    const DictionaryProposal& proposal = proposals_[static_cast<std::size_t>(row)];
    switch (column) {
        case kWhat:
            cached = ProposalKindText(proposal.What);
            break;
        case kName:
            cached = ToQt(proposal.Name);
            break;
        case kTarget:
            cached = ToQt(proposal.Target);
            break;
        case kDocuments:
            cached = QString::number(proposal.Documents);
            break;
        case kGenitive:
            cached = ToQt(proposal.Genitive);
            break;
        case kInstrumental:
            cached = ToQt(proposal.Instrumental);
            break;
        case kExample:
            cached = ToQt(proposal.ExampleTitle);
            break;
        case kProbably:
            cached = ToQt(proposal.Probably);
            break;
        default:
            break;
    }
    return cached;
}

// A hand-edited form is never shown as proposed; otherwise the form counts as proposed when the
// proposal says it was not taken from the document titles.
bool ProposalTableModel::FormIsProposed(int row, int column) const {
    const DictionaryProposal& proposal = proposals_[static_cast<std::size_t>(row)];
    if ((edited_[static_cast<std::size_t>(row)] & EditedBit(column)) != 0) {
        return false;
    }
    return column == kGenitive ? !proposal.GenitiveFromTitles : !proposal.InstrumentalFromTitles;
}

// Name, record and example cells repeat their full text; the documents cell lists the base numbers
// after a prefix, e.g. {12, 40} ends in "12, 40", with no tip for an empty list; the form cells
// say whether the form was edited, proposed or taken from the titles.
QVariant ProposalTableModel::ToolTip(const DictionaryProposal& proposal, int row,
                                     int column) const {
    switch (column) {
        case kName:
        case kTarget:
        case kExample:
            return DisplayText(row, column);
        case kDocuments:
            return proposal.NumbersInBase.empty() ? QVariant()
                                                  : QVariant(QStringLiteral("Номера в базе: ") +
                                                             NumbersText(proposal.NumbersInBase));
        case kGenitive:
        case kInstrumental: {
            // The form itself first: a narrow column cuts it.
            const QString form = DisplayText(row, column) + QLatin1Char('\n');
            if ((edited_[static_cast<std::size_t>(row)] & EditedBit(column)) != 0) {
                return form + QStringLiteral("Исправлено вручную");
            }
            return form + (FormIsProposed(row, column)
                               ? QStringLiteral("Предложено по правилам склонения: в названиях "
                                                "документов этой формы нет")
                               : QStringLiteral("Как в названиях документов"));
        }
        case kProbably:
            return proposal.Probably.empty()
                       ? QVariant()
                       : QVariant(QStringLiteral("Вероятно, опечатка: правильно ") +
                                  DisplayText(row, column));
        default:
            return {};
    }
}

// Display and edit roles share the cached text, so an editor opens on the stored form. The tick
// exists only in kWhat, proposed forms are italic, a non-empty Probably cell is dark red, and only
// the documents count is right-aligned.
QVariant ProposalTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    const DictionaryProposal& proposal = proposals_[static_cast<std::size_t>(row)];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return DisplayText(row, column);
        case Qt::CheckStateRole:
            if (column == kWhat) {
                return proposal.Ticked ? Qt::Checked : Qt::Unchecked;
            }
            return {};
        case Qt::TextAlignmentRole:
            return column == kDocuments ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::FontRole:
            if ((column == kGenitive || column == kInstrumental) && FormIsProposed(row, column)) {
                QFont font;
                font.setItalic(true);
                return font;
            }
            return {};
        case Qt::ForegroundRole:
            if (column == kProbably && !proposal.Probably.empty()) {
                return QBrush(QColor(Qt::darkRed));
            }
            return {};
        case Qt::ToolTipRole:
            return ToolTip(proposal, row, column);
        default:
            return {};
    }
}

// Rejects invalid rows and every change while locked. A tick from the view goes through SetTicked,
// so it sends the same signals as a tick set in code; only Qt::Checked counts as ticked. Edits are
// taken only in the two form columns.
bool ProposalTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() || locked_) {
        return false;
    }
    const int row = index.row();
    DictionaryProposal& proposal = proposals_[static_cast<std::size_t>(row)];
    if (role == Qt::CheckStateRole && index.column() == kWhat) {
        SetTicked({row}, value.toInt() == Qt::Checked);
        return true;
    }
    if (role != Qt::EditRole || (index.column() != kGenitive && index.column() != kInstrumental)) {
        return false;
    }
    // Forms are stored as the dictionaries store every name: upper case, single spaces.
    // A pasted form may bring tabs or line breaks.
    std::string form = NormalizedCopy(FromQt(value.toString().simplified()));
    std::string& target = index.column() == kGenitive ? proposal.Genitive : proposal.Instrumental;
    // Even the same text counts as the editor's: he has confirmed it.
    target = std::move(form);
    // Marks the form as hand-edited and clears only this cell's cached text, so the next
    // DisplayText converts the new form; the search text needs no reset because it holds no form
    // column.
    edited_[static_cast<std::size_t>(row)] |= EditedBit(index.column());
    texts_[static_cast<std::size_t>(row) * kColumnCount +
           static_cast<std::size_t>(index.column())] = QString();
    emit dataChanged(index, index);
    return true;
}

// Locked cells stay selectable but lose the tick box and editing; otherwise kWhat alone is
// checkable and the two form columns alone are editable, matching what setData accepts.
Qt::ItemFlags ProposalTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (locked_) {
        return flags;
    }
    if (index.column() == kWhat) {
        flags |= Qt::ItemIsUserCheckable;
    }
    if (index.column() == kGenitive || index.column() == kInstrumental) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

// Both arrays are indexed by Column and must stay in the enum's order. An empty tip gives no tool
// tip at all.
QVariant ProposalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
        return {};
    }
    static const QString kTitles[kColumnCount] = {
        QStringLiteral("Что"),
        QStringLiteral("Название"),
        QStringLiteral("Запись"),
        QStringLiteral("Документов"),
        QStringLiteral("Вероятно"),
        QStringLiteral("Родительный падеж"),
        QStringLiteral("Творительный падеж"),
        QStringLiteral("Пример названия"),
    };
    static const QString kTips[kColumnCount] = {
        QString(),
        QStringLiteral("Именительный падеж, как в реквизитах или в названиях документов"),
        QStringLiteral("Запись словаря, к которой добавляется псевдоним"),
        QStringLiteral("Сколько документов называют его в реквизитах или в названии"),
        QStringLiteral("Вероятно, опечатка в названии: сначала не отмечено"),
        QStringLiteral("Курсивом - форма, предложенная по правилам склонения; F2 - исправить"),
        QStringLiteral("Курсивом - форма, предложенная по правилам склонения; F2 - исправить"),
        QString(),
    };
    if (role == Qt::DisplayRole) {
        return kTitles[section];
    }
    if (role == Qt::ToolTipRole && !kTips[section].isEmpty()) {
        return kTips[section];
    }
    return {};
}

}  // namespace lorvane::ui
