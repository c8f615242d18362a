#pragma once

// Word-list dictionaries: the accepting words (.daw), the ignored brackets (.dib) and the
// non-displayed errors (.dns).

#include <optional>
#include <string>
#include <string_view>

#include "dict/text_list_dictionary.h"

namespace lorvane {

class AcceptingWordList : public TextListDictionary {
public:
    AcceptingWordList() : TextListDictionary(kAcceptingWordsSlot) {}

    std::optional<std::string> BuildTextReport() override;
};

class IgnoredBracketList : public TextListDictionary {
public:
    IgnoredBracketList() : TextListDictionary(kIgnoredBracketsSlot) {}

    // Reads while the remaining count is not zero, so a negative count reads strings until the
    // file ends and then fails like any short file.
    void Serialize(DictionaryArchive& archive) override;
};

class HiddenErrorList : public TextListDictionary {
public:
    HiddenErrorList() : TextListDictionary(kHiddenErrorsSlot) {}

    // True when errors about this item are left out of the error list.
    bool IsNonDisplayed(std::string_view item) const { return Contains(item); }

    std::optional<std::string> BuildTextReport() override;
};

}  // namespace lorvane
