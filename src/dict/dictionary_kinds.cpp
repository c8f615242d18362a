#include "dict/dictionary_kinds.h"

#include "dict/bracket_phrase_dictionary.h"
#include "dict/case_form_dictionary.h"
#include "dict/correct_record_list.h"
#include "dict/date_format_dictionary.h"
#include "dict/default_body_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/kind_combination_dictionary.h"
#include "dict/unchecked_lists.h"
#include "dict/word_lists.h"

namespace lorvane {
namespace {

template <class Dict>
std::unique_ptr<Dictionary> Make() {
    return std::make_unique<Dict>();
}

constexpr std::string_view kCaseColumns =
    "nominative, genitive, dative, accusative, instrumental, prepositional; "
    "then the same six forms for each alias";

}  // namespace

const std::vector<DictionaryKind>& DictionaryKinds() {
    static const std::vector<DictionaryKind> kinds = {
        {"dcd", kCaseColumns, &Make<DocumentKindDictionary>},
        {"dco", kCaseColumns, &Make<IssuingBodyDictionary>},
        {"ddo",
         "replaced body (genitive), replacing body, document kind, before date, after date, "
         "check before, check after, check between; then start and end of each date range",
         &Make<DefaultBodyDictionary>},
        {"dcc", "phrase; then kind in text and extracted kind of each pair",
         &Make<KindCombinationDictionary>},
        {"ded", "unchecked document kind", &Make<UncheckedKindList>},
        {"deo", "unchecked issuing body", &Make<UncheckedBodyList>},
        {"dcn", "number in base, error kind, item, error date", &Make<CorrectRecordList>},
        {"dfr", "phrase, year-word flags (1 Г, 2 Г., 4 ГОДА); then each date format",
         &Make<BracketPhraseDictionary>},
        {"ddt", "date format, year-word flags (1 Г, 2 Г., 4 ГОДА)", &Make<DateFormatDictionary>},
        {"daw", "accepting word", &Make<AcceptingWordList>},
        {"dib", "ignored bracket phrase", &Make<IgnoredBracketList>},
        {"dns", "non-displayed error item", &Make<HiddenErrorList>},
        {"udc", "nominative, genitive, dative, accusative, instrumental, prepositional",
         &Make<CaseFormDictionary>},
    };
    return kinds;
}

const DictionaryKind* DictionaryKindForFile(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    const std::string_view extension =
        dot == std::string_view::npos ? file_name : file_name.substr(dot + 1);
    for (const DictionaryKind& kind : DictionaryKinds()) {
        if (kind.extension.size() == extension.size()) {
            bool same = true;
            for (std::size_t i = 0; i < extension.size(); ++i) {
                const char c = extension[i];
                same = same && (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == kind.extension[i];
            }
            if (same) {
                return &kind;
            }
        }
    }
    return nullptr;
}

}  // namespace lorvane
