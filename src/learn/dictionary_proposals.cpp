/*
 * Turns a check's errors into proposals for the kind and body dictionaries, and adds the ticked
 * ones. LearnProposals groups consecutive learnt errors that share attributes into one Document
 * and hands each to Learner::Read. Read aligns each unknown kind or body with the document's title
 * through LearnName, and passes each known extra body of a document that also misses bodies to
 * LearnPair. Proposals then builds records and their aliases from kinds_ and bodies_, adds the
 * repeated pairs, and sorts the whole list by document count. AddProposals writes the ticked
 * proposals into the dictionaries in two passes: records first, then aliases.
 */
#include "learn/dictionary_proposals.h"

#include <algorithm>
#include <limits>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/error_kind.h"
#include "check/error_list.h"
#include "dict/case_form_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/name_declension.h"
#include "learn/name_words.h"
#include "learn/spelling_index.h"
#include "learn/title_alignment.h"
#include "text/cp1251_literal.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

// Note and PairFor keep at most this many numbers in base per name, taken from the first documents
// seen.
constexpr std::size_t kNumbersKept = 5;
// Known names weigh more than any count of documents.
constexpr std::int64_t kKnownWeight = std::numeric_limits<std::int64_t>::max();
// "Several documents": a pair of known bodies seen once may be a plain error of the field.
constexpr std::int32_t kRepeatedPair = 2;

// What one document tells about the names the learning looks at.
struct Document {
    // The number in base of the document's first learnt error.
    std::int32_t number_in_base = 0;
    // The title as the record attributes hold it; it is read only when Read finds something to
    // learn.
    std::vector<std::string> title_lines;
    // Each list holds the item text of the errors of one kind, in the order the errors come.
    std::vector<std::string> unknown_kinds;
    std::vector<std::string> unknown_bodies;
    std::vector<std::string> extra_bodies;
    std::vector<std::string> missing_bodies;
};

// Joins the lines with one space, then normalizes, so {"A", "B"} becomes "A B". An empty first
// line adds no space before the next line.
std::string JoinedTitle(const std::vector<std::string>& lines) {
    std::string title;
    for (const std::string& line : lines) {
        if (!title.empty()) {
            title += ' ';
        }
        title += line;
    }
    return NormalizedCopy(std::move(title));
}

// Forms counted by how many documents show them; the most shown first, the first seen on a tie.
class FormCounts {
public:
    // counts_.size() is read before emplace, so a new form gets its insertion index as `first`; a
    // repeated form keeps its index. Every call adds one, so Add("a"), Add("b"), Add("b") gives
    // a{1,0} and b{2,1}.
    void Add(const std::string& form) {
        const auto [it, added] = counts_.emplace(form, Count{0, counts_.size()});
        ++it->second.documents;
    }
    bool empty() const { return counts_.empty(); }
    // A linear scan. The tie on `first` makes the result independent of the unordered map's
    // iteration order. It returns an empty string when nothing was added.
    std::string Most() const {
        const std::pair<const std::string, Count>* best = nullptr;
        for (const auto& entry : counts_) {
            if (!best || entry.second.documents > best->second.documents ||
                (entry.second.documents == best->second.documents &&
                 entry.second.first < best->second.first)) {
                best = &entry;
            }
        }
        return best ? best->first : std::string();
    }
    // Zero for a form that was never added.
    std::int32_t Documents(const std::string& form) const {
        const auto it = counts_.find(form);
        return it == counts_.end() ? 0 : it->second.documents;
    }

private:
    struct Count {
        std::int32_t documents;
        std::size_t first;
    };
    std::unordered_map<std::string, Count> counts_;
};

// The forms titles show for one spelling of a name, by case.
struct ShownForms {
    // Title forms of this spelling, filed by the case CaseOf gives them.
    FormCounts genitive;
    FormCounts instrumental;
    // For a variant: the replacement words of the first place that showed it, used to carry the
    // record's forms over to this spelling.
    std::vector<std::string> replaced;
    // Documents that show this spelling at least once; LearnFromTitle adds at most one per
    // document.
    std::int32_t documents = 0;
};

