// Any bytes as a document title (code page 1251) through the recogniser with the default
// dictionaries. Bit 0 of the first byte turns the recognition options on; the lines after the
// first line of the rest are the record's multi-word numbers. The recogniser that searches the
// forms through the word index must find exactly what the one that scans every form finds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/check_workspace.h"
#include "fuzz_support.h"
#include "recognize/title_recognizer.h"

using namespace lorvane;

namespace {

// With every option off and with every option on: each option is exercised both ways, and all
// recognisers are built before fuzzing (building one takes seconds under the sanitizers). A fixed
// day, so that both kinds of recogniser date default bodies alike.
struct Recognizers {
    fuzz::QuietPrompts prompts;
    CheckWorkspace doc{prompts, {fuzz::DefaultDictionaryDir(), true}};
    std::array<std::unique_ptr<TitleRecognizer>, 2> by_options;
    std::array<std::unique_ptr<TitleRecognizer>, 2> scanning_by_options;

    Recognizers() {
        doc.Startup();
        const RecognitionOptions all_on{1, 1, 1, 1};
        by_options[0] = Make({}, FormMatcherKind::kWordIndex);
        by_options[1] = Make(all_on, FormMatcherKind::kWordIndex);
        scanning_by_options[0] = Make({}, FormMatcherKind::kScan);
        scanning_by_options[1] = Make(all_on, FormMatcherKind::kScan);
    }

    std::unique_ptr<TitleRecognizer> Make(const RecognitionOptions& options, FormMatcherKind kind) {
        return std::make_unique<TitleRecognizer>(
            RecognizerDictionaries{doc.Kinds(), doc.Bodies(), doc.Phrases(), doc.DefaultBodies(),
                                   doc.Combinations(), doc.AcceptingWords(), doc.DateFormats(),
                                   doc.IgnoredBrackets()},
            options, [] { return OleDate::FromDateTime(2024, 6, 15, 12); }, kind);
    }
};

Recognizers* recognizers = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Recognizers instance;
    recognizers = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    const std::string title = " " + lines.front();
    lines.erase(lines.begin());
    AttributeSet set = recognizers->by_options[data[0] & 1]->Recognize(title, lines);
    const AttributeSet scanned =
        recognizers->scanning_by_options[data[0] & 1]->Recognize(title, lines);
    if (!(set == scanned)) {
        std::fprintf(stderr, "the word index and the scan recognise the title differently\n");
        std::abort();
    }
    set.RemoveDuplicates();
    return 0;
}
