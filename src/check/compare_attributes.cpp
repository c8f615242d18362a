/*
 * Compares a document's record attribute set with its title set in a fixed order: kinds, then
 * bodies, then dates, then numbers, then a dictionary check of the record's kinds and bodies. Each
 * stage pairs equal entries off and reports what is left on either side. Errors pass through an
 * ErrorSink, which gives each error the snapshots current when it was found, so errors before and
 * after a change to the title carry different title snapshots. CompareKinds must run before
 * CompareBodies, because it adds the title's combination kind to its kinds and CompareBodies may
 * then clear that combination kind. The errors are gathered in a vector and handed to CheckResults
 * afterwards by AddFoundErrors.
 */
#include "check/compare_attributes.h"

#include <string_view>
#include <utility>
#include <vector>

#include "check/attribute_snapshot.h"
#include "check/check_results.h"
#include "check/number_rules.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/unchecked_lists.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

// Pairs equal entries off: the record list is walked from its end, each entry taking the first
// equal title entry. `on_pair` sees the record entry before both are removed.
template <class T, class OnPair>
void PairOff(std::vector<T>& record, std::vector<T>& title, OnPair on_pair) {
    // Walking from the end means erasing record[r] shifts only entries already visited. Each
    // record entry takes at most one title entry, so duplicates pair one for one: record {A, A, B}
    // with title {A, C} leaves record {A, B} and title {C}.
    for (std::size_t r = record.size(); r-- > 0;) {
        for (std::size_t t = 0; t < title.size(); ++t) {
            if (record[r] == title[t]) {
                // on_pair runs before the erase, while the reference to record[r] still points at
                // the paired entry.
                on_pair(record[r]);
                title.erase(title.begin() + static_cast<std::ptrdiff_t>(t));
                record.erase(record.begin() + static_cast<std::ptrdiff_t>(r));
                break;
            }
        }
    }
}

template <class T>
void PairOff(std::vector<T>& record, std::vector<T>& title) {
    PairOff(record, title, [](const T&) {});
}

// Compares the stored values alone; the status is not looked at, and any difference in value keeps
// two dates apart.
bool SameDay(const OleDate& a, const OleDate& b) { return a.value == b.value; }

// Collects errors of one document with snapshots of both sets; the title snapshot is renewed
// only after the title set changed.
class ErrorSink {
public:
    // The sink holds references to both sets, so they must outlive it.
    ErrorSink(std::vector<FoundError>& found, const AttributeSet& record,
              const AttributeSet& title, const OleDate& now)
        : found_(found), record_(record), title_(title), now_(now) {}

    // Clearing the title snapshot makes the next Add take a fresh one, so errors found after the
    // title changed show the changed set while earlier errors keep the old copy.
    void TitleChanged() { title_snapshot_ = {}; }

    void Add(ErrorKind kind, std::string message, std::string item) {
        Add(kind, std::move(message), std::move(item), now_);
    }
    void Add(ErrorKind kind, std::string message, std::string item, const OleDate& date) {
        // Snapshots are made only at the first error, so a document without errors makes none. The
        // record set is const here, so one record snapshot serves the whole sink.
        if (!record_snapshot_) {
            record_snapshot_ = AttributeSnapshot(record_);
        }
        if (!title_snapshot_) {
            title_snapshot_ = AttributeSnapshot(title_);
        }
        found_.push_back(
            {kind, std::move(message), std::move(item), date, record_snapshot_, title_snapshot_});
    }

private:
    std::vector<FoundError>& found_;
    const AttributeSet& record_;
    const AttributeSet& title_;
    OleDate now_;
    AttributeSnapshot record_snapshot_;
    AttributeSnapshot title_snapshot_;
};

