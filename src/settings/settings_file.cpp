/*
 * Reads and writes lorvane.ini as one sequence of fields through a DictionaryArchive. Each group
 * of fields has one routine that reads or writes depending on the archive's direction, so both
 * directions share one field order. The head comes first: thirteen dictionary paths, the window
 * geometry and the attribute names. The recognition options, the display filter and the paths of
 * later slots follow it. Reading fills the caller's Settings and turns archive errors into a
 * FileError; writing builds the bytes in memory and hands them to WriteFileAtomically.
 */
#include "settings/settings_file.h"

#include <algorithm>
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
    // Built once, on the first call; a slot that no kind claims keeps an empty name.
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
        // Plain concatenation: with directory "/home/u/", each slot becomes "/home/u/default."
        // plus its kind's extension, so the directory must carry its own trailing separator.
        settings.dict_paths[slot] = directory + DefaultDictFileNames()[slot];
    }
    return settings;
}

namespace {

// Paths are stored in code page 1251, as every text of the file.
void SerializePath(DictionaryArchive& archive, std::string& path) {
    if (archive.IsLoading()) {
        path = Cp1251ToUtf8(archive.ReadString());
    } else {
        archive.WriteString(Utf8ToCp1251(path));
    }
}

// Empty when every slot belongs to the head, which the reader checks before filling the tail.
std::span<std::string> TailOf(std::array<std::string, kDictSlotCount>& paths) {
    return std::span<std::string>(paths).subspan(kIniHeadSlotCount);
}

// Reads or writes every field up to the attribute names.
void SerializeHead(DictionaryArchive& archive, Settings& settings) {
    for (int slot = 0; slot < kIniHeadSlotCount; ++slot) {
        SerializePath(archive, settings.dict_paths[slot]);
    }
    // Both sizes are stored before both positions, which is not WindowRect's field order; the file
    // format fixes this order, and changing it would shift every later field of existing files.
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

// The recognition options have a failure message of their own, and the rest goes on after it.
std::optional<std::string> SerializeOptions(DictionaryArchive& archive,
                                            RecognitionOptions& options) {
    try {
        archive.Serialize(options.SearchQuotedAttributes);
        archive.Serialize(options.RequireOtBeforeDate);
        archive.Serialize(options.SkipKindsAfterAcceptingWords);
        archive.Serialize(options.IgnoreQuotesInCombinations);
    } catch (const ArchiveError&) {
        return std::string("Ошибка операции ввода/вывода параметров проверки!"_cp);
    }
    return std::nullopt;
}

void SerializeFilter(DictionaryArchive& archive, DisplayFilter& filter) {
    for (std::int32_t& flag : filter.flags) {
        archive.Serialize(flag);
    }
    archive.Serialize(filter.side);
}

}  // namespace

// Each path is taken by value because SerializePath needs a mutable string even when it writes.
void WriteTailPaths(DictionaryArchive& archive, std::span<const std::string> paths) {
    for (std::string path : paths) {
        SerializePath(archive, path);
    }
}

void ReadTailPaths(DictionaryArchive& archive, std::span<std::string> paths) {
    for (std::string& path : paths) {
        // A file that ends right after a whole path, as one written before a slot existed, leaves
        // the remaining slots with the values the caller put there.
        if (archive.Remaining() == 0) {
            return;
        }
        SerializePath(archive, path);
    }
}

SettingsRead ReadSettingsFile(const std::string& path, Settings& out) {
    constexpr std::string_view kReadFailed = "Ошибка чтения файла настроек!"_cp;
    SettingsRead result;
    int error = 0;
    const std::int64_t size = FileSize(path, &error);
    std::ifstream file;
    if (size >= 0) {
        file.open(path, std::ios::binary);
        // errno is captured right after the open, so the check below judges the open's own error.
        error = errno;
    }
    if (size < 0 || !file) {
        // A missing file is a first start; anything else (a link to nothing among them) the
        // user must hear about.
        struct stat entry {};
        // An lstat that succeeds despite ENOENT means the name exists, for example as a symbolic
        // link whose target is gone, and that is reported rather than taken for a first start.
        if (error != ENOENT || ::lstat(path.c_str(), &entry) == 0) {
            result.failure = FileError::FromErrno(kReadFailed, path, error);
        }
        return result;
    }
    DictionaryArchive archive(file, size);
    try {
        SerializeHead(archive, out);
        // A failure here is recorded apart from `failure`, and reading goes on with the filter.
        result.options_failure = SerializeOptions(archive, out.recognition);
        SerializeFilter(archive, out.display);
        std::span<std::string> tail = TailOf(out.dict_paths);
        if (!tail.empty()) {
            const std::size_t slash = path.find_last_of('/');
            // The later slots first get the default files in the folder of `path`:
            // "/home/u/lorvane.ini" gives "/home/u/", and a bare "lorvane.ini" gives "" and so
            // bare file names. Whatever the file still holds then overwrites them.
            const Settings beside =
                Settings::Defaults(slash == std::string::npos ? "" : path.substr(0, slash + 1));
            std::copy(beside.dict_paths.begin() + kIniHeadSlotCount, beside.dict_paths.end(),
                      tail.begin());
            ReadTailPaths(archive, tail);
        }
    } catch (const ArchiveError&) {
        // Any archive error, a short file among them, can leave `out` partly filled, which is why
        // `read` stays false.
        result.failure = FileError{std::string(kReadFailed), path, std::string(kDamagedFileReason)};
        return result;
    } catch (const std::bad_alloc&) {
        result.failure = FileError::FromErrno(kReadFailed, path, ENOMEM);
        return result;
    }
    result.read = true;
    return result;
}

FileResult WriteSettingsFile(const std::string& path, const Settings& settings) {
    // The serialize routines take mutable references for the reading direction, so writing works
    // on a copy.
    Settings copy = settings;
    DictionaryArchive archive;
    SerializeHead(archive, copy);
    // Writing into memory cannot fail.
    SerializeOptions(archive, copy.recognition);
    SerializeFilter(archive, copy.display);
    WriteTailPaths(archive, TailOf(copy.dict_paths));
    int error = 0;
    if (WriteFileAtomically(path, archive.Bytes(), &error) != WriteResult::kOk) {
        return FileError::FromErrno("Ошибка сохранения файла настроек!"_cp, path, error);
    }
    return std::nullopt;
}

}  // namespace lorvane
