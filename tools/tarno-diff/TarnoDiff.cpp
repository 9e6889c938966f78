/*
 * Turns a command line into a comparison of two EDS files and an exit status. Run sorts the
 * arguments into options and file names, then hands them to Compare directly or by way of GitDiff,
 * which adapts git's argument list and exit status. Compare loads both sides through LoadedFile,
 * passes the two documents to CompareDocuments and prints the differences in the chosen format.
 * Results go to out and complaints to err, and RunTarnoDiff turns an escaping exception into the
 * status for unusable input.
 */
#include "TarnoDiff.h"

#include "LoadAsOpened.h"
#include "ReportingHost.h"

#include "compare/ComparisonReport.h"
#include "compare/EdsComparison.h"
#include "document/NewEDSParser.h"
#include "model/ReadRegularFile.h"

#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

const char* const kDiffUsage =
    "usage: tarno-diff [options] OLD NEW\n"
    "       tarno-diff --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE\n"
    "\n"
    "Prints what changed from the EDS file OLD to NEW by sections, entries and fields; layout\n"
    "(blanks, line breaks, the order of keywords, 0x0A for 10) never counts, and entries that\n"
    "were only renumbered are reported once. OLD or NEW may be - for the standard input.\n"
    "\n"
    "options:\n"
    "  --format FORMAT  text (default), json or markdown\n"
    "  --no-comments    leave changed comments out\n"
    "  --git            git's external diff: the seven arguments git passes (see the README)\n"
    "  --help           this text\n"
    "\n"
    "Exit status: 0 when the files mean the same, 1 when they differ, 2 on wrong arguments or a\n"
    "file that cannot be read or loaded. With --git: 0 once the files were compared.\n";

namespace {

enum class Format { Text, Json, Markdown };

// Every box of the load is kept: the last one of a load that ended says why.
class KeepingHost : public ReportingHost {
public:
    // In order of arrival, so back() is the latest message; Load quotes that one when no document
    // results.
    std::vector<std::string> boxes;
    bool WritesLogFile() const override { return false; }

protected:
    void Report(unsigned, const std::string& text) override { boxes.push_back(text); }
};

// One of the two files, loaded as tarno-check (and the open command) loads it.
struct LoadedFile {
    // Members are destroyed in reverse order: the document first, then the parser, then the host
    // the parser was built with. Keep the host declared first.
    KeepingHost host;
    std::unique_ptr<NewEDSParser> parser;
    std::unique_ptr<CTARNODoc> doc;