// Everything learnt of one unknown kind or body.
struct LearntName {
    ProposalKind what = ProposalKind::kBody;
    std::string name;
    std::vector<NameWord> words;
    // Counted by Note, once per document that names this name.
    std::int32_t documents = 0;
    std::vector<std::int32_t> numbers;
    // The normalized title of the first document seen.
    std::string example;
    // Documents whose title writes the name as it is (endings and abbreviations aside), and
    // those whose title spells it otherwise.
    std::int32_t shown = 0;
    // Counted only for documents in which the name is not also shown, so shown + misspelt +
    // expanded never exceeds documents.
    std::int32_t misspelt = 0;
    FormCounts misspelt_names;
    std::int32_t expanded = 0;
    FormCounts expanded_names;
    ShownForms exact;
    // Spellings with abbreviations the name does not have, by their nominative.
    std::map<std::string, ShownForms> variants;
};

// LearnName calls this once for each document that names the name, before LearnFromTitle.
void Note(LearntName& learnt, const Document& document) {
    ++learnt.documents;
    if (learnt.numbers.size() < kNumbersKept) {
        learnt.numbers.push_back(document.number_in_base);
    }
    if (learnt.example.empty()) {
        learnt.example = JoinedTitle(document.title_lines);
    }
}

// The case a title form is in: the declension rules decide where they give that very form.
FormCase CaseOf(const TitleForm& form, const DeclinedName& declined) {
    // A rules form counts only once the title's own abbreviations are put into it. Where the rules
    // cannot decline the name, the aligner's case is used.
    if (declined.declined) {
        if (ReplaceWords(declined.genitive, form.replaced) == form.form) {
            return FormCase::kGenitive;
        }
        if (ReplaceWords(declined.instrumental, form.replaced) == form.form) {
            return FormCase::kInstrumental;
        }
    }
    return form.form_case;
}

// True only when the title form has as many words as the name and each word's key equals the
// name's.
bool AllWordsAsInName(const TitleForm& form, const std::vector<NameWord>& words) {
    const std::vector<NameWord> title = SplitNameWords(form.form);
    if (title.size() != words.size()) {
        return false;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (title[i].key != words[i].key) {
            return false;
        }
    }
    return true;
}

// One call per document. Places that are misspelt or that abbreviate the name only feed their
// counters. The other places file their form under the exact spelling or the variant of their
// nominative. A document with one exact place and one misspelt place adds one to shown and nothing
// to misspelt.
void LearnFromTitle(LearntName& learnt, const std::vector<NameWord>& title,
                    const DeclinedName& declined) {
    const std::vector<TitleForm> places = AlignNameWithTitle(learnt.words, title, true);
    bool shown = false;
    bool misspelt = false;
    bool expanded = false;
    std::vector<ShownForms*> counted;  // each spelling counts a document once
    for (const TitleForm& place : places) {
        if (place.misspelt) {
            misspelt = true;
            learnt.misspelt_names.Add(place.nominative);
            continue;
        }
        if (place.name_abbreviated) {
            expanded = true;
            learnt.expanded_names.Add(place.nominative);
            continue;
        }
        // A kind's nominative is the kind word of the head: nothing to learn from it.
        if (learnt.what == ProposalKind::kKind && AllWordsAsInName(place, learnt.words)) {
            shown = true;
            continue;
        }
        shown = true;
        // Variants are keyed by the nominative the title shows, so abbreviations that differ give
        // separate spellings.
        ShownForms& forms = place.variant ? learnt.variants[place.nominative] : learnt.exact;
        if (place.variant && forms.replaced.empty()) {
            forms.replaced = place.replaced;
        }
        // A title that shows the same spelling twice adds one document to it, but both of its
        // forms are counted.
        if (std::find(counted.begin(), counted.end(), &forms) == counted.end()) {
            counted.push_back(&forms);
            ++forms.documents;
        }
        (CaseOf(place, declined) == FormCase::kGenitive ? forms.genitive : forms.instrumental)
            .Add(place.form);
    }
    learnt.shown += shown ? 1 : 0;
    learnt.misspelt += misspelt && !shown ? 1 : 0;
    learnt.expanded += expanded && !shown ? 1 : 0;
}

// The name's own words in place of the title's where the title abbreviates.
std::vector<std::string> NameWordsFor(const std::vector<std::string>& replaced,
                                      const std::vector<NameWord>& words) {
    // The result has one entry per replaced word. A non-empty entry takes the name word at the
    // same index, and entries past the name's word count stay empty.
    std::vector<std::string> back(replaced.size());
    for (std::size_t i = 0; i < replaced.size() && i < words.size(); ++i) {
        if (!replaced[i].empty()) {
            back[i] = words[i].text;
        }
    }
    return back;
}

