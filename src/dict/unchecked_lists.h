#pragma once

// The unchecked document kinds (.ded) and issuing bodies (.deo): a document that carries one of
// these entries, in its attributes or its title, is not compared at all. No text report.

#include "dict/text_list_dictionary.h"

namespace lorvane {

class UncheckedKindList : public TextListDictionary {
public:
    UncheckedKindList() : TextListDictionary(kUncheckedKindsSlot) {}
};

class UncheckedBodyList : public TextListDictionary {
public:
    UncheckedBodyList() : TextListDictionary(kUncheckedBodiesSlot) {}
};

}  // namespace lorvane
