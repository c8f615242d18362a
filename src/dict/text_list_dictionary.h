#pragma once

// The dictionaries that are plain lists of texts: the unchecked kinds and bodies, the accepting
// words, the ignored brackets and the non-displayed errors. Entries are compared exactly as
// stored; the add operation stores them normalised.

#include <string>
#include <string_view>
#include <vector>

#include "dict/add_outcome.h"
#include "dict/record_dictionary.h"

namespace lorvane {

class TextListDictionary : public RecordDictionary<std::string> {
public:
    // True when an entry equals the text byte for byte.
    bool Contains(std::string_view text) const;

    // What "Внести" of the list windows does: stores the normalised text at the end. An empty
    // text or one already present is refused, saying why, and changes nothing.
    AddOutcome AddEntry(std::string_view text);

    // Byte order, by the selection sort every list of the system uses.
    void SortEntries();

protected:
    explicit TextListDictionary(DictSlot slot) : RecordDictionary(slot) {}
    TextListDictionary(const TextListDictionary&) = default;
    TextListDictionary& operator=(const TextListDictionary&) = default;

    // Heading, path line, then " %3d  %s\n" per entry.
    std::string ListReport(std::string_view heading) const;
};

}  // namespace lorvane
