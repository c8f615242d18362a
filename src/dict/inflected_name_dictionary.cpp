#include "dict/inflected_name_dictionary.h"

namespace lorvane {

const std::string& CaseForms::GetForm(int case_number) const {
    if (case_number < 1 || case_number > kCaseCount) {
        case_number = kNominative;
    }
    return forms_[static_cast<std::size_t>(case_number - 1)];
}

void CaseForms::SetForm(std::string text, int case_number) {
    if (case_number >= 1 && case_number <= kCaseCount) {
        forms_[static_cast<std::size_t>(case_number - 1)] = std::move(text);
    }
}

void CaseForms::Serialize(DictionaryArchive& archive) {
    for (std::string& form : forms_) {
        archive.Serialize(form);
    }
}

void InflectedNameRecord::RemoveAlias(int index) {
    if (index >= 0 && index < GetAliasCount()) {
        aliases_.erase(aliases_.begin() + index);
    }
}

void InflectedNameRecord::Serialize(DictionaryArchive& archive) {
    main_.Serialize(archive);
    SerializeList(archive, aliases_, -1);
}

void ApplyRecordEdit(InflectedNameRecord& record, std::string instrumental,
                     std::optional<std::string> genitive, const std::vector<AliasRow>& aliases) {
    record.SetForm(NormalizedCopy(std::move(instrumental)), CaseForms::kInstrumental);
    if (genitive) {
        record.SetForm(NormalizedCopy(std::move(*genitive)), CaseForms::kGenitive);
    }
    std::vector<CaseForms> edited;
    edited.reserve(aliases.size());
    for (const AliasRow& row : aliases) {
        CaseForms alias;
        alias.SetForm(NormalizedCopy(row.nominative), CaseForms::kNominative);
        if (genitive) {
            alias.SetForm(NormalizedCopy(row.genitive), CaseForms::kGenitive);
        }
        alias.SetForm(NormalizedCopy(row.instrumental), CaseForms::kInstrumental);
        edited.push_back(std::move(alias));
    }
    record.SetAliases(std::move(edited));
}

void AppendCaseForms(const CaseForms& cases, TextRow& row) {
    for (int number = 1; number <= CaseForms::kCaseCount; ++number) {
        row.push_back(cases.GetForm(number));
    }
}

CaseForms CaseFormsAt(const TextRow& row, std::size_t first) {
    CaseForms cases;
    for (int number = 1; number <= CaseForms::kCaseCount; ++number) {
        cases.SetForm(FieldAt(row, first + static_cast<std::size_t>(number - 1)), number);
    }
    return cases;
}

TextRow CaseRecordToRow(const InflectedNameRecord& record) {
    TextRow row;
    row.reserve(CaseForms::kCaseCount * (1 + record.GetAliases().size()));
    AppendCaseForms(record.GetCases(), row);
    for (const CaseForms& alias : record.GetAliases()) {
        AppendCaseForms(alias, row);
    }
    return row;
}

void CaseRecordFromRow(const TextRow& row, InflectedNameRecord& record) {
    constexpr std::size_t kWidth = CaseForms::kCaseCount;
    record.SetCases(CaseFormsAt(row, 0));
    std::vector<CaseForms> aliases;
    const std::size_t count = GroupCount(row, kWidth, kWidth);
    aliases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        aliases.push_back(CaseFormsAt(row, kWidth * (i + 1)));
    }
    record.SetAliases(std::move(aliases));
}

}  // namespace lorvane
