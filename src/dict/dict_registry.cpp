#include "dict/dict_registry.h"

#include "dict/comb_doc_dict.h"
#include "dict/date_formats_dict.h"
#include "dict/default_organ_dict.h"
#include "dict/doc_dict.h"
#include "dict/exeption_dict.h"
#include "dict/dict_frase.h"
#include "dict/organ_dict.h"
#include "dict/right_num_dict.h"
#include "dict/uni_dict.h"
#include "dict/word_list_dict.h"

namespace lorvane {
namespace {

template <class Dict>
std::unique_ptr<CDict> Make() {
    return std::make_unique<Dict>();
}

constexpr std::string_view kCaseColumns =
    "nominative, genitive, dative, accusative, instrumental, prepositional; "
    "then the same six forms for each alias";

}  // namespace

const std::vector<DictKind>& DictKinds() {
    static const std::vector<DictKind> kinds = {
        {"dcd", kCaseColumns, &Make<CDocDict>},
        {"dco", kCaseColumns, &Make<COrganDict>},
        {"ddo",
         "replaced body (genitive), replacing body, document kind, before date, after date, "
         "check before, check after, check between; then start and end of each date range",
         &Make<CDefaultOrganDict>},
        {"dcc", "phrase; then kind in text and extracted kind of each pair", &Make<CCombDocDict>},
        {"ded", "unchecked document kind", &Make<CExeptionDocDict>},
        {"deo", "unchecked issuing body", &Make<CExeptionOrganDict>},
        {"dcn", "number in base, error kind, item, error date", &Make<CRightNumDict>},
        {"dfr", "phrase, year-word flags (1 Г, 2 Г., 4 ГОДА); then each date format",
         &Make<CDictFrase>},
        {"ddt", "date format, year-word flags (1 Г, 2 Г., 4 ГОДА)", &Make<CDateFormatsDict>},
        {"daw", "accepting word", &Make<CAcceptWordDict>},
        {"dib", "ignored bracket phrase", &Make<CIgnoreBracketDict>},
        {"dns", "non-displayed error item", &Make<CHiddenErrorDict>},
        {"udc", "nominative, genitive, dative, accusative, instrumental, prepositional",
         &Make<CUniDict>},
    };
    return kinds;
}

const DictKind* DictKindForFile(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    const std::string_view extension =
        dot == std::string_view::npos ? file_name : file_name.substr(dot + 1);
    for (const DictKind& kind : DictKinds()) {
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
