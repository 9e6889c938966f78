#include "CheckReport.h"
#include "MessageFamily.h"

#include "model/Windows1252.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace {

using Json = nlohmann::ordered_json;

constexpr auto kNotUtf8 = Json::error_handler_t::replace;

// A path as a URI reference: a relative path stays relative (to the folder the command ran in),
// an absolute one becomes a file URI; every byte but letters, digits, "-._~" and "/" is
// written as %XX.
std::string PathUri(const std::string& path)
{
    std::string uri = path.starts_with('/') ? "file://" : "";
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || c == '/';
        if (plain)
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri;
}

class SarifReport : public CheckReport {
public:
    explicit SarifReport(std::ostream& out) : m_out(out) {}

    void AddFile(const FileReport& file) override
    {
        for (const Finding& finding : file.findings)
            m_results.push_back(Result(file, finding));
    }

    void Finish(const CheckTotals&) override
    {
        Json driver;
        driver["name"] = "tarno-check";
        driver["version"] = kCheckVersion;
        driver["rules"] = std::move(m_rules);
        Json run;
        run["tool"]["driver"] = std::move(driver);
        run["results"] = std::move(m_results);
        Json log;
        log["$schema"] = "https://json.schemastore.org/sarif-2.1.0.json";
        log["version"] = "2.1.0";
        log["runs"] = Json::array({std::move(run)});
        m_out << log.dump(2, ' ', false, kNotUtf8) << '\n';
        m_out.flush();
    }

private:
    // The index of the rule of a message's family, made when the family is first met.
    size_t RuleIndex(const std::string& text)
    {
        std::string family = MessageFamily(text);
        auto [rule, added] = m_ruleIndexes.try_emplace(family, m_rules.size());
        if (added) {
            Json descriptor;
            descriptor["id"] = FamilyRuleId(family);
            descriptor["shortDescription"]["text"] = Windows1252ToUtf8(family);
            m_rules.push_back(std::move(descriptor));
        }
        return rule->second;
    }

    Json Result(const FileReport& file, const Finding& finding)
    {
        size_t rule = RuleIndex(finding.text);
        Json result;
        result["ruleId"] = m_rules[rule]["id"];
        result["ruleIndex"] = rule;
        result["level"] = SeverityName(finding.severity);
        result["message"]["text"] = Windows1252ToUtf8(finding.text);
        Json location;
        Json& physical = location["physicalLocation"];
        if (file.path == "-")
            physical["artifactLocation"]["description"]["text"] = "standard input";
        else
            physical["artifactLocation"]["uri"] = PathUri(file.path);
        if (finding.line != 0)
            physical["region"]["startLine"] = finding.line;
        if (!finding.section.empty()) {
            // The reader's own name of a keyword: the section in brackets, then the keyword.
            std::string section = "[" + finding.section + "]";
            Json logical;
            logical["name"] = Windows1252ToUtf8(finding.keyword.empty() ? section : finding.keyword);
            logical["fullyQualifiedName"] = Windows1252ToUtf8(section + finding.keyword);
            location["logicalLocations"] = Json::array({std::move(logical)});
        }
        result["locations"] = Json::array({std::move(location)});
        return result;
    }

    std::ostream& m_out;
    Json m_rules = Json::array();
    Json m_results = Json::array();
    std::unordered_map<std::string, size_t> m_ruleIndexes;
};

}  // namespace

std::unique_ptr<CheckReport> MakeSarifReport(std::ostream& out)
{
    return std::make_unique<SarifReport>(out);
}
