#pragma once

// What every fuzz target shares: an in-memory file that the readers open by path, prompts that
// answer every question with its first button (or the chosen answer to an incomplete document),
// the folder of the default dictionaries and a small set cut from them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "app/check_workspace.h"
#include "base/user_prompts.h"
#include "dict/dictionary.h"
#include "dict/dictionary_archive.h"
#include "text/source_encoding.h"

namespace lorvane::fuzz {

// The encoding an export is read in, from bits 1 and 2 of the input's first byte: 1251, 866
// (as bit 1 alone always meant), UTF-8, or UTF-8 detected over 866.
struct EncodingChoice {
    SourceEncoding encoding;
    bool detect_utf8;
};
inline EncodingChoice ChooseEncoding(std::uint8_t first) {
    switch ((first >> 1) & 3) {
        case 0:
            return {SourceEncoding::kWindows, false};
        case 1:
            return {SourceEncoding::kDos, false};
        case 2:
            return {SourceEncoding::kUtf8, false};
        default:
            return {SourceEncoding::kDos, true};
    }
}

// A dictionary as its file would hold it: two dictionaries are equal when these bytes are.
inline std::string StoredBytes(Dictionary& dict) {
    DictionaryArchive archive;
    dict.Serialize(archive);
    return archive.Bytes();
}

// A file that lives in memory only: the readers get a path to it, so they run unchanged, and
// fuzzing never touches the disk.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("lorvane-fuzz", MFD_CLOEXEC)) {
        if (fd_ < 0) {
            std::abort();
        }
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& Fill(const std::uint8_t* data, std::size_t size) {
        if (::ftruncate(fd_, 0) != 0 ||
            (size > 0 && ::pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))) {
            std::abort();
        }
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

class QuietPrompts : public UserPrompts {
public:
    Answer ShowMessage(std::string_view, MessageIcon, MessageButtons buttons) override {
        ++messages;
        return buttons == MessageButtons::kOk            ? Answer::kOk
               : buttons == MessageButtons::kYesNoCancel ? question_answer
                                                         : Answer::kYes;
    }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }

    int messages = 0;
    // The answer to a document that lacks an attribute: skip it, end the file or stop the run.
    Answer question_answer = Answer::kYes;
};

// The default dictionaries built beside the executables.
inline std::string DefaultDictionaryDir() {
    return LORVANE_FUZZ_DICT_DIR;
}

// The default dictionaries cut to their first records, written once into a temporary folder that
// goes when the fuzzer ends. A check with them prepares its tables in no time, so that each input
// costs its own check rather than that of thousands of dictionary entries.
class SmallDictionaries {
public:
    static const std::string& Dir() {
        static const SmallDictionaries instance;
        return instance.dir_;
    }

private:
    static constexpr int kRecords = 40;

    SmallDictionaries() {
        std::string pattern = "/tmp/lorvane-fuzz-dictionaries-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        dir_ = pattern + "/";
        QuietPrompts prompts;
        CheckWorkspace doc(prompts, {DefaultDictionaryDir(), true});
        doc.Startup();
        for (int slot = 0; slot < kDictSlotCount; ++slot) {
            Dictionary& dict = doc.DictAt(static_cast<DictSlot>(slot));
            while (dict.GetCount() > kRecords) {
                dict.RemoveAt(dict.GetCount() - 1);
            }
            dict.SetPath(dir_ + DefaultDictFileNames()[static_cast<std::size_t>(slot)]);
            if (!prompts.WarnOnFailure(dict.Save())) {
                std::abort();
            }
        }
    }
    ~SmallDictionaries() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string dir_;
};

}  // namespace lorvane::fuzz
