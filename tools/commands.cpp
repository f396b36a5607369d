// The commands of kestomar-text: convert, show and check.
#include "tools/kestomar_text.h"

#include "tools/file_recognition.h"
#include "tools/plain_text.h"
#include "tools/source_check.h"

#include "console/cp862.h"
#include "console/program_exit.h"
#include "passages/loader.h"
#include "passages/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <variant>

namespace kestomar::authoring {

namespace {

constexpr std::string_view usage =
    "usage: kestomar-text convert IN OUT  UTF-8 in reading order to a CP862 game file\n"
    "       kestomar-text show FILE      a CP862 game file as UTF-8 in reading order\n"
    "       kestomar-text check FILE...  load passages as the game does\n"
    "       kestomar-text build SRC OUT  sources to game files, all or none\n"
    "       kestomar-text --help | --version\n"
    "       -- ends the options: every argument after it is a file name\n"
    "       --plain (with convert, check, build) first rewrites niqqud, maqaf,\n"
    "       gershayim, geresh, typographic quotes and direction marks as the\n"
    "       game shows them\n";

// Whether sources are rewritten in plain characters before anything else
// (--plain).
bool plainSources = false;

// A source as the command works on it: with --plain, rewritten, and what
// changed said on out.
std::string sourceText(std::string text, const std::string& path, std::ostream& out) {
    if (!plainSources) return text;
    std::vector<PlainChange> changes;
    std::string plain = plainText(text, changes);
    if (!changes.empty()) out << path << ": plain: " << describeChanges(changes) << "\n";
    return plain;
}

// Why the last read failed, in the system's words.
std::string readFailure;

std::optional<std::string> readWhole(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) {
        readFailure = "it is a folder";
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        readFailure = errno != 0 ? std::strerror(errno) : "it cannot be opened";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        readFailure = errno != 0 ? std::strerror(errno) : "reading it failed";
        return std::nullopt;
    }
    return bytes.str();
}

void cannotRead(std::ostream& err, const std::string& path) {
    err << "kestomar-text: cannot read " << path << ": " << readFailure << "\n";
}

// CP862 text as the terminal should print it: UTF-8, CR LF as LF.
std::string printable(std::string_view cp862Text) {
    std::string plain;
    for (std::size_t i = 0; i < cp862Text.size(); ++i) {
        if (cp862Text[i] == '\r' && i + 1 < cp862Text.size() && cp862Text[i + 1] == '\n') continue;
        plain += cp862Text[i];
    }
    return utf8FromCp862(plain);
}

// Tells what the recognition of a file found: its encoding, lines left
// out, or why it was refused.
void printNotes(std::ostream& out, const std::string& path, const RecognisedFile& file) {
    for (const std::string& note : fileNotes(file))
        out << path << ": " << note << "\n";
}

void printUnconvertible(std::ostream& err, const std::string& path,
                        const std::vector<Unconvertible>& bad) {
    for (const Unconvertible& b : bad)
        err << path << ":" << b.line << ":" << b.column << ": " << codePoint(b.character)
            << " has no form in the game's code page\n";
}

bool isScreenFileName(const std::string& name);
void printNote(std::ostream& out, const std::string& path, const SourceNote& note,
               const std::vector<std::string_view>& sourceText, bool warning);

int convertCommand(const std::string& inPath, const std::string& outPath, std::ostream& out,
                   std::ostream& err) {
    std::optional<std::string> text = readWhole(inPath);
    if (!text) {
        cannotRead(err, inPath);
        return 1;
    }
    const RecognisedFile file =
        recognisePassageFile(*text, AsciiFile::text, [&](std::string source) {
            return sourceText(std::move(source), inPath, out);
        });
    if (!file.taken() && file.refusal != FileRefusal::noPassage) {
        if (file.refusal == FileRefusal::unconvertible)
            printUnconvertible(err, inPath, file.bad);
        else
            printNotes(err, inPath, file);
        err << "kestomar-text: nothing written to " << outPath << "\n";
        return 1;
    }
    if (file.taken()) printNotes(err, inPath, file);
    // The folder of the game file is made when it is not there yet.
    const std::filesystem::path folder = std::filesystem::path(outPath).parent_path();
    std::error_code noFolder;
    if (!folder.empty()) std::filesystem::create_directories(folder, noFolder);
    if (noFolder) {
        err << "kestomar-text: cannot make the folder " << folder.string() << " for " << outPath
            << ": " << noFolder.message() << "\n";
        return 1;
    }
    std::ofstream written(outPath, std::ios::binary | std::ios::trunc);
    written << file.gameFile;
    written.close();
    if (!written) {
        err << "kestomar-text: cannot write " << outPath << "\n";
        return 1;
    }
    // A screen file is no passage; a passage is loaded as the game will.
    if (isScreenFileName(std::filesystem::path(outPath).filename().string())) return 0;
    std::ostringstream report;
    bool accepted = false;
    if (file.isText) {
        const Verdict checked = checkSource(file.text);
        accepted = checked.accepted;
        const std::vector<std::string_view> typed = sourceLines(file.text);
        for (const SourceNote& note : checked.errors)
            printNote(report, inPath, note, typed, false);
        for (const SourceNote& note : checked.warnings)
            printNote(report, inPath, note, typed, true);
    } else {
        std::ostringstream checked;
        accepted = checkPassage(outPath, checked);
        if (!accepted) report << checked.str();
    }
    err << report.str();
    if (!accepted) {
        err << "kestomar-text: " << outPath << " is written, but the game refuses it\n";
        return 1;
    }
    return 0;
}

int showCommand(const std::string& path, std::ostream& out, std::ostream& err) {
    std::optional<std::string> bytes = readWhole(path);
    if (!bytes) {
        cannotRead(err, path);
        return 1;
    }
    out << showText(*bytes);
    return 0;
}

void printSummary(std::ostream& out, const std::string& path, const std::string& title, int lines,
                  int words, bool categoryMarks) {
    out << path << ": \"" << title << "\", " << lines << (lines == 1 ? " line, " : " lines, ")
        << words << (words == 1 ? " word" : " words") << " to find, "
        << (categoryMarks ? "with" : "no") << " category marks\n";
}

// A note on a source line: where, what, the line as typed, and the mend.
void printNote(std::ostream& out, const std::string& path, const SourceNote& note,
               const std::vector<std::string_view>& sourceText, bool warning) {
    out << path;
    if (note.line > 0) out << ':' << note.line;
    if (note.column > 0) out << ':' << note.column;
    out << ": " << (warning ? "warning: " : "") << note.message;
    // A word that is itself a double-quote mark is quoted the other way.
    const char quote = note.text.find('"') == std::string::npos ? '"' : '\'';
    if (!note.text.empty()) out << ", in word " << quote << note.text << quote;
    out << '\n';
    if (note.line >= 1 && static_cast<std::size_t>(note.line) <= sourceText.size())
        out << "  " << note.line << " | " << sourceText[static_cast<std::size_t>(note.line - 1)]
            << '\n';
    if (!note.hint.empty()) out << "  " << note.hint << '\n';
}

// Prints the verdict on a source; true when the game accepts the passage.
bool reportSource(const std::string& path, std::string_view utf8, const Verdict& checked,
                  std::ostream& out) {
    const std::vector<std::string_view> typed = sourceLines(utf8);
    for (const SourceNote& note : checked.errors)
        printNote(out, path, note, typed, false);
    if (checked.accepted)
        printSummary(out, path, checked.title, checked.boardLines(), checked.wordsToFind(),
                     checked.categoryMarks());
    for (const SourceNote& note : checked.warnings)
        printNote(out, path, note, typed, true);
    return checked.accepted;
}

bool checkFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::optional<std::string> bytes = readWhole(path);
    if (!bytes) {
        cannotRead(err, path);
        return false;
    }
    const RecognisedFile file =
        recognisePassageFile(*bytes, AsciiFile::gameFile, [&](std::string source) {
            return sourceText(std::move(source), path, out);
        });
    if (!file.taken() && !(file.isText && file.refusal == FileRefusal::unconvertible)) {
        printNotes(out, path, file);
        return false;
    }
    if (file.taken()) printNotes(out, path, file);
    if (file.isText) return reportSource(path, file.text, checkSource(file.text), out);
    return checkPassage(path, out);
}

