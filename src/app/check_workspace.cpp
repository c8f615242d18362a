#include "app/check_workspace.h"

#include <sys/stat.h>

#include "base/file_io.h"

namespace lorvane {
namespace {

std::string WithSeparator(std::string directory) {
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

}  // namespace

CheckWorkspace::CheckWorkspace(UserPrompts& prompts, Options options)
    : prompts_(prompts), options_(std::move(options)) {
    options_.settings_dir = WithSeparator(options_.settings_dir);
    settings_path_ = options_.settings_dir + "lorvane.ini";
    results_.SetDictionaries(&correct_records_, &hidden_errors_);
}

Dictionary& CheckWorkspace::DictAt(DictSlot slot) {
    switch (slot) {
        case kKindsSlot:
            return kinds_;
        case kBodiesSlot:
            return bodies_;
        case kCorrectRecordsSlot:
            return correct_records_;
        case kCombinationsSlot:
            return combinations_;
        case kUncheckedKindsSlot:
            return unchecked_kinds_;
        case kUncheckedBodiesSlot:
            return unchecked_bodies_;
        case kPhrasesSlot:
            return phrases_;
        case kCaseFormsSlot:
            return universal_;
        case kDefaultBodiesSlot:
            return default_bodies_;
        case kHiddenErrorsSlot:
            return hidden_errors_;
        case kAcceptingWordsSlot:
            return accepting_words_;
        case kDateFormatsSlot:
            return date_formats_;
        case kIgnoredBracketsSlot:
        case kDictSlotCount:
            break;
    }
    return ignored_brackets_;
}

void CheckWorkspace::Startup() {
    // Only a missing file is a first start. Something else under the name (a folder, a link to
    // nothing, a file that cannot be read) is reported by ReadSettings and left in place: the
    // defaults apply for this run and are not written over it.
    struct stat entry {};
    const bool exists = ::lstat(settings_path_.c_str(), &entry) == 0;
    const bool read = exists && ReadSettings();
    if (!read) {
        ApplyDefaultSettings();
    }
    for (int slot = 0; slot < kDictSlotCount; ++slot) {
        DictAt(static_cast<DictSlot>(slot)).SetPath(settings_.dict_paths[slot]);
    }
    const bool regular_file = FileSize(settings_path_) >= 0;
    if (!read && (!exists || regular_file) && !options_.read_only) {
        SaveSettings();
    }
    OpenDictionaries();
}

void CheckWorkspace::Shutdown() {
    if (options_.read_only) {
        return;
    }
    SaveSettings();
    SaveDictionaries();
}

bool CheckWorkspace::ReadSettings() {
    Settings read = settings_;
    const SettingsRead result = ReadSettingsFile(settings_path_, read);
    if (result.options_failure) {
        prompts_.Warn(*result.options_failure);
    }
    if (result.failure) {
        prompts_.Warn(result.failure->Text());
    }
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

bool CheckWorkspace::SaveSettings() {
    for (int slot = 0; slot < kDictSlotCount; ++slot) {
        settings_.dict_paths[slot] = DictAt(static_cast<DictSlot>(slot)).GetPath();
    }
    settings_.display = results_.GetDisplayFilter();
    if (const FileResult failure = WriteSettingsFile(settings_path_, settings_)) {
        prompts_.Warn(failure->Text());
        return false;
    }
    return true;
}

void CheckWorkspace::OpenDictionaries() {
    static constexpr DictSlot kOpenOrder[] = {
        kCaseFormsSlot,       kKindsSlot,        kBodiesSlot,         kUncheckedKindsSlot,
        kUncheckedBodiesSlot, kPhrasesSlot,      kDefaultBodiesSlot,  kCombinationsSlot,
        kCorrectRecordsSlot,  kHiddenErrorsSlot, kAcceptingWordsSlot, kDateFormatsSlot,
        kIgnoredBracketsSlot,
    };
    for (DictSlot slot : kOpenOrder) {
        Dictionary& dict = DictAt(slot);
        if (!dict.Load(prompts_) && !options_.read_only) {
            dict.Save(prompts_);
        }
    }
    kinds_.SortByNominativeWordCount();
    bodies_.SortByNominativeWordCount();
}

void CheckWorkspace::SaveDictionaries() {
    static constexpr DictSlot kSaveOrder[] = {
        kKindsSlot,           kBodiesSlot,       kDefaultBodiesSlot,  kUncheckedKindsSlot,
        kUncheckedBodiesSlot, kCaseFormsSlot,    kPhrasesSlot,        kCorrectRecordsSlot,
        kCombinationsSlot,    kHiddenErrorsSlot, kAcceptingWordsSlot, kDateFormatsSlot,
        kIgnoredBracketsSlot,
    };
    for (DictSlot slot : kSaveOrder) {
        DictAt(slot).Save(prompts_);
    }
}

void CheckWorkspace::SetListener(CheckResultsListener* listener) {
    results_.SetListener(listener);
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace lorvane
