#pragma once

// Matches what a document's attribute fields say against what its title says and reports every
// mismatch to the check results.

#include <cstdint>
#include <string>
#include <vector>

#include "base/error_kind.h"
#include "base/ole_date.h"
#include "check/attribute_snapshot.h"
#include "document/attribute_set.h"
#include "text/text_set.h"

namespace lorvane {

class CheckResults;
class DocumentKindDictionary;
class IssuingBodyDictionary;
class UncheckedKindList;
class UncheckedBodyList;

// The dictionaries a comparison consults, with the nominatives of the kinds and bodies gathered
// once per file so that each lookup is a hash probe rather than a scan.
class ComparisonTables {
public:
    ComparisonTables(const UncheckedKindList& unchecked_kinds,
                     const UncheckedBodyList& unchecked_bodies, const DocumentKindDictionary& kinds,
                     const IssuingBodyDictionary& bodies);

    bool IsUncheckedKind(const std::string& kind) const;
    bool IsUncheckedBody(const std::string& body) const;
    bool IsKnownKind(const std::string& kind) const { return known_kinds_.Contains(kind); }
    bool IsKnownBody(const std::string& body) const { return known_bodies_.Contains(body); }

private:
    const UncheckedKindList& unchecked_kinds_;
    const UncheckedBodyList& unchecked_bodies_;
    TextSet known_kinds_;
    TextSet known_bodies_;
};

// One error of a document as the comparison finds it, before the check results decide whether
// to keep it. The snapshots are those of the sets when the error was found; errors of one
// document share them.
struct FoundError {
    ErrorKind kind = ErrorKind::MissingKind;
    std::string message;
    std::string item;
    OleDate date;
    AttributeSnapshot record;
    AttributeSnapshot title;
};

// Appends the errors of one document to `found`, in the order they are to be listed. `title`
// gains the combination kind among its kinds and may lose its combination kind, as later errors
// of the document show. `now` is the date given to errors that are not about a date. Touches
// nothing but its arguments, so documents can be compared on several threads at once.
void CompareAttributes(const ComparisonTables& tables, std::vector<FoundError>& found,
                       const AttributeSet& record, AttributeSet& title, const OleDate& now);

// Hands the errors of one document to `results`, in order. Their snapshots are moved, not
// shared: the errors were found on another thread, and a shared snapshot's count would be
// touched from both.
void AddFoundErrors(CheckResults& results, std::vector<FoundError>& found,
                    std::int32_t number_in_base, const std::string& file_name);

// Both of the above for one document.
void CompareAttributes(const ComparisonTables& tables, CheckResults& results,
                       const AttributeSet& record, AttributeSet& title,
                       std::int32_t number_in_base, const std::string& file_name,
                       const OleDate& now);

}  // namespace lorvane
