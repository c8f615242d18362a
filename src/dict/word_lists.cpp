#include "dict/word_lists.h"

#include <cstdint>

#include "text/cp1251_literal.h"

namespace lorvane {
std::optional<std::string> AcceptingWordList::BuildTextReport() {
    return ListReport("\t\tСловарь \"принимающих\" слов\n\n"_cp);
}

void IgnoredBracketList::Serialize(DictionaryArchive& archive) {
    if (!archive.IsLoading()) {
        TextListDictionary::Serialize(archive);
        return;
    }
    records_.clear();
    // 64 bits so that counting down from a negative count never wraps; the archive runs out of
    // bytes long before.
    for (std::int64_t remaining = archive.ReadInt32(); remaining != 0; --remaining) {
        std::string entry = archive.ReadString();
        records_.push_back(std::move(entry));
    }
}

std::optional<std::string> HiddenErrorList::BuildTextReport() {
    return ListReport("\t\tСловарь неотображаемых ошибок\n\n"_cp);
}

}  // namespace lorvane
