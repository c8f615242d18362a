/*
 * Sets up the document's settings path and dictionaries, and carries the settings between the
 * settings file and the dictionaries at start and end. Startup picks read or default settings,
 * hands each dictionary its path from them, writes the defaults when they were applied (unless
 * read-only), then opens the dictionaries. Shutdown goes the other way: SaveSettings first copies
 * every dictionary's path and the results' display filter into the settings, then the dictionaries
 * are saved. DictAt maps each slot to its member, so slot loops reach every dictionary.
 */
#include "app/lorvane_doc.h"

#include "base/file_io.h"

namespace lorvane {
namespace {

// An empty directory stays empty, so the settings file is then looked for as a bare "lorvane.ini";
// "cfg" becomes "cfg/".
std::string WithSeparator(std::string directory) {
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

}  // namespace

CLorvaneDoc::CLorvaneDoc(UserPrompts& prompts, Options options)
    : prompts_(prompts), options_(std::move(options)) {
    options_.settings_dir = WithSeparator(options_.settings_dir);
    settings_path_ = options_.settings_dir + "lorvane.ini";
    results_.SetDictionaries(&correct_records_, &hidden_errors_);
}

CDict& CLorvaneDoc::DictAt(DictSlot slot) {
    switch (slot) {
        case kDocSlot: return kinds_;
        case kOrganSlot: return bodies_;
        case kRightNumSlot: return correct_records_;
        case kCombDocSlot: return combinations_;
        case kExeptionDocSlot: return unchecked_kinds_;
        case kExeptionOrganSlot: return unchecked_bodies_;
        case kFraseSlot: return phrases_;
        case kUniSlot: return universal_;
        case kDefaultOrganSlot: return default_bodies_;
        case kHiddenErrorSlot: return hidden_errors_;
        case kAcceptWordSlot: return accepting_words_;
        case kDateFormatsSlot: return date_formats_;
        // Both fall through to the return below, so every slot value yields a dictionary.
        case kIgnoreBracketSlot:
        case kDictSlotCount: break;
    }
    return ignored_brackets_;
}

void CLorvaneDoc::Startup() {
    // A negative size means no file to read, so ReadSettings is not tried and the defaults apply.
    const bool read = FileSize(settings_path_) >= 0 && ReadSettings();
    if (!read) {
        ApplyDefaultSettings();
    }
    // The paths must be set before SaveSettings, which reads them back from the dictionaries.
    for (int slot = 0; slot < kDictSlotCount; ++slot) {
        DictAt(static_cast<DictSlot>(slot)).SetPath(settings_.dict_paths[slot]);
    }
    if (!read && !options_.read_only) {
        SaveSettings();
    }
    OpenDictionaries();
}

void CLorvaneDoc::Shutdown() {
    if (options_.read_only) {
        return;
    }
    SaveSettings();
    SaveDictionaries();
}

bool CLorvaneDoc::ReadSettings() {
    // Reads into a copy, so a failed read leaves the current settings as they were.
    Settings read = settings_;
    if (!ReadSettingsFile(settings_path_, read, prompts_)) {
        return false;
    }
    settings_ = std::move(read);
    results_.SetDisplayFilter(settings_.display);
    return true;
}

void CLorvaneDoc::ApplyDefaultSettings() {
    settings_ = Settings::Defaults(options_.settings_dir);
    results_.SetDisplayFilter(settings_.display);
}

bool CLorvaneDoc::SaveSettings() {
    for (int slot = 0; slot < kDictSlotCount; ++slot) {
        settings_.dict_paths[slot] = DictAt(static_cast<DictSlot>(slot)).GetPath();
    }
    settings_.display = results_.GetDisplayFilter();
    return WriteSettingsFile(settings_path_, settings_, prompts_);
}

void CLorvaneDoc::OpenDictionaries() {
    static constexpr DictSlot kOpenOrder[] = {
        kUniSlot,          kDocSlot,         kOrganSlot,      kExeptionDocSlot, kExeptionOrganSlot,
        kFraseSlot,        kDefaultOrganSlot, kCombDocSlot,   kRightNumSlot,    kHiddenErrorSlot,
        kAcceptWordSlot,   kDateFormatsSlot, kIgnoreBracketSlot,
    };
    for (DictSlot slot : kOpenOrder) {
        CDict& dict = DictAt(slot);
        // A dictionary that fails to load is saved in its place.
        if (!dict.Load(prompts_) && !options_.read_only) {
            dict.Save(prompts_);
        }
    }
    // The sorts run only once every dictionary has been loaded.
    kinds_.SortByNominativeWordCount();
    bodies_.SortByNominativeWordCount();
}

void CLorvaneDoc::SaveDictionaries() {
    static constexpr DictSlot kSaveOrder[] = {
        kDocSlot,      kOrganSlot,    kDefaultOrganSlot, kExeptionDocSlot, kExeptionOrganSlot,
        kUniSlot,      kFraseSlot,    kRightNumSlot,     kCombDocSlot,     kHiddenErrorSlot,
        kAcceptWordSlot, kDateFormatsSlot, kIgnoreBracketSlot,
    };
    for (DictSlot slot : kSaveOrder) {
        DictAt(slot).Save(prompts_);
    }
}

void CLorvaneDoc::SetListener(CheckResultsListener* listener) { results_.SetListener(listener); }

std::string FileNameOf(const std::string& path) {
    // Either separator counts: "a\\b/c.txt" gives "c.txt", and a path with none comes back whole.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace lorvane
