// Any bytes as a kind's or body's name (code page 1251), declined as the learning of dictionaries
// declines the names of an export's attribute fields, with the default universal dictionary.
// Every form keeps the name's number of words: the learning pass aligns them with titles.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "dict/name_declension.h"
#include "fuzz_support.h"

using namespace lorvane;

namespace {

struct Decliner {
    fuzz::QuietPrompts prompts;
    CheckWorkspace doc{prompts, {fuzz::DefaultDictionaryDir(), true}};
    std::optional<NameDecliner> decliner;

    Decliner() {
        doc.Startup();
        decliner.emplace(doc.Universal());
    }
};

std::size_t Spaces(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += c == ' ' ? 1 : 0;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Decliner* const fixture = new Decliner;
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const DeclinedName forms = fixture->decliner->Decline(name);
    for (const std::string* form : {&forms.genitive, &forms.dative, &forms.accusative,
                                    &forms.instrumental, &forms.prepositional}) {
        if (Spaces(*form) != Spaces(name) || (!forms.declined && *form != name)) {
            std::abort();
        }
    }
    return 0;
}