std::string Concat(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

// A single unchecked kind or body in the set is enough for the whole document to be skipped.
bool IsUnchecked(const ComparisonTables& tables, const AttributeSet& set) {
    for (const std::string& kind : set.GetKinds()) {
        if (tables.IsUncheckedKind(kind)) {
            return true;
        }
    }
    for (const std::string& body : set.GetBodies()) {
        if (tables.IsUncheckedBody(body)) {
            return true;
        }
    }
    return false;
}

void CompareKinds(const AttributeSet& record, AttributeSet& title, ErrorSink& sink) {
    std::vector<std::string> record_kinds = record.GetKinds();
    std::vector<std::string> title_kinds = title.GetKinds();
    PairOff(record_kinds, title_kinds);

    const std::string combination = title.GetCombinationKind();
    bool found = false;
    if (!combination.empty()) {
        // Every record kind equal to the combination is removed, not only one, but only among
        // those left after pairing.
        for (std::size_t r = record_kinds.size(); r-- > 0;) {
            if (record_kinds[r] == combination) {
                record_kinds.erase(record_kinds.begin() + static_cast<std::ptrdiff_t>(r));
                found = true;
            }
        }
        // The combination joins the title's kinds after title_kinds was copied, so it is never
        // reported as a plain missing kind; the error below is added after TitleChanged and so
        // already carries the changed title snapshot.
        title.AddKind(combination);
        sink.TitleChanged();
        if (!found) {
            sink.Add(ErrorKind::MissingCombinationKind,
                     Concat("Недостающий вид документа из словаря комбинаций видов документов: "_cp,
                            combination),
                     combination);
        }
    }
    // Extra kinds are listed before missing ones, both after any missing combination kind.
    for (const std::string& kind : record_kinds) {
        sink.Add(ErrorKind::ExtraKind, Concat("Лишний вид документа: "_cp, kind), kind);
    }
    for (const std::string& kind : title_kinds) {
        sink.Add(ErrorKind::MissingKind, Concat("Недостающий вид документа: "_cp, kind), kind);
    }
}

void CompareBodies(const AttributeSet& record, AttributeSet& title, ErrorSink& sink) {
    std::vector<std::string> record_bodies = record.GetBodies();
    std::vector<std::string> title_bodies = title.GetBodies();
    PairOff(record_bodies, title_bodies);
    for (const std::string& body : record_bodies) {
        // A record body equal to the title's combination kind is excused once: clearing the
        // combination kind means a second such body is reported as extra.
        if (!title.GetCombinationKind().empty() && body == title.GetCombinationKind()) {
            title.SetCombinationKind("");
            sink.TitleChanged();
            continue;
        }
        sink.Add(ErrorKind::ExtraBody, Concat("Лишний принявший орган: "_cp, body), body);
    }
    for (const std::string& body : title_bodies) {
        sink.Add(ErrorKind::MissingBody, Concat("Недостающий принявший орган: "_cp, body), body);
    }
}

void CompareDates(const AttributeSet& record, const AttributeSet& title, ErrorSink& sink) {
    std::vector<OleDate> record_dates = record.GetDates();
    std::vector<OleDate> title_dates = title.GetDates();
    // The same pairing as PairOff, from the end of the record list, with SameDay in place of ==.
    for (std::size_t r = record_dates.size(); r-- > 0;) {
        for (std::size_t t = 0; t < title_dates.size(); ++t) {
            if (SameDay(record_dates[r], title_dates[t])) {
                title_dates.erase(title_dates.begin() + static_cast<std::ptrdiff_t>(t));
                record_dates.erase(record_dates.begin() + static_cast<std::ptrdiff_t>(r));
                break;
            }
        }
    }
    for (const OleDate& date : record_dates) {
        // Date errors carry an empty item and the unmatched date itself rather than the time of
        // the check.
        sink.Add(ErrorKind::ExtraDate, Concat("Лишняя дата: "_cp, date.Format()), "", date);
    }
    for (const OleDate& date : title_dates) {
        sink.Add(ErrorKind::MissingDate, Concat("Недостающая дата: "_cp, date.Format()), "", date);
    }
}

void ReportIfSuspicious(const std::string& number, ErrorSink& sink) {
    std::string message;
    if (IsSuspiciousNumber(number, message)) {
        // The message comes from IsSuspiciousNumber; the item is the number itself.
        sink.Add(ErrorKind::SuspiciousNumber, std::move(message), number);
    }
}

void CompareNumbers(const AttributeSet& record, const AttributeSet& title, ErrorSink& sink) {
    std::vector<std::string> record_numbers = record.GetNumbers();
    std::vector<std::string> title_numbers = title.GetNumbers();
    // Numbers that pair off raise no missing or extra error; they are only checked for being
    // suspicious.
    PairOff(record_numbers, title_numbers,
            [&](const std::string& number) { ReportIfSuspicious(number, sink); });
    // A joint act's title writes the numbers its bodies gave it as one ("№ 24-р/398-р"), while
    // the record holds them one by one; such a title number pairs with all of them at once.
    std::erase_if(title_numbers, [&](const std::string& number) {
        // The positions are erased from the last listed to the first; each erase shifts only the
        // entries after it.
        const std::vector<std::size_t> parts = JointNumberParts(number, record_numbers);
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            ReportIfSuspicious(record_numbers[*part], sink);
            record_numbers.erase(record_numbers.begin() + static_cast<std::ptrdiff_t>(*part));
        }
        // A title number that found parts is dropped from title_numbers; one that found none stays
        // and is reported missing below.
        return !parts.empty();
    });
    for (const std::string& number : title_numbers) {
        sink.Add(ErrorKind::MissingNumber, Concat("Недостающий номер: "_cp, number), number);
        ReportIfSuspicious(number, sink);
    }
    for (const std::string& number : record_numbers) {
        // Checked against the title's full number list, not the leftovers, so a number covered by
        // a title number that already paired off is still excused; an excused number is not
        // checked for being suspicious either.
        if (NumberCoveredByTitle(number, title.GetNumbers())) {
            continue;
        }
        sink.Add(ErrorKind::ExtraNumber, Concat("Лишний номер: "_cp, number), number);
        ReportIfSuspicious(number, sink);
    }
}

