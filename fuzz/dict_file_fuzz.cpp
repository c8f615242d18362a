// Any bytes as any of the thirteen dictionary files (the first byte picks which). Whatever
// loads must survive a save and the text form unchanged: a dictionary the program holds is one
// it can write, and lorvane-dict must give it back byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "dict/dictionary.h"
#include "dict/dictionary_kinds.h"
#include "frontend/dictionary_files.h"
#include "fuzz_support.h"
#include "text_form.h"

using namespace lorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static fuzz::MemoryFile file;
    const DictionaryKind& kind = DictionaryKinds()[data[0] % DictionaryKinds().size()];
    fuzz::QuietPrompts prompts;
    std::unique_ptr<Dictionary> dict = kind.make();
    dict->SetPath(file.Fill(data + 1, size - 1));
    if (!LoadOrWarn(*dict, prompts)) {
        std::abort();  // the file is there: only its contents can be wrong
    }
    const std::string stored = fuzz::StoredBytes(*dict);

    std::unique_ptr<Dictionary> reloaded = kind.make();
    reloaded->SetPath(
        file.Fill(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()));
    if (!LoadOrWarn(*reloaded, prompts) || fuzz::StoredBytes(*reloaded) != stored) {
        std::abort();
    }

    const std::string text = cli::WriteTextForm(dict->ToTextRows(), kind.columns);
    std::unique_ptr<Dictionary> imported = kind.make();
    imported->FromTextRows(cli::ReadTextForm(text));
    if (fuzz::StoredBytes(*imported) != stored) {
        std::abort();
    }
    return 0;
}
