#pragma once
// The command line of tarno-check.

#include <string>
#include <vector>

enum class ReportFormat { Text, Json, Sarif };

struct CheckOptions {
    ReportFormat format = ReportFormat::Text;
    // Files checked at the same time; 0 for one per core.
    unsigned jobs = 0;
    // A warning fails a file as an error does.
    bool werror = false;
    // Files that pass are written back in the normalised layout where that changes them.
    bool write = false;
    // A unified diff of what --write would change, instead of writing.
    bool diff = false;
    bool help = false;
    bool version = false;
    // Files and folders in the order given; "-" is the standard input.
    std::vector<std::string> paths;
};

// Reads the arguments (without the program's name). False, with error set, when they are wrong.
bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options, std::string& error);

// What --help prints.
extern const char* const kCheckUsage;
