#pragma once

// Finds in a document title the kinds, issuing bodies, dates and numbers it names. One
// recogniser serves one source file: it prepares its tables from the dictionaries once.

#include <string>
#include <vector>

#include "check/attribute_set.h"
#include "settings/check_options.h"

namespace lorvane {

class CDocDict;
class COrganDict;
class CDictFrase;
class CDefaultOrganDict;
class CCombDocDict;
class CAcceptWordDict;
class CDateFormatsDict;
class CIgnoreBracketDict;

struct RecognizerDictionaries {
    const CDocDict& kinds;
    const COrganDict& bodies;
    const CDictFrase& phrases;
    const CDefaultOrganDict& default_bodies;
    const CCombDocDict& combinations;
    const CAcceptWordDict& accepting_words;
    const CDateFormatsDict& date_formats;
    const CIgnoreBracketDict& ignored_brackets;
};

class TitleRecognizer {
public:
    TitleRecognizer(const RecognizerDictionaries& dictionaries, const RecognitionOptions& options);

    // `multi_word_numbers`: the record's numbers that hold a space, fewest words first.
    AttributeSet Recognize(const std::string& title,
                           const std::vector<std::string>& multi_word_numbers);

private:
    RecognizerDictionaries dictionaries_;
    RecognitionOptions options_;
};

}  // namespace lorvane
