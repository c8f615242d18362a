// Any bytes as a document title (code page 1251) through the recogniser with the default
// dictionaries. Bit 0 of the first byte turns the recognition options on; the lines after the
// first line of the rest are the record's multi-word numbers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/check_workspace.h"
#include "fuzz_support.h"
#include "recognize/title_recognizer.h"

using namespace lorvane;

namespace {

// With every option off and with every option on: each option is exercised both ways, and both
// recognisers are built before fuzzing (building one takes seconds under the sanitizers).
struct Recognizers {
    fuzz::QuietPrompts prompts;
    CheckWorkspace doc{prompts, {fuzz::DefaultDictionaryDir(), true}};
    std::array<std::unique_ptr<TitleRecognizer>, 2> by_options;

    Recognizers() {
        doc.Startup();
        by_options[0] = Make({});
        by_options[1] = Make({1, 1, 1, 1});
    }

    std::unique_ptr<TitleRecognizer> Make(const RecognitionOptions& options) {
        return std::make_unique<TitleRecognizer>(
            RecognizerDictionaries{doc.Kinds(), doc.Bodies(), doc.Phrases(), doc.DefaultBodies(),
                                   doc.Combinations(), doc.AcceptingWords(), doc.DateFormats(),
                                   doc.IgnoredBrackets()},
            options);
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
    set.RemoveDuplicates();
    return 0;
}
