#pragma once

// The base of all thirteen dictionaries: a file path, an ordered list of records, and the same
// load, save, file-choice and text-report behaviour for every dictionary.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_prompts.h"
#include "dict/dictionary_archive.h"
#include "dict/text_rows.h"

namespace lorvane {

// What a dictionary's text report needs besides its records.
struct TextReportSpec {
    std::string_view default_name;
    std::string_view write_failure_message;
};

class Dictionary {
public:
    virtual ~Dictionary() = default;

    const std::string& GetPath() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    virtual int GetCount() const = 0;
    virtual void RemoveAt(int index) = 0;
    // Removes every record; the path stays.
    virtual void Clear() = 0;

    // Reads or writes the whole contents; throws ArchiveError when the file is damaged. A
    // loading dictionary keeps every record read completely before the failure.
    virtual void Serialize(DictionaryArchive& archive) = 0;

    // Writes the file atomically; on failure shows the save message and returns false.
    bool Save(UserPrompts& prompts);
    // False, with the dictionary untouched, when the file cannot be opened. A damaged file shows
    // the input/output message and still counts as loaded.
    bool Load(UserPrompts& prompts);

    // Asks for a file and writes the text report; does nothing for a dictionary without one.
    void ExportText(UserPrompts& prompts);
    // The whole report in code page 1251 with "\n" line ends, or nothing for a dictionary
    // without a report. Some dictionaries sort themselves first.
    virtual std::optional<std::string> BuildTextReport() { return std::nullopt; }
    virtual std::optional<TextReportSpec> TextReport() const { return std::nullopt; }

    // Asks for a new file, empties the dictionary and gives it that path; nothing is written.
    bool CreateNewFile(UserPrompts& prompts);
    virtual std::optional<FileDialogRequest> CreateDialog() const { return std::nullopt; }
    virtual std::optional<FileDialogRequest> LoadDialog() const { return std::nullopt; }

    // The record list as rows of text fields, for the tab-separated text form of lorvane-dict.
    virtual std::vector<TextRow> ToTextRows() const = 0;
    // Replaces the records by the rows; throws TextFormError on a malformed row.
    virtual void FromTextRows(const std::vector<TextRow>& rows) = 0;

    virtual std::string_view IoErrorMessage() const = 0;
    virtual std::string_view SaveErrorMessage() const;
    // Shown after "Ошибка чтения словаря!" when loading another file fails; empty for none.
    virtual std::string_view LoadFailureMessage() const { return {}; }

protected:
    Dictionary() = default;
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;

private:
    std::string path_;
};

// The frame every report starts with: heading, then the path line with the path in place of
// "%s".
std::string ReportFrame(std::string_view heading, std::string_view path_line,
                        const std::string& path);

// Asks for another file of the dictionary's kind, loads it into a fresh dictionary and, when
// that succeeded, takes over its records and path. False, with nothing changed, otherwise.
template <class Dict>
bool ChooseFileToLoad(Dict& dict, UserPrompts& prompts) {
    const std::optional<FileDialogRequest> request = dict.LoadDialog();
    if (!request) {
        return false;
    }
    const std::optional<std::string> path = prompts.ChooseFileToOpen(*request);
    if (!path) {
        return false;
    }
    Dict loaded;
    loaded.SetPath(*path);
    if (!loaded.Load(prompts)) {
        if (!dict.LoadFailureMessage().empty()) {
            prompts.ShowMessage(dict.LoadFailureMessage(), MessageIcon::kError,
                                MessageButtons::kOk);
        }
        return false;
    }
    dict = std::move(loaded);
    return true;
}

}  // namespace lorvane
