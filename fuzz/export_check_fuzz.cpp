// Any bytes as an export file, through the whole check run. The first byte picks the layout
// (bit 0: .rla), the encoding (bits 1 and 2, fuzz_support.h) and the answer to a document that
// lacks an attribute (bits 5 and 6: skip, end the file, stop). The dictionaries are a small set
// cut from the default ones and their tables are built once, as a run keeps them while the
// dictionaries stay the same: the default dictionaries made every input pay for thousands of
// entries (a few inputs a second). One job, as threads would only blur what the fuzzer sees;
// export_jobs compares jobs.

#include <cstddef>
#include <cstdint>

#include "app/check_workspace.h"
#include "fuzz_support.h"

using namespace lorvane;

namespace {

struct Checker {
    fuzz::QuietPrompts prompts;
    CheckWorkspace doc{prompts, {fuzz::SmallDictionaries::Dir(), true}};
    CheckResultsListener listener;
    fuzz::MemoryFile file;

    Checker() {
        doc.Startup();
        doc.SetListener(&listener);
        doc.SetJobs(1);
        doc.PrepareTables();
    }
};

Checker* checker_instance = nullptr;

}  // namespace

// Loading the dictionaries and building the tables take seconds under the sanitizers: done
// before fuzzing, so that they count against no input's time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Checker checker;
    checker_instance = &checker;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Checker& checker = *checker_instance;
    CheckWorkspace& doc = checker.doc;
    doc.SetSourceFormat((data[0] & 1) != 0);
    const fuzz::EncodingChoice encoding = fuzz::ChooseEncoding(data[0]);
    doc.SetSourceEncoding(encoding.encoding, encoding.detect_utf8);
    static constexpr Answer kAnswers[] = {Answer::kYes, Answer::kNo, Answer::kCancel, Answer::kYes};
    checker.prompts.question_answer = kAnswers[(data[0] >> 5) & 3];
    // A run starts a new check: what the last input left becomes the previous check.
    CheckProgress progress;
    doc.SetFileList({checker.file.Fill(data + 1, size - 1)});
    doc.RunCheck(progress);
    return 0;
}
