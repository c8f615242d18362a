#pragma once

// A document whose dictionaries live in a temporary folder, for the dictionary window tests.

#include <string>
#include <string_view>

#include <QString>

#include "app/check_workspace.h"
#include "dict/dictionary_archive.h"
#include "support/modal_driver.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/cp1251_literal.h"
#include "ui/qt_text.h"

namespace lorvane::testing {

// What a dictionary file holds while nothing has rewritten it.
inline constexpr std::string_view kUntouched = "not rewritten";

template <class Dict>
std::string StoredBytes(Dict dict) {
    DictionaryArchive archive;
    dict.Serialize(archive);
    return archive.Bytes();
}

struct DocFixture {
    TempDir dir;
    RecordingPrompts prompts;
    CheckWorkspace doc{prompts, {dir.Path().string(), false}};

    // Gives the document's dictionary `content` under `name`; the file holds kUntouched, so
    // that a test sees whether the window wrote it.
    template <class Dict>
    std::string Install(Dict& target, Dict content, std::string_view name) {
        const std::string path = dir.File(name);
        content.SetPath(path);
        target = content;
        WriteBytes(path, kUntouched);
        return path;
    }

    // A real dictionary file, for "Загрузить".
    template <class Dict>
    std::string Write(Dict content, std::string_view name) {
        const std::string path = dir.File(name);
        WriteBytes(path, StoredBytes(content));
        return path;
    }
};

inline QString Q(std::string_view cp1251) {
    return ui::ToQt(cp1251);
}

}  // namespace lorvane::testing
