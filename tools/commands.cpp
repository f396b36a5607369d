// The commands of kestomar-text: convert, show and check.
#include "tools/kestomar_text.h"

#include "tools/file_recognition.h"
#include "tools/plain_text.h"
#include "tools/source_check.h"

#include "console/cp862.h"
#include "console/program_exit.h"
#include "passages/loader.h"
#include "passages/text_file.h"

#include "tools/file_writing.h"
#include "tools/limits.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace kestomar::authoring {

std::string limitText(const ToolLimit& limit) {
    std::string digits = std::to_string(limit.figure);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return std::string(limit.name) + " of " + digits + " " + std::string(limit.unit);
}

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
// Whether it failed because the file is over the file limit.
bool overLimit = false;

// The whole of a file, at most fileLimit bytes of it: a regular file is
// measured before it is read, and of anything else (a pipe, a file that
// grows) no more than one byte past the limit is read.
std::optional<std::string> readWhole(const std::string& path) {
    overLimit = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        readFailure = std::strerror(errno);
        return std::nullopt;
    }
    auto fail = [fd](std::string why) {
        readFailure = std::move(why);
        ::close(fd);
        return std::nullopt;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return fail("it is a folder");
    const std::string overTheLimit = "it holds more than " + limitText(fileLimit);
    if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > fileLimit.figure) {
        overLimit = true;
        return fail(overTheLimit);
    }
    if (int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string bytes;
    std::array<char, 65536> buffer{};
    while (bytes.size() <= fileLimit.figure) {
        const std::size_t wanted = std::min(buffer.size(), fileLimit.figure + 1 - bytes.size());
        const ssize_t got = ::read(fd, buffer.data(), wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(std::strerror(errno));
        if (got == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    if (bytes.size() > fileLimit.figure) {
        overLimit = true;
        return fail(overTheLimit);
    }
    ::close(fd);
    return bytes;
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
bool checkGameFile(const std::string& path, const std::string& bytes, std::ostream& out);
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
    // A passage is loaded as the game will before anything is written; a
    // screen file is no passage.
    const std::filesystem::path target(outPath);
    if (!isScreenFileName(target.filename().string())) {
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
            accepted = checkGameFile(outPath, file.gameFile, checked);
            if (!accepted) report << checked.str();
        }
        err << report.str();
        if (!accepted) {
            err << "kestomar-text: nothing written to " << outPath
                << ": the game would refuse this passage\n";
            return 1;
        }
    }
    // The game file takes the place of whatever stands at OUT (a link
    // there is replaced, never followed); its folder is made when missing.
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    if (!writeFiles(folder, {{target.filename(), file.gameFile}}, err)) return 1;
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

// The files under a folder in byte order of their paths, relative to it as
// the names read (never through a link), hidden names (and what is under
// them) left out. A link is not followed: it is named in a warning on err
// and left out.
std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& dir,
                                               std::ostream& err) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code failed;
    for (auto entry = fs::recursive_directory_iterator(dir, failed);
         !failed && entry != fs::recursive_directory_iterator(); entry.increment(failed)) {
        if (entry->path().filename().string().starts_with('.')) {
            entry.disable_recursion_pending();
            continue;
        }
        std::error_code noStatus;
        if (entry->is_symlink(noStatus)) {
            err << entry->path().string()
                << ": warning: a link, left out (build reads nothing through a link)\n";
            continue;
        }
        if (entry->is_regular_file(noStatus))
            files.push_back(entry->path().lexically_relative(dir));
    }
    std::sort(files.begin(), files.end());
    return files;
}

int buildCommand(const std::string& srcDir, const std::string& outDir, std::ostream& out,
                 std::ostream& err) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(srcDir)) {
        err << "kestomar-text: " << srcDir << " is not a folder\n";
        return 1;
    }
    std::vector<NewFile> made;
    std::ostringstream summaries;
    bool failed = false;
    const std::vector<fs::path> sources = sourceFiles(srcDir, err);
    if (sources.size() > buildFileLimit.figure) {
        err << "kestomar-text: " << srcDir << " is not built: it holds " << sources.size()
            << " files, more than " << limitText(buildFileLimit) << "\n";
        return 1;
    }
    for (const fs::path& relative : sources) {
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
        made.push_back({relative, std::move(file.gameFile)});
    }
    if (failed) {
        err << "kestomar-text: nothing written to " << outDir << "\n";
        return 1;
    }
    if (!writeFiles(outDir, made, err)) return 1;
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

namespace {

// The verdict on a passage as the game loaded it: the game's report under
// the file's name, or the summary and the warnings on the whole file.
bool reportLoad(const std::string& path, const std::string& title, std::string_view bytes,
                std::optional<std::string> whole, std::ostream& out) {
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
    if (whole)
        for (const SourceNote& note : passageWarnings(*whole, "", &passage))
            printNote(out, path, note, {}, true);
    return true;
}

bool checkGameFile(const std::string& path, const std::string& bytes, std::ostream& out) {
    TextLines lines(bytes);
    const std::string title(lines.atEnd() ? std::string_view() : lines.readLine(255));
    return reportLoad(path, title, bytes, bytes, out);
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
        return reportLoad(path, title, bytes, readWhole(path), out);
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
