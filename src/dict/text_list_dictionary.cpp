/*
 * Implements the plain text lists: lookup by exact bytes, adding a normalised entry or refusing it
 * with a message, sorting, and a numbered text report. AddEntry checks for presence with Contains
 * on the normalised copy.
 */
#include "dict/text_list_dictionary.h"

#include <algorithm>

#include "text/cp1251_literal.h"
#include "text/format.h"
#include "text/normalize.h"

namespace lorvane {

bool TextListDictionary::Contains(std::string_view text) const {
    return std::find(records_.begin(), records_.end(), text) != records_.end();
}

// Normalising first means a text that differs from an entry only in what normalisation changes is
// refused as already present.
AddOutcome TextListDictionary::AddEntry(std::string_view text) {
    std::string entry = NormalizedCopy(std::string(text));
    if (entry.empty()) {
        return AddOutcome::Refused("Вы должны ввести непустое слово!"_cp);
    }
    if (Contains(entry)) {
        return AddOutcome::Refused(FormatText("Слово %s уже есть в словаре!"_cp, entry));
    }
    records_.push_back(std::move(entry));
    return AddOutcome::Added();
}

void TextListDictionary::SortEntries() {
    SortTexts(records_);
}

std::string TextListDictionary::ListReport(std::string_view heading) const {
    std::string out = ReportFrame(heading, "\tПуть к словарю: %s\n\n"_cp, GetPath());
    int number = 0;
    for (const std::string& entry : records_) {
        // Numbering starts at 1 with width 3, so the seventh entry begins "   7  ".
        out += FormatText(" %3d  ", ++number);
        out += entry;
        out += '\n';
    }
    return out;
}

}  // namespace lorvane
