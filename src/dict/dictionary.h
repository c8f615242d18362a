#pragma once

// The base of all thirteen dictionaries: its kind, a file path, an ordered list of records, and
// the same load, save and text-report behaviour for every dictionary. Loads and saves hand a
// failure back as a FileError; the window or the tool that asked decides how to tell the user.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_dialog_request.h"
#include "base/file_error.h"
#include "dict/dictionary_archive.h"
#include "dict/dictionary_kinds.h"
#include "dict/text_rows.h"

namespace lorvane {

// What Dictionary::Load did.
struct LoadResult {
    // False: the file could not be opened and the dictionary is as it was.
    bool opened = true;
    // What to tell the user: why the file could not be opened, or that it was damaged (the
    // records read before the damage are kept) or too large (nothing is kept).
    FileResult error;
};

class Dictionary {
public:
    virtual ~Dictionary() = default;

    const DictionaryKind& Kind() const { return KindOf(slot_); }

    const std::string& GetPath() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    virtual int GetCount() const = 0;
    virtual void RemoveAt(int index) = 0;
    // Removes every record; the path stays.
    virtual void Clear() = 0;

    // Reads or writes the whole contents; throws ArchiveError when the file is damaged. A
    // loading dictionary keeps every record read completely before the failure.
    virtual void Serialize(DictionaryArchive& archive) = 0;

    // Writes the file atomically; the file is untouched when this fails.
    FileResult Save();
    LoadResult Load();

    // The whole report in code page 1251 with "\n" line ends, or nothing for a dictionary
    // without a report. Some dictionaries sort themselves first.
    virtual std::optional<std::string> BuildTextReport() { return std::nullopt; }
    // Writes the report to `file` with "\r\n" line ends.
    FileResult WriteTextReport(const std::string& file);

    // The file dialogs of "Создать" and "Загрузить", when the dictionary has them.
    std::optional<FileDialogRequest> CreateDialog() const;
    std::optional<FileDialogRequest> LoadDialog() const;

    // The record list as rows of text fields, for the tab-separated text form of lorvane-dict.
    virtual std::vector<TextRow> ToTextRows() const = 0;
    // Replaces the records by the rows; throws TextFormError on a malformed row.
    virtual void FromTextRows(const std::vector<TextRow>& rows) = 0;

protected:
    explicit Dictionary(DictSlot slot) : slot_(slot) {}
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;

private:
    DictSlot slot_;
    std::string path_;
};

// The frame every report starts with: heading, then the path line with the path in place of
// "%s".
std::string ReportFrame(std::string_view heading, std::string_view path_line,
                        const std::string& path);

}  // namespace lorvane
