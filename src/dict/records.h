#pragma once

// The records of the dictionaries as plain values: what one entry of each kind holds, with the
// few operations that check or change an entry by a rule of its own. How a record is written to
// a file and to the text form is in dict/record_format.h; the dictionaries over them are in the
// *_dictionary.h and *_list.h headers. The text lists (.ded, .deo, .daw, .dib, .dns) hold plain
// std::string entries.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_kind.h"
#include "base/ole_date.h"
#include "dict/add_outcome.h"

namespace lorvane {

// The six case forms of one name, numbered 1 to 6 in the order of Russian grammar; a record of
// the universal dictionary (.udc). Only the nominative, genitive and instrumental are ever read;
// the other three are kept as they came.
class CaseForms {
public:
    static constexpr int kNominative = 1;
    static constexpr int kGenitive = 2;
    static constexpr int kInstrumental = 5;
    static constexpr int kCaseCount = 6;

    // A number outside 1..6 gives the nominative.
    const std::string& GetForm(int case_number) const;
    // A number outside 1..6 changes nothing.
    void SetForm(std::string text, int case_number);

    friend bool operator==(const CaseForms&, const CaseForms&) = default;

private:
    std::array<std::string, kCaseCount> forms_;
};

// An entry with case forms: its own name and further names (aliases) of the same thing.
struct InflectedNameRecord {
    CaseForms cases;
    // In the order the user entered them; recognition tries them in this order.
    std::vector<CaseForms> aliases;

    friend bool operator==(const InflectedNameRecord&, const InflectedNameRecord&) = default;
};

// An index out of range changes nothing.
void RemoveAlias(InflectedNameRecord& record, int index);

// A document kind (.dcd): the nominative and instrumental forms are read, of the main name and
// of each alias. A type of its own so that a dictionary cannot be given the other kind's records.
struct DocumentKindRecord : InflectedNameRecord {};

// An issuing body (.dco): the nominative, genitive and instrumental forms are read.
struct IssuingBodyRecord : InflectedNameRecord {};

// A closed range of days, both ends included.
struct DateRange {
    OleDate start;
    OleDate end;

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

// A default issuing body (.ddo): names the issuing body of a document whose title names a certain
// body (in the genitive) and kind, when the document's date meets the rule's condition.
struct DefaultBodyRule {
    std::string replaced_body;   // looked for, in the genitive
    std::string replacing_body;  // what the rule yields
    std::string doc_kind;        // looked for as well
    OleDate before_date;
    OleDate after_date;
    // The ranges of the "between" condition. The file stores each range's start and end side by
    // side, so one list keeps them paired.
    std::vector<DateRange> ranges;
    std::int32_t check_before = 0;
    std::int32_t check_after = 0;
    // Kept on only while there is a range; a file may still hold it on without any.
    std::int32_t check_between = 0;

    friend bool operator==(const DefaultBodyRule&, const DefaultBodyRule&) = default;
};

// One pair of a kind combination: a document kind as a text writes it and the kind to extract.
struct CombPair {
    std::string kind_in_text;
    std::string extracted_kind;

    friend bool operator==(const CombPair&, const CombPair&) = default;
};

// A combination of document kinds (.dcc): a phrase joined with pairs of kinds.
struct KindCombination {
    std::string phrase;  // normalised
    // Unique by kind in text when entered through AddPair; a file may hold duplicates.
    std::vector<CombPair> pairs;

    friend bool operator==(const KindCombination&, const KindCombination&) = default;
};

// Normalises the kind in text; refuses, saying why, an empty one and one the record already has.
// The extracted kind is stored as given.
AddOutcome AddPair(KindCombination& record, std::string_view kind_in_text,
                   std::string_view extracted_kind);
// An index outside the list changes nothing.
void RemovePair(KindCombination& record, int index);

// A correct record (.dcn): an error the user has marked as no error, for one document.
struct CorrectRecord {
    std::int32_t number_in_base = 0;
    // The kind of the excused error; a value the program does not know is kept as read.
    ErrorKind kind = ErrorKind::MissingKind;
    // The kind, body or number of the error; empty for date errors.
    std::string item;
    // The date of a date error; for other kinds only when the error was found.
    OleDate error_date;

    friend bool operator==(const CorrectRecord&, const CorrectRecord&) = default;
};

// The error as the window and the report describe it; empty for kinds without a text.
std::string ErrorDescription(const CorrectRecord& record);

// Forms of the year word allowed after a date; 0 means the year word is not defined.
enum YearWordFlag : std::int32_t {
    kYearWordG = 1,     // "Г"
    kYearWordGDot = 2,  // "Г."
    kYearWordGoda = 4,  // "ГОДА"
};

// "Г", "Г." and "ГОДА", in this order, for the bits set.
std::vector<std::string> YearWordsOf(std::int32_t flags);

// A date format (.ddt) and the year words that may follow a date written in it.
struct DateFormatRecord {
    std::string format;
    std::int32_t year_flags = 0;  // YearWordFlag bits

    friend bool operator==(const DateFormatRecord&, const DateFormatRecord&) = default;
};

// A phrase checked in brackets (.dfr), with the date formats and year words that may follow it
// inside the brackets.
struct BracketPhrase {
    std::string phrase;  // normalised, unique in its dictionary
    std::vector<std::string> date_formats;
    std::int32_t year_flags = 0;  // YearWordFlag bits

    friend bool operator==(const BracketPhrase&, const BracketPhrase&) = default;
};

// False for an empty format or one the phrase already has.
bool AddDateFormat(BracketPhrase& record, std::string_view format);
// An index outside the list changes nothing.
void RemoveDateFormat(BracketPhrase& record, int index);

}  // namespace lorvane
