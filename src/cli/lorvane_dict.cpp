// lorvane-dict: prints a dictionary file as tab-separated text and builds one from such text;
// declines names as the dictionary windows propose their forms; learns the kinds and bodies
// an export names from a check and adds them.

#include <cerrno>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/version.h"
#include "console_prompts.h"
#include "decline_command.h"
#include "dict/dictionary.h"
#include "dict/dictionary_kinds.h"
#include "dictionary_learning_commands.h"
#include "text/code_page.h"
#include "text_form.h"

namespace {

using namespace lorvane;

constexpr const char* kUsage =
    R"(Usage: lorvane-dict export FILE
       lorvane-dict import [--lossy] [--allow-empty] TEXT_FILE OUT_FILE
       lorvane-dict decline [--encoding utf8|win|dos]
       lorvane-dict learn [--config-dir DIR] [--layout plain|rla] [--encoding ENC] EXPORT...
       lorvane-dict add [--config-dir DIR] [--all] PROPOSALS.tsv
       lorvane-dict --help | --version

export  prints the dictionary FILE as UTF-8 text: one record a line, fields separated
        by tabs, the columns named in the first (comment) line.
import  reads such text and writes the dictionary OUT_FILE. Text that would not come back
        as written is refused with its line and column, and OUT_FILE is left as it was:
        bytes that are not UTF-8, a zero byte, a character that code page 1251 lacks, a
        malformed field. With --lossy, bytes that are not UTF-8 and characters that code
        page 1251 lacks become "?" or the nearest character instead. Lines may end in
        CR LF, LF or CR. Text without a single record (only comments) is refused unless
        --allow-empty is given, so that a slip never empties a dictionary.
decline reads names in the nominative from standard input, one a line (UTF-8 text as
        import reads it; only the first field of a line is taken), and prints for each
        a line of the nominative, genitive, dative, accusative, instrumental and
        prepositional, separated by tabs, after a comment line naming the columns. A last
        column marks a name whose head word no table knows: "guessed" (declined by its
        ending) or "undeclined" (left as it is). --encoding reads and writes code page
        1251 (win) or 866 (dos) instead of UTF-8.
Exit status: 0 on success, 2 on any failure (the message names the file and the reason).
The kind of dictionary follows from the extension of FILE or OUT_FILE:
)";

void PrintUsage(std::ostream& out) {
    out << kUsage;
    for (const DictionaryKind& kind : DictionaryKinds()) {
        out << "  ." << kind.extension << "  " << kind.columns << '\n';
    }
    out << "In a field, \\\\ \\t \\n \\r stand for a backslash, tab, line feed and carriage\n"
           "return; a line starting with # is a comment (\\# starts a field with #).\n"
           "Dates are DD.MM.YYYY or DD.MM.YYYY HH:MM:SS, \"null\", \"invalid\", or\n"
           "STATUS:DAYNUMBER for any other stored value (a day number that is not a number\n"
           "as 0x and its 16 hexadecimal bits).\n\n";
    cli::PrintLearningUsage(out);
}

int Fail(const std::string& message) {
    std::cerr << "lorvane-dict: " << message << '\n';
    return 2;
}

int Export(const std::string& path) {
    const DictionaryKind* kind = DictionaryKindForFile(path);
    if (!kind) {
        return Fail("unknown dictionary extension: " + path);
    }
    cli::ConsolePrompts prompts(std::cerr);
    std::unique_ptr<Dictionary> dict = kind->make();
    dict->SetPath(path);
    const LoadResult loaded = dict->Load();
    if (loaded.error) {
        prompts.Warn(loaded.error->Text());
    }
    if (!loaded.opened || loaded.error) {
        return Fail("cannot read " + path);
    }
    const std::string text = cli::WriteTextForm(dict->ToTextRows(), kind->columns);
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? 0 : 2;
}

// The whole text file, or a failure naming why it cannot be imported. Only a regular file is
// taken: a folder, a device or a pipe would read as empty or endless, and an empty file would
// silently replace a dictionary with nothing.
std::optional<std::string> ReadTextFile(const std::string& path, std::string& failure) {
    std::optional<std::string> contents = cli::ReadWholeFile(path, failure);
    if (contents && contents->empty()) {
        failure = path + ": the file is empty (an empty dictionary is written as its comment line)";
        return std::nullopt;
    }
    return contents;
}

struct ImportOptions {
    bool lossy = false;
    bool allow_empty = false;
};

