#include "dict/text_list_dictionary.h"

#include <algorithm>

#include "text/cp1251_literal.h"
#include "text/format.h"
#include "text/normalize.h"

namespace lorvane {

bool TextListDictionary::Contains(std::string_view text) const {
    return std::find(records_.begin(), records_.end(), text) != records_.end();
}

bool TextListDictionary::AddEntry(std::string_view text, UserPrompts& prompts) {
    std::string entry = NormalizedCopy(std::string(text));
    if (entry.empty()) {
        prompts.Warn("Вы должны ввести непустое слово!"_cp);
        return false;
    }
    if (Contains(entry)) {
        prompts.Warn(FormatText("Слово %s уже есть в словаре!"_cp, entry));
        return false;
    }
    records_.push_back(std::move(entry));
    return true;
}

void TextListDictionary::SortEntries() {
    SortTexts(records_);
}

std::vector<TextRow> TextListDictionary::ToTextRows() const {
    std::vector<TextRow> rows;
    rows.reserve(records_.size());
    for (const std::string& entry : records_) {
        rows.push_back({entry});
    }
    return rows;
}

void TextListDictionary::FromTextRows(const std::vector<TextRow>& rows) {
    std::vector<std::string> entries;
    entries.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() > 1) {
            throw TextFormError(i,
                                "an entry is one field, found " + std::to_string(rows[i].size()));
        }
        entries.push_back(FieldAt(rows[i], 0));
    }
    records_ = std::move(entries);
}

std::string TextListDictionary::ListReport(std::string_view heading) const {
    std::string out = ReportFrame(heading, "\tПуть к словарю: %s\n\n"_cp, GetPath());
    int number = 0;
    for (const std::string& entry : records_) {
        out += FormatText(" %3d  ", ++number);
        out += entry;
        out += '\n';
    }
    return out;
}

}  // namespace lorvane
