#pragma once

// The progress of a long lorvane-check run on a terminal: one line on standard error, redrawn
// in place, with the file being checked, the share of bytes done, the documents per second and
// the time left. Nothing is written when standard error is a file or a pipe: logs and scripts
// see exactly what they saw before.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "check/check_progress.h"

namespace lorvane::cli {

class TerminalProgress : public CheckProgress {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `width` is the terminal's width in columns; the line never reaches the last column, so
    // that it never wraps.
    TerminalProgress(std::ostream& out, int file_count, int width, Clock clock = {});

    void SetTotalSize(std::int64_t bytes) override;
    void SetFileName(const std::string& path) override;
    void SetTotalPos(std::int64_t bytes) override;
    void ProcessEvents() override;

    // Removes the line, so that a message can be written; the next update draws it again.
    void Clear();
    // Replaces the line by a summary that stays.
    void Finish();

    // The line as it would be drawn now.
    std::string Line() const;

private:
    void Draw(bool force);
    double Seconds() const;

    std::ostream& out_;
    int file_count_;
    int width_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_draw_{};
    bool shown_ = false;
    int file_index_ = 0;
    std::string file_name_;
    std::int64_t total_bytes_ = 0;
    std::int64_t done_bytes_ = 0;
    std::int64_t documents_ = 0;
};

// A TerminalProgress on standard error when it is a terminal, otherwise a progress that shows
// nothing.
std::unique_ptr<CheckProgress> MakeStderrProgress(int file_count);
// The TerminalProgress that MakeStderrProgress made, or nothing.
TerminalProgress* AsTerminalProgress(CheckProgress* progress);

}  // namespace lorvane::cli