// The form of one case for a new record: the one most titles show as the name is written, else
// the rules' (or, with rules that cannot decline the name, a title's form written out).
std::string RecordForm(const FormCounts& exact, const LearntName& learnt, bool genitive,
                       const std::string& rules_form, bool rules_declined, bool& from_titles) {
    // from_titles tells the caller whether the form came from titles. Exact title forms win even
    // over forms the rules can give.
    from_titles = !exact.empty();
    if (from_titles) {
        return exact.Most();
    }
    if (!rules_declined) {
        // std::map order: the first variant by nominative that has a form of this case, and that
        // gives a non-empty written-out form, is used.
        for (const auto& [nominative, forms] : learnt.variants) {
            (void)nominative;
            const FormCounts& counts = genitive ? forms.genitive : forms.instrumental;
            if (!counts.empty()) {
                const std::string written =
                    ReplaceWords(counts.Most(), NameWordsFor(forms.replaced, learnt.words));
                if (!written.empty()) {
                    return written;
                }
            }
        }
    }
    return rules_form;
}

// Gathers, across documents, what titles show of unknown names and of known bodies they write
// differently. Proposals turns it into the list.
class Learner {
public:
    // If two records share a nominative, emplace keeps the first. The pointers refer into
    // dictionaries.bodies, so that dictionary must not change while the Learner lives.
    explicit Learner(const LearningDictionaries& dictionaries)
        : dictionaries_(dictionaries), decliner_(dictionaries.universal) {
        for (const auto& record : dictionaries.bodies.Records()) {
            const std::string& key = record.cases.GetForm(CaseForms::kNominative);
            body_records_.emplace(key, &record);
        }
    }

    // The title is split only when there is an unknown name, or a pair made of an extra body and a
    // missing one.
    void Read(const Document& document) {
        const bool titles_needed =
            !document.unknown_kinds.empty() || !document.unknown_bodies.empty() ||
            (!document.extra_bodies.empty() && !document.missing_bodies.empty());
        if (!titles_needed) {
            return;
        }
        const std::vector<NameWord> title = TitleWords(document.title_lines);
        for (const std::string& kind : document.unknown_kinds) {
            LearnName(ProposalKind::kKind, kind, document, title);
        }
        for (const std::string& body : document.unknown_bodies) {
            LearnName(ProposalKind::kBody, body, document, title);
        }
        // An extra body that is also unknown is learnt as a new name, not as an alias of a known
        // one.
        if (!document.missing_bodies.empty()) {
            for (const std::string& body : document.extra_bodies) {
                if (std::find(document.unknown_bodies.begin(), document.unknown_bodies.end(),
                              body) == document.unknown_bodies.end()) {
                    LearnPair(body, document, title);
                }
            }
        }
    }

    std::vector<DictionaryProposal> Proposals();

private:
    // One proposed alias of a known body. The title forms counted here replace the proposal's
    // forms in Proposals.
    struct PairAlias {
        DictionaryProposal proposal;
        FormCounts genitive;
        FormCounts instrumental;
    };

    // Declining is done once per name. The returned reference stays valid, since rehashing an
    // unordered_map does not move its elements.
    const DeclinedName& Declined(const std::string& name) {
        auto it = declined_.find(name);
        if (it == declined_.end()) {
            it = declined_.emplace(name, decliner_.Decline(name)).first;
        }
        return it->second;
    }

    // The first sight sets the name's fields and its place in the output order. Every sight then
    // counts the document and learns from its title.
    void LearnName(ProposalKind what, const std::string& name, const Document& document,
                   const std::vector<NameWord>& title) {
        auto& names = what == ProposalKind::kKind ? kinds_ : bodies_;
        auto [it, added] = names.try_emplace(name);
        LearntName& learnt = it->second;
        if (added) {
            learnt.what = what;
            learnt.name = name;
            learnt.words = SplitNameWords(name);
            (what == ProposalKind::kKind ? kind_order_ : body_order_).push_back(name);
        }
        Note(learnt, document);
        LearnFromTitle(learnt, title, Declined(name));
    }

