// lorvane-dict: prints a dictionary file as tab-separated text and builds one from such text.

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "console_prompts.h"
#include "dict/dict_registry.h"
#include "text_form.h"

namespace {

using namespace lorvane;

constexpr const char* kUsage =
    R"(Usage: lorvane-dict export FILE
       lorvane-dict import TEXT_FILE OUT_FILE

export  prints the dictionary FILE as UTF-8 text: one record a line, fields separated
        by tabs, the columns named in the first (comment) line.
import  reads such text and writes the dictionary OUT_FILE.
The kind of dictionary follows from the extension of FILE or OUT_FILE:
)";

void PrintUsage(std::ostream& out) {
    out << kUsage;
    for (const DictKind& kind : DictKinds()) {
        out << "  ." << kind.extension << "  " << kind.columns << '\n';
    }
    out << "In a field, \\\\ \\t \\n \\r stand for a backslash, tab, line feed and carriage\n"
           "return; a line starting with # is a comment (\\# starts a field with #).\n"
           "Dates are DD.MM.YYYY or DD.MM.YYYY HH:MM:SS, \"null\", \"invalid\", or\n"
           "STATUS:DAYNUMBER for any other stored value.\n";
}

int Fail(const std::string& message) {
    std::cerr << "lorvane-dict: " << message << '\n';
    return 2;
}

int Export(const std::string& path) {
    const DictKind* kind = DictKindForFile(path);
    if (!kind) {
        return Fail("unknown dictionary extension: " + path);
    }
    cli::ConsolePrompts prompts(std::cerr);
    std::unique_ptr<CDict> dict = kind->make();
    dict->SetPath(path);
    if (!dict->Load(prompts) || prompts.MessageCount() > 0) {
        return Fail("cannot read " + path);
    }
    const std::string text = cli::WriteTextForm(dict->ToTextRows(), kind->columns);
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? 0 : 2;
}

int Import(const std::string& text_path, const std::string& out_path) {
    const DictKind* kind = DictKindForFile(out_path);
    if (!kind) {
        return Fail("unknown dictionary extension: " + out_path);
    }
    std::ifstream in(text_path, std::ios::binary);
    if (!in) {
        return Fail("cannot open " + text_path);
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    std::vector<TextRow> rows;
    try {
        rows = cli::ReadTextForm(contents.str());
    } catch (const TextFormError& error) {
        return Fail(text_path + ": line " + std::to_string(error.Row()) + ": " + error.what());
    }
    std::unique_ptr<CDict> dict = kind->make();
    try {
        dict->FromTextRows(rows);
    } catch (const TextFormError& error) {
        return Fail(text_path + ": record " + std::to_string(error.Row() + 1) + ": " +
                    error.what());
    }
    cli::ConsolePrompts prompts(std::cerr);
    dict->SetPath(out_path);
    return dict->Save(prompts) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "export" && argc == 3) {
        return Export(argv[2]);
    }
    if (command == "import" && argc == 4) {
        return Import(argv[2], argv[3]);
    }
    if (command == "--help" || command == "-h") {
        PrintUsage(std::cout);
        return 0;
    }
    PrintUsage(std::cerr);
    return 2;
}
