#pragma once

// Finds in a document title the kinds, issuing bodies, dates and numbers it names. One
// recogniser serves one source file: it prepares its tables from the dictionaries once.
//
// A title runs: requisites (kind, body, "ОТ" date, "N" number), the document's name in double
// quotes or angle brackets, an optional tail, then bracket groups. Each piece is read by the
// stages that suit it, in a fixed order, all adding to one attribute set.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/attribute_set.h"
#include "recognize/body_stage.h"
#include "recognize/bracket_stage.h"
#include "recognize/combination_stage.h"
#include "recognize/date_stage.h"
#include "recognize/form_matcher.h"
#include "recognize/form_tables.h"
#include "recognize/kind_stage.h"
#include "recognize/number_stage.h"
#include "recognize/quote_ranges.h"
#include "recognize/title_split.h"
#include "settings/check_options.h"

namespace lorvane {

class DocumentKindDictionary;
class IssuingBodyDictionary;
class BracketPhraseDictionary;
class DefaultBodyDictionary;
class KindCombinationDictionary;
class AcceptingWordList;
class DateFormatDictionary;
class IgnoredBracketList;

// The dictionaries must outlive the recogniser; it never changes them.
struct RecognizerDictionaries {
    const DocumentKindDictionary& kinds;
    const IssuingBodyDictionary& bodies;
    const BracketPhraseDictionary& phrases;
    const DefaultBodyDictionary& default_bodies;
    const KindCombinationDictionary& combinations;
    const AcceptingWordList& accepting_words;
    const DateFormatDictionary& date_formats;
    const IgnoredBracketList& ignored_brackets;
};

// The form tables and their matchers: the costly part of a recogniser, read-only once built, so
// one set serves every recogniser of a check (one per worker) and every file while the kinds and
// bodies stay as they were.
class RecognizerTables {
public:
    // Up to `threads` threads share the building. `beside` is other work of the caller, run
    // beside the bodies' forms (the longest step, which the rest waits for) with the kinds'
    // tables, so that it takes no thread of its own from the steps that depend on the forms.
    RecognizerTables(const DocumentKindDictionary& kinds, const IssuingBodyDictionary& bodies,
                     FormMatcherKind matchers = FormMatcherKind::kWordIndex, int threads = 1,
                     const std::function<void()>& beside = {});
    RecognizerTables(const RecognizerTables&) = delete;
    RecognizerTables& operator=(const RecognizerTables&) = delete;

    const FormTable& KindForms() const { return kind_forms_; }
    const FormTable& BodyForms() const { return body_forms_; }
    const std::vector<std::string>& QuotedBodyForms() const { return quoted_body_forms_; }
    // Empty when the tables were built for the plain scan, which then also finds the quoted forms
    // one by one.
    const QuotedFormIndex* QuotedIndex() const { return quoted_index_.get(); }
    const FormMatcher& KindMatcher() const { return *kind_matcher_; }
    const FormMatcher& BodyMatcher() const { return *body_matcher_; }
    // Empty for the plain scan, which compares a leading "<KIND>" with every kind row.
    const KindNominatives* Nominatives() const { return kind_nominatives_.get(); }
    // How the recognisers on these tables search the small dictionaries: as the form tables, by
    // index (where the size makes it pay) or by the plain scan of the reference.
    DictionarySearch SmallDictionaries() const {
        return matchers_ == FormMatcherKind::kScan ? kPlainSearch : kSearchBySize;
    }

private:
    FormMatcherKind matchers_;
    std::vector<std::string> quoted_body_forms_;
    FormTable kind_forms_;
    FormTable body_forms_;
    std::unique_ptr<FormMatcher> kind_matcher_;
    std::unique_ptr<FormMatcher> body_matcher_;
    std::unique_ptr<QuotedFormIndex> quoted_index_;
    std::unique_ptr<KindNominatives> kind_nominatives_;
};

class TitleRecognizer {
public:
    // `today` dates the default issuing body of a title without a date; empty: the local date.
    // `matchers` chooses how the form tables are searched; the result is the same either way.
    TitleRecognizer(const RecognizerDictionaries& dictionaries, const RecognitionOptions& options,
                    TodayClock today = {}, FormMatcherKind matchers = FormMatcherKind::kWordIndex);
    // Shares `tables`, which must have been built from the same kinds and bodies.
    TitleRecognizer(std::shared_ptr<const RecognizerTables> tables,
                    const RecognizerDictionaries& dictionaries, const RecognitionOptions& options,
                    TodayClock today = {});
    TitleRecognizer(const TitleRecognizer&) = delete;
    TitleRecognizer& operator=(const TitleRecognizer&) = delete;

    // `multi_word_numbers`: the record's numbers that hold a space, fewest words first. The set
    // may hold repeated entries; the caller removes them.
    AttributeSet Recognize(std::string title, const std::vector<std::string>& multi_word_numbers);

    const FormTable& KindForms() const { return tables_->KindForms(); }
    const FormTable& BodyForms() const { return tables_->BodyForms(); }
    const std::vector<std::string>& QuotedBodyForms() const { return tables_->QuotedBodyForms(); }

private:
    void ReadHead(std::size_t name_start, AttributeSet& set);
    bool ReadTail(std::ptrdiff_t name_end, AttributeSet& set);
    void ReadName(std::size_t name_start, std::ptrdiff_t name_end, bool accepting,
                  AttributeSet& set);

    RecognitionOptions options_;
    std::shared_ptr<const RecognizerTables> tables_;

    NumberStage numbers_;
    DateStage dates_;
    KindStage kinds_;
    BodyStage bodies_;
    CombinationStage combinations_;
    AcceptingWords accepting_words_;
    IgnoredBrackets ignored_brackets_;
    BracketStage brackets_;

    // Working state of one call.
    std::string title_;
    std::vector<std::string> trailing_groups_;
    QuoteRanges quote_ranges_;
    std::string piece_;
    std::string prepared_head_;
};

}  // namespace lorvane
