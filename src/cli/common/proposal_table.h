#pragma once

// The proposals of `lorvane-dict learn` as a UTF-8 table with tabs between the fields: a header
// line, then one proposal a line. An editor deletes the lines not wanted and hands the rest to
// `lorvane-dict add`. Fields are escaped as in the text form of the dictionaries (\t, \n, \\).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "learn/dictionary_proposals.h"

namespace lorvane::cli {

// The header line's fields, in column order.
inline constexpr std::string_view kProposalColumns[] = {"what",      "name",     "of",
                                                        "documents", "genitive", "instrumental",
                                                        "probably",  "numbers",  "example"};

std::string WriteProposalTable(const std::vector<DictionaryProposal>& proposals);

// A table that cannot be read: the line (from 1) and what is wrong with it.
class ProposalTableError : public std::runtime_error {
public:
    ProposalTableError(std::size_t line, const std::string& what)
        : std::runtime_error(what), line_(line) {}
    std::size_t Line() const { return line_; }

private:
    std::size_t line_;
};

// Every proposal of the table; those without a "probably" mark ticked, and with `all`, every
// one. Throws ProposalTableError.
std::vector<DictionaryProposal> ReadProposalTable(std::string_view utf8, bool all);

}  // namespace lorvane::cli
