#pragma once

// lorvane-dict decline: the case forms of names read one a line, as tab-separated text. The
// generator of the default dictionaries (tools/make_dictionaries.py) declines every name through
// it, in one call, so that the program and the generator share one set of rules.

#include <iosfwd>
#include <string>

#include "text/source_encoding.h"

namespace lorvane::cli {

// The mark column of a name: empty when declined with a known head word.
inline constexpr const char* kGuessedMark = "guessed";  // the head word declined by its ending
inline constexpr const char* kUndeclinedMark = "undeclined";

// Reads the names from `in` (one a line, in `encoding`; UTF-8 lines in the text form of
// lorvane-dict export, of which the first field is taken) and writes one row for each to `out`
// after a comment line naming the columns: the nominative (normalised), genitive, dative,
// accusative, instrumental, prepositional and the mark. Returns the exit status: 0, or 2 after
// a message to `err` naming `input_name`, the line and the reason; nothing is written then.
int DeclineNames(std::istream& in, std::ostream& out, std::ostream& err,
                 const std::string& input_name, SourceEncoding encoding);

}  // namespace lorvane::cli
