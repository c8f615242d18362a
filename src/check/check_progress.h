#pragma once

// The progress of a check run: position in the current file and in the whole run, and a way to
// cancel. The progress window implements it; between two records the run lets it dispatch
// pending window events so that the window stays painted and its cancel button works.

#include <cstdint>
#include <string>

namespace lorvane {

class CheckProgress {
public:
    virtual ~CheckProgress() = default;

    virtual void SetTotalSize(std::int64_t /*bytes*/) {}
    virtual void SetFileSize(std::int64_t /*bytes*/) {}
    virtual void SetFileName(const std::string& /*path*/) {}
    virtual void SetFilePos(std::int64_t /*bytes*/) {}
    virtual void SetTotalPos(std::int64_t /*bytes*/) {}
    virtual void ProcessEvents() {}
    virtual bool IsCancelled() { return false; }
};

}  // namespace lorvane
