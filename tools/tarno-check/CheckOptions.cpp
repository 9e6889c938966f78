#include "CheckOptions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

const char* const kCheckUsage =
    "usage: tarno-check [options] PATH...\n"
    "\n"
    "Checks EDS files as the TARNO editor does when it opens and saves them, and reports what\n"
    "it finds. A PATH is a file, a folder (searched for *.eds files in any letter case, in name\n"
    "order, symbolic links to folders not followed) or - for the standard input.\n"
    "\n"
    "options:\n"
    "  --format FORMAT  text (the default: FILE:LINE: SEVERITY: TEXT and a summary line),\n"
    "                   json or sarif (SARIF 2.1.0)\n"
    "  --werror         a warning fails a file as an error does\n"
    "  --jobs N, -j N   check N files at a time (default: one per core); the output is the same\n"
    "  --write          write each file that passes back in the normalised layout, as the\n"
    "                   editor saves it, where that changes it; a failing file is never written\n"
    "  --diff           print a unified diff of what --write would change, instead of writing;\n"
    "                   the report then goes to the standard error\n"
    "  --help, -h       print this help\n"
    "  --version        print the version\n"
    "\n"
    "exit status: 0 when no file fails, 1 when a file has an error (or, with --werror, a\n"
    "warning), 2 on wrong arguments or when a path cannot be read.\n";

namespace {

bool ParseJobs(std::string_view text, unsigned& jobs)
{
    unsigned value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value == 0)
        return false;
    jobs = value;
    return true;
}

bool ParseFormat(std::string_view text, ReportFormat& format)
{
    if (text == "text")
        format = ReportFormat::Text;
    else if (text == "json")
        format = ReportFormat::Json;
    else if (text == "sarif")
        format = ReportFormat::Sarif;
    else
        return false;
    return true;
}

}  // namespace

bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options, std::string& error)
{
    options = CheckOptions();
    bool onlyPaths = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (onlyPaths || arg == "-" || !arg.starts_with("-")) {
            options.paths.push_back(arg);
            continue;
        }
        // An option with a value takes it from "--name=value" or from the next argument.
        auto value = [&](std::string_view name, std::string& text) {
            if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
                text = arg.substr(name.size() + 1);
                return true;
            }
            if (arg != name)
                return false;
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return true;
            }
            text = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--") {
            onlyPaths = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--werror") {
            options.werror = true;
        } else if (arg == "--write") {
            options.write = true;
        } else if (arg == "--diff") {
            options.diff = true;
        } else if (value("--format", text)) {
            if (error.empty() && !ParseFormat(text, options.format))
                error = "unknown format '" + text + "' (text, json or sarif)";
        } else if (value("--jobs", text) || value("-j", text)) {
            if (error.empty() && !ParseJobs(text, options.jobs))
                error = "--jobs takes a number of at least 1, not '" + text + "'";
        } else {
            error = "unknown option '" + arg + "'";
        }
        if (!error.empty())
            return false;
    }
    if (options.help || options.version)
        return true;
    if (options.write && options.diff) {
        error = "--write and --diff cannot be given together";
        return false;
    }
    if (options.paths.empty()) {
        error = "no PATH given";
        return false;
    }
    if (std::count(options.paths.begin(), options.paths.end(), "-") > 1) {
        error = "- (the standard input) can be given once";
        return false;
    }
    if (options.write && std::find(options.paths.begin(), options.paths.end(), "-") != options.paths.end()) {
        error = "--write cannot write the standard input back (--diff shows what would change)";
        return false;
    }
    return true;
}
