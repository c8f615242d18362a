/*
 * Runs the file steps of the dictionary windows through UserPrompts: saving, loading, creating a
 * new file and exporting a text report, each showing a warning when an operation reports a
 * failure. Loading builds a fresh dictionary with the kind's factory and returns it only when its
 * file opened, so the current dictionary is left as it was on failure. Creating clears the given
 * dictionary only after the user has chosen a path.
 */
#include "frontend/dictionary_files.h"

#include "text/cp1251_literal.h"

namespace lorvane {

bool SaveOrWarn(Dictionary& dict, UserPrompts& prompts) {
    return prompts.WarnOnFailure(dict.Save());
}

bool LoadOrWarn(Dictionary& dict, UserPrompts& prompts) {
    const LoadResult loaded = dict.Load();
    // Any error is shown even when the file opened; the result says only whether it opened.
    prompts.WarnOnFailure(loaded.error);
    return loaded.opened;
}

std::unique_ptr<Dictionary> LoadChosenFile(const Dictionary& dict, UserPrompts& prompts) {
    const DictionaryKind& kind = dict.Kind();
    const std::optional<FileDialogRequest> request = dict.LoadDialog();
    // Without a load dialog or a factory nothing is offered.
    if (!request || kind.make == nullptr) {
        return nullptr;
    }
    const std::optional<std::string> path = prompts.ChooseFileToOpen(*request);
    if (!path) {
        return nullptr;
    }
    std::unique_ptr<Dictionary> loaded = kind.make();
    loaded->SetPath(*path);
    if (!LoadOrWarn(*loaded, prompts)) {
        // The kind's own failure message follows the warning, and only when the kind has one.
        if (!kind.load_failure.empty()) {
            prompts.ShowMessage(kind.load_failure, MessageIcon::kError, MessageButtons::kOk);
        }
        return nullptr;
    }
    return loaded;
}

bool CreateNewFile(Dictionary& dict, UserPrompts& prompts) {
    std::optional<FileDialogRequest> request = dict.CreateDialog();
    if (!request) {
        return false;
    }
    request->default_name = "untitled";
    const std::optional<std::string> path = prompts.ChooseFileToSave(*request);
    if (!path) {
        return false;
    }
    // Cancelling the dialog returns above and leaves the records and path unchanged.
    dict.Clear();
    dict.SetPath(*path);
    return true;
}

void ExportText(Dictionary& dict, UserPrompts& prompts) {
    const DictionaryKind& kind = dict.Kind();
    // A kind without a report name has no text export.
    if (kind.report_name.empty()) {
        return;
    }
    FileDialogRequest request;
    request.filter = "Текстовые файлы(*.txt)|*.txt||"_cp;
    request.default_extension = "txt";
    request.default_name = kind.report_name;
    if (const std::optional<std::string> file = prompts.ChooseFileToSave(request)) {
        prompts.WarnOnFailure(dict.WriteTextReport(*file));
    }
}

}  // namespace lorvane
