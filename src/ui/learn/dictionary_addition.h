#pragma once

// "Добавить" and "Отменить добавление" of the proposals window: adds the ticked proposals to
// the kinds and bodies dictionaries in one step, saves them, and keeps copies of both as they
// were before, so that one undo puts them back and saves them again. The main window keeps it
// across checks: the editor may check again and only then decide to undo.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/text_rows.h"
#include "learn/dictionary_proposals.h"

namespace lorvane {
class CheckWorkspace;
}

namespace lorvane::ui {

class DictionaryAddition {
public:
    using Add = std::function<AddedProposals(const std::vector<DictionaryProposal>&,
                                             DocumentKindDictionary&, IssuingBodyDictionary&)>;

    // `add` puts the ticked proposals into the dictionaries; the learning layer's AddProposals
    // unless a test gives another.
    explicit DictionaryAddition(Add add = AddProposals);

    struct Outcome {
        AddedProposals added;
        // False when a changed dictionary could not be saved (the user was told; the change
        // stays in memory and the exit saves it again).
        bool saved = true;
    };
    // Adds and saves the dictionaries it changed; undoing afterwards restores them as they were
    // just before. Nothing is kept for undo when nothing changed.
    Outcome Apply(CheckWorkspace& doc, const std::vector<DictionaryProposal>& proposals);

    // Whether the last addition can be undone: the dictionaries still hold exactly what it left
    // there. Any later edit of either drops the undo, which would throw that edit away too.
    bool CanUndo(CheckWorkspace& doc) const;
    // Restores both dictionaries in memory and their files byte for byte as they were (a file
    // that was missing or unreadable gets the restored dictionary saved); false when a write
    // failed (the user was told). Nothing happens when CanUndo is false.
    bool Undo(CheckWorkspace& doc);

private:
    // A dictionary before the addition: its records, and its file's bytes when it could be read.
    // The file need not hold what memory holds: a check keeps the records in memory sorted by
    // word count, the dictionary windows save them sorted by name.
    template <class Dict>
    struct Before {
        Dict dict;
        std::optional<std::string> file;
        // Whether the addition changed it; an unchanged one is left alone by the undo.
        bool changed = false;
    };
    // Records as a sorted list of rows: a check reorders the records but keeps what they say.
    using Contents = std::vector<TextRow>;

    Add add_;
    std::optional<Before<DocumentKindDictionary>> kinds_before_;
    std::optional<Before<IssuingBodyDictionary>> bodies_before_;
    Contents kinds_after_;
    Contents bodies_after_;
};

}  // namespace lorvane::ui
