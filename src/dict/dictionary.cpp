/*
 * Gives every dictionary the same file handling around its own Serialize. Save serializes into a
 * memory archive and writes the bytes atomically. Load measures and opens the file, then
 * serializes from an archive bounded by that size. WriteTextReport turns the subclass's report
 * into "\r\n" lines and writes it atomically. Every failure comes back as a FileError built from
 * the kind's messages and the saved errno, and the dialog requests take their text from the kind
 * table.
 */
#include "dict/dictionary.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <new>

#include "base/file_io.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {

FileResult Dictionary::Save() {
    // Everything is serialized into memory before any file is opened, so an ArchiveError thrown
    // part way leaves the file on disk as it was.
    DictionaryArchive archive;
    try {
        Serialize(archive);
    } catch (const ArchiveError&) {
        // A record that does not fit the format: the message alone, as no file was touched.
        return FileError{std::string(Kind().io_error), {}, {}};
    }
    int error = 0;
    // error receives the errno of the failing step; any result other than kOk reports the kind's
    // save message with the path.
    if (WriteFileAtomically(path_, archive.Bytes(), &error) != WriteResult::kOk) {
        return FileError::FromErrno(Kind().save_error, path_, error);
    }
    return std::nullopt;
}

LoadResult Dictionary::Load() {
    int error = 0;
    // A negative size means the file could not be measured; error then already holds the reason,
    // and no open is tried.
    const std::int64_t size = FileSize(path_, &error);
    std::ifstream file;
    if (size >= 0) {
        file.open(path_, std::ios::binary);
        // errno is read straight after the open, before any other call can overwrite it.
        error = errno;
    }
    if (size < 0 || !file) {
        // This is the only path with opened false: nothing was read, so the records already held
        // stay.
        return {false, FileError::FromErrno("Ошибка чтения словаря!"_cp, path_, error)};
    }
    // The archive is bounded by the measured size, so a damaged length cannot make it read or
    // allocate past the end of the file.
    DictionaryArchive archive(file, size);
    try {
        Serialize(archive);
    } catch (const ArchiveError&) {
        // opened stays true because Serialize keeps the records it completed; the message adds the
        // damaged-file reason.
        return {true,
                FileError{std::string(Kind().io_error), path_, std::string(kDamagedFileReason)}};
    } catch (const std::bad_alloc&) {
        // Too large for the memory there is: what was read goes, to give the memory back, and the
        // file is left as it is rather than replaced by an empty dictionary.
        Clear();
        return {true, FileError::FromErrno(Kind().io_error, path_, ENOMEM)};
    }
    return {};
}

FileResult Dictionary::WriteTextReport(const std::string& file) {
    const std::optional<std::string> report = BuildTextReport();
    std::string bytes;
    // This leaves room for one '\r' per sixteen bytes, so a 1600-byte report reserves 1700; the
    // string still grows if the lines are shorter.
    bytes.reserve(report ? report->size() + report->size() / 16 : 0);
    // A dictionary without a report yields no bytes, and an empty file is still written.
    for (char c : report.value_or("")) {
        if (c == '\n') {
            // Each "\n" gets a '\r' before it, so "a\nb" becomes "a\r\nb".
            bytes += '\r';
        }
        bytes += c;
    }
    int error = 0;
    switch (WriteFileAtomically(file, bytes, &error)) {
        case WriteResult::kOk:
            return std::nullopt;
        // Only a file that cannot be created gets the generic open message; a failed write falls
        // out of the switch to the kind's own report message.
        case WriteResult::kCannotCreate:
            return FileError::FromErrno("Ошибка открытия файла!"_cp, file, error);
        case WriteResult::kWriteFailed:
            break;
    }
    return FileError::FromErrno(Kind().report_write_failure, file, error);
}

std::optional<FileDialogRequest> Dictionary::CreateDialog() const {
    const DictionaryKind& kind = Kind();
    // An empty create title marks a kind without "Создать"; the default-body and date-format
    // entries set none.
    if (kind.create_title.empty()) {
        return std::nullopt;
    }
    // The create dialog is the load dialog with another title, so a kind that cannot be loaded
    // gets neither.
    std::optional<FileDialogRequest> request = LoadDialog();
    if (request) {
        request->title = kind.create_title;
    }
    return request;
}

std::optional<FileDialogRequest> Dictionary::LoadDialog() const {
    const DictionaryKind& kind = Kind();
    if (!kind.loadable) {
        return std::nullopt;
    }
    FileDialogRequest request;
    request.title = kind.open_title;
    const std::string extension(kind.extension);
    request.filter = std::string(kind.file_type) + " (*." + extension + ")|*." + extension + "||";
    request.default_extension = extension;
    return request;
}

std::string ReportFrame(std::string_view heading, std::string_view path_line,
                        const std::string& path) {
    std::string out(heading);
    // When path_line has no "%s", the whole line is appended and the path is left out.
    const std::size_t slot = path_line.find("%s");
    out.append(path_line.substr(0, slot));
    if (slot != std::string_view::npos) {
        // The path is converted from UTF-8 because the report is in code page 1251; the two
        // characters of "%s" are skipped after it.
        out.append(Utf8ToCp1251(path));
        out.append(path_line.substr(slot + 2));
    }
    return out;
}

}  // namespace lorvane
