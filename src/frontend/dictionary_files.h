#pragma once

// The dictionary file commands of the editing windows and the menus, which ask the user for a
// file and tell the user when a load or a save fails. The dictionaries themselves only hand the
// failures back.

#include <memory>
#include <optional>
#include <string>

#include "base/user_prompts.h"
#include "dict/dictionary.h"

namespace lorvane {

// Saves and warns on failure; false when the file was not written.
bool SaveOrWarn(Dictionary& dict, UserPrompts& prompts);
// Loads and warns on failure; false when the file could not be opened (the dictionary is then
// as it was). A damaged file is warned about and still counts as loaded.
bool LoadOrWarn(Dictionary& dict, UserPrompts& prompts);

// "Загрузить" for a window that knows the dictionary only as a Dictionary: asks for another file
// of its kind and loads it into a fresh dictionary of that kind, which it returns. Nothing when
// there is no such dialog or the user cancelled; nothing, after a warning and the kind's
// `load_failure` message, when the file could not be opened.
std::unique_ptr<Dictionary> LoadChosenFile(const Dictionary& dict, UserPrompts& prompts);

// "Загрузить": the same, and when it succeeded the dictionary takes over the loaded records and
// path. False, with nothing changed, otherwise.
template <class Dict>
bool ChooseFileToLoad(Dict& dict, UserPrompts& prompts) {
    std::unique_ptr<Dictionary> loaded = LoadChosenFile(dict, prompts);
    // The kind makes dictionaries of its own class; the check keeps a wrongly described kind
    // from being read as another class.
    auto* typed = dynamic_cast<Dict*>(loaded.get());
    if (typed == nullptr) {
        return false;
    }
    dict = std::move(*typed);
    return true;
}

// "Создать": asks for a new file, empties the dictionary and gives it that path; nothing is
// written.
bool CreateNewFile(Dictionary& dict, UserPrompts& prompts);

// "Сохранить содержимое словаря": asks for a file and writes the text report; does nothing for
// a dictionary without one.
void ExportText(Dictionary& dict, UserPrompts& prompts);

}  // namespace lorvane
