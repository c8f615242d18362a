// Any bytes as an export file, checked with one job and with two: the errors, their order, the
// questions asked and how the file ended must be the same. The first byte is read as by
// export_check (layout, encoding, answer to an incomplete document); with bit 4 the export is
// repeated four times, so that it holds more records than a job takes at a time and both threads
// get work.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/check_workspace.h"
#include "fuzz_support.h"

using namespace lorvane;

namespace {

struct Checker {
    fuzz::QuietPrompts prompts;
    CheckWorkspace doc{prompts, {fuzz::SmallDictionaries::Dir(), true}};
    CheckResultsListener listener;

    explicit Checker(int jobs) {
        doc.Startup();
        doc.SetListener(&listener);
        doc.SetJobs(jobs);
        doc.PrepareTables();
    }

    // Everything a run shows, one line per error, then the questions and how the file ended.
    std::vector<std::string> Run(const std::string& path) {
        prompts.messages = 0;
        CheckProgress progress;
        doc.SetFileList({path});
        doc.RunCheck(progress);
        std::vector<std::string> seen;
        for (const ErrorEntry& error : doc.Results().AllErrors()) {
            seen.push_back(std::to_string(static_cast<int>(error.Kind)) + " " +
                           std::to_string(error.NumberInBase) + " " + error.Item + " " +
                           error.Message);
        }
        seen.push_back("messages " + std::to_string(prompts.messages));
        for (const CheckWorkspace::FileDocuments& file : doc.LastRunFiles()) {
            seen.push_back("file " + std::to_string(file.documents) + " " +
                           std::to_string(file.records_with_headers) + " " +
                           std::to_string(static_cast<int>(file.end)) + " " +
                           std::to_string(file.ended_at));
        }
        return seen;
    }
};

Checker* one_job = nullptr;
Checker* two_jobs = nullptr;
fuzz::MemoryFile* file = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Checker one(1);
    static Checker two(2);
    static fuzz::MemoryFile memory;
    one_job = &one;
    two_jobs = &two;
    file = &memory;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    static constexpr Answer kAnswers[] = {Answer::kYes, Answer::kNo, Answer::kCancel, Answer::kYes};
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Some inputs four times over: past the records a thread takes at a time (16), while an
    // input stays small enough to be checked twice many times a second.
    const int copies = (data[0] & 0x10) != 0 ? 4 : 1;
    std::string repeated;
    for (int i = 0; i < copies; ++i) {
        repeated += text;
    }
    const std::string& path =
        file->Fill(reinterpret_cast<const std::uint8_t*>(repeated.data()), repeated.size());
    std::vector<std::string> results[2];
    Checker* checkers[] = {one_job, two_jobs};
    for (int i = 0; i < 2; ++i) {
        checkers[i]->doc.SetSourceFormat((data[0] & 1) != 0);
        const fuzz::EncodingChoice encoding = fuzz::ChooseEncoding(data[0]);
        checkers[i]->doc.SetSourceEncoding(encoding.encoding, encoding.detect_utf8);
        checkers[i]->prompts.question_answer = kAnswers[(data[0] >> 5) & 3];
        results[i] = checkers[i]->Run(path);
    }
    if (results[0] != results[1]) {
        std::fprintf(stderr, "one job and two jobs disagree (%zu and %zu lines)\n",
                     results[0].size(), results[1].size());
        for (std::size_t i = 0; i < results[0].size() && i < results[1].size(); ++i) {
            if (results[0][i] != results[1][i]) {
                std::fprintf(stderr, "first difference at %zu:\n  %s\n  %s\n", i,
                             results[0][i].c_str(), results[1][i].c_str());
                break;
            }
        }
        std::abort();
    }
    return 0;
}
