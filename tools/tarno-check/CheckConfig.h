#pragma once
// The configuration file of tarno-check, .tarno-check.toml, with the keys of the options it
// stands for:
//
//     select = ["E1", "W2"]      # the rules reported (all when not given)
//     ignore = ["W201", "N3"]    # rules not reported
//
// A value is a list of codes or prefixes, or one string that lists them separated by commas.
// Each file checked takes the file found nearest to it: in its own folder, else in the folders
// above it, up to the root.

#include <map>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kCheckConfigName = ".tarno-check.toml";

struct CheckConfig {
    std::string path;
    bool hasSelect = false;
    std::vector<std::string> select;
    std::vector<std::string> ignore;
};

// Reads the file at path. False, with error set ("PATH:LINE: what is wrong"), when it cannot be
// read or holds what is not a configuration.
bool ReadCheckConfig(const std::string& path, CheckConfig& config, std::string& error);

// Finds the configuration file of each folder, looking at every folder once.
class CheckConfigFinder {
public:
    // The configuration file for a file in folder (relative to the current folder, or absolute),
    // empty when there is none.
    const std::string& ForFolder(const std::string& folder);

private:
    const std::string& Look(const std::string& absoluteFolder);

    std::map<std::string, std::string> m_found;
};
