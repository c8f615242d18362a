#include "dict/case_dict.h"

namespace lorvane {

const std::string& CCases::GetForm(int case_number) const {
    if (case_number < 1 || case_number > kCaseCount) {
        case_number = kNominative;
    }
    return forms_[static_cast<std::size_t>(case_number - 1)];
}

void CCases::SetForm(std::string text, int case_number) {
    if (case_number >= 1 && case_number <= kCaseCount) {
        forms_[static_cast<std::size_t>(case_number - 1)] = std::move(text);
    }
}

void CCases::Serialize(DictArchive& archive) {
    for (std::string& form : forms_) {
        archive.Serialize(form);
    }
}

void CCaseRec::RemoveAlias(int index) {
    if (index >= 0 && index < GetAliasCount()) {
        aliases_.erase(aliases_.begin() + index);
    }
}

void CCaseRec::Serialize(DictArchive& archive) {
    main_.Serialize(archive);
    SerializeList(archive, aliases_, -1);
}

void ApplyRecordEdit(CCaseRec& record, std::string instrumental,
                     std::optional<std::string> genitive, const std::vector<AliasRow>& aliases) {
    record.SetForm(NormalizedCopy(std::move(instrumental)), CCases::kInstrumental);
    if (genitive) {
        record.SetForm(NormalizedCopy(std::move(*genitive)), CCases::kGenitive);
    }
    std::vector<CCases> edited;
    edited.reserve(aliases.size());
    for (const AliasRow& row : aliases) {
        CCases alias;
        alias.SetForm(NormalizedCopy(row.nominative), CCases::kNominative);
        if (genitive) {
            alias.SetForm(NormalizedCopy(row.genitive), CCases::kGenitive);
        }
        alias.SetForm(NormalizedCopy(row.instrumental), CCases::kInstrumental);
        edited.push_back(std::move(alias));
    }
    record.SetAliases(std::move(edited));
}

void AppendCaseForms(const CCases& cases, TextRow& row) {
    for (int number = 1; number <= CCases::kCaseCount; ++number) {
        row.push_back(cases.GetForm(number));
    }
}

CCases CaseFormsAt(const TextRow& row, std::size_t first) {
    CCases cases;
    for (int number = 1; number <= CCases::kCaseCount; ++number) {
        cases.SetForm(FieldAt(row, first + static_cast<std::size_t>(number - 1)), number);
    }
    return cases;
}

TextRow CaseRecordToRow(const CCaseRec& record) {
    TextRow row;
    row.reserve(CCases::kCaseCount * (1 + record.GetAliases().size()));
    AppendCaseForms(record.GetCases(), row);
    for (const CCases& alias : record.GetAliases()) {
        AppendCaseForms(alias, row);
    }
    return row;
}

void CaseRecordFromRow(const TextRow& row, CCaseRec& record) {
    constexpr std::size_t kWidth = CCases::kCaseCount;
    record.SetCases(CaseFormsAt(row, 0));
    std::vector<CCases> aliases;
    const std::size_t count = GroupCount(row, kWidth, kWidth);
    aliases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        aliases.push_back(CaseFormsAt(row, kWidth * (i + 1)));
    }
    record.SetAliases(std::move(aliases));
}

}  // namespace lorvane