int Import(const std::string& text_path, const std::string& out_path, ImportOptions options) {
    const DictionaryKind* kind = DictionaryKindForFile(out_path);
    if (!kind) {
        return Fail("unknown dictionary extension: " + out_path);
    }
    std::string failure;
    std::optional<std::string> contents;
    std::vector<TextRow> rows;
    try {
        contents = ReadTextFile(text_path, failure);
    } catch (const std::bad_alloc&) {
        failure = Cp1251ToUtf8(FileFailureDetail(text_path, ENOMEM));
    }
    if (!contents) {
        return Fail(failure + "; " + out_path + " left as it was");
    }
    std::vector<std::size_t> row_lines;
    auto where = [&](std::size_t line, std::size_t column) {
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on ":" + std::string.
        std::string place = text_path;
        place += ':';
        place += std::to_string(line);
        if (column > 0) {
            place += ':';
            place += std::to_string(column);
        }
        place += ": ";
        return place;
    };
    try {
        rows = cli::ReadTextForm(*contents, {options.lossy, &row_lines});
    } catch (const TextFormError& error) {
        return Fail(where(error.Row(), error.Column()) + error.what() + "; " + out_path +
                    " left as it was");
    } catch (const std::bad_alloc&) {
        return Fail(Cp1251ToUtf8(FileFailureDetail(text_path, ENOMEM)) + "; " + out_path +
                    " left as it was");
    }
    if (rows.empty() && !options.allow_empty) {
        return Fail(text_path + ": no record in the text (only comments); " + out_path +
                    " left as it was (--allow-empty writes an empty dictionary)");
    }
    std::unique_ptr<Dictionary> dict = kind->make();
    try {
        dict->FromTextRows(rows);
    } catch (const TextFormError& error) {
        const std::size_t line = error.Row() < row_lines.size() ? row_lines[error.Row()] : 0;
        return Fail(where(line, error.Column()) + error.what() + "; " + out_path +
                    " left as it was");
    }
    cli::ConsolePrompts prompts(std::cerr);
    dict->SetPath(out_path);
    if (const FileResult failed = dict->Save()) {
        prompts.Warn(failed->Text());
        return 2;
    }
    return 0;
}

// decline [--encoding utf8|win|dos]; nothing when the arguments are not those.
std::optional<SourceEncoding> DeclineEncoding(int argc, char** argv) {
    if (argc == 2) {
        return SourceEncoding::kUtf8;
    }
    if (argc != 4 || std::string(argv[2]) != "--encoding") {
        return std::nullopt;
    }
    const std::string value = argv[3];
    if (value == "utf8") {
        return SourceEncoding::kUtf8;
    }
    if (value == "win") {
        return SourceEncoding::kWindows;
    }
    if (value == "dos") {
        return SourceEncoding::kDos;
    }
    return std::nullopt;
}

int Run(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "decline") {
        if (const std::optional<SourceEncoding> encoding = DeclineEncoding(argc, argv)) {
            return cli::DeclineNames(std::cin, std::cout, std::cerr, "standard input", *encoding);
        }
    }
    if (command == "export" && argc == 3) {
        return Export(argv[2]);
    }
    if (command == "learn") {
        return cli::LearnCommand(argc, argv, 2);
    }
    if (command == "add") {
        return cli::AddCommand(argc, argv, 2);
    }
    if (command == "import") {
        ImportOptions options;
        std::vector<std::string> files;
        bool usage_error = false;
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--lossy" && files.empty()) {
                options.lossy = true;
            } else if (arg == "--allow-empty" && files.empty()) {
                options.allow_empty = true;
            } else if (!arg.starts_with("--")) {
                files.push_back(arg);
            } else {
                usage_error = true;
            }
        }
        if (!usage_error && files.size() == 2) {
            return Import(files[0], files[1], options);
        }
    }
    if (command == "--help" || command == "-h") {
        PrintUsage(std::cout);
        return 0;
    }
    if (command == "--version" && argc == 2) {
        std::cout << "lorvane-dict " << kVersion << '\n';
        return 0;
    }
    PrintUsage(std::cerr);
    return 2;
}

}  // namespace

// Whatever escapes (no memory for a huge file, for one) ends the tool with its reason and the
// failure status rather than an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        return Fail("out of memory; nothing was written");
    } catch (const std::exception& error) {
        return Fail(std::string(error.what()) + "; nothing was written");
    } catch (...) {
        return Fail("an unexpected failure; nothing was written");
    }
}