// The screen files go by their names (scr1 .. scr6, with the ".e" of
// eclipse mode); every other file of a source folder is a passage.
bool isScreenFileName(const std::string& name) {
    std::string_view rest(name);
    if (!rest.starts_with("scr")) return false;
    rest.remove_prefix(3);
    if (rest.ends_with(".e")) rest.remove_suffix(2);
    return !rest.empty() && rest.size() <= 2 &&
           std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The files under a folder in byte order of their paths, hidden names (and
// what is under them) left out.
std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code failed;
    for (auto entry = fs::recursive_directory_iterator(dir, failed);
         !failed && entry != fs::recursive_directory_iterator(); entry.increment(failed)) {
        if (entry->path().filename().string().starts_with('.')) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file()) files.push_back(fs::relative(entry->path(), dir));
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct MadeFile {
    std::filesystem::path target;
    std::string bytes;
};

// Writes every file beside its target under a passing name, then puts them
// all into place, the files they replace kept aside until the last is in:
// a write or a rename that fails leaves the folder as it was.
bool putInPlace(const std::vector<MadeFile>& made, std::ostream& err) {
    namespace fs = std::filesystem;
    auto passingName = [](const fs::path& target, const char* what) {
        return target.parent_path() / ("." + target.filename().string() + what);
    };
    std::vector<fs::path> staged;
    auto removeStaged = [&staged] {
        std::error_code ignored;
        for (const fs::path& file : staged)
            fs::remove(file, ignored);
    };
    for (const MadeFile& file : made) {
        std::error_code failed;
        fs::create_directories(file.target.parent_path(), failed);
        fs::path temporary = passingName(file.target, ".kestomar-text-new");
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << file.bytes;
        out.close();
        staged.push_back(temporary);
        // Only a file is ever replaced: a folder (or anything else) where a
        // file goes stops the build before anything is put in place.
        std::error_code noStatus;
        const fs::file_status there = fs::symlink_status(file.target, noStatus);
        if (failed || !out || (fs::exists(there) && !fs::is_regular_file(there))) {
            err << "kestomar-text: cannot write "
                << (failed || !out ? temporary : file.target).string() << "\n";
            removeStaged();
            return false;
        }
    }
    // Each target's old file goes aside first, then the new one takes its
    // place; on a failure every step is undone in reverse.
    struct Placed {
        fs::path target, aside;
        bool hadOld = false, placed = false;
    };
    std::vector<Placed> done;
    auto undo = [&done] {
        std::error_code ignored;
        for (auto step = done.rbegin(); step != done.rend(); ++step) {
            if (step->placed) fs::remove(step->target, ignored);
            if (step->hadOld) fs::rename(step->aside, step->target, ignored);
        }
    };
    for (std::size_t i = 0; i < made.size(); ++i) {
        Placed step{made[i].target, passingName(made[i].target, ".kestomar-text-old")};
        std::error_code failed;
        step.hadOld = fs::is_regular_file(fs::symlink_status(step.target, failed));
        failed.clear();
        if (step.hadOld) fs::rename(step.target, step.aside, failed);
        if (failed) step.hadOld = false;
        if (!failed) {
            fs::rename(staged[i], step.target, failed);
            step.placed = !failed;
        }
        done.push_back(step);
        if (failed) {
            err << "kestomar-text: cannot write " << made[i].target.string() << "\n";
            undo();
            removeStaged();
            return false;
        }
    }
    std::error_code ignored;
    for (const Placed& step : done)
        if (step.hadOld) fs::remove(step.aside, ignored);
    return true;
}

int buildCommand(const std::string& srcDir, const std::string& outDir, std::ostream& out,
                 std::ostream& err) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(srcDir)) {
        err << "kestomar-text: " << srcDir << " is not a folder\n";
        return 1;
    }
    std::vector<MadeFile> made;
    std::ostringstream summaries;
    bool failed = false;
    for (const fs::path& relative : sourceFiles(srcDir)) {
        const std::string shown = (fs::path(srcDir) / relative).string();
        std::optional<std::string> text = readWhole(shown);
        if (!text) {
            cannotRead(err, shown);
            failed = true;
            continue;
        }
        const bool screenFile = isScreenFileName(relative.filename().string());
        const PrepareText plain = [&](std::string source) {
            return sourceText(std::move(source), shown, out);
        };
        RecognisedFile file = screenFile ? recogniseScreenFile(*text, AsciiFile::text, plain)
                                         : recognisePassageFile(*text, AsciiFile::text, plain);
        const bool unconvertible = file.refusal == FileRefusal::unconvertible;
        if (!file.taken() && !unconvertible) {
            printNotes(err, shown, file);
            failed = true;
            continue;
        }
        if (screenFile) {
            printUnconvertible(err, shown, file.bad);
            failed = failed || unconvertible;
        } else if (file.isText) {
            const Verdict checked = checkSource(file.text);
            std::ostream& to = checked.accepted ? summaries : err;
            printNotes(to, shown, file);
            failed = !reportSource(shown, file.text, checked, to) || failed;
        } else {
            std::ostringstream report;
            const bool accepted = checkPassage(shown, report);
            std::ostream& to = accepted ? summaries : err;
            printNotes(to, shown, file);
            to << report.str();
            failed = !accepted || failed;
        }
        made.push_back({fs::path(outDir) / relative, std::move(file.gameFile)});
    }
    if (failed) {
        err << "kestomar-text: nothing written to " << outDir << "\n";
        return 1;
    }
    if (!putInPlace(made, err)) return 1;
    out << summaries.str() << "kestomar-text: " << made.size()
        << (made.size() == 1 ? " file" : " files") << " written to " << outDir << "\n";
    return 0;
}

