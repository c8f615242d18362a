// Any bytes as an export file, through the whole check with the default dictionaries. The first
// byte picks the layout (bit 0: .rla) and the code page (bit 1: DOS). The recogniser is built
// once: the dictionaries never change here, and building it per input would make fuzzing crawl.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/lorvane_doc.h"
#include "fuzz_support.h"
#include "recognize/title_recognizer.h"

using namespace lorvane;

namespace {

struct Checker {
    fuzz::QuietPrompts prompts;
    CLorvaneDoc doc{prompts, {fuzz::DefaultDictionaryDir(), true}};
    std::unique_ptr<TitleRecognizer> recognizer;
    CheckResultsListener listener;
    fuzz::MemoryFile file;

    Checker() {
        doc.Startup();
        doc.SetListener(&listener);
        recognizer = doc.MakeRecognizer();
    }
};

Checker* checker_instance = nullptr;

}  // namespace

// Loading the dictionaries and building the recogniser take seconds under the sanitizers: done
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
    CLorvaneDoc& doc = checker.doc;
    doc.SetSourceFormat((data[0] & 1) != 0);
    doc.SetDosEncoding((data[0] & 2) != 0);
    CheckProgress progress;
    // A run of no file starts a new check (what the last input left becomes the previous one)
    // without building a recogniser; then the input is checked as a run would check it.
    doc.SetFileList({});
    doc.RunCheck(progress);
    doc.CheckFileWith(*checker.recognizer, checker.file.Fill(data + 1, size - 1), progress);
    doc.Results().CountRepeats();
    return 0;
}
