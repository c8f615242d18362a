// lorvane-check end to end: layouts, code pages, line ends, folders, unreadable files, the
// report's bytes and the exit status.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/settings_file.h"
#include "support/sanitizers.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class LorvaneCheckTool : public ::testing::Test {
protected:
    // The configuration folder holds the thirteen default dictionaries, all empty: every kind and
    // body of a record is unknown, and titles without digits name nothing.
    LorvaneCheckTool() {
        for (const std::string& name : DefaultDictFileNames()) {
            WriteBytes(config_.File(name), std::string(4, '\0'));
        }
    }

    Outcome Check(const std::string& arguments) {
        const std::string out = dir_.File("stdout");
        const std::string err = dir_.File("stderr");
        const std::string command = std::string(LORVANE_BIN_DIR) + "/lorvane-check --config-dir " +
                                    config_.Path().string() + " " + arguments + " >" + out + " 2>" +
                                    err;
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_.File(name);
        WriteBytes(path, bytes);
        return path;
    }

    TempDir dir_;
    TempDir config_;
};

// A document in code page 1251 with the given line end.
std::string PlainDocument(const std::string& end) {
    std::string text;
    for (std::string_view line : {"-------"_cp, "Номер в базе"_cp, " 12"_cp, "Вид документа"_cp,
                                  " указ"_cp, "Принявший орган"_cp, "Дата принятия"_cp, "Номер"_cp,
                                  " 5"_cp, "Название документа"_cp, " О ПОРЯДКЕ"_cp}) {
        text += std::string(line) + end;
    }
    return text;
}

std::string RlaDocument() {
    std::string text;
    for (std::string_view line :
         {"$$"_cp, "$1 Номер в базе"_cp, "12"_cp, "$2 Вид документа"_cp, "указ"_cp,
          "$3 Принявший орган"_cp, "$4 Дата принятия"_cp, "$5 Номер"_cp, "5"_cp,
          "$6 Название документа"_cp, "О ПОРЯДКЕ"_cp, "$$"_cp}) {
        text += std::string(line) + "\r\n";
    }
    return text;
}

// The report lines of one PlainDocument, numbered from `first`.
std::string ExpectedReport(const std::string& file, int first = 1) {
    const auto position = [&](int offset) {
        std::string number = std::to_string(first + offset);
        return std::string(4 - number.size(), ' ') + number;
    };
    return position(0) + " - 12 - " + file + " - Лишний вид документа: УКАЗ\r\n" + position(1) +
           " - 12 - " + file + " - Лишний номер: 5\r\n" + position(2) + " - 12 - " + file +
           " - Вид документа \"УКАЗ\" не не найден в словаре видов документов\r\n";
}

TEST_F(LorvaneCheckTool, ReadsEveryLayoutCodePageAndLineEnd) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string options;
    };
    const Case cases[] = {
        {"crlf.otk", Cp1251ToCp866(PlainDocument("\r\n")), ""},
        {"lf.otk", Cp1251ToCp866(PlainDocument("\n")), "--encoding dos"},
        {"cr.txt", PlainDocument("\r"), "--encoding win"},
        {"export.rla", RlaDocument(), "--layout rla --encoding win"},
        {"dos.rla", Cp1251ToCp866(RlaDocument()), "--layout rla"},
        {"utf8.otk", Cp1251ToUtf8(PlainDocument("\r\n")), "--encoding utf8"},
        {"lf-utf8.txt", Cp1251ToUtf8(PlainDocument("\n")), "--encoding auto-win"},
        {"bom.rla", "\xEF\xBB\xBF" + Cp1251ToUtf8(RlaDocument()), "--layout rla --encoding auto"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Check(c.options + " " + Write(c.name, c.bytes));
        EXPECT_EQ(outcome.status, 1) << c.name << outcome.err;
        EXPECT_EQ(outcome.out, ExpectedReport(c.name)) << c.name;
    }
}

