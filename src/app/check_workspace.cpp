/*
 * Builds one dictionary per kind in its constructor and wires the results to two of them; Startup
 * then reads the settings file or falls back to defaults, gives every dictionary its path from
 * those settings and opens the dictionaries, while Shutdown writes settings and dictionaries back.
 * Startup must run before the dictionaries have paths, so nothing else should load or save them
 * earlier. Failures never stop these steps: each one is collected as a FileError and returned,
 * settings errors first and dictionary errors after them. In read-only mode nothing is ever
 * written.
 */
#include "app/check_workspace.h"

#include <sys/stat.h>

#include "base/file_io.h"

namespace lorvane {
namespace {

// Appends '/' unless the text is empty or already ends with one: "a/b" becomes "a/b/".
std::string WithSeparator(std::string directory) {
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

// The slots ordered by a rank of their kinds.
std::vector<DictSlot> SlotsByRank(int DictionaryKind::*rank) {
    std::vector<const DictionaryKind*> kinds;
    for (const DictionaryKind& kind : DictionaryKinds()) {
        kinds.push_back(&kind);
    }
    std::sort(kinds.begin(), kinds.end(), [rank](const DictionaryKind* a, const DictionaryKind* b) {
        return a->*rank < b->*rank;
    });
    std::vector<DictSlot> slots;
    for (const DictionaryKind* kind : kinds) {
        slots.push_back(kind->slot);
    }
    return slots;
}

}  // namespace

CheckWorkspace::CheckWorkspace(UserPrompts& prompts, Options options)
    : prompts_(prompts), options_(std::move(options)) {
    // Normalised first, so that the file name below and every later join are appended after a
    // separator.
    options_.settings_dir = WithSeparator(options_.settings_dir);
    settings_path_ = options_.settings_dir + "lorvane.ini";
    for (const DictionaryKind& kind : DictionaryKinds()) {
        dictionaries_[kind.slot] = kind.make();
    }
    // The results keep pointers to two dictionaries this workspace owns.
    results_.SetDictionaries(&CorrectRecords(), &HiddenErrors());
}

std::vector<FileError> CheckWorkspace::Startup() {
    // Only a missing file is a first start. Something else under the name (a folder, a link to
    // nothing, a file that cannot be read) is reported by ReadSettings and left in place: the
    // defaults apply for this run and are not written over it.
    struct stat entry {};
    // lstat does not follow links, so a link to nothing still counts as existing and is left in
    // place.
    const bool exists = ::lstat(settings_path_.c_str(), &entry) == 0;
    std::vector<FileError> errors;
    const bool read = exists && ReadSettings(errors);
    if (!read) {
        ApplyDefaultSettings();
    }
    for (int slot = 0; slot < kDictSlotCount; ++slot) {
        DictAt(static_cast<DictSlot>(slot)).SetPath(settings_.dict_paths[slot]);
    }
    // A readable size counts as a regular file: a folder under the settings name exists but is not
    // one, so it is never written over.
    const bool regular_file = FileSize(settings_path_) >= 0;
    // Settings are written only when they were not read and either nothing was there or a regular
    // file stood there, and only outside read-only mode.
    if (!read && (!exists || regular_file) && !options_.read_only) {
        SaveSettings(errors);
    }
    for (FileError& error : OpenDictionaries()) {
        errors.push_back(std::move(error));
    }
    return errors;
}

// In read-only mode nothing is written and no errors are returned.
std::vector<FileError> CheckWorkspace::Shutdown() {
    if (options_.read_only) {
        return {};
    }
    std::vector<FileError> errors;
    SaveSettings(errors);
    for (FileError& error : SaveDictionaries()) {
        errors.push_back(std::move(error));
    }
    return errors;
}

bool CheckWorkspace::ReadSettings(std::vector<FileError>& errors) {
    // Reads into a copy, so a failed read leaves settings_ as it was.
    Settings read = settings_;
    SettingsRead result = ReadSettingsFile(settings_path_, read);
    if (result.options_failure) {
        // A message of its own, with no file line after it.
        errors.push_back({std::move(*result.options_failure), {}, {}});
    }
    if (result.failure) {
        errors.push_back(std::move(*result.failure));
    }
    // A failed read can still have appended errors above before false is returned.
    if (!result.read) {
        return false;
    }
    settings_ = std::move(read);
    results_.SetDisplayFilter(settings_.display);
    return true;
}

void CheckWorkspace::ApplyDefaultSettings() {
    settings_ = Settings::Defaults(options_.settings_dir);
    results_.SetDisplayFilter(settings_.display);
}

bool CheckWorkspace::SaveSettings(std::vector<FileError>& errors) {
    for (int slot = 0; slot < kDictSlotCount; ++slot) {
        // Each dictionary's current path is copied into the settings first, so a changed path is
        // kept.
        settings_.dict_paths[slot] = DictAt(static_cast<DictSlot>(slot)).GetPath();
    }
    settings_.display = results_.GetDisplayFilter();
    if (FileResult failure = WriteSettingsFile(settings_path_, settings_)) {
        errors.push_back(std::move(*failure));
        return false;
    }
    return true;
}

std::vector<FileError> CheckWorkspace::OpenDictionaries() {
    std::vector<FileError> errors;
    for (DictSlot slot : SlotsByRank(&DictionaryKind::open_rank)) {
        Dictionary& dict = DictAt(slot);
        LoadResult loaded = dict.Load();
        if (loaded.error) {
            errors.push_back(std::move(*loaded.error));
        }
        // A dictionary that did not open is saved at once, creating its file, unless the workspace
        // is read-only.
        if (!loaded.opened && !options_.read_only) {
            if (FileResult saved = dict.Save()) {
                errors.push_back(std::move(*saved));
            }
        }
    }
    // Sorted only after every dictionary has loaded.
    Kinds().SortByNominativeWordCount();
    Bodies().SortByNominativeWordCount();
    return errors;
}

std::vector<FileError> CheckWorkspace::SaveDictionaries() {
    std::vector<FileError> errors;
    for (DictSlot slot : SlotsByRank(&DictionaryKind::save_rank)) {
        if (FileResult saved = DictAt(slot).Save()) {
            errors.push_back(std::move(*saved));
        }
    }
    return errors;
}

void CheckWorkspace::SetListener(CheckResultsListener* listener) {
    results_.SetListener(listener);
}

// Splits at the last forward or back slash: "a\b/c.txt" gives "c.txt", a path with no slash is
// returned whole, and a trailing slash gives an empty name.
std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace lorvane
