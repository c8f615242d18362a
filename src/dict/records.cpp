/*
 * Implements the small operations on dictionary records. Case forms are read and set through a
 * bounds check; aliases, pairs and date formats are removed by index, with an out-of-range index
 * ignored. Pairs and date formats are added only when they are not empty and not already present,
 * and the file gives the text for a correct record's error and the year words for a set of flags.
 */
#include "dict/records.h"

#include <algorithm>
#include <utility>

#include "text/cp1251_literal.h"
#include "text/format.h"
#include "text/normalize.h"

namespace lorvane {

const std::string& CaseForms::GetForm(int case_number) const {
    // A case number outside 1..kCaseCount, such as 0 or 7, falls back to the nominative instead of
    // failing.
    if (case_number < 1 || case_number > kCaseCount) {
        case_number = kNominative;
    }
    return forms_[static_cast<std::size_t>(case_number - 1)];
}

void CaseForms::SetForm(std::string text, int case_number) {
    // A case number outside the range is ignored without any sign, so no form changes.
    if (case_number >= 1 && case_number <= kCaseCount) {
        forms_[static_cast<std::size_t>(case_number - 1)] = std::move(text);
    }
}

void RemoveAlias(InflectedNameRecord& record, int index) {
    if (index >= 0 && index < static_cast<int>(record.aliases.size())) {
        record.aliases.erase(record.aliases.begin() + index);
    }
}

AddOutcome AddPair(KindCombination& record, std::string_view kind_in_text,
                   std::string_view extracted_kind) {
    // The kind is normalised before both the checks and the storing, so two entries that normalise
    // to the same text count as duplicates; the extracted kind is stored just as it was given.
    std::string kind = NormalizedCopy(std::string(kind_in_text));
    if (kind.empty()) {
        return AddOutcome::Refused("Вы должны ввести непустую фразу!"_cp);
    }
    for (const CombPair& pair : record.pairs) {
        if (pair.kind_in_text == kind) {
            return AddOutcome::Refused(FormatText("Вид документа %s уже введён!"_cp, kind));
        }
    }
    record.pairs.push_back({std::move(kind), std::string(extracted_kind)});
    return AddOutcome::Added();
}

void RemovePair(KindCombination& record, int index) {
    if (index >= 0 && index < static_cast<int>(record.pairs.size())) {
        record.pairs.erase(record.pairs.begin() + index);
    }
}

namespace {

// The default tail just closes the quote; MissingCombinationKind passes a longer tail that begins
// with that closing quote.
std::string Quoted(std::string_view lead, const std::string& item, std::string_view tail = "\"") {
    std::string out(lead);
    out += item;
    out += tail;
    return out;
}

}  // namespace

std::string ErrorDescription(const CorrectRecord& record) {
    using enum ErrorKind;
    switch (record.kind) {
        case MissingKind:
            return Quoted("Нехватает вида документа \""_cp, record.item);
        case ExtraKind:
            return Quoted("Лишний вид документа \""_cp, record.item);
        case MissingBody:
            return Quoted("Нехватает принявшего органа \""_cp, record.item);
        case ExtraBody:
            return Quoted("Лишний принявший орган \""_cp, record.item);
        case MissingDate:
            return std::string("В реквизитах нехватает даты - "_cp) + record.error_date.Format();
        case ExtraDate:
            return std::string("В реквизитах лишняя дата - "_cp) + record.error_date.Format();
        case MissingNumber:
            return std::string("В реквизитах нехватает номера - "_cp) + record.item;
        case ExtraNumber:
            return std::string("В реквизитах лишний номер - "_cp) + record.item;
        case MissingCombinationKind:
            return Quoted("В реквизитах нехватает вида документа \""_cp, record.item,
                          "\" из словаря правильных комбинаций"_cp);
        // Any other kind, including an int32 read from a file that names no listed kind, gives an
        // empty description.
        default:
            return {};
    }
}

std::vector<std::string> YearWordsOf(std::int32_t flags) {
    std::vector<std::string> words;
    // Each set bit adds its own word, always in this order; flags holding all three bits give
    // three words, and 0 gives none.
    if (flags & kYearWordG) {
        words.emplace_back("Г"_cp);
    }
    if (flags & kYearWordGDot) {
        words.emplace_back("Г."_cp);
    }
    if (flags & kYearWordGoda) {
        words.emplace_back("ГОДА"_cp);
    }
    return words;
}

bool AddDateFormat(BracketPhrase& record, std::string_view format) {
    // The format is compared exactly as given, without the normalising that AddPair does; an empty
    // or repeated format returns false.
    if (format.empty() || std::find(record.date_formats.begin(), record.date_formats.end(),
                                    format) != record.date_formats.end()) {
        return false;
    }
    record.date_formats.emplace_back(format);
    return true;
}

void RemoveDateFormat(BracketPhrase& record, int index) {
    if (index >= 0 && index < static_cast<int>(record.date_formats.size())) {
        record.date_formats.erase(record.date_formats.begin() + index);
    }
}

}  // namespace lorvane
