/*
 * Lets the ticked proposals be added to both dictionaries and the addition be undone once. Apply
 * takes a copy of each dictionary and of its file's bytes before the add function runs. It saves
 * only the dictionaries that changed and then records their contents as sorted rows. CanUndo
 * compares the current paths and sorted rows with that record. Undo puts the copies back in
 * memory, rewrites the kept bytes or saves the copy when no bytes were kept, and then forgets the
 * record, so only one undo is possible.
 */
#include "ui/learn/dictionary_addition.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "app/check_workspace.h"
#include "base/file_io.h"
#include "frontend/dictionary_files.h"

namespace lorvane::ui {
namespace {

// The file's bytes, or nothing when it is missing or cannot be read whole.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    // A negative size is taken to mean that the file is missing or unreadable.
    const std::int64_t size = FileSize(path);
    if (size < 0) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // The buffer is sized from the size read above. A short read, such as from a file that shrank
    // meanwhile, gives nothing, so Restore saves the records instead of writing a cut-off copy.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    if (file.gcount() != static_cast<std::streamsize>(size)) {
        return std::nullopt;
    }
    return bytes;
}

// Sorting makes the comparison blind to order: the same rows in two different orders compare
// equal.
std::vector<TextRow> SortedRows(const Dictionary& dict) {
    std::vector<TextRow> rows = dict.ToTextRows();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Memory is restored first. With no bytes kept, the restored records are saved. Otherwise the kept
// bytes go back atomically, and a failure warns with the dictionary kind's save error and the
// errno returned by the write.
template <class Before, class Dict>
bool Restore(const Before& before, Dict& dict, UserPrompts& prompts) {
    dict = before.dict;
    if (!before.file) {
        return SaveOrWarn(dict, prompts);
    }
    int error = 0;
    if (WriteFileAtomically(dict.GetPath(), *before.file, &error) != WriteResult::kOk) {
        prompts.Warn(FileError::FromErrno(dict.Kind().save_error, dict.GetPath(), error).Text());
        return false;
    }
    return true;
}

}  // namespace

DictionaryAddition::DictionaryAddition(Add add) : add_(std::move(add)) {}

DictionaryAddition::Outcome DictionaryAddition::Apply(
    CheckWorkspace& doc, const std::vector<DictionaryProposal>& proposals) {
    // Both copies, file bytes included, must be taken before add_ touches the dictionaries.
    Before<DocumentKindDictionary> kinds{doc.Kinds(), ReadWholeFile(doc.Kinds().GetPath())};
    Before<IssuingBodyDictionary> bodies{doc.Bodies(), ReadWholeFile(doc.Bodies().GetPath())};
    Outcome outcome;
    outcome.added = add_(proposals, doc.Kinds(), doc.Bodies());
    kinds.changed = doc.Kinds().Records() != kinds.dict.Records();
    bodies.changed = doc.Bodies().Records() != bodies.dict.Records();
    if (!kinds.changed && !bodies.changed) {
        // Nothing new: an earlier addition can still be undone as it was.
        return outcome;
    }
    // Both saves are tried even when the first fails; either failure alone clears saved.
    if (kinds.changed && !SaveOrWarn(doc.Kinds(), doc.Prompts())) {
        outcome.saved = false;
    }
    if (bodies.changed && !SaveOrWarn(doc.Bodies(), doc.Prompts())) {
        outcome.saved = false;
    }
    // The stored copies are replaced only when something changed. A new change therefore drops any
    // earlier undo.
    kinds_before_ = std::move(kinds);
    bodies_before_ = std::move(bodies);
    // These rows are taken after saving, from what memory holds now, and CanUndo compares against
    // them.
    kinds_after_ = SortedRows(doc.Kinds());
    bodies_after_ = SortedRows(doc.Bodies());
    return outcome;
}

bool DictionaryAddition::CanUndo(CheckWorkspace& doc) const {
    // With no stored copies, the first two tests fail. A dictionary loaded from another path, or
    // any row added, removed or edited since, also refuses the undo.
    return kinds_before_ && bodies_before_ &&
           doc.Kinds().GetPath() == kinds_before_->dict.GetPath() &&
           doc.Bodies().GetPath() == bodies_before_->dict.GetPath() &&
           SortedRows(doc.Kinds()) == kinds_after_ && SortedRows(doc.Bodies()) == bodies_after_;
}

bool DictionaryAddition::Undo(CheckWorkspace& doc) {
    if (!CanUndo(doc)) {
        return false;
    }
    bool saved = true;
    // Only a dictionary the addition changed is restored. The second restore is tried even when
    // the first failed.
    if (kinds_before_->changed && !Restore(*kinds_before_, doc.Kinds(), doc.Prompts())) {
        saved = false;
    }
    if (bodies_before_->changed && !Restore(*bodies_before_, doc.Bodies(), doc.Prompts())) {
        saved = false;
    }
    // Everything is dropped whatever the writes returned, so CanUndo is false until the next Apply
    // that changes something.
    kinds_before_.reset();
    bodies_before_.reset();
    kinds_after_.clear();
    bodies_after_.clear();
    return saved;
}

}  // namespace lorvane::ui