    // A known body `body` in the attributes that the title names otherwise: the title's way of
    // writing it becomes an alias.
    void LearnPair(const std::string& body, const Document& document,
                   const std::vector<NameWord>& title) {
        // Only bodies with a dictionary record can get an alias. The others are dropped here.
        const auto record = body_records_.find(body);
        if (record == body_records_.end()) {
            return;
        }
        const std::vector<NameWord> words = SplitNameWords(body);
        // The first place that neither abbreviates the name nor repeats a form the record already
        // has becomes the alias, and the rest of the title is ignored.
        for (const TitleForm& place : AlignNameWithTitle(words, title, false)) {
            if (place.name_abbreviated || KnownForm(*record->second, place.form)) {
                continue;
            }
            const DeclinedName& declined = Declined(body);
            PairAlias& alias = PairFor(body, place.nominative, document);
            (CaseOf(place, declined) == FormCase::kGenitive ? alias.genitive : alias.instrumental)
                .Add(place.form);
            // The alias's forms are set once: the record's own forms, with this place's
            // replacements put into them.
            if (alias.proposal.Genitive.empty()) {
                const CaseForms& cases = record->second->cases;
                alias.proposal.Genitive =
                    ReplaceWords(cases.GetForm(CaseForms::kGenitive), place.replaced);
                alias.proposal.Instrumental =
                    ReplaceWords(cases.GetForm(CaseForms::kInstrumental), place.replaced);
            }
            return;
        }
        // The title does not write the body at all: the forms of the bodies it does name.
        std::string framed = " ";
        framed += JoinNameWords(title, 0, title.size());
        framed += ' ';
        for (const std::string& named : document.missing_bodies) {
            const auto other = body_records_.find(named);
            if (other == body_records_.end()) {
                continue;
            }
            const auto occurs = [&](const std::string& form) {
                return !form.empty() && framed.find(' ' + form + ' ') != std::string::npos;
            };
            const auto use = [&](const CaseForms& cases) {
                const std::string& genitive = cases.GetForm(CaseForms::kGenitive);
                const std::string& instrumental = cases.GetForm(CaseForms::kInstrumental);
                if (!occurs(genitive) && !occurs(instrumental)) {
                    return false;
                }
                PairAlias& alias = PairFor(body, cases.GetForm(CaseForms::kNominative), document);
                alias.proposal.Genitive = genitive;
                alias.proposal.Instrumental = instrumental;
                return true;
            };
            if (use(other->second->cases)) {
                return;
            }
            for (const CaseForms& cases : other->second->aliases) {
                if (use(cases)) {
                    return;
                }
            }
        }
    }

    // The key joins body and nominative with a newline, so the same nominative gives separate
    // pairs for different bodies. LearnPair reaches this at most once per document and body, so
    // Documents counts documents.
    PairAlias& PairFor(const std::string& body, const std::string& nominative,
                       const Document& document) {
        const std::string key = body + '\n' + nominative;
        auto [it, added] = pairs_.try_emplace(key);
        PairAlias& alias = it->second;
        if (added) {
            alias.proposal.What = ProposalKind::kBodyAlias;
            alias.proposal.Name = nominative;
            alias.proposal.Target = body;
            alias.proposal.Ticked = true;
            pair_order_.push_back(key);
        }
        ++alias.proposal.Documents;
        if (alias.proposal.NumbersInBase.size() < kNumbersKept) {
            alias.proposal.NumbersInBase.push_back(document.number_in_base);
        }
        if (alias.proposal.ExampleTitle.empty()) {
            alias.proposal.ExampleTitle = JoinedTitle(document.title_lines);
        }
        return alias;
    }

    // Only the genitive and instrumental of the main forms and of each alias are compared. A title
    // form equal to a nominative still counts as new.
    static bool KnownForm(const IssuingBodyRecord& record, const std::string& form) {
        const auto has = [&](const CaseForms& cases) {
            return NormalizedCopy(cases.GetForm(CaseForms::kGenitive)) == form ||
                   NormalizedCopy(cases.GetForm(CaseForms::kInstrumental)) == form;
        };
        if (has(record.cases)) {
            return true;
        }
        return std::any_of(record.aliases.begin(), record.aliases.end(), has);
    }

    void ProposeNames(const std::unordered_map<std::string, LearntName>& names,
                      const std::vector<std::string>& order, const SpellingIndex& known,
                      std::vector<DictionaryProposal>& proposals);

