/*
 * Builds the form tables that recognisers share, and runs one title through the stages.
 * RecognizerTables prepares the kinds' and bodies' forms and their matchers in one concurrent
 * round; outside the plain scan, a second round adds the bodies' matcher with its thread count,
 * the quoted-form index and the kind nominatives. Recognize normalises the title, removes ignored
 * brackets and trailing groups, marks the quoted body ranges, and finds the name's start and end.
 * It then reads the head, the tail and the name in that order, and finishes with the trailing
 * groups and the dated body forms. The three reads share piece_, and the head's prepared copy is
 * kept for the default-body rules.
 */
#include "recognize/title_recognizer.h"

#include <utility>

#include "base/run_concurrently.h"
#include "recognize/title_split.h"
#include "text/normalize.h"

namespace lorvane {

RecognizerTables::RecognizerTables(const DocumentKindDictionary& kinds,
                                   const IssuingBodyDictionary& bodies, FormMatcherKind matchers,
                                   int threads, const std::function<void()>& beside)
    : matchers_(matchers) {
    // The kinds are the smaller table: their whole preparation runs beside the bodies' forms,
    // then the bodies' matcher takes every thread.
    RunConcurrently(threads, {[&] { body_forms_ = BuildBodyForms(bodies, quoted_body_forms_); },
                              [&] {
                                  // The kinds' forms and matcher are built on the task that runs
                                  // beside the bodies' forms, and `beside` runs after them on that
                                  // same task.
                                  kind_forms_ = BuildKindForms(kinds);
                                  kind_matcher_ = MakeFormMatcher(kind_forms_, matchers);
                                  if (beside) {
                                      beside();
                                  }
                              }});
    // For the plain scan the bodies' matcher is built with neither threads nor patterns, and no
    // quoted index or nominatives are made, so QuotedIndex and Nominatives stay null and Recognize
    // falls back to the row-by-row forms.
    if (matchers == FormMatcherKind::kScan) {
        body_matcher_ = MakeFormMatcher(body_forms_, matchers);
        return;
    }
    // This round reads body_forms_, quoted_body_forms_ and kind_forms_, which the first round
    // fills.
    RunConcurrently(threads,
                    {[&] {
                         body_matcher_ = MakeFormMatcher(body_forms_, matchers, threads,
                                                         kBodyStagePatterns);
                     },
                     [&] {
                         quoted_index_ = std::make_unique<QuotedFormIndex>(quoted_body_forms_);
                         kind_nominatives_ = std::make_unique<KindNominatives>(kind_forms_);
                     }});
}

TitleRecognizer::TitleRecognizer(const RecognizerDictionaries& dictionaries,
                                 const RecognitionOptions& options, TodayClock today,
                                 FormMatcherKind matchers)
    : TitleRecognizer(
          std::make_shared<RecognizerTables>(dictionaries.kinds, dictionaries.bodies, matchers),
          dictionaries, options, std::move(today)) {}

// Members are initialised in their declaration order: tables_ comes before every stage that reads
// it, and brackets_ comes last because it takes references to numbers_, dates_, kinds_ and
// bodies_.
TitleRecognizer::TitleRecognizer(std::shared_ptr<const RecognizerTables> tables,
                                 const RecognizerDictionaries& dictionaries,
                                 const RecognitionOptions& options, TodayClock today)
    : options_(options),
      tables_(std::move(tables)),
      dates_(dictionaries.date_formats, options.RequireOtBeforeDate != 0),
      kinds_(tables_->KindForms(), tables_->KindMatcher()),
      bodies_(tables_->BodyForms(), tables_->BodyMatcher(), dictionaries.default_bodies,
              std::move(today), tables_->SmallDictionaries()),
      combinations_(dictionaries.combinations, options.IgnoreQuotesInCombinations != 0,
                    tables_->SmallDictionaries()),
      accepting_words_(dictionaries.accepting_words, tables_->SmallDictionaries()),
      ignored_brackets_(dictionaries.ignored_brackets, tables_->SmallDictionaries()),
      brackets_(dictionaries.phrases, tables_->QuotedBodyForms(), tables_->QuotedIndex(), kinds_,
                bodies_, numbers_, dates_,
                {options.SearchQuotedAttributes != 0, tables_->SmallDictionaries()}) {}

AttributeSet TitleRecognizer::Recognize(std::string title,
                                        const std::vector<std::string>& multi_word_numbers) {
    AttributeSet set;
    // An empty title returns at once, leaving the working state of the previous call untouched.
    if (title.empty()) {
        return set;
    }
    title_ = std::move(title);
    trailing_groups_.clear();
    // Reset comes at the start of each title, so that each multi-word number is found at most once
    // over the head and the tail together.
    numbers_.Reset(multi_word_numbers);
    NormalizeText(title_);
    // Both steps only ever take bytes out: a title that kept its length is as it was, still
    // normalised, and most titles lose nothing.
    std::size_t size = title_.size();
    ignored_brackets_.Remove(title_);
    if (title_.size() != size) {
        RenormalizeText(title_);
    }
    size = title_.size();
    CutTrailingGroups(title_, trailing_groups_);
    if (title_.size() != size) {
        RenormalizeText(title_);
    }
    // The index exists only for tables built outside the plain scan.
    if (const QuotedFormIndex* index = tables_->QuotedIndex()) {
        quote_ranges_.Build(title_, *index);
    } else {
        quote_ranges_.Build(title_, tables_->QuotedBodyForms());
    }

    // The start is found first because FindNameEnd needs its mode.
    const NameStart start = tables_->Nominatives()
                                ? FindNameStart(title_, *tables_->Nominatives(), quote_ranges_)
                                : FindNameStart(title_, tables_->KindForms(), quote_ranges_);
    const std::ptrdiff_t end = FindNameEnd(title_, start.mode, quote_ranges_);
    // The order matters: ReadTail searches kinds and bodies only when the head found none, and
    // uses prepared_head_, and ReadName needs the accepting flag from the tail.
    ReadHead(start.position, set);
    const bool accepting = ReadTail(end, set);
    ReadName(start.position, end, accepting, set);
    brackets_.ProcessTrailingGroups(trailing_groups_, set);
    bodies_.ResolveDatedForms(set);
    return set;
}

void TitleRecognizer::ReadHead(std::size_t name_start, AttributeSet& set) {
    // With no opening quote or "<", name_start is the title's length, so the whole title is read
    // as the head.
    piece_.assign(title_, 0, name_start);
    numbers_.FindNumbers(piece_, set);
    PrepareForMatching(piece_);
    // The default-body rules look for kind words, which the kind stage masks.
    prepared_head_ = piece_;
    kinds_.FindKinds(piece_, set, KindCase::kNominative);
    bodies_.FindBodies(piece_, set, BodyCase::kGenitive);
    dates_.FindDates(piece_, set, true);
}

bool TitleRecognizer::ReadTail(std::ptrdiff_t name_end, AttributeSet& set) {
    // name_end is -1 for an empty title, whose tail is empty.
    piece_.assign(title_, static_cast<std::size_t>(name_end + 1));
    // Accepting words are tested on the raw piece, before PrepareForMatching changes it.
    const bool accepting = accepting_words_.In(piece_);
    numbers_.FindNumbers(piece_, set);
    PrepareForMatching(piece_);
    dates_.FindDates(piece_, set, true);
    // Kinds are read from the tail only when the head gave none. The instrumental form is tried
    // first, and it is skipped when the option is set and an accepting word is present.
    if (set.GetKindCount() == 0) {
        if (!(options_.SkipKindsAfterAcceptingWords && accepting)) {
            kinds_.FindKinds(piece_, set, KindCase::kInstrumental);
        }
        kinds_.FindKinds(piece_, set, KindCase::kNominative);
    }
    if (set.GetBodyCount() == 0) {
        bodies_.FindBodies(piece_, set, BodyCase::kInstrumental);
        bodies_.FindBodies(piece_, set, BodyCase::kGenitive);
        // The default body is sought only when neither the head nor the tail gave a body, and from
        // the head as it was before the kind stage masked it.
        if (set.GetBodyCount() == 0) {
            bodies_.FindDefaultBody(prepared_head_, set);
        }
    }
    return accepting;
}

void TitleRecognizer::ReadName(std::size_t name_start, std::ptrdiff_t name_end, bool accepting,
                               AttributeSet& set) {
    const auto start = static_cast<std::ptrdiff_t>(name_start);
    // The name needs at least one byte between its delimiters. For the title `"X"`, the start is 0
    // and the end is 2, so the piece is the single byte X; a start of 3 with an end of 4 gives
    // nothing.
    if (name_end <= start + 1 || name_end >= static_cast<std::ptrdiff_t>(title_.size())) {
        return;
    }
    piece_.assign(title_, name_start + 1, static_cast<std::size_t>(name_end - start - 1));
    PrepareForMatching(piece_);
    combinations_.FindCombinationKind(piece_, set);
    // Kinds and bodies are searched in the name only when the earlier pieces found none, or always
    // when the tail holds an accepting word.
    if (set.GetKindCount() == 0 || accepting) {
        kinds_.FindKinds(piece_, set, KindCase::kNominative);
    }
    if (set.GetBodyCount() == 0 || accepting) {
        bodies_.FindBodies(piece_, set, BodyCase::kInstrumental);
        bodies_.FindBodies(piece_, set, BodyCase::kGenitive);
    }
}

}  // namespace lorvane
