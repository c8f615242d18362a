#pragma once

// lorvane.ini: the dictionary paths, window geometry, attribute names, recognition options and
// display filter, written with the dictionary file primitives and no header.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/file_error.h"
#include "dict/dictionary_kinds.h"
#include "settings/attribute_names.h"
#include "settings/check_options.h"

namespace lorvane {

class DictionaryArchive;

// lorvane.ini holds the paths of the first thirteen kinds ahead of every other field. The paths
// of kinds added after them follow the last field, in slot order, so that the fields of files
// written before them stay where they were.
inline constexpr int kIniHeadSlotCount = 13;
static_assert(kIniHeadSlotCount <= kDictSlotCount, "a kind's slot was removed from lorvane.ini");

// "default.dcd" and so on, by slot.
const std::array<std::string, kDictSlotCount>& DefaultDictFileNames();

struct WindowRect {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct Settings {
    std::array<std::string, kDictSlotCount> dict_paths;
    WindowRect main_window{550, 450, 100, 100};
    WindowRect detail_window{590, 450, 200, 200};
    AttributeNames attribute_names;
    RecognitionOptions recognition;
    DisplayFilter display;

    // Every value at its default, the dictionaries in `directory` (which ends in a separator or
    // is empty).
    static Settings Defaults(const std::string& directory);
};

// What reading lorvane.ini gave. The caller tells the user `options_failure`, then `failure`.
struct SettingsRead {
    // `out` holds the file. When not, `out` is unspecified and the caller falls back to the
    // defaults; a missing file is a first start and gives no failure.
    bool read = false;
    // "Ошибка операции ввода/вывода параметров проверки!": the recognition options could not
    // be read; the fields after them are still tried.
    std::optional<std::string> options_failure;
    // "Ошибка чтения файла настроек!" when the file is damaged, ends early or cannot be read.
    FileResult failure;
};

// The paths of the slots from kIniHeadSlotCount on, at the end of the file.
void WriteTailPaths(DictionaryArchive& archive, std::span<const std::string> paths);
// Reads as many of `paths` as the file still holds, from the first on; the others keep their
// value. Throws ArchiveError when a path is cut short.
void ReadTailPaths(DictionaryArchive& archive, std::span<std::string> paths);

// Bytes after the last field are ignored. The paths of slots the file does not hold yet are the
// default files beside it.
SettingsRead ReadSettingsFile(const std::string& path, Settings& out);
// Writes the file atomically; "Ошибка сохранения файла настроек!" on failure.
FileResult WriteSettingsFile(const std::string& path, const Settings& settings);

}  // namespace lorvane