    const LearningDictionaries& dictionaries_;
    // Known bodies by nominative, for LearnPair.
    std::unordered_map<std::string, const IssuingBodyRecord*> body_records_;
    // The universal dictionary indexed once: thousands of names are declined in one pass.
    NameDecliner decliner_;
    // Cache behind Declined, shared by learning and proposing.
    std::unordered_map<std::string, DeclinedName> declined_;
    std::unordered_map<std::string, LearntName> kinds_;
    std::unordered_map<std::string, LearntName> bodies_;
    // The unordered maps have no order, so these lists keep the names in the order first seen and
    // give the proposals a stable order.
    std::vector<std::string> kind_order_;
    std::vector<std::string> body_order_;
    // Keyed as in PairFor.
    std::unordered_map<std::string, PairAlias> pairs_;
    std::vector<std::string> pair_order_;
};

// Each record's nominative, and the nominative of each of its aliases, point to the record's
// nominative with kKnownWeight.
template <class Dictionary>
SpellingIndex KnownNames(const Dictionary& dictionary) {
    SpellingIndex index;
    for (const auto& record : dictionary.Records()) {
        const std::string& name = record.cases.GetForm(CaseForms::kNominative);
        index.Add(name, kKnownWeight, name);
        for (const CaseForms& alias : record.aliases) {
            index.Add(alias.GetForm(CaseForms::kNominative), kKnownWeight, name);
        }
    }
    return index;
}

// Known names are checked before other learnt names. The learnt names' own index weighs each name
// by its documents.
void Learner::ProposeNames(const std::unordered_map<std::string, LearntName>& names,
                           const std::vector<std::string>& order, const SpellingIndex& known,
                           std::vector<DictionaryProposal>& proposals) {
    SpellingIndex learnt_names;
    for (const std::string& name : order) {
        learnt_names.Add(name, names.at(name).documents, name);
    }
    for (const std::string& name : order) {
        const LearntName& learnt = names.at(name);
        const DeclinedName& declined = Declined(name);
        DictionaryProposal proposal;
        proposal.What = learnt.what;
        proposal.Name = name;
        proposal.Documents = learnt.documents;
        proposal.NumbersInBase = learnt.numbers;
        proposal.ExampleTitle = learnt.example;
        proposal.Genitive = RecordForm(learnt.exact.genitive, learnt, true, declined.genitive,
                                       declined.declined, proposal.GenitiveFromTitles);
        proposal.Instrumental =
            RecordForm(learnt.exact.instrumental, learnt, false, declined.instrumental,
                       declined.declined, proposal.InstrumentalFromTitles);
        // A name its titles never write as it is, but with a letter or an abbreviation of
        // difference, is the titles' name misspelt.
        const bool confirmed = learnt.shown > 0;
        // A misspelling wins a tie with an expansion: misspelt 2 and expanded 2 give the misspelt
        // name.
        if (!confirmed && learnt.misspelt > 0 && learnt.misspelt >= learnt.expanded) {
            proposal.Probably = learnt.misspelt_names.Most();
        } else if (!confirmed && learnt.expanded > 0) {
            proposal.Probably = learnt.expanded_names.Most();
        }
        if (proposal.Probably.empty()) {
            // Names that titles confirm are passed with false, so only a name never shown can be
            // matched loosely here.
            proposal.Probably = known.ProbableOriginal(name, learnt.documents, !confirmed);
        }
        if (proposal.Probably.empty()) {
            proposal.Probably = learnt_names.ProbableOriginal(name, learnt.documents, !confirmed);
        }
        // Ticked only without a probable original, and only when seen in more than one document or
        // shown in a title. A name seen once and never shown starts unticked.
        proposal.Ticked = proposal.Probably.empty() && (learnt.documents > 1 || confirmed);
        proposals.push_back(proposal);

        // Other spellings of the name in the titles, for recognition to find them too; and
        // "Г." for "ГОРОДА", which the reference systems write where the portal does not.
        std::map<std::string, ShownForms> spellings = learnt.variants;
        if (learnt.what == ProposalKind::kBody) {
            std::vector<std::string> abbreviated(learnt.words.size());
            bool city = false;
            for (std::size_t i = 0; i < learnt.words.size(); ++i) {
                // Every word keyed this way is replaced, and the other words keep empty
                // replacements.
                if (learnt.words[i].key == "ГОРОДА"_cp) {
                    abbreviated[i] = "Г."_cp;
                    city = true;
                }
            }
            const std::string nominative = ReplaceWords(name, abbreviated);
            // Added only where the titles have not shown that spelling. It then has no title forms
            // and no documents, so its forms come from the record's forms through `replaced`.
            if (city && !nominative.empty() && !spellings.contains(nominative)) {
                spellings[nominative].replaced = abbreviated;
            }
        }
        for (const auto& [nominative, forms] : spellings) {
            // A variant whose nominative equals the name itself adds nothing.
            if (nominative == name) {
                continue;
            }
            DictionaryProposal alias;
            alias.What = learnt.what == ProposalKind::kKind ? ProposalKind::kKindAlias
                                                            : ProposalKind::kBodyAlias;
            alias.Name = nominative;
            alias.Target = name;
            // A spelling's documents never exceed its name's, and the alias is pushed right after
            // its record, so the stable sort keeps the record first.
            alias.Documents = forms.documents;
            alias.NumbersInBase = learnt.numbers;
            alias.ExampleTitle = learnt.example;
            alias.GenitiveFromTitles = !forms.genitive.empty();
            alias.Genitive = alias.GenitiveFromTitles
                                 ? forms.genitive.Most()
                                 : ReplaceWords(proposal.Genitive, forms.replaced);
            alias.InstrumentalFromTitles = !forms.instrumental.empty();
            alias.Instrumental = alias.InstrumentalFromTitles
                                     ? forms.instrumental.Most()
                                     : ReplaceWords(proposal.Instrumental, forms.replaced);
            // It joins its record, or goes with it.
            alias.Probably = proposal.Probably;
            alias.Ticked = proposal.Ticked;
            proposals.push_back(std::move(alias));
        }
    }
}

