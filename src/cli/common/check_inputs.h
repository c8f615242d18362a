#pragma once

// What the tools that run a check share: the choices of layout and encoding, the files named on
// the command line, starting the settings and dictionaries, and telling how each file ended.

#include <exception>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/check_workspace.h"
#include "console_prompts.h"
#include "text/source_encoding.h"

namespace lorvane::cli {

// --layout plain|rla: true for rla; nothing for another word.
std::optional<bool> ParseLayout(std::string_view word);
// --encoding dos|win|utf8|auto|auto-win: the encoding and whether UTF-8 is detected.
std::optional<std::pair<SourceEncoding, bool>> ParseEncoding(std::string_view word);

struct InputFiles {
    std::vector<std::string> files;
    // Folders that hold no file, or cannot be listed: each with the reason.
    std::vector<std::string> folder_failures;
};

// Files named on the command line, folders expanded to their regular files in byte order.
InputFiles ExpandPaths(const std::vector<std::string>& paths);

// The answers of a tool that runs unattended: a file that cannot be read is skipped and sets
// `read_failed`, a document lacking an attribute gets `incomplete_answer`, any other question
// no.
std::function<Answer(MessageButtons)> UnattendedAnswers(Answer incomplete_answer,
                                                        bool& read_failed);

// Reads the settings and dictionaries; false when any of them could not be read (the messages
// naming the file and the reason are already out), since a check with missing dictionaries
// would list errors that are not there.
bool StartDocument(CheckWorkspace& doc, const ConsolePrompts& prompts);

std::string ExceptionReason(const std::exception_ptr& exception);

// Runs the check of the files set in `doc`, with a progress line on a terminal that steps aside
// for messages and ends in a summary. When the run throws, the line is cleared and the result
// is the file in hand and the reason; nothing when the run went through.
std::optional<std::string> RunCheckWithProgress(CheckWorkspace& doc, ConsolePrompts& prompts);

// Files the run read to their end without a single block that holds an attribute header: a file
// of another kind, or an empty one. A file whose checking an answer ended before its end may
// still hold documents, and is not one of them. With `wrong_encoding`, the files left unread
// because their bytes are not in the chosen encoding instead; they were named already.
std::vector<std::string> FilesWithoutDocuments(const CheckWorkspace& doc, bool wrong_encoding);

// Names on `err`, after "`tool`: ", what the answers to incomplete documents left unchecked,
// and every file whose reading failed part-way; true when reading failed.
bool ReportHowFilesEnded(const CheckWorkspace& doc, std::string_view tool, std::ostream& err);

}  // namespace lorvane::cli