// A character that code page 1251 lacks, and bytes that are no UTF-8, are checked as "?" and
// named once per document, with its number in base, the character and the line.
TEST_F(LorvaneCheckTool, Utf8TextThatCodePage1251CannotHold) {
    std::string first = Cp1251ToUtf8(PlainDocument("\r\n"));
    first.insert(first.find("О ПОРЯДКЕ") + std::string("О ПОРЯДКЕ").size(), " 中 文");
    std::string second = Cp1251ToUtf8(PlainDocument("\r\n"));
    second.replace(second.find(" 12\r\n"), 5, " 13\r\n");
    second.insert(second.find("указ") + std::string("указ").size(), "\xFF\xFE");
    const std::string source = Write("odd.txt", first + second);
    const Outcome outcome = Check("--encoding utf8 " + source);
    EXPECT_EQ(outcome.status, 1) << outcome.err;
    EXPECT_EQ(outcome.err,
              "lorvane: Символа U+4E2D нет в кодовой странице 1251: он проверен как \"?\". Файл: " +
                  source +
                  ", документ 1 (номер в базе 12), строка 11\n"
                  "lorvane: Байты с 0xFF не составляют символа UTF-8: они проверены как \"?\". "
                  "Файл: " +
                  source + ", документ 2 (номер в базе 13), строка 16\n");
    EXPECT_NE(outcome.out.find(" - 13 - odd.txt - Лишний вид документа: УКАЗ??\r\n"),
              std::string::npos)
        << outcome.out;
}

