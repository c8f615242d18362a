#include "dict/bracket_phrase_dictionary.h"

#include <algorithm>
#include <utility>

#include "text/cp1251_literal.h"
#include "text/format.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

void AppendJoined(std::string& out, const std::vector<std::string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        out += items[i];
    }
}

}  // namespace

bool BracketPhrase::AddDateFormat(std::string_view format) {
    if (format.empty() ||
        std::find(date_formats_.begin(), date_formats_.end(), format) != date_formats_.end()) {
        return false;
    }
    date_formats_.emplace_back(format);
    return true;
}

void BracketPhrase::RemoveDateFormat(int index) {
    if (index >= 0 && index < static_cast<int>(date_formats_.size())) {
        date_formats_.erase(date_formats_.begin() + index);
    }
}

void BracketPhrase::Serialize(DictionaryArchive& archive) {
    archive.Serialize(phrase_);
    archive.Serialize(year_flags_);
    SerializeList(archive, date_formats_, 0);
}

int PhraseWordCount(std::string_view phrase) {
    if (phrase.size() < 2) {
        return 0;
    }
    int count = phrase[0] != ' ' ? 1 : 0;
    for (std::size_t k = 0; k + 1 < phrase.size(); ++k) {
        if (phrase[k] == ' ' && phrase[k + 1] != ' ') {
            ++count;
        }
    }
    return count;
}

bool BracketPhraseDictionary::AddPhrase(std::string_view text, UserPrompts& prompts,
                                        const PhraseEditor& edit) {
    std::string phrase = NormalizedCopy(std::string(text));
    if (phrase.empty()) {
        prompts.Warn("Вы должны ввести непустое слово!"_cp);
        return false;
    }
    for (const BracketPhrase& record : records_) {
        if (record.GetPhrase() == phrase) {
            prompts.Warn(FormatText("Слово %s уже есть в словаре!"_cp, phrase));
            return false;
        }
    }
    std::optional<BracketPhrase> edited = edit(BracketPhrase(phrase));
    if (!edited) {
        return false;
    }
    // The window shows the phrase but cannot change it; keeping the key here keeps phrases
    // unique whatever the editor returns.
    edited->SetPhrase(std::move(phrase));
    records_.push_back(std::move(*edited));
    return true;
}

void BracketPhraseDictionary::SortByPhrase() {
    SelectionSort(records_, [](const BracketPhrase& a, const BracketPhrase& b) {
        return ByteLess(a.GetPhrase(), b.GetPhrase());
    });
}

void BracketPhraseDictionary::SortByWordCount() {
    std::vector<std::pair<int, BracketPhrase>> counted;
    counted.reserve(records_.size());
    for (BracketPhrase& record : records_) {
        counted.emplace_back(PhraseWordCount(record.GetPhrase()), std::move(record));
    }
    SelectionSort(counted, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < counted.size(); ++i) {
        records_[i] = std::move(counted[i].second);
    }
}

std::optional<std::string> BracketPhraseDictionary::BuildTextReport() {
    std::string out = ReportFrame("\t\tСловарь фраз для проверки в скобках\n\n"_cp,
                                  "\tПуть к словарю: %s\n\n"_cp, GetPath());
    int number = 0;
    for (const BracketPhrase& record : records_) {
        out += FormatText("\n  %3d   ", ++number);
        out += record.GetPhrase();
        out += "\n          Форматы дат:  "_cp;
        AppendJoined(out, record.GetDateFormats());
        out += "\n          Форматы года:  "_cp;
        AppendJoined(out, record.GetYearWords());
    }
    return out;
}

std::vector<TextRow> BracketPhraseDictionary::ToTextRows() const {
    std::vector<TextRow> rows;
    rows.reserve(records_.size());
    for (const BracketPhrase& record : records_) {
        TextRow row{record.GetPhrase(), IntField(record.GetYearFlags())};
        row.insert(row.end(), record.GetDateFormats().begin(), record.GetDateFormats().end());
        rows.push_back(std::move(row));
    }
    return rows;
}

void BracketPhraseDictionary::FromTextRows(const std::vector<TextRow>& rows) {
    std::vector<BracketPhrase> records;
    records.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TextRow& row = rows[i];
        BracketPhrase record(FieldAt(row, 0));
        record.SetYearFlags(ParseIntField(FieldAt(row, 1), i));
        if (row.size() > 2) {
            record.SetDateFormats({row.begin() + 2, row.end()});
        }
        records.push_back(std::move(record));
    }
    records_ = std::move(records);
}

}  // namespace lorvane
