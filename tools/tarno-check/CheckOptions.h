#pragma once
// The command line of tarno-check, read as getopt_long reads one: long options with their value
// after "=" or as the next argument (or a unique abbreviation of their name), short options alone
// or in a cluster ("-qj4"), a short option's value joined to it ("-j4") or next ("-j 4"), options
// and paths in any order, and "--" before paths that begin with a dash.

#include <optional>
#include <string>
#include <vector>

enum class ReportFormat { Text, Json, Sarif, Github, Gitlab };

struct CheckOptions {
    ReportFormat format = ReportFormat::Text;
    // Files checked at the same time; 0 for one per core.
    unsigned jobs = 0;
    // A warning fails a file as an error does.
    bool werror = false;
    // Files that pass are written back in the normalised layout where that changes them.
    bool write = false;
    // A unified diff of what --write would change, instead of writing; with fullDiff
    // (--diff=full) a file whose only change is its line ends is shown line by line too.
    bool diff = false;
    bool fullDiff = false;
    // Only errors are reported (the warnings still count for --werror and --max-warnings).
    bool quiet = false;
    // The run fails when it finds more warnings than this.
    std::optional<unsigned long> maxWarnings;
    // Findings never fail the run (a path that cannot be read still does).
    bool exitZero = false;
    // The report (or with --diff the diff) goes into this file instead of the standard output.
    std::string outputFile;
    // The name under which the standard input is reported; empty for "<stdin>".
    std::string stdinFilename;
    // The rule codes and code prefixes of --select and --ignore, upper case, in the order given.
    std::vector<std::string> select;
    std::vector<std::string> ignore;
    // --config FILE: the one configuration file for every path; --no-config: none at all.
    std::string configFile;
    bool noConfig = false;
    bool listRules = false;
    bool help = false;
    bool version = false;
    // Files and folders in the order given; "-" is the standard input.
    std::vector<std::string> paths;
};

// Reads the arguments (without the program's name). False, with error set, when they are wrong.
bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options, std::string& error);

// Reads a comma list of rule codes or prefixes ("E101, W2") into codes, upper case. False, with
// error set, when an item is empty or is the start of no rule's code. what names the list in the
// message ("--select").
bool ParseRuleCodes(const std::string& text, const std::string& what, std::vector<std::string>& codes,
                    std::string& error);

// What --help prints.
extern const char* const kCheckUsage;