// An output of the tool: what it prints of a file or a file name (titles,
// echoed lines, words, names, a game file's text) reaches the terminal only
// through visibleControls, so no byte of a file can move the cursor, colour
// the text, ring, or set the clipboard. Lines are passed on whole, and at
// a flush all but the start of a character cut off at the end.
class VisibleOutput : public std::streambuf {
  public:
    explicit VisibleOutput(std::ostream& target) : target_(target) {}
    VisibleOutput(const VisibleOutput&) = delete;
    VisibleOutput& operator=(const VisibleOutput&) = delete;
    ~VisibleOutput() override { passOn(true); }

  protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        pending_ += traits_type::to_char_type(ch);
        if (pending_.back() == '\n') passOn(false);
        return ch;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        if (pending_.find('\n') != std::string::npos) passOn(false);
        return count;
    }
    int sync() override {
        passOn(false);
        target_.flush();
        return 0;
    }

  private:
    // Prints the whole lines held, or everything when ending; a character
    // cut off after the last line end waits for its remaining bytes.
    void passOn(bool ending) {
        std::size_t end = ending ? pending_.size() : pending_.rfind('\n');
        if (end == std::string::npos) return;
        if (!ending) ++end;
        target_ << visibleControls(std::string_view(pending_).substr(0, end), true);
        pending_.erase(0, end);
    }

    std::ostream& target_;
    std::string pending_;
};

