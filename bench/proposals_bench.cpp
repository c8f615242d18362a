// Times the dictionary proposals window's table on a very large proposal list (every body of
// thousands of municipalities at once): filling the window, each keystroke of the filter,
// a sort by a text and by a number column, and ticking every row. Each step includes the
// table's repaint. Run with QT_QPA_PLATFORM=offscreen:
//
//   lorvane_proposals_bench [ROWS]     (50,000 by default)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/check_workspace.h"
#include "text/code_page.h"
#include "ui/learn/dictionary_addition.h"
#include "ui/learn/dictionary_proposals_window.h"
#include "ui/learn/proposal_filter_model.h"
#include "ui/learn/proposal_table_model.h"

using namespace lorvane;
using namespace lorvane::ui;

namespace {

// Answers every message with No and cancels both file dialogs, so nothing waits for a user in the
// offscreen run.
class SilentPrompts : public UserPrompts {
public:
    Answer ShowMessage(std::string_view, MessageIcon, MessageButtons) override {
        return Answer::kNo;
    }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }
};

// Read together with kGenitives by the same index i % 4, so both arrays must keep the same length
// and order.
const char* const kBodies[] = {"АДМИНИСТРАЦИЯ", "ДУМА", "СОВЕТ ДЕПУТАТОВ", "ГЛАВА"};
const char* const kGenitives[] = {"АДМИНИСТРАЦИИ", "ДУМЫ", "СОВЕТА ДЕПУТАТОВ", "ГЛАВЫ"};

// Each run of four consecutive rows shares one municipality number i / 4 (rows 8 to 11 all name
// municipality 2), and all text is stored in code page 1251.
std::vector<DictionaryProposal> MakeProposals(int rows) {
    std::vector<DictionaryProposal> proposals;
    proposals.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        DictionaryProposal p;
        p.What = ProposalKind::kBody;
        const std::string place =
            Utf8ToCp1251(" МУНИЦИПАЛЬНОГО ОБРАЗОВАНИЯ N ") + std::to_string(i / 4);
        p.Name = Utf8ToCp1251(kBodies[i % 4]) + place;
        p.Genitive = Utf8ToCp1251(kGenitives[i % 4]) + place;
        p.Instrumental = p.Genitive;
        // Multiplying by 7919 scatters the counts over 1 to 500 instead of following row order, so
        // the numeric sort has real work: row 1 gets 1 + 7919 % 500 = 420.
        p.Documents = 1 + (i * 7919) % 500;
        p.ExampleTitle = Utf8ToCp1251("ПОСТАНОВЛЕНИЕ ") + p.Genitive + " N " + std::to_string(i);
        // Two rows in three start ticked, so both tick all and untick all change rows.
        p.Ticked = i % 3 != 0;
        proposals.push_back(std::move(p));
    }
    return proposals;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // atoi gives 0 for an argument that is not a number.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 50000;
    SilentPrompts prompts;
    CheckWorkspace doc(prompts, {"", true});
    DictionaryAddition addition;
    std::vector<DictionaryProposal> proposals = MakeProposals(rows);

    using Clock = std::chrono::steady_clock;
    auto ms_since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    auto start = Clock::now();
    DictionaryProposalsWindow window(
        doc, addition, [&proposals] { return std::move(proposals); }, nullptr);
    window.show();
    // Events are pumped until the window stops learning; the extra pass afterwards runs the last
    // queued updates and the repaint before the time is read.
    while (window.Learning()) {
        QApplication::processEvents();
    }
    QApplication::processEvents();
    std::printf("%-36s %8.1f ms  %7d rows\n", "open and fill", ms_since(start),
                window.Shown()->rowCount());

    // Each step times its action plus one event pass, so the repaint it triggers is counted, and
    // prints the row count of the shown model after that step.
    auto step = [&](const char* what, const std::function<void()>& act) {
        const auto begin = Clock::now();
        act();
        QApplication::processEvents();
        std::printf("%-36s %8.1f ms  %7d rows\n", what, ms_since(begin),
                    window.Shown()->rowCount());
    };
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("filterField"));
    QString typed;
    // One step per added character, so each keystroke of the filter is timed on its own.
    for (const QChar c : QStringLiteral("думы")) {
        typed += c;
        // The pointer from qPrintable lives until the end of this full expression, which covers
        // the printf inside step.
        step(qPrintable(QStringLiteral("filter typed on: ") + typed),
             [&] { filter->setText(typed); });
    }
    step("filter: a number", [&] { filter->setText(QStringLiteral("N 1234")); });
    step("filter cleared", [&] { filter->clear(); });
    step("sort by name",
         [&] { window.List()->sortByColumn(ProposalTableModel::kName, Qt::AscendingOrder); });
    step("sort by documents",
         [&] { window.List()->sortByColumn(ProposalTableModel::kDocuments, Qt::DescendingOrder); });
    step("tick all",
         [&] { window.findChild<QPushButton*>(QStringLiteral("tickAllButton"))->click(); });
    step("untick all",
         [&] { window.findChild<QPushButton*>(QStringLiteral("tickNoneButton"))->click(); });
    return 0;
}
