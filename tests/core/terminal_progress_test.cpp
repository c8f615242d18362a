/*
 * Drives TerminalProgress against a fake clock and a string stream: the fixture hands it a lambda
 * that returns now_, so each test moves time by adding to now_ and reads everything drawn from
 * out_. The tests check the status line's fields, how often it is redrawn, how a long file name is
 * cut to the terminal width, and what Clear and Finish write.
 */
#include "terminal_progress.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace lorvane::cli {
namespace {

using namespace std::chrono_literals;

class TerminalProgressTest : public ::testing::Test {
protected:
    // The clock lambda captures this, so the returned object must not outlive the fixture; now_
    // starts at the clock's zero time point.
    TerminalProgress Make(int files, int width) {
        return TerminalProgress(out_, files, width, [this] { return now_; });
    }

    std::ostringstream out_;
    std::chrono::steady_clock::time_point now_{};
};

TEST_F(TerminalProgressTest, LineShowsFilesShareSpeedAndTimeLeft) {
    TerminalProgress progress = Make(3, 120);
    progress.SetTotalSize(1000);
    progress.SetFileName("/exports/2026/a.otk");
    // With no time passed, speed and time left are left out, and only the part of the path after
    // the last slash is shown.
    EXPECT_EQ(progress.Line(), "files 1/3  0%  0 docs  a.otk");

    now_ += 2s;
    // Each ProcessEvents call counts one doc here. 250 of 1000 after 2 s is 25%, 100 docs / 2 s is
    // 50 docs/s, and the remaining 750 at 125 per second takes 6 s.
    progress.SetTotalPos(250);
    for (int i = 0; i < 100; ++i) {
        progress.ProcessEvents();
    }
    // A quarter in two seconds: six seconds to go.
    EXPECT_EQ(progress.Line(), "files 1/3  25%  100 docs  50 docs/s  left 0:06  a.otk");

    // A new file name moves the file counter to 2/3. After 1 h 2 s at 50%, the time left equals
    // the time spent, 3602 s, shown as 1:00:02.
    progress.SetFileName("/exports/2026/b.otk");
    now_ += 1h;
    progress.SetTotalPos(500);
    EXPECT_EQ(progress.Line().substr(0, 26), "files 2/3  50%  100 docs  ");
    EXPECT_NE(progress.Line().find("left 1:00:02"), std::string::npos) << progress.Line();
}

TEST_F(TerminalProgressTest, RedrawsInPlaceAtMostFiveTimesASecond) {
    TerminalProgress progress = Make(1, 80);
    progress.SetTotalSize(100);
    progress.SetFileName("a.otk");
    // 1000 calls 1 ms apart span one second, so at most five redraws a second gives about five;
    // the range 5..7 allows for the first draw and the boundaries.
    for (int i = 0; i < 1000; ++i) {
        progress.ProcessEvents();
        now_ += 1ms;
    }
    const std::string written = out_.str();
    const auto draws = std::count(written.begin(), written.end(), '\r');
    EXPECT_GE(draws, 5);
    EXPECT_LE(draws, 7);
    EXPECT_EQ(written.find('\n'), std::string::npos) << "a progress line never scrolls";
}

TEST_F(TerminalProgressTest, NarrowTerminalKeepsTheEndOfTheFileName) {
    TerminalProgress progress = Make(12, 40);
    progress.SetTotalSize(100);
    // At width 40 the name is cut from the front and marked with an ellipsis, so the end of the
    // name stays visible.
    progress.SetFileName("/x/ЭКСПОРТ-ОЧЕНЬ-ДЛИННОЕ-ИМЯ-2026-12.otk");
    const std::string line = progress.Line();
    EXPECT_EQ(line.substr(0, 24), "files 1/12  0%  0 docs  ");
    EXPECT_EQ(line.substr(line.size() - 7), "-12.otk") << line;
    // Columns, not bytes: every Cyrillic letter takes two bytes and one column.
    int columns = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; counting only the other bytes counts code
    // points, one column each.
    for (unsigned char c : line) {
        columns += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    EXPECT_LT(columns, 40) << line;
    EXPECT_NE(line.find("…"), std::string::npos);
}

TEST_F(TerminalProgressTest, ClearStepsAsideAndFinishLeavesASummary) {
    TerminalProgress progress = Make(2, 80);
    progress.SetTotalSize(10);
    progress.SetFileName("a.otk");
    // Clear returns to the line start and erases to its end.
    progress.Clear();
    EXPECT_EQ(out_.str().substr(out_.str().size() - 4), "\r\x1b[K");
    progress.Clear();  // nothing shown: nothing to erase
    EXPECT_EQ(out_.str().substr(out_.str().size() - 4), "\r\x1b[K");
    // Emptied so the search below sees only what Finish writes.
    out_.str("");
    progress.SetFileName("b.otk");
    for (int i = 0; i < 30; ++i) {
        progress.ProcessEvents();
    }
    // 30 docs in 3 s gives 10 docs/s; two file names were set, so the summary counts 2 files.
    now_ += 3s;
    progress.Finish();
    EXPECT_NE(out_.str().find("\r\x1b[Kchecked 2 files, 30 docs in 0:03 (10 docs/s)\n"),
              std::string::npos)
        << out_.str();
}

}  // namespace
}  // namespace lorvane::cli