int runCommand(const std::vector<std::string>& given, std::ostream& out, std::ostream& err) {
    if (given.size() == 1 && given[0] == "--help") {
        out << usage
            << "\nThe passage author's tool of kestomar. Exit status: 0 when every file was\n"
               "accepted and written, 1 when one was refused or could not be read or\n"
               "written, 2 for wrong arguments. The authors' guide:\n"
               "/usr/share/doc/kestomar/docs/authoring.md\n";
        return 0;
    }
    if (given.size() == 1 && given[0] == "--version") {
        out << "kestomar-text " << KESTOMAR_VERSION << "\n";
        return 0;
    }
    // Options anywhere before "--"; after it every argument is a name, so
    // that a file called --plain (or --) can be named.
    std::vector<std::string> args;
    plainSources = false;
    bool optionsEnded = false;
    for (const std::string& arg : given) {
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && arg == "--plain")
            plainSources = true;
        else
            args.push_back(arg);
    }
    if (plainSources && !args.empty() && args[0] == "show") args.clear(); // nothing to rewrite
    if (args.size() == 3 && args[0] == "convert") return convertCommand(args[1], args[2], out, err);
    if (args.size() == 2 && args[0] == "show") return showCommand(args[1], out, err);
    if (args.size() == 3 && args[0] == "build") return buildCommand(args[1], args[2], out, err);
    if (args.size() >= 2 && args[0] == "check") {
        bool allAccepted = true;
        for (std::size_t i = 1; i < args.size(); ++i)
            allAccepted = checkFile(args[i], out, err) && allAccepted;
        return allAccepted ? 0 : 1;
    }
    err << usage;
    return 2;
}

} // namespace

bool checkPassage(const std::string& path, std::ostream& out) {
    try {
        std::string title;
        std::string bytes;
        {
            TextFile text(path);
            if (!text.atEnd()) title = text.readLine(255);
            text.close();
            TextFile passage(path);
            bytes = readPassageLines(passage);
            passage.close();
        }
        const PassageLoad load = loadPassage(bytes);
        if (const PassageError* refused = std::get_if<PassageError>(&load)) {
            // The file name as the file system holds it, the rest as the
            // CP862 text it is.
            out << "mistake in file " << std::filesystem::path(path).filename().string()
                << printable(passageErrorText(*refused));
            return false;
        }
        const LoadedPassage& passage = std::get<LoadedPassage>(load);
        std::string shownTitle = showText(title);
        if (shownTitle.ends_with('\n')) shownTitle.pop_back();
        printSummary(out, path, shownTitle, passage.board.linesUsed(), passage.wordsToFind,
                     passage.hasCategoryMarks);
        if (passage.wordsToFind == 0) out << path << ": warning: no word to find\n";
        if (std::optional<std::string> whole = readWhole(path))
            for (const SourceNote& note : passageWarnings(*whole, "", &passage))
                printNote(out, path, note, {}, true);
        return true;
    } catch (const ProgramExit& exit) {
        // A file name is printed as the file system holds it, the rest as the
        // CP862 text it is.
        std::string report;
        for (const FinalTextPiece& piece : exit.finalText)
            report += piece.fileSystemName ? piece.text : printable(piece.text);
        out << report;
        if (!report.ends_with('\n')) out << '\n';
        return false;
    } catch (const std::exception& failure) {
        out << path << ": " << failure.what() << "\n";
        return false;
    }
}

int runKestomarText(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    VisibleOutput shownOut(out);
    VisibleOutput shownErr(err);
    std::ostream visibleOut(&shownOut);
    std::ostream visibleErr(&shownErr);
    const int code = runCommand(args, visibleOut, visibleErr);
    visibleOut.flush();
    visibleErr.flush();
    return code;
}

} // namespace kestomar::authoring
