#include "dictionary_learning_commands.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/check_workspace.h"
#include "base/file_io.h"
#include "check_inputs.h"
#include "console_prompts.h"
#include "learn/dictionary_proposals.h"
#include "proposal_table.h"
#include "settings/settings_location.h"
#include "text/code_page.h"
#include "text_form.h"

namespace lorvane::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTool = "lorvane-dict";

int Fail(const std::string& message) {
    std::cerr << kTool << ": " << message << '\n';
    return 2;
}

struct UsageError {
    std::string message;
};

int Usage(const std::string& message) {
    std::cerr << kTool << ": " << message << "\n\n"
              << "Usage: lorvane-dict learn [--config-dir DIR] [--layout plain|rla] "
                 "[--encoding ENC] EXPORT...\n"
              << "       lorvane-dict add [--config-dir DIR] [--all] PROPOSALS.tsv\n\n";
    PrintLearningUsage(std::cerr);
    return 2;
}

struct LearnOptions {
    std::optional<std::string> config_dir;
    bool rla = false;
    SourceEncoding encoding = SourceEncoding::kDos;
    bool detect_utf8 = false;
    bool all = false;
    std::vector<std::string> paths;
};

LearnOptions ParseOptions(int argc, char** argv, int first, bool learn) {
    LearnOptions options;
    const auto value = [&](int& i, const std::string& option) -> std::string {
        if (i + 1 >= argc) {
            throw UsageError{option + " needs a value"};
        }
        return argv[++i];
    };
    bool only_paths = false;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (only_paths || arg.empty() || arg[0] != '-' || arg == "-") {
            options.paths.push_back(arg);
        } else if (arg == "--") {
            only_paths = true;
        } else if (arg == "--config-dir") {
            options.config_dir = value(i, arg);
        } else if (learn && arg == "--layout") {
            const std::string word = value(i, arg);
            const std::optional<bool> rla = ParseLayout(word);
            if (!rla) {
                throw UsageError{"unknown value for " + arg + ": " + word};
            }
            options.rla = *rla;
        } else if (learn && arg == "--encoding") {
            const std::string word = value(i, arg);
            const auto encoding = ParseEncoding(word);
            if (!encoding) {
                throw UsageError{"unknown value for " + arg + ": " + word};
            }
            options.encoding = encoding->first;
            options.detect_utf8 = encoding->second;
        } else if (!learn && arg == "--all") {
            options.all = true;
        } else {
            throw UsageError{"unknown option " + arg};
        }
    }
    return options;
}

// Reads the settings and every dictionary of `dir` (or of the default folder); false after
// naming what failed.
bool OpenWorkspace(CheckWorkspace& doc, const ConsolePrompts& prompts, const std::string& dir,
                   const std::string& consequence) {
    if (!StartDocument(doc, prompts)) {
        Fail("the settings in " + dir + " or a dictionary they name cannot be read; " +
             consequence);
        return false;
    }
    return true;
}

}  // namespace

