/*
 * Draws one status line on a terminal stream and keeps it current as the check calls the
 * CheckProgress hooks. SetFileName advances the file count and redraws at once. ProcessEvents
 * counts a document and redraws at most every 200 ms. The byte setters only store values for the
 * next draw. Line builds the text from these counters and the injected clock, so a test can fix
 * the time. Clear takes the line away before another message, Finish replaces it with a summary,
 * and MakeStderrProgress uses this class only when standard error is a terminal.
 */
#include "terminal_progress.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace lorvane::cli {

namespace {

// Often enough to look alive, rarely enough to cost nothing next to the check.
constexpr auto kRedrawInterval = std::chrono::milliseconds(200);

// Rounds to whole seconds and writes m:ss, or h:mm:ss from an hour up: 3725.4 seconds gives
// 1:02:05, and 65 gives 1:05.
std::string Duration(double seconds) {
    const auto total = static_cast<long long>(std::llround(seconds));
    char text[32];
    if (total >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                      total % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
    }
    return text;
}

// Keeps the part after the last slash. A path with no slash is returned whole; one ending in a
// slash gives an empty name, which Line then leaves out.
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts a UTF-8 text to at most `columns` characters, keeping its end (the file name's
// distinguishing part is usually its number or date).
std::string KeepEnd(const std::string& text, int columns) {
    // Character starts from the end; the ellipsis takes one column of its own.
    std::vector<std::size_t> starts;
    // Walks back from the end, skipping continuation bytes (10xxxxxx), so starts[k] is the byte
    // offset where the (k+1)-th character from the end begins.
    for (std::size_t at = text.size(); at > 0;) {
        --at;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            --at;
        }
        starts.push_back(at);
    }
    if (static_cast<int>(starts.size()) <= columns) {
        return text;
    }
    // Below two columns there is no room for the ellipsis plus one character, so nothing is shown.
    if (columns < 2) {
        return {};
    }
    // The kept tail has columns − 1 characters and begins at starts[columns − 2]. For "abcdefgh"
    // and 5 columns this is starts[3], the "e", giving "…efgh".
    return "…" + text.substr(starts[static_cast<std::size_t>(columns - 2)]);
}

}  // namespace

// Widths of 20 or fewer, including a 0 from a failed query, fall back to 80. Without a clock the
// steady clock is used. start_ reads clock_ after it is set, which relies on clock_ being declared
// first.
TerminalProgress::TerminalProgress(std::ostream& out, int file_count, int width, Clock clock)
    : out_(out),
      file_count_(file_count),
      width_(width > 20 ? width : 80),
      clock_(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); }),
      start_(clock_()) {}

void TerminalProgress::SetTotalSize(std::int64_t bytes) {
    total_bytes_ = bytes;
}

// Each call counts as the next file, so file_index_ is only right with one call per file. The draw
// is forced so that a new name shows even within the redraw interval.
void TerminalProgress::SetFileName(const std::string& path) {
    ++file_index_;
    file_name_ = BaseName(path);
    Draw(true);
}

void TerminalProgress::SetTotalPos(std::int64_t bytes) {
    done_bytes_ = bytes;
}

// Called once per document. It counts the document and redraws only if the interval has passed.
void TerminalProgress::ProcessEvents() {
    ++documents_;
    Draw(false);
}

double TerminalProgress::Seconds() const {
    return std::chrono::duration<double>(clock_() - start_).count();
}

std::string TerminalProgress::Line() const {
    const double seconds = Seconds();
    // The share is clamped to 1. It stays 0 until a positive total size is set, which also avoids
    // dividing by zero.
    const double share =
        total_bytes_ > 0 ? std::min(1.0, static_cast<double>(done_bytes_) / total_bytes_) : 0.0;
    std::string line = "files " + std::to_string(file_index_) + "/" + std::to_string(file_count_) +
                       "  " + std::to_string(static_cast<int>(share * 100)) + "%  " +
                       std::to_string(documents_) + " docs";
    if (seconds >= 1.0) {
        line += "  " + std::to_string(std::llround(documents_ / seconds)) + " docs/s";
    }
    // Bytes, not documents, measure what is left: the document count is not known in advance.
    if (seconds >= 1.0 && share > 0.0) {
        // Projects the elapsed time at the current rate: 30 seconds at a share of 0.25 gives 30 ×
        // 0.75 / 0.25 = 90 seconds, shown as 1:30.
        line += "  left " + Duration(seconds * (1.0 - share) / share);
    }
    // The room left is the width minus the last column, which stays free, and minus the two spaces
    // before the name. With width 80 and a 50-byte line, 27 columns remain.
    const int room = width_ - 1 - static_cast<int>(line.size()) - 2;
    if (room >= 4 && !file_name_.empty()) {
        line += "  " + KeepEnd(file_name_, room);
    }
    return line;
}

void TerminalProgress::Draw(bool force) {
    const auto now = clock_();
    // The first draw and forced draws always happen. Otherwise a redraw within 200 ms of the last
    // one is skipped.
    if (!force && shown_ && now - last_draw_ < kRedrawInterval) {
        return;
    }
    last_draw_ = now;
    // Carriage return, the line, then erase what a longer previous line left to its right.
    out_ << '\r' << Line() << "\x1b[K" << std::flush;
    shown_ = true;
}

void TerminalProgress::Clear() {
    // The shown_ test means repeated calls, or a call before any draw, write nothing.
    if (shown_) {
        out_ << "\r\x1b[K" << std::flush;
        shown_ = false;
    }
}

void TerminalProgress::Finish() {
    // Clearing first puts the summary at the start of an empty line.
    Clear();
    const double seconds = Seconds();
    out_ << "checked " << file_index_ << (file_index_ == 1 ? " file, " : " files, ") << documents_
         << " docs in " << Duration(seconds);
    if (seconds >= 1.0) {
        out_ << " (" << std::llround(documents_ / seconds) << " docs/s)";
    }
    out_ << '\n' << std::flush;
}

std::unique_ptr<CheckProgress> MakeStderrProgress(int file_count) {
    // When standard error is not a terminal, the base CheckProgress is returned and draws nothing.
    if (!isatty(STDERR_FILENO)) {
        return std::make_unique<CheckProgress>();
    }
    winsize size{};
    // A failed window-size query falls back to 80 columns.
    const int width = ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 80;
    return std::make_unique<TerminalProgress>(std::cerr, file_count, width);
}

TerminalProgress* AsTerminalProgress(CheckProgress* progress) {
    // Gives null for the base progress, so callers can tell whether Clear and Finish exist.
    return dynamic_cast<TerminalProgress*>(progress);
}

}  // namespace lorvane::cli
