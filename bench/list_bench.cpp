// Times the error list's quick filter and sorts on 650,000 rows, the list of a check of a whole
// year's exports: each step is what one pause in typing, one click in the kinds drop-down or
// one click on a column header costs, including the list view's refill. Run with
// QT_QPA_PLATFORM=offscreen; `fill` only builds the list, so that a whole-process timing of
// both gives the filter's share.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>

#include "check/check_results.h"
#include "base/error_kind.h"
#include "text/code_page.h"
#include "ui/list/sort_list_ctrl.h"
#include "ui/results/error_filter_proxy.h"
#include "ui/results/error_list_model.h"

using namespace lorvane;
using enum lorvane::ErrorKind;
using namespace lorvane::ui;

namespace {

int kRows = 650000;

const char* const kMessages[] = {
    "Лишний вид документа: ПОСТАНОВЛЕНИЕ",
    "Недостающий принявший орган: МИНИСТЕРСТВО ФИНАНСОВ РОССИЙСКОЙ ФЕДЕРАЦИИ",
    "Лишняя дата: 14.02.2002",
    "Лишний номер: 98-ФЗ",
    "Принявший орган \"ФЕДЕРАЛЬНАЯ НАЛОГОВАЯ СЛУЖБА\" не найден в словаре принявших органов",
    "Вид документа \"ПИСЬМО\" не не найден в словаре видов документов",
};
const ErrorKind kKinds[] = {ExtraKind,   MissingBody, ExtraDate,
                            ExtraNumber, UnknownBody, UnknownKind};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool fill_only = argc > 1 && std::strcmp(argv[1], "fill") == 0;
    if (argc > 2) {
        kRows = std::atoi(argv[2]);
    }
    CheckResults results;
    ErrorListModel rows(results);
    ErrorFilterProxy model(rows);
    SortListCtrl view;
    view.SetRows(&model);
    view.resize(900, 600);
    view.show();

    std::string messages[6];
    for (int i = 0; i < 6; ++i) {
        messages[i] = Utf8ToCp1251(kMessages[i]);
    }
    for (int i = 0; i < kRows; ++i) {
        results.AddError("export" + std::to_string(i % 40) + ".otk", nullptr, nullptr,
                         kKinds[i % 6], 100000 + (i * 7919) % 900000, messages[i % 6], "",
                         OleDate{});
        rows.Append(i, kKinds[i % 6]);
    }
    rows.Flush();
    QApplication::processEvents();
    if (fill_only) {
        return 0;
    }

    using Clock = std::chrono::steady_clock;
    auto step = [&](const char* what, QuickFilter filter) {
        const auto start = Clock::now();
        model.SetQuickFilter(std::move(filter));
        QApplication::processEvents();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf("%-44s %8.1f ms  %7d rows\n", what, ms, model.rowCount());
    };
    QuickFilter filter;
    for (const char* typed : {"Н", "НА", "НАЛ", "НАЛОГ"}) {
        filter.text = Utf8ToCp1251(typed);
        step(("text typed on: " + std::string(typed)).c_str(), filter);
    }
    filter.text = Utf8ToCp1251("финанс");  // another word, lower case: a fresh scan
    filter.kinds = QuickFilter::kAllKinds;
    step("text replaced: финанс", filter);
    filter.text = "export7.otk";
    step("text: a file name", filter);
    filter.text.clear();
    filter.kinds = 1u << Index(ExtraKind) | 1u << Index(UnknownBody);
    step("two kinds, no text", filter);
    filter.text = "1234";
    step("two kinds and a record number", filter);
    step("clear", QuickFilter{});
    auto sort = [&](const char* what, int column, bool ascending) {
        const auto start = Clock::now();
        model.SortByColumn(column, ascending);
        QApplication::processEvents();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf("%-44s %8.1f ms  %7d rows\n", what, ms, model.rowCount());
    };
    sort("sort by record number", ErrorListModel::kRecordNumber, true);
    sort("sort by file, descending", ErrorListModel::kFileName, false);
    sort("sort by reason", ErrorListModel::kReason, true);
    filter.text = Utf8ToCp1251("НАЛОГ");
    filter.kinds = QuickFilter::kAllKinds;
    step("text while sorted by reason: НАЛОГ", filter);
    step("clear while sorted by reason", QuickFilter{});
    return 0;
}
