#include "dict/dictionary.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <new>

#include "base/file_io.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {

std::string_view Dictionary::SaveErrorMessage() const {
    return "Ошибка сохранения словаря!"_cp;
}

bool Dictionary::Save(UserPrompts& prompts) {
    DictionaryArchive archive;
    try {
        Serialize(archive);
    } catch (const ArchiveError&) {
        prompts.Warn(IoErrorMessage());
        return false;
    }
    int error = 0;
    if (WriteFileAtomically(path_, archive.Bytes(), &error) != WriteResult::kOk) {
        prompts.Warn(WithFileFailure(SaveErrorMessage(), path_, error));
        return false;
    }
    return true;
}

bool Dictionary::Load(UserPrompts& prompts) {
    int error = 0;
    const std::int64_t size = FileSize(path_, &error);
    std::ifstream file;
    if (size >= 0) {
        file.open(path_, std::ios::binary);
        error = errno;
    }
    if (size < 0 || !file) {
        prompts.Warn(WithFileFailure("Ошибка чтения словаря!"_cp, path_, error));
        return false;
    }
    DictionaryArchive archive(file, size);
    try {
        Serialize(archive);
    } catch (const ArchiveError&) {
        prompts.Warn(std::string(IoErrorMessage()) + "\n" + Utf8ToCp1251(path_) + ": " +
                     std::string(kDamagedFileReason));
    } catch (const std::bad_alloc&) {
        // Too large for the memory there is: what was read goes, to give the memory back, and the
        // file is left as it is rather than replaced by an empty dictionary.
        Clear();
        prompts.Warn(WithFileFailure(IoErrorMessage(), path_, ENOMEM));
    }
    return true;
}

void Dictionary::ExportText(UserPrompts& prompts) {
    const std::optional<TextReportSpec> report_spec = TextReport();
    if (!report_spec) {
        return;
    }
    FileDialogRequest request;
    request.filter = "Текстовые файлы(*.txt)|*.txt||"_cp;
    request.default_extension = "txt";
    request.default_name = report_spec->default_name;
    const std::optional<std::string> file = prompts.ChooseFileToSave(request);
    if (!file) {
        return;
    }
    const std::optional<std::string> report = BuildTextReport();
    std::string bytes;
    bytes.reserve(report ? report->size() + report->size() / 16 : 0);
    for (char c : report.value_or("")) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    int error = 0;
    switch (WriteFileAtomically(*file, bytes, &error)) {
        case WriteResult::kOk:
            break;
        case WriteResult::kCannotCreate:
            prompts.Warn(WithFileFailure("Ошибка открытия файла!"_cp, *file, error));
            break;
        case WriteResult::kWriteFailed:
            prompts.Warn(WithFileFailure(report_spec->write_failure_message, *file, error));
            break;
    }
}

bool Dictionary::CreateNewFile(UserPrompts& prompts) {
    std::optional<FileDialogRequest> request = CreateDialog();
    if (!request) {
        return false;
    }
    request->default_name = "untitled";
    const std::optional<std::string> path = prompts.ChooseFileToSave(*request);
    if (!path) {
        return false;
    }
    Clear();
    SetPath(*path);
    return true;
}

std::string ReportFrame(std::string_view heading, std::string_view path_line,
                        const std::string& path) {
    std::string out(heading);
    const std::size_t slot = path_line.find("%s");
    out.append(path_line.substr(0, slot));
    if (slot != std::string_view::npos) {
        out.append(Utf8ToCp1251(path));
        out.append(path_line.substr(slot + 2));
    }
    return out;
}

}  // namespace lorvane
