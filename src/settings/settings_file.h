#pragma once

// lorvane.ini: the dictionary paths, window geometry, attribute names, recognition options and
// display filter, written with the dictionary file primitives and no header.

#include <array>
#include <cstdint>
#include <string>

#include "base/user_prompts.h"
#include "dict/dictionary_kinds.h"
#include "settings/attribute_names.h"
#include "settings/check_options.h"

namespace lorvane {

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

// False, after "Ошибка чтения файла настроек!", when the file is damaged or ends early; `out`
// is then unspecified and the caller falls back to the defaults. A missing file gives false
// with no message. Bytes after the last field are ignored.
bool ReadSettingsFile(const std::string& path, Settings& out, UserPrompts& prompts);
// Writes the file atomically; "Ошибка сохранения файла настроек!" on failure.
bool WriteSettingsFile(const std::string& path, const Settings& settings, UserPrompts& prompts);

}  // namespace lorvane
