#pragma once

// Phrases checked in brackets (.dfr): each phrase with the date formats and year words that may
// follow it inside brackets.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_prompts.h"
#include "dict/date_format_dictionary.h"
#include "dict/record_dictionary.h"

namespace lorvane {
class BracketPhrase {
public:
    BracketPhrase() = default;
    explicit BracketPhrase(std::string phrase) : phrase_(std::move(phrase)) {}

    const std::string& GetPhrase() const { return phrase_; }
    void SetPhrase(std::string phrase) { phrase_ = std::move(phrase); }
    std::int32_t GetYearFlags() const { return year_flags_; }
    void SetYearFlags(std::int32_t flags) { year_flags_ = flags; }
    std::vector<std::string> GetYearWords() const { return YearWordsOf(year_flags_); }

    const std::vector<std::string>& GetDateFormats() const { return date_formats_; }
    void SetDateFormats(std::vector<std::string> formats) { date_formats_ = std::move(formats); }
    // False for an empty format or one the phrase already has.
    bool AddDateFormat(std::string_view format);
    // An index outside the list changes nothing.
    void RemoveDateFormat(int index);

    void Serialize(DictionaryArchive& archive);

    friend bool operator==(const BracketPhrase&, const BracketPhrase&) = default;

private:
    std::string phrase_;
    std::vector<std::string> date_formats_;
    std::int32_t year_flags_ = 0;
};

// Words of a phrase as the phrase sort counts them: like CountWords, except that a phrase of one
// byte has none.
int PhraseWordCount(std::string_view phrase);

class BracketPhraseDictionary : public RecordDictionary<BracketPhrase> {
public:
    BracketPhraseDictionary() : RecordDictionary<BracketPhrase>(kPhrasesSlot) {}

    // The phrase window: gets the new record, gives back the record as the user left it, or
    // nothing when the user cancelled.
    using PhraseEditor = std::function<std::optional<BracketPhrase>(const BracketPhrase&)>;

    // What "Внести" of the phrases window does. Refuses an empty or known phrase with a message
    // before the editor is asked.
    bool AddPhrase(std::string_view text, UserPrompts& prompts, const PhraseEditor& edit);
    void SortByPhrase();
    // Ascending by PhraseWordCount; equal counts keep the order the exchanges leave them in.
    void SortByWordCount();

    std::optional<std::string> BuildTextReport() override;

    // One row per record: phrase, year-word flags, then one field per date format.
    std::vector<TextRow> ToTextRows() const override;
    void FromTextRows(const std::vector<TextRow>& rows) override;
};

}  // namespace lorvane