// A file whose bytes are not in the encoding chosen gets one message naming it and the encoding
// it looks like, instead of a question for every document; it is not checked.
TEST_F(LorvaneCheckTool, FileInAnotherEncodingIsNamedOnce) {
    const std::string twice = PlainDocument("\r\n") + PlainDocument("\r\n");
    struct Case {
        std::string name;
        std::string bytes;
        std::string encoding;
        std::string looks_like;
    };
    const Case cases[] = {
        {"utf8-as-dos.otk", Cp1251ToUtf8(twice), "dos", "UTF-8"},
        {"utf8-as-win.txt", Cp1251ToUtf8(twice), "win", "UTF-8"},
        {"bom-as-win.txt", "\xEF\xBB\xBF" + Cp1251ToUtf8(twice), "win", "UTF-8"},
        {"win-as-utf8.txt", twice, "utf8", "Windows (1251)"},
        {"dos-as-utf8.otk", Cp1251ToCp866(twice), "utf8", "DOS (866)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.bytes);
        const Outcome outcome = Check("--encoding " + c.encoding + " --stats " + path);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        const std::string message = outcome.err.substr(0, outcome.err.find('\n') + 1);
        EXPECT_EQ(message, "lorvane: Файл " + path + " не проверен: он не в кодировке " +
                               (c.encoding == "dos"   ? "DOS (866)"
                                : c.encoding == "win" ? "Windows (1251)"
                                                      : "UTF-8") +
                               ", по его байтам это " + c.looks_like +
                               ". Откройте его в кодировке " + c.looks_like + ".\n");
        EXPECT_EQ(outcome.err.find("реквизитов"), std::string::npos);
        EXPECT_EQ(outcome.err.find("no documents"), std::string::npos);
        EXPECT_NE(outcome.err.find("Файлов без документов: 1"), std::string::npos) << outcome.err;
    }
}

TEST_F(LorvaneCheckTool, ReportFileEncodingsAndSide) {
    const std::string source = Write("a.txt", PlainDocument("\r\n"));
    const std::string report = dir_.File("report.txt");
    const std::string expected_utf8 = ExpectedReport("a.txt");
    const std::string expected_1251 = Utf8ToCp1251(expected_utf8);

    EXPECT_EQ(Check("--encoding win --report " + report + " " + source).status, 1);
    EXPECT_EQ(ReadBytes(report), expected_1251);
    EXPECT_EQ(
        Check("--encoding win --report-encoding dos --report " + report + " " + source).status, 1);
    EXPECT_EQ(ReadBytes(report), Cp1251ToCp866(expected_1251));
    EXPECT_EQ(Check("--encoding win --report-encoding win " + source).out, expected_1251);

    // Only the missing side: nothing of this document is listed, but the check counts it all.
    const Outcome missing = Check("--encoding win --side missing --stats " + source);
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("Общее количество ошибок: 3"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find(source), std::string::npos);
}

TEST_F(LorvaneCheckTool, FoldersUnreadableFilesAndUsage) {
    TempDir folder;
    WriteBytes((folder.Path() / "b.txt").string(), PlainDocument("\r\n"));
    WriteBytes((folder.Path() / "a.txt").string(), PlainDocument("\r\n"));
    std::filesystem::create_directory(folder.Path() / "sub");
    const Outcome outcome =
        Check("--encoding win " + folder.Path().string() + " " + dir_.File("missing.otk"));
    EXPECT_EQ(outcome.status, 2);
    const std::string a = ExpectedReport("a.txt");
    EXPECT_EQ(outcome.out.substr(0, a.size()), a);
    EXPECT_NE(outcome.out.find("   4 - 12 - b.txt - "), std::string::npos);
    EXPECT_NE(outcome.err.find("missing.otk"), std::string::npos);

    EXPECT_EQ(Check("").status, 2);
    EXPECT_EQ(Check("--layout xml a").status, 2);
    EXPECT_EQ(Check("--help").status, 0);
    // A document that names nothing wrong lists nothing.
    const std::string clean = Write(
        "clean.txt",
        Cp1251ToCp866(std::string(
            "Номер в базе\r\n 1\r\nВид документа\r\nПринявший орган\r\nДата принятия\r\nНомер\r\n"
            "Название документа\r\n О ПОРЯДКЕ\r\n"_cp)));
    EXPECT_EQ(Check(clean).status, 0);
    EXPECT_EQ(Check("--jobs 3 " + clean).status, 0);
    for (const std::string bad_jobs : {"0", "-1", "2x", "", "257", "99999999999"}) {
        const Outcome outcome = Check("--jobs '" + bad_jobs + "' " + clean);
        EXPECT_EQ(outcome.status, 2) << bad_jobs;
        EXPECT_NE(outcome.err.find("--jobs needs a whole number from 1 to 256"), std::string::npos)
            << outcome.err;
    }
    EXPECT_EQ(Check("--jobs 256 " + clean).status, 0);
}

// The same bytes for any number of jobs: many documents, so that several batches are recognised.
TEST_F(LorvaneCheckTool, JobsDoNotChangeTheReport) {
    std::string many;
    for (int i = 0; i < 600; ++i) {
        many += PlainDocument(i % 2 ? "\r\n" : "\n");
    }
    const std::string file = Write("many.txt", many);
    const Outcome one = Check("--encoding win --jobs 1 " + file);
    EXPECT_EQ(one.status, 1);
    for (const char* jobs : {"2", "5"}) {
        const Outcome many_jobs = Check("--encoding win --jobs " + std::string(jobs) + " " + file);
        EXPECT_EQ(many_jobs.out, one.out) << jobs;
        EXPECT_EQ(many_jobs.status, one.status) << jobs;
    }
}

TEST_F(LorvaneCheckTool, ProgressLineOnlyOnATerminal) {
    const std::string source = Write("a.txt", PlainDocument("\r\n"));
    const Outcome piped = Check("--encoding win " + source);
    EXPECT_EQ(piped.err.find('\r'), std::string::npos) << piped.err;
    EXPECT_EQ(piped.err.find("docs"), std::string::npos) << piped.err;

    if (std::system("command -v script >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no script(1) to give the tool a terminal";
    }
    // script(1) runs the tool on a pseudo-terminal and copies what it shows to a file.
    const std::string shown = dir_.File("terminal");
    const std::string tool = std::string(LORVANE_BIN_DIR) + "/lorvane-check --config-dir " +
                             config_.Path().string() + " --encoding win --report " +
                             dir_.File("report.txt") + " " + source;
    ASSERT_EQ(std::system(("script -qec '" + tool + "' /dev/null >" + shown).c_str()) >= 0, true);
    const std::string terminal = ReadBytes(shown);
    EXPECT_NE(terminal.find("\rfiles 1/1  0%  0 docs"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("checked 1 file, 1 docs in 0:00"), std::string::npos) << terminal;
    EXPECT_EQ(ReadBytes(dir_.File("report.txt")), Utf8ToCp1251(ExpectedReport("a.txt")));
}

// Reads a CSV or JSON export with Python's own parsers and prints, per error, the line the text
// report has for it on standard output and the other fields on standard error.
constexpr const char* kExportReader = R"(import csv, io, json, sys
fmt, path = sys.argv[1], sys.argv[2]
raw = open(path, 'rb').read()
if fmt == 'csv':
    assert raw.startswith(b'\xef\xbb\xbf'), 'no byte order mark'
    rows = list(csv.DictReader(io.StringIO(raw.decode('utf-8-sig'), newline=''), delimiter=';'))
else:
    rows = json.loads(raw.decode('utf-8'))
out, err = sys.stdout.buffer, sys.stderr.buffer
for r in rows:
    out.write(('%4i - %s - %s - %s\r\n' % (int(r['position']), r['number_in_base'], r['file'],
                                           r['message'])).encode('utf-8'))
    err.write(('%s|%s|%s|%s|%s\n' % (r['kind'], r['side'], r['item'], r['repeat_count'],
                                     r['path'])).encode('utf-8'))
)";

TEST_F(LorvaneCheckTool, CsvAndJsonParseBackToTheTextReport) {
    TempDir folder;
    std::string document = PlainDocument("\r\n");
    // A date the title does not name, and a title with the characters both formats quote.
    const std::string date_line("Дата принятия"_cp);
    document.replace(document.find(date_line), date_line.size(), date_line + "\r\n 14.02.2002");
    WriteBytes((folder.Path() / "a.txt").string(), document);
    WriteBytes((folder.Path() / "b;\"c\".txt").string(), PlainDocument("\r\n"));
    const std::string reader = Write("reader.py", kExportReader);

    const Outcome text = Check("--encoding win " + folder.Path().string());
    ASSERT_EQ(text.status, 1) << text.err;
    EXPECT_EQ(Check("--format text --encoding win " + folder.Path().string()).out, text.out);
    for (const std::string format : {"csv", "json"}) {
        const std::string report = dir_.File("report." + format);
        const Outcome written = Check("--format " + format + " --encoding win --report " + report +
                                      " " + folder.Path().string());
        EXPECT_EQ(written.status, 1) << format << written.err;
        EXPECT_EQ(ReadBytes(report), Check("--format " + format + " --encoding win " +
                                           folder.Path().string()).out)
            << "the file and standard output differ for " << format;

        const std::string out = dir_.File("parsed.out");
        const std::string err = dir_.File("parsed.err");
        const int raw = std::system(
            ("python3 " + reader + " " + format + " " + report + " >" + out + " 2>" + err).c_str());
        ASSERT_EQ(raw, 0) << format << ReadBytes(err);
        EXPECT_EQ(ReadBytes(out), text.out) << format;
        const std::string a = (folder.Path() / "a.txt").string();
        const std::string b = (folder.Path() / "b;\"c\".txt").string();
        EXPECT_EQ(ReadBytes(err), "extra_kind|extra|УКАЗ|2|" + a + "\n" +
                                      "extra_date|extra|14.02.2002|0|" + a + "\n" +
                                      "extra_number|extra|5|0|" + a + "\n" +
                                      "unknown_kind||УКАЗ|0|" + a + "\n" +
                                      "extra_kind|extra|УКАЗ|2|" + b + "\n" +
                                      "extra_number|extra|5|0|" + b + "\n" +
                                      "unknown_kind||УКАЗ|0|" + b + "\n")
            << format;
    }

    // Failures: an unknown format, a text-only option, a report that cannot be written.
    EXPECT_EQ(Check("--format xml " + folder.Path().string()).status, 2);
    EXPECT_EQ(Check("--format csv --report-encoding dos " + folder.Path().string()).status, 2);
    // A report that cannot be written is refused before the check: the question about the
    // incomplete first document is never asked.
    const std::string incomplete =
        Write("incomplete.txt", std::string("Номер в базе\r\n 1\r\n"_cp));
    std::filesystem::create_directory(dir_.Path() / "taken.json");
    for (const std::string& target : {dir_.File("no/such/report.json"), dir_.File("taken.json")}) {
        const Outcome unwritable = Check("--format json --report " + target + " " + incomplete +
                                         " " + folder.Path().string());
        EXPECT_EQ(unwritable.status, 2);
        EXPECT_NE(unwritable.err.find("Ошибка записи файла-отчёта! " + target + ": "),
                  std::string::npos)
            << unwritable.err;
        EXPECT_EQ(unwritable.err.find("Продолжить проверку"), std::string::npos) << unwritable.err;
    }

    // A file name that is not UTF-8 stays visible in the path, which stays valid UTF-8.
    WriteBytes((folder.Path() / "\xFF.txt").string(), PlainDocument("\r\n"));
    const std::string report = dir_.File("odd.json");
    EXPECT_EQ(Check("--format json --encoding win --report " + report + " " +
                    (folder.Path() / "\xFF.txt").string())
                  .status,
              1);
    const std::string json = ReadBytes(report);
    EXPECT_NE(json.find("\"path\":\"" + folder.Path().string() + "/\\\\xFF.txt\""),
              std::string::npos)
        << json;
}

// Two checked files of the same name: each error's path is that of its own file.
TEST_F(LorvaneCheckTool, SameNamedFilesKeepTheirOwnPaths) {
    namespace fs = std::filesystem;
    fs::create_directory(dir_.Path() / "a");
    fs::create_directory(dir_.Path() / "b");
    const std::string a = Write("a/export.otk", PlainDocument("\r\n"));
    std::string other = PlainDocument("\r\n");
    other.replace(other.find(" 5\r\n"), 4, " 6\r\n");
    const std::string b = Write("b/export.otk", other);
    const std::string reader = Write("reader.py", kExportReader);
    for (const std::string format : {"csv", "json"}) {
        const std::string report = dir_.File("report." + format);
        ASSERT_EQ(
            Check("--format " + format + " --encoding win --report " + report + " " + a + " " + b)
                .status,
            1);
        const std::string err = dir_.File("parsed.err");
        ASSERT_EQ(
            std::system(("python3 " + reader + " " + format + " " + report + " >/dev/null 2>" + err)
                            .c_str()),
            0);
        EXPECT_EQ(ReadBytes(err),
                  "extra_kind|extra|УКАЗ|2|" + a + "\n" + "extra_number|extra|5|0|" + a + "\n" +
                      "unknown_kind||УКАЗ|0|" + a + "\n" + "extra_kind|extra|УКАЗ|2|" + b + "\n" +
                      "extra_number|extra|6|0|" + b + "\n" + "unknown_kind||УКАЗ|0|" + b + "\n")
            << format;
    }
}

// Slips with the report file: it never replaces a file the check reads, under any name, and a
// link stays a link.
TEST_F(LorvaneCheckTool, ReportNeverOverwritesAnInput) {
    namespace fs = std::filesystem;
    const std::string source = Write("s.otk", PlainDocument("\r\n"));
    fs::create_symlink(source, dir_.File("link.txt"));
    fs::create_hard_link(source, dir_.File("hard.txt"));
    const std::string dictionary = config_.File("default.dcd");
    const std::string cases[] = {source, dir_.File("link.txt"), dir_.File("hard.txt"), dictionary};
    for (const std::string& report : cases) {
        const Outcome outcome = Check("--encoding win --report " + report + " " + source);
        EXPECT_EQ(outcome.status, 2) << report;
        EXPECT_NE(outcome.err.find("would overwrite"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(ReadBytes(source), PlainDocument("\r\n")) << report;
        EXPECT_EQ(ReadBytes(dictionary), std::string(4, '\0'));
    }
    EXPECT_TRUE(fs::is_symlink(dir_.File("link.txt")));

    // A link to another file is written through: the link stays, its target gets the report.
    fs::create_symlink("target.txt", dir_.File("report-link.txt"));
    EXPECT_EQ(Check("--encoding win --report " + dir_.File("report-link.txt") + " " + source).status,
              1);
    EXPECT_TRUE(fs::is_symlink(dir_.File("report-link.txt")));
    EXPECT_EQ(ReadBytes(dir_.File("target.txt")), Utf8ToCp1251(ExpectedReport("s.otk")));
}

// A configuration that cannot be read stops the tool before it checks anything: a check with
// missing dictionaries would list errors that are not there.
TEST_F(LorvaneCheckTool, UnreadableConfigurationChecksNothing) {
    const std::string source = Write("a.txt", PlainDocument("\r\n"));
    const Outcome no_folder = Check("--config-dir " + dir_.File("nowhere") + " " + source);
    EXPECT_EQ(no_folder.status, 2);
    EXPECT_NE(no_folder.err.find("nowhere: no such folder"), std::string::npos) << no_folder.err;
    EXPECT_EQ(no_folder.out, "");

    std::filesystem::remove(config_.File("default.ddt"));
    const Outcome missing = Check(source);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("Ошибка чтения словаря! " + config_.File("default.ddt") +
                               ": файл или папка не найдены"),
              std::string::npos)
        << missing.err;
    EXPECT_NE(missing.err.find("nothing was checked"), std::string::npos);
}

// A dictionary too large for the memory the tool is given is a failure naming the file, not an
// abort: here a word list whose one word is a gigabyte long (a sparse file).
TEST_F(LorvaneCheckTool, DictionaryTooLargeForMemoryIsNamed) {
    if (testing::kAddressSpaceLimitsUnusable) {
        GTEST_SKIP() << "address space limits do not apply under a sanitizer";
    }
    const std::string dictionary = config_.File("default.daw");
    const std::uint32_t length = 1u << 30;
    std::string head("\x01\x00\x00\x00\xFF\xFF\xFF", 7);
    for (int i = 0; i < 4; ++i) {
        head += static_cast<char>((length >> (8 * i)) & 0xFF);
    }
    WriteBytes(dictionary, head);
    std::filesystem::resize_file(dictionary, head.size() + length);
    const std::string source = Write("a.txt", PlainDocument("\r\n"));
    const std::string err = dir_.File("stderr");
    for (const std::string& tool : std::vector<std::string>{
             "lorvane-check --config-dir " + config_.Path().string() + " " + source,
             "lorvane-dict export " + dictionary}) {
        const int raw = std::system(("ulimit -v 400000; " + std::string(LORVANE_BIN_DIR) + "/" +
                                     tool + " >/dev/null 2>" + err)
                                        .c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << tool;
        EXPECT_EQ(WEXITSTATUS(raw), 2) << tool << ReadBytes(err);
        EXPECT_NE(ReadBytes(err).find(dictionary + ": не хватает памяти"), std::string::npos)
            << tool << ReadBytes(err);
    }
}

// Inputs in which nothing could be checked are failures, named on standard error and counted.
TEST_F(LorvaneCheckTool, InputsWithoutDocumentsAreNamed) {
    TempDir empty_folder;
    const std::string good = Write("good.txt", PlainDocument("\r\n"));
    const std::string inputs[] = {Write("empty.txt", ""), Write("separators.txt", "-------\r\n-------\r\n"),
                                  Write("binary.otk", std::string("\x02\x00\x00\x00\xFF\xFE", 6))};
    std::string arguments = "--encoding win --stats " + good + " " + empty_folder.Path().string();
    for (const std::string& input : inputs) {
        arguments += " " + input;
    }
    const Outcome outcome = Check(arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, ExpectedReport("good.txt"));
    EXPECT_NE(outcome.err.find(empty_folder.Path().string() + ": no files"), std::string::npos);
    for (const std::string& input : inputs) {
        EXPECT_NE(outcome.err.find(input + ": no documents"), std::string::npos) << input;
    }
    EXPECT_NE(outcome.err.find("Файлов без документов: 3"), std::string::npos) << outcome.err;
    // The question of a batch run says which file and document it is about.
    EXPECT_NE(outcome.err.find("Продолжить проверку? Файл: " + inputs[0] + ", документ 1"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(Check("--encoding win " + good).status, 1);
}

// An export as the database writes it: a header block without attributes, then the documents.
std::string ExportWithHeaderBlock(int documents) {
    std::string text("Выгрузка из базы\r\nот 01.01.2020\r\n\r\n"_cp);
    for (int i = 0; i < documents; ++i) {
        text += PlainDocument("\r\n");
    }
    return text;
}

// What an answer to an incomplete document leaves unchecked is named and is no failure; only a
// file none of whose blocks is a document is one.
TEST_F(LorvaneCheckTool, AnswersToIncompleteDocumentsAreNoFailure) {
    const std::string good = Write("good.txt", PlainDocument("\r\n"));
    const std::string exported = Write("export.otk", ExportWithHeaderBlock(52));
    const std::string later = Write("later.txt", PlainDocument("\r\n"));
    const std::string empty = Write("empty.txt", "");
    struct Case {
        std::string answer;
        std::vector<std::string> files;
        int status;
        std::string out;
        std::vector<std::string> named;      // lines expected on standard error
        std::vector<std::string> not_named;  // texts that must not be there
    };
    const std::string good_report = ExpectedReport("good.txt");
    const Case cases[] = {
        {"end-file",
         {exported},
         0,
         "",
         {exported + ": checking ended at document 1 (--incomplete end-file); the rest of the "
                     "file was not checked"},
         {"no documents"}},
        {"end-file",
         {good, exported, later},
         1,
         good_report + ExpectedReport("later.txt", 4),
         {exported + ": checking ended at document 1"},
         {"no documents", "not checked ("}},
        {"stop",
         {good, exported, later},
         1,
         good_report,
         {exported + ": checking ended at document 1 (--incomplete stop)",
          later + ": not checked (--incomplete stop ended the check at document 1 of " + exported +
              ")"},
         {"no documents"}},
        {"skip", {exported}, 1, "", {}, {"no documents", "checking ended"}},
        // A file without any document is a failure under every answer.
        {"skip", {empty, good}, 2, good_report, {empty + ": no documents"}, {}},
        {"end-file", {empty, good}, 2, good_report, {empty + ": no documents"}, {"checking ended"}},
        {"stop", {empty, good}, 2, "", {empty + ": no documents", good + ": not checked"}, {}},
    };
    for (const Case& c : cases) {
        std::string arguments = "--encoding win --incomplete " + c.answer;
        for (const std::string& file : c.files) {
            arguments += " " + file;
        }
        const Outcome outcome = Check(arguments);
        EXPECT_EQ(outcome.status, c.status) << arguments << "\n" << outcome.err;
        if (!c.out.empty() || c.status == 0) {
            EXPECT_EQ(outcome.out, c.out) << arguments;
        }
        for (const std::string& line : c.named) {
            EXPECT_NE(outcome.err.find(line), std::string::npos) << arguments << "\n"
                                                                 << outcome.err;
        }
        for (const std::string& text : c.not_named) {
            EXPECT_EQ(outcome.err.find(text), std::string::npos) << arguments << "\n"
                                                                 << outcome.err;
        }
    }
}

// Reading that fails part-way through a file is a failure naming the file and the reason, not a
// warning before a partial check that looks complete. The failure here is a line too large for
// the memory the tool is given (a sparse file: its zero bytes cost no disk).
TEST_F(LorvaneCheckTool, ReadFailurePartWayIsAFailure) {
    if (testing::kAddressSpaceLimitsUnusable) {
        GTEST_SKIP() << "address space limits do not apply under a sanitizer";
    }
    const std::string path = Write("huge.txt", PlainDocument("\n") + "-------\n");
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    const std::string out = dir_.File("stdout");
    const std::string err = dir_.File("stderr");
    const std::string command = "ulimit -v 400000; " + std::string(LORVANE_BIN_DIR) +
                                "/lorvane-check --config-dir " + config_.Path().string() +
                                " --encoding win --jobs 1 " + path + " >" + out + " 2>" + err;
    const int raw = std::system(("sh -c '" + command + "'").c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2) << ReadBytes(err);
    EXPECT_EQ(ReadBytes(out), ExpectedReport("huge.txt"));
    EXPECT_NE(ReadBytes(err).find(path + ": reading failed part-way (не хватает памяти)"),
              std::string::npos)
        << ReadBytes(err);
}

// A folder that cannot be listed is named with the reason, not taken for an empty one.
TEST_F(LorvaneCheckTool, UnreadableFolderIsNamedWithItsReason) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads every folder";
    }
    TempDir folder;
    WriteBytes((folder.Path() / "a.txt").string(), PlainDocument("\r\n"));
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::none);
    const Outcome outcome = Check("--encoding win " + folder.Path().string());
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find(folder.Path().string() + ": cannot be read: "), std::string::npos)
        << outcome.err;
}

}  // namespace
}  // namespace lorvane