void PrintLearningUsage(std::ostream& out) {
    out << R"(learn   checks the EXPORT files (files or folders) as lorvane-check does, with the
        same options (ENC: dos, win, utf8, auto or auto-win, default dos; documents
        lacking an attribute are skipped), and prints on standard output what the
        dictionaries lack: every document kind and issuing body of the attribute fields
        that its dictionary does not know, the other ways the titles write them, and the
        ways the titles keep writing a known body, as aliases. The table is UTF-8 with
        tabs between the fields (\t, \n and \\ inside a field): a header line, then one
        proposal a line, most documents first. Columns:
          what          kind, body, kind alias or body alias
          name          the nominative of the new record or alias
          of            for an alias, the record it joins
          documents     how many documents name it (an alias: whose titles write it)
          genitive      the proposed genitive; read from the titles where they show it,
          instrumental  else proposed by the declension rules (likewise)
          probably      empty, or the name this one is probably a misspelling of
          numbers       a few of the documents' numbers in base
          example       the title of one of them
        Nothing is written. Exit status 0, or 2 on a failure (as lorvane-check's).
add     adds the rows of PROPOSALS.tsv (a learn table, with the rows not wanted deleted)
        to the kinds and bodies dictionaries the settings of DIR name (without
        --config-dir, the application's) and saves both. Rows with a "probably" mark
        are left out unless --all is given; names the dictionaries already hold are
        left out. A table that cannot be read is named with its line and nothing is
        added. Exit status 0 on success, 2 on any failure (the message names the file
        and the reason).
)";
}

int LearnCommand(int argc, char** argv, int first) {
    LearnOptions options;
    try {
        options = ParseOptions(argc, argv, first, true);
    } catch (const UsageError& error) {
        return Usage(error.message);
    }
    if (options.paths.empty()) {
        return Usage("no file to learn from");
    }
    bool failed = false;
    // A document lacking an attribute is skipped, as lorvane-check does by default.
    ConsolePrompts prompts(std::cerr, UnattendedAnswers(Answer::kYes, failed));
    if (options.config_dir && !fs::is_directory(*options.config_dir)) {
        return Fail(*options.config_dir + ": no such folder; nothing was learnt");
    }
    CheckWorkspace::Options doc_options;
    doc_options.read_only = true;
    doc_options.settings_dir =
        options.config_dir ? *options.config_dir : ReadOnlySettingsDir(ExecutableDir());
    CheckWorkspace doc(prompts, doc_options);
    if (!OpenWorkspace(doc, prompts, doc_options.settings_dir, "nothing was learnt")) {
        return 2;
    }
    const InputFiles input = ExpandPaths(options.paths);
    for (const std::string& folder : input.folder_failures) {
        std::cerr << kTool << ": " << folder << '\n';
        failed = true;
    }
    doc.SetSourceFormat(options.rla);
    doc.SetSourceEncoding(options.encoding, options.detect_utf8);
    doc.SetFileList(input.files);
    if (const auto stopped = RunCheckWithProgress(doc, prompts)) {
        return Fail(*stopped + "; the check stopped and nothing was proposed");
    }
    failed |= ReportHowFilesEnded(doc, kTool, std::cerr);
    for (const std::string& file : FilesWithoutDocuments(doc, false)) {
        std::cerr << kTool << ": " << file << ": no documents\n";
        failed = true;
    }
    failed |= !FilesWithoutDocuments(doc, true).empty();

    const std::vector<DictionaryProposal> proposals =
        LearnProposals(doc.Results().AllErrors(), {doc.Kinds(), doc.Bodies(), doc.Universal()});
    const std::string table = WriteProposalTable(proposals);
    std::cout.write(table.data(), static_cast<std::streamsize>(table.size()));
    std::cout.flush();
    return failed || !std::cout ? 2 : 0;
}

int AddCommand(int argc, char** argv, int first) {
    LearnOptions options;
    try {
        options = ParseOptions(argc, argv, first, false);
    } catch (const UsageError& error) {
        return Usage(error.message);
    }
    if (options.paths.size() != 1) {
        return Usage(options.paths.empty() ? "no table of proposals"
                                           : "one table of proposals at a time");
    }
    const std::string& table_path = options.paths[0];
    std::string failure;
    std::optional<std::string> contents;
    try {
        contents = ReadWholeFile(table_path, failure);
    } catch (const std::bad_alloc&) {
        failure = Cp1251ToUtf8(FileFailureDetail(table_path, ENOMEM));
    }
    if (!contents) {
        return Fail(failure + "; nothing was added");
    }
    std::vector<DictionaryProposal> proposals;
    try {
        proposals = ReadProposalTable(*contents, options.all);
    } catch (const ProposalTableError& error) {
        return Fail(table_path + ':' + std::to_string(error.Line()) + ": " + error.what() +
                    "; nothing was added");
    }
    if (options.config_dir && !fs::is_directory(*options.config_dir)) {
        return Fail(*options.config_dir + ": no such folder; nothing was added");
    }
    ConsolePrompts prompts(std::cerr);
    CheckWorkspace::Options doc_options;
    // Read-only: lorvane.ini stays as it is; only the two dictionaries are saved below.
    doc_options.read_only = true;
    doc_options.settings_dir =
        options.config_dir ? *options.config_dir : AppSettingsDir(ExecutableDir());
    CheckWorkspace doc(prompts, doc_options);
    if (!OpenWorkspace(doc, prompts, doc_options.settings_dir, "nothing was added")) {
        return 2;
    }
    const AddedProposals added = AddProposals(proposals, doc.Kinds(), doc.Bodies());
    bool saved = true;
    auto save = [&](Dictionary& dict) {
        if (const FileResult failed = dict.Save()) {
            prompts.Warn(failed->Text());
            saved = false;
        }
    };
    if (added.kinds > 0 || added.aliases > 0) {
        save(doc.Kinds());
    }
    if (added.bodies > 0 || added.aliases > 0) {
        save(doc.Bodies());
    }
    if (!saved) {
        return Fail("the dictionaries could not all be saved (see above)");
    }
    std::cerr << kTool << ": added " << added.kinds << " kinds, " << added.bodies << " bodies, "
              << added.aliases << " aliases; " << added.skipped << " already there\n";
    return 0;
}

}  // namespace lorvane::cli
