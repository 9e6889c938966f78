/*
 * Turns a TOML file into rule code lists and finds which such file applies to a folder. Reading
 * stops at the first fault and puts path and line in front of its message; the codes themselves
 * are judged by ParseRuleCodes, as those of the command line are. The search climbs from a folder
 * to the root and remembers the answer for each folder it passes.
 */
#include "CheckConfig.h"

#include "CheckOptions.h"

#include "model/ReadRegularFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Codes are appended as they are read, so after a failure those of the earlier items are still in
// codes. An empty list adds nothing and succeeds.
bool ReadCodes(const toml::node& node, const std::string& where, std::vector<std::string>& codes, std::string& error)
{
    if (const toml::value<std::string>* text = node.as_string())
        return ParseRuleCodes(text->get(), where, codes, error);
    const toml::array* list = node.as_array();
    if (!list) {
        error = where + " is a list of rule codes";
        return false;
    }
    for (const toml::node& item : *list) {
        const toml::value<std::string>* text = item.as_string();
        if (!text) {
            error = where + " is a list of rule codes";
            return false;
        }
        if (!ParseRuleCodes(text->get(), where, codes, error))
            return false;
    }
    return true;
}

}  // namespace

bool ReadCheckConfig(const std::string& path, CheckConfig& config, std::string& error)
{
    config.path = path;
    std::string bytes;
    std::string reason;
    if (!ReadRegularFile(path, bytes, reason)) {
        error = fmt::format("{}: cannot be read: {}", path, reason.empty() ? "unknown failure" : reason);
        return false;
    }
    toml::table table;
    try {
        table = toml::parse(bytes, path);
    } catch (const toml::parse_error& failure) {
        error = fmt::format("{}:{}: {}", path, failure.source().begin.line, failure.description());
        return false;
    }
    for (const auto& [key, node] : table) {
        const std::string where = fmt::format("{}:{}: {}", path, node.source().begin.line, key.str());
        if (key.str() == "select") {
            // Tells a file with select = [] from one without the key; both leave the list empty.
            config.hasSelect = true;
            if (!ReadCodes(node, where, config.select, error))
                return false;
        } else if (key.str() == "ignore") {
            if (!ReadCodes(node, where, config.ignore, error))
                return false;
        } else {
            error = fmt::format("{}:{}: unknown key '{}' (select, ignore)", path, node.source().begin.line, key.str());
            return false;
        }
    }
    return true;
}

const std::string& CheckConfigFinder::ForFolder(const std::string& folder)
{
    std::error_code failure;
    fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), failure);
    if (failure) {
        // The result is a reference, so the empty answer has to outlive the call.
        static const std::string kNone;
        return kNone;
    }
    // Without the normal form a/../b and b would be searched and remembered apart. Symbolic links
    // are not resolved.
    return Look(absolute.lexically_normal().string());
}

// With the file in /p, a call for /p/a/b recurses through /p/a to /p and stores the same path for
// all three. An empty answer is stored too, so a fruitless climb is not repeated. References into
// a std::map stay valid as later folders are added.
const std::string& CheckConfigFinder::Look(const std::string& folder)
{
    auto known = m_found.find(folder);
    if (known != m_found.end())
        return known->second;
    std::string found;
    fs::path candidate = fs::path(folder) / kCheckConfigName;
    std::error_code failure;
    if (fs::exists(candidate, failure)) {
        found = candidate.string();
    } else {
        fs::path parent = fs::path(folder).parent_path();
        // The root is its own parent, which ends the climb.
        if (!parent.empty() && parent != fs::path(folder))
            found = Look(parent.string());
    }
    return m_found.emplace(folder, std::move(found)).first->second;
}