void CompareWithDictionaries(const ComparisonTables& tables, const AttributeSet& record,
                             ErrorSink& sink) {
    // Only the record's kinds and bodies are looked up, all of them, whether they paired off or
    // not.
    for (const std::string& kind : record.GetKinds()) {
        if (!tables.IsKnownKind(kind)) {
            sink.Add(ErrorKind::UnknownKind,
                     Concat("Вид документа \""_cp, kind,
                            "\" не не найден в словаре видов документов"_cp),
                     kind);
        }
    }
    for (const std::string& body : record.GetBodies()) {
        if (!tables.IsKnownBody(body)) {
            sink.Add(ErrorKind::UnknownBody,
                     Concat("Принявший орган \""_cp, body,
                            "\" не найден в словаре принявших органов"_cp),
                     body);
        }
    }
}

// The main nominative of every record. The set copies them: the dictionaries may be edited while
// the tables are kept.
template <class Dict>
TextSet MainNominatives(const Dict& dict) {
    // Form 1 of each entry's cases is taken; the views need only live until the TextSet below is
    // built from them.
    std::vector<std::string_view> names;
    names.reserve(static_cast<std::size_t>(dict.GetCount()));
    for (int i = 0; i < dict.GetCount(); ++i) {
        names.push_back(dict.GetAt(i).cases.GetForm(1));
    }
    return TextSet(names);
}

}  // namespace

// The unchecked lists are held by reference and must outlive the tables; the known nominatives are
// gathered here, once per tables object.
ComparisonTables::ComparisonTables(const UncheckedKindList& unchecked_kinds,
                                   const UncheckedBodyList& unchecked_bodies,
                                   const DocumentKindDictionary& kinds,
                                   const IssuingBodyDictionary& bodies)
    : unchecked_kinds_(unchecked_kinds),
      unchecked_bodies_(unchecked_bodies),
      known_kinds_(MainNominatives(kinds)),
      known_bodies_(MainNominatives(bodies)) {}

bool ComparisonTables::IsUncheckedKind(const std::string& kind) const {
    return unchecked_kinds_.Contains(kind);
}

bool ComparisonTables::IsUncheckedBody(const std::string& body) const {
    return unchecked_bodies_.Contains(body);
}

void CompareAttributes(const ComparisonTables& tables, std::vector<FoundError>& found,
                       const AttributeSet& record, AttributeSet& title, const OleDate& now) {
    // An unchecked kind or body in either set skips the document entirely: no error of any kind is
    // added and title is left unchanged.
    if (IsUnchecked(tables, record) || IsUnchecked(tables, title)) {
        return;
    }
    ErrorSink sink(found, record, title, now);
    // This order sets the order of the errors and is needed: CompareKinds adds the combination
    // kind that CompareBodies may then clear.
    CompareKinds(record, title, sink);
    CompareBodies(record, title, sink);
    CompareDates(record, title, sink);
    CompareNumbers(record, title, sink);
    CompareWithDictionaries(tables, record, sink);
}

void AddFoundErrors(CheckResults& results, std::vector<FoundError>& found,
                    std::int32_t number_in_base, const std::string& file_name) {
    for (FoundError& error : found) {
        // The snapshots are moved out, so the entries of found no longer hold them afterwards;
        // message, item and date are passed as they stand.
        results.AddError(file_name, std::move(error.record), std::move(error.title), error.kind,
                         number_in_base, error.message, error.item, error.date);
    }
}

void CompareAttributes(const ComparisonTables& tables, CheckResults& results,
                       const AttributeSet& record, AttributeSet& title,
                       std::int32_t number_in_base, const std::string& file_name,
                       const OleDate& now) {
    // A fresh vector per document, filled and drained on the calling thread.
    std::vector<FoundError> found;
    CompareAttributes(tables, found, record, title, now);
    AddFoundErrors(results, found, number_in_base, file_name);
}

}  // namespace lorvane