    // False after telling err why.
    bool Load(const std::string& path, std::istream& in, std::ostream& err)
    {
        std::string bytes;
        std::string reason;
        if (path == "-")
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        else if (!ReadRegularFile(path, bytes, reason)) {
            err << "tarno-diff: " << path << ": could not be read: " << (reason.empty() ? "unknown failure" : reason)
                << "\n";
            return false;
        }
        const std::string name = path == "-" ? std::string("<stdin>") : path;
        // A readable file of zero bytes is refused here, before a parser exists, so it ends with
        // status 2 rather than comparing as a document without entries.
        if (bytes.empty()) {
            err << "tarno-diff: " << name << ": could not be loaded: The file is empty.\n";
            return false;
        }
        parser = std::make_unique<NewEDSParser>(host);
        // doc stays null when ReadBytes fails, so the one test below covers both a failed read and
        // a failed load.
        if (parser->ReadBytes(std::move(bytes)))
            doc = LoadAsOpened(*parser, name, host, {});
        if (doc)
            return true;
        err << "tarno-diff: " << name << ": could not be loaded: "
            << (host.boxes.empty() ? std::string("Could not open EDS") : ReportingHost::OneLine(host.boxes.back()))
            << "\n";
        return false;
    }
};

int Usage(std::ostream& err, const std::string& problem)
{
    err << "tarno-diff: " << problem << "\n" << kDiffUsage;
    return kDiffUnusable;
}

int Compare(const std::string& oldPath, const std::string& newPath, Format format, const CompareOptions& options,
            std::istream& in, std::ostream& out, std::ostream& err)
{
    // Load reads the standard input to its end, so a second "-" would find nothing left.
    if (oldPath == "-" && newPath == "-")
        return Usage(err, "only one of the files can be the standard input");
    LoadedFile oldFile;
    LoadedFile newFile;
    // The || stops at the first failure: when OLD cannot be loaded, NEW is not even read, and err
    // names one file only.
    if (!oldFile.Load(oldPath, in, err) || !newFile.Load(newPath, in, err))
        return kDiffUnusable;
    const std::vector<Difference> differences = CompareDocuments(*oldFile.doc, *newFile.doc, options);
    const std::string oldName = oldPath == "-" ? "<stdin>" : oldPath;
    const std::string newName = newPath == "-" ? "<stdin>" : newPath;
    switch (format) {
    case Format::Text:
        out << ComparisonReport::Text(differences);
        break;
    case Format::Json:
        out << ComparisonReport::Json(differences, oldName, newName);
        break;
    case Format::Markdown:
        out << ComparisonReport::Markdown(differences, oldName, newName);
        break;
    }
    return differences.empty() ? kDiffSame : kDiffDiffers;
}

// git diff's external driver: PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE. A file
// that one side does not have is /dev/null.
int GitDiff(const std::vector<std::string>& args, Format format, const CompareOptions& options, std::istream& in,
            std::ostream& out, std::ostream& err)
{
    if (args.size() != 7)
        return Usage(err, "--git takes the seven arguments git passes to an external diff");
    const std::string& path = args[0];
    out << "tarno-diff a/" << path << " b/" << path << "\n";
    // Added and deleted files are answered before Compare, which would otherwise have to load
    // /dev/null and give up with status 2.
    if (args[1] == "/dev/null") {
        out << "new file\n";
        return kDiffSame;
    }
    if (args[4] == "/dev/null") {
        out << "deleted file\n";
        return kDiffSame;
    }
    int status = Compare(args[1], args[4], format, options, in, out, err);
    // A difference must not look like a failure to git, so 1 becomes 0, while 2 passes through.
    return status == kDiffUnusable ? status : kDiffSame;
}

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    Format format = Format::Text;
    CompareOptions options;
    bool git = false;
    std::vector<std::string> files;
    // Arguments are handled from left to right, so a mistake before --help is reported instead of
    // the help, and a repeated --format takes the last value.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kDiffUsage;
            return kDiffSame;
        }
        if (arg == "--format" || arg.starts_with("--format=")) {
            std::string value;
            if (arg == "--format") {
                if (i + 1 == args.size())
                    return Usage(err, "--format needs a value: text, json or markdown");
                // Stepping i past the value keeps it from being taken as a file name on the next
                // round.
                value = args[++i];
            } else
                value = arg.substr(9);
            if (value == "text")
                format = Format::Text;
            else if (value == "json")
                format = Format::Json;
            else if (value == "markdown")
                format = Format::Markdown;
            else
                return Usage(err, "unknown format '" + value + "': text, json or markdown");
        } else if (arg == "--no-comments")
            options.comments = false;
        else if (arg == "--git")
            git = true;
        else if (arg.size() > 1 && arg.front() == '-' && !git)
            return Usage(err, "unknown option '" + arg + "'");
        else
            files.push_back(arg);
    }
    if (git)
        return GitDiff(files, format, options, in, out, err);
    if (files.size() != 2)
        return Usage(err, "two files are compared: OLD and NEW");
    return Compare(files[0], files[1], format, options, in, out, err);
}

}  // namespace

int RunTarnoDiff(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    try {
        return Run(args, in, out, err);
    } catch (const std::exception& failure) {
        err << "tarno-diff: internal error: " << failure.what() << "\n";
    } catch (...) {
        err << "tarno-diff: internal error\n";
    }
    // Reached only from the two handlers. What was already written to out before the exception
    // stays written.
    return kDiffUnusable;
}