// Kinds go first, then bodies, then pairs. Each group keeps its order until the final sort.
std::vector<DictionaryProposal> Learner::Proposals() {
    std::vector<DictionaryProposal> proposals;
    ProposeNames(kinds_, kind_order_, KnownNames(dictionaries_.kinds), proposals);
    ProposeNames(bodies_, body_order_, KnownNames(dictionaries_.bodies), proposals);
    for (const std::string& key : pair_order_) {
        PairAlias& alias = pairs_.at(key);
        // A pair seen in only one document is dropped.
        if (alias.proposal.Documents < kRepeatedPair) {
            continue;
        }
        if (!alias.genitive.empty()) {
            alias.proposal.Genitive = alias.genitive.Most();
            alias.proposal.GenitiveFromTitles = true;
        }
        if (!alias.instrumental.empty()) {
            alias.proposal.Instrumental = alias.instrumental.Most();
            alias.proposal.InstrumentalFromTitles = true;
        }
        // Title forms win over the record forms that PairFor set.
        proposals.push_back(std::move(alias.proposal));
    }
    // Most documents first; a record before the aliases that join it.
    std::stable_sort(proposals.begin(), proposals.end(),
                     [](const DictionaryProposal& a, const DictionaryProposal& b) {
                         return a.Documents > b.Documents;
                     });
    return proposals;
}

// The four kinds of error that the learning reads; the others are skipped.
bool Learnt(ErrorKind kind) {
    using enum ErrorKind;
    return kind == MissingBody || kind == ExtraBody || kind == UnknownKind || kind == UnknownBody;
}

}  // namespace

// Grouping is by consecutive learnt errors. Errors of other kinds are skipped without closing the
// open document, so two errors that share attributes with another kind between them still form one
// document.
std::vector<DictionaryProposal> LearnProposals(const ErrorList& errors,
                                               const LearningDictionaries& dictionaries) {
    Learner learner(dictionaries);
    Document document;
    AttributeSnapshot current;
    bool open = false;
    const auto finish = [&] {
        if (open) {
            learner.Read(document);
        }
        open = false;
    };
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const ErrorKind kind = errors.Kind(i);
        if (!Learnt(kind)) {
            continue;
        }
        const ErrorEntry entry = errors[i];
        // A new document starts at the first learnt error, and at each one whose attributes do not
        // share with the open document's. The number and the title then come from that error.
        if (!open || !entry.RecordAttributes.SharesWith(current)) {
            finish();
            current = entry.RecordAttributes;
            document = Document();
            document.number_in_base = entry.NumberInBase;
            document.title_lines = current.ToSet().GetTitleLines();
            open = true;
        }
        std::string item(errors.Item(i));
        switch (kind) {
            case ErrorKind::UnknownKind:
                document.unknown_kinds.push_back(std::move(item));
                break;
            case ErrorKind::UnknownBody:
                document.unknown_bodies.push_back(std::move(item));
                break;
            case ErrorKind::ExtraBody:
                document.extra_bodies.push_back(std::move(item));
                break;
            case ErrorKind::MissingBody:
                document.missing_bodies.push_back(std::move(item));
                break;
            default:
                break;
        }
    }
    // The last document is read here, since no following error closes it.
    finish();
    return learner.Proposals();
}

