// Any bytes as the text form that lorvane-dict imports (the first byte picks the dictionary).
// Text that is accepted must give a dictionary that exports to text that imports to the same
// dictionary again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dict/dictionary.h"
#include "dict/dictionary_kinds.h"
#include "fuzz_support.h"
#include "text_form.h"

using namespace lorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const DictionaryKind& kind = DictionaryKinds()[data[0] % DictionaryKinds().size()];
    std::unique_ptr<Dictionary> dict = kind.make();
    try {
        dict->FromTextRows(
            cli::ReadTextForm(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)));
    } catch (const TextFormError&) {
        return 0;
    }
    const std::string stored = fuzz::StoredBytes(*dict);
    const std::string text = cli::WriteTextForm(dict->ToTextRows(), kind.columns);
    std::unique_ptr<Dictionary> again = kind.make();
    again->FromTextRows(cli::ReadTextForm(text));
    if (fuzz::StoredBytes(*again) != stored) {
        std::abort();
    }
    return 0;
}
