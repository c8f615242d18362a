/*
 * Builds the grouped-error pages. For each distinct message of a missing/extra error-kind pair, a
 * page shows how many errors carried it in the current and the previous check, and the change
 * between them. CountMessages tallies one ErrorList and SortedByMessage orders the tallies by
 * message bytes. The GroupedErrorsPage constructor merges the two tallies into a five-column
 * StatsList. The two subclasses only choose the kind pair and name the list.
 */
#include "ui/stats/page_grouped_errors.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/stats/stats_list.h"

namespace lorvane::ui {
namespace {

using MessageCounts = std::unordered_map<std::string, int>;

// Tallies only errors whose kind is one of the two given. For example, three errors with the same
// message and kind missing_kind, plus one of another kind, give that message a count of 3. The key
// is the message bytes, so messages that differ only in case or spacing are counted apart.
MessageCounts CountMessages(const ErrorList& errors, ErrorKind missing_kind, ErrorKind extra_kind) {
    MessageCounts counts;
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const ErrorKind kind = errors.Kind(i);
        if (kind == missing_kind || kind == extra_kind) {
            ++counts[errors.Message(i)];
        }
    }
    return counts;
}

// Ascending by message; std::string compares bytes as unsigned values, the code page order.
std::vector<std::pair<std::string, int>> SortedByMessage(const MessageCounts& counts) {
    // Copies the tallies into a vector so they can be sorted, since the unordered map keeps no
    // usable order.
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return sorted;
}

}  // namespace

GroupedErrorsPage::GroupedErrorsPage(const ErrorList& current, const ErrorList& previous,
                                     ErrorKind missing_kind, ErrorKind extra_kind, QWidget* parent)
    : QWidget(parent) {
    // Column 0 holds the row number and column 1 the message, sorted as text; the last three sort
    // as numbers. The true argument lets the user sort by clicking the headers.
    list_ = new StatsList({{QStringLiteral("#"), 30, SortKey::kNumber},
                           {QStringLiteral("Описание ошибки"), 390, SortKey::kText},
                           {QStringLiteral("Текущая проверка"), 100, SortKey::kNumber},
                           {QStringLiteral("Предыдущая проверка"), 100, SortKey::kNumber},
                           {QStringLiteral("Изменения"), 100, SortKey::kNumber}},
                          true, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);

    const auto now = SortedByMessage(CountMessages(current, missing_kind, extra_kind));
    // Kept as a map rather than sorted: each message found in the current check is looked up and
    // erased here, leaving only the messages that the previous check alone had.
    MessageCounts before = CountMessages(previous, missing_kind, extra_kind);

    int row = 0;
    // Fills one row and advances the shared counter. Column 0 numbers the rows from 1 in insertion
    // order, which is why the list is marked as sorted ascending by column 0 at the end.
    auto add_row = [&](const std::string& message, int last, int earlier) {
        list_->SetCell(row, 0, QString::number(row + 1));
        list_->SetCell(row, 1, ToQt(message));
        list_->SetCell(row, 2, QString::number(last));
        list_->SetCell(row, 3, QString::number(earlier));
        list_->SetCell(row, 4, ChangeText(last, earlier));
        ++row;
    };
    // Sized for the current messages only; SetCell grows the table when the previous-only rows
    // follow.
    list_->setRowCount(static_cast<int>(now.size()));
    for (const auto& [message, count] : now) {
        int earlier = 0;
        // Example: "X" counted 5 now and 2 before gives the row 5, 2, +2. "X" is then erased from
        // before, so it does not appear again in the second loop.
        if (auto found = before.find(message); found != before.end()) {
            earlier = found->second;
            before.erase(found);
        }
        add_row(message, count, earlier);
    }
    // What only the previous check had follows, with a negative change.
    for (const auto& [message, count] : SortedByMessage(before)) {
        add_row(message, 0, count);
    }
    // Only sets the header indicator and the stored state; no sort runs, because the rows already
    // stand in this order.
    list_->MarkSorted(0, Qt::AscendingOrder);
}

KindErrorsPage::KindErrorsPage(const ErrorList& current, const ErrorList& previous, QWidget* parent)
    : GroupedErrorsPage(current, previous, ErrorKind::MissingKind, ErrorKind::ExtraKind, parent) {
    List()->setObjectName(QStringLiteral("documentsList"));
}

BodyErrorsPage::BodyErrorsPage(const ErrorList& current, const ErrorList& previous, QWidget* parent)
    : GroupedErrorsPage(current, previous, ErrorKind::MissingBody, ErrorKind::ExtraBody, parent) {
    List()->setObjectName(QStringLiteral("bodiesList"));
}

}  // namespace lorvane::ui
