#pragma once

// The layout of a source file's document blocks, and the turning of one block into the record's
// attribute set.

#include <string_view>

#include "check/source_reader.h"
#include "document/attribute_set.h"
#include "settings/attribute_names.h"

namespace lorvane {

// Tells header lines from value lines. The default is the plain layout (".txt", ".otk" and any
// other file): value lines begin with a space. In the .rla layout header lines begin with "$".
struct SourceFormat {
    char header_marker = ' ';
    // True: header lines begin with the marker; false: value lines do.
    bool marker_on_headers = false;

    static SourceFormat ForLayout(bool rla) {
        return rla ? SourceFormat{'$', true} : SourceFormat{' ', false};
    }

    // An empty line counts as a header line (records never hold one).
    bool IsValueLine(std::string_view line) const {
        return !line.empty() && (line.front() == header_marker) != marker_on_headers;
    }

    friend bool operator==(const SourceFormat&, const SourceFormat&) = default;
};

// Sets the layout and the reader's record separator together.
void SetSourceFormat(bool rla, SourceFormat& format, SourceReader& reader);

// The attribute a header line names, or kAttrNone. A "$" line loses its code up to the first
// space and the blanks after it ("$12 \tName"); then the line must equal a name exactly, and
// the lowest index wins.
AttributeIndex MatchAttributeName(std::string_view line, const AttributeNames& names);

// Clears `set` (its title lines stay) and fills it from the record's attribute sections. True
// when all six attributes were found; an incomplete record leaves what it found in `set`.
bool ParseRecord(const SourceRecord& record, const SourceFormat& format,
                 const AttributeNames& names, AttributeSet& set);

// True when a line of the record is the header of one of the six attributes: the record is (part
// of) a document, whether or not it is complete. A file's header block holds none.
bool HoldsAttributeHeader(const SourceRecord& record, const SourceFormat& format,
                          const AttributeNames& names);

}  // namespace lorvane
