#include "settings/settings_file.h"

#include <cerrno>
#include <fstream>
#include <new>
#include <sys/stat.h>

#include "base/file_io.h"
#include "dict/dictionary_archive.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {

const std::array<std::string, kDictSlotCount>& DefaultDictFileNames() {
    static const std::array<std::string, kDictSlotCount> names = [] {
        std::array<std::string, kDictSlotCount> by_slot;
        for (const DictionaryKind& kind : DictionaryKinds()) {
            by_slot[kind.slot] = "default." + std::string(kind.extension);
        }
        return by_slot;
    }();
    return names;
}

Settings Settings::Defaults(const std::string& directory) {
    Settings settings;
    for (int slot = 0; slot < kDictSlotCount; ++slot) {
        settings.dict_paths[slot] = directory + DefaultDictFileNames()[slot];
    }
    return settings;
}

namespace {

// Reads or writes every field up to the attribute names.
void SerializeHead(DictionaryArchive& archive, Settings& settings) {
    // Paths are stored in code page 1251, as every text of the file.
    for (std::string& path : settings.dict_paths) {
        if (archive.IsLoading()) {
            path = Cp1251ToUtf8(archive.ReadString());
        } else {
            archive.WriteString(Utf8ToCp1251(path));
        }
    }
    archive.Serialize(settings.main_window.width);
    archive.Serialize(settings.main_window.height);
    archive.Serialize(settings.detail_window.width);
    archive.Serialize(settings.detail_window.height);
    archive.Serialize(settings.main_window.left);
    archive.Serialize(settings.main_window.top);
    archive.Serialize(settings.detail_window.left);
    archive.Serialize(settings.detail_window.top);
    for (std::string& name : settings.attribute_names.names) {
        archive.Serialize(name);
    }
}

// The recognition options report their own failure and let the rest go on.
void SerializeOptions(DictionaryArchive& archive, RecognitionOptions& options,
                      UserPrompts& prompts) {
    try {
        archive.Serialize(options.SearchQuotedAttributes);
        archive.Serialize(options.RequireOtBeforeDate);
        archive.Serialize(options.SkipKindsAfterAcceptingWords);
        archive.Serialize(options.IgnoreQuotesInCombinations);
    } catch (const ArchiveError&) {
        prompts.Warn("Ошибка операции ввода/вывода параметров проверки!"_cp);
    }
}

void SerializeFilter(DictionaryArchive& archive, DisplayFilter& filter) {
    for (std::int32_t& flag : filter.flags) {
        archive.Serialize(flag);
    }
    archive.Serialize(filter.side);
}

}  // namespace

bool ReadSettingsFile(const std::string& path, Settings& out, UserPrompts& prompts) {
    int error = 0;
    const std::int64_t size = FileSize(path, &error);
    std::ifstream file;
    if (size >= 0) {
        file.open(path, std::ios::binary);
        error = errno;
    }
    if (size < 0 || !file) {
        // A missing file is a first start; anything else (a link to nothing among them) the
        // user must hear about.
        struct stat entry {};
        if (error != ENOENT || ::lstat(path.c_str(), &entry) == 0) {
            prompts.Warn(WithFileFailure("Ошибка чтения файла настроек!"_cp, path, error));
        }
        return false;
    }
    DictionaryArchive archive(file, size);
    try {
        SerializeHead(archive, out);
        SerializeOptions(archive, out.recognition, prompts);
        SerializeFilter(archive, out.display);
    } catch (const ArchiveError&) {
        prompts.Warn(std::string("Ошибка чтения файла настроек!"_cp) + "\n" + Utf8ToCp1251(path) +
                     ": " + std::string(kDamagedFileReason));
        return false;
    } catch (const std::bad_alloc&) {
        prompts.Warn(WithFileFailure("Ошибка чтения файла настроек!"_cp, path, ENOMEM));
        return false;
    }
    return true;
}

bool WriteSettingsFile(const std::string& path, const Settings& settings, UserPrompts& prompts) {
    Settings copy = settings;
    DictionaryArchive archive;
    SerializeHead(archive, copy);
    SerializeOptions(archive, copy.recognition, prompts);
    SerializeFilter(archive, copy.display);
    int error = 0;
    if (WriteFileAtomically(path, archive.Bytes(), &error) != WriteResult::kOk) {
        prompts.Warn(WithFileFailure("Ошибка сохранения файла настроек!"_cp, path, error));
        return false;
    }
    return true;
}

}  // namespace lorvane
