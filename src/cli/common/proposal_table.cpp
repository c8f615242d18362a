#include "proposal_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "text_form.h"

namespace lorvane::cli {
namespace {

constexpr std::size_t kColumnCount = std::size(kProposalColumns);

constexpr std::array<std::pair<ProposalKind, std::string_view>, 4> kWhat = {{
    {ProposalKind::kKind, "kind"},
    {ProposalKind::kBody, "body"},
    {ProposalKind::kKindAlias, "kind alias"},
    {ProposalKind::kBodyAlias, "body alias"},
}};

std::string_view WhatName(ProposalKind what) {
    for (const auto& [kind, name] : kWhat) {
        if (kind == what) {
            return name;
        }
    }
    return {};
}

bool IsAlias(ProposalKind what) {
    return what == ProposalKind::kKindAlias || what == ProposalKind::kBodyAlias;
}

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string WriteProposalTable(const std::vector<DictionaryProposal>& proposals) {
    std::vector<TextRow> rows;
    rows.reserve(proposals.size());
    for (const DictionaryProposal& proposal : proposals) {
        std::string numbers;
        for (const std::int32_t number : proposal.NumbersInBase) {
            if (!numbers.empty()) {
                numbers += ' ';
            }
            numbers += std::to_string(number);
        }
        // The fields are code page 1251 (the text form converts them); the fixed words are ASCII.
        rows.push_back({std::string(WhatName(proposal.What)), proposal.Name, proposal.Target,
                        std::to_string(proposal.Documents), proposal.Genitive,
                        proposal.Instrumental, proposal.Probably, numbers, proposal.ExampleTitle});
    }
    std::string header;
    for (const std::string_view column : kProposalColumns) {
        if (!header.empty()) {
            header += '\t';
        }
        header += column;
    }
    // Without a comment, the text form is the rows alone.
    return header + '\n' + WriteTextForm(rows, "");
}

std::vector<DictionaryProposal> ReadProposalTable(std::string_view utf8, bool all) {
    std::vector<std::size_t> lines;
    std::vector<TextRow> rows;
    try {
        rows = ReadTextForm(utf8, {false, &lines});
    } catch (const TextFormError& error) {
        throw ProposalTableError(error.Row(), error.what());
    }
    const std::string expected_header = [] {
        std::string header;
        for (const std::string_view column : kProposalColumns) {
            header += header.empty() ? "" : "\\t";
            header += column;
        }
        return header;
    }();
    if (rows.empty() || rows[0].size() != kColumnCount ||
        !std::equal(rows[0].begin(), rows[0].end(), std::begin(kProposalColumns))) {
        throw ProposalTableError(
            lines.empty() ? 1 : lines[0],
            "not a table of proposals: the first line must be the header " + expected_header);
    }
    std::vector<DictionaryProposal> proposals;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const TextRow& row = rows[r];
        const std::size_t line = lines[r];
        if (row.size() == 1 && row[0].empty()) {
            continue;  // an empty line, as editors leave them
        }
        if (row.size() != kColumnCount) {
            throw ProposalTableError(line, std::to_string(row.size()) +
                                               " fields where a proposal has " +
                                               std::to_string(kColumnCount));
        }
        DictionaryProposal proposal;
        bool known = false;
        for (const auto& [kind, name] : kWhat) {
            if (row[0] == name) {
                proposal.What = kind;
                known = true;
            }
        }
        if (!known) {
            throw ProposalTableError(
                line, "unknown what \"" + row[0] + "\" (kind, body, kind alias or body alias)");
        }
        proposal.Name = row[1];
        proposal.Target = row[2];
        if (proposal.Name.empty()) {
            throw ProposalTableError(line, "the name is empty");
        }
        if (IsAlias(proposal.What) == proposal.Target.empty()) {
            throw ProposalTableError(line, IsAlias(proposal.What)
                                               ? "an alias needs the record it joins (column of)"
                                               : "only an alias names a record in the column of");
        }
        if (!ReadNumber(row[3], proposal.Documents) || proposal.Documents < 0) {
            throw ProposalTableError(line, "documents is not a count: " + row[3]);
        }
        proposal.Genitive = row[4];
        proposal.Instrumental = row[5];
        proposal.Probably = row[6];
        std::size_t start = 0;
        const std::string& numbers = row[7];
        while (start < numbers.size()) {
            std::size_t end = numbers.find(' ', start);
            if (end == std::string::npos) {
                end = numbers.size();
            }
            std::int32_t number = 0;
            if (end > start) {
                if (!ReadNumber(std::string_view(numbers).substr(start, end - start), number)) {
                    throw ProposalTableError(line, "numbers are not numbers in base: " + numbers);
                }
                proposal.NumbersInBase.push_back(number);
            }
            start = end + 1;
        }
        proposal.ExampleTitle = row[8];
        proposal.Ticked = all || proposal.Probably.empty();
        proposals.push_back(std::move(proposal));
    }
    return proposals;
}

}  // namespace lorvane::cli