// Counts what it added and what it skipped. Unticked proposals, and names empty after normalizing,
// are neither added nor counted.
AddedProposals AddProposals(const std::vector<DictionaryProposal>& proposals,
                            DocumentKindDictionary& kinds, IssuingBodyDictionary& bodies) {
    AddedProposals added;
    // Each form is normalized, so the dictionaries get the same spelling the comparisons below
    // use.
    const auto forms_of = [](const DictionaryProposal& proposal) {
        CaseForms cases;
        cases.SetForm(NormalizedCopy(proposal.Name), CaseForms::kNominative);
        cases.SetForm(NormalizedCopy(proposal.Genitive), CaseForms::kGenitive);
        cases.SetForm(NormalizedCopy(proposal.Instrumental), CaseForms::kInstrumental);
        return cases;
    };
    const auto add_record = [&](auto& dictionary, const DictionaryProposal& proposal,
                                std::int32_t& count) {
        const std::string name = NormalizedCopy(proposal.Name);
        // Only main nominatives are compared. A name that exists only as an alias is still added
        // as a record.
        for (const auto& record : dictionary.Records()) {
            if (record.cases.GetForm(CaseForms::kNominative) == name) {
                ++added.skipped;
                return;
            }
        }
        // The dictionary's own record type, so one lambda serves both kinds and bodies.
        typename std::remove_reference_t<decltype(dictionary)>::RecordType record;
        record.cases = forms_of(proposal);
        dictionary.Add(std::move(record));
        ++count;
    };
    const auto add_alias = [&](auto& dictionary, const DictionaryProposal& proposal) {
        const std::string target = NormalizedCopy(proposal.Target);
        const CaseForms cases = forms_of(proposal);
        // Only the first record with the target nominative is looked at.
        for (auto& record : dictionary.Records()) {
            if (record.cases.GetForm(CaseForms::kNominative) != target) {
                continue;
            }
            const auto same_name = [&](const CaseForms& alias) {
                return alias.GetForm(CaseForms::kNominative) ==
                       cases.GetForm(CaseForms::kNominative);
            };
            // An alias equal to the record's main name is refused only when its genitive and
            // instrumental are the same too. The same nominative with other forms is kept as an
            // alias.
            const bool main_again =
                record.cases.GetForm(CaseForms::kGenitive) == cases.GetForm(CaseForms::kGenitive) &&
                record.cases.GetForm(CaseForms::kInstrumental) ==
                    cases.GetForm(CaseForms::kInstrumental);
            if ((same_name(record.cases) && main_again) ||
                std::any_of(record.aliases.begin(), record.aliases.end(), same_name)) {
                ++added.skipped;
                return;
            }
            record.aliases.push_back(cases);
            ++added.aliases;
            return;
        }
        // No record has the target nominative, so the alias is counted as skipped.
        ++added.skipped;
    };
    // Records first: an alias may join a record added in the same step.
    for (const DictionaryProposal& proposal : proposals) {
        // The first pass adds only records, so aliases in the second pass can join records made
        // from this same list.
        if (!proposal.Ticked || NormalizedCopy(proposal.Name).empty()) {
            continue;
        }
        if (proposal.What == ProposalKind::kKind) {
            add_record(kinds, proposal, added.kinds);
        } else if (proposal.What == ProposalKind::kBody) {
            add_record(bodies, proposal, added.bodies);
        }
    }
    for (const DictionaryProposal& proposal : proposals) {
        if (!proposal.Ticked || NormalizedCopy(proposal.Name).empty()) {
            continue;
        }
        if (proposal.What == ProposalKind::kKindAlias) {
            add_alias(kinds, proposal);
        } else if (proposal.What == ProposalKind::kBodyAlias) {
            add_alias(bodies, proposal);
        }
    }
    return added;
}

}  // namespace lorvane
