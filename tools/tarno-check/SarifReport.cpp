#include "CheckReport.h"

#include "model/CheckRules.h"

#include "model/Windows1252.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string_view>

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

const char* LevelOf(RuleSeverity severity)
{
    return RuleSeverityName(severity);
}

// A SARIF log written a file at a time: the same bytes as the whole log dumped with an indent of
// 2. The run's rules are every rule of the table, so that they can be written before the
// results; a result names its rule by code and by its place in the table.
class SarifReport : public CheckReport {
public:
    SarifReport(std::ostream& out, const CheckOptions& options) : m_out(out), m_options(options) {}

    void Prepare(FileReport& file) const override
    {
        std::string& results = file.output;
        results.clear();
        for (const Finding& finding : file.findings) {
            if (!ShowsFinding(m_options, finding))
                continue;
            if (!results.empty())
                results += ",\n";
            results += "        " + IndentJsonLines(Result(file, finding).dump(2, ' ', false, kNotUtf8), 8);
        }
    }

    void AddFile(const FileReport& file) override
    {
        Begin();
        if (file.output.empty())
            return;
        m_out << (m_results ? ",\n" : "\n") << file.output;
        m_out.flush();
        m_results = true;
    }

    void Finish(const CheckTotals&) override
    {
        Begin();
        m_out << (m_results ? "\n      ]" : "]") << m_tail;
        m_out.flush();
    }

private:
    // The log up to its results, whose list is left open; its end is kept for Finish.
    void Begin()
    {
        if (m_begun)
            return;
        m_begun = true;
        Json rules = Json::array();
        for (const CheckRule& rule : CheckRules()) {
            Json descriptor;
            descriptor["id"] = rule.code;
            descriptor["shortDescription"]["text"] = rule.summary;
            descriptor["help"]["text"] = rule.help;
            descriptor["defaultConfiguration"]["level"] = LevelOf(rule.severity);
            rules.push_back(std::move(descriptor));
        }
        Json driver;
        driver["name"] = "tarno-check";
        driver["version"] = kCheckVersion;
        driver["rules"] = std::move(rules);
        Json run;
        run["tool"]["driver"] = std::move(driver);
        run["results"] = Json::array();
        Json log;
        log["$schema"] = "https://json.schemastore.org/sarif-2.1.0.json";
        log["version"] = "2.1.0";
        log["runs"] = Json::array({std::move(run)});
        const std::string whole = log.dump(2, ' ', false, kNotUtf8) + "\n";
        constexpr std::string_view kResults = "\"results\": [";
        const size_t at = whole.rfind(kResults) + kResults.size();
        m_out << whole.substr(0, at);
        // After the empty list's "]".
        m_tail = whole.substr(at + 1);
    }

    static Json Result(const FileReport& file, const Finding& finding)
    {
        const CheckRule* rule = finding.rule;
        Json result;
        result["ruleId"] = finding.Code();
        if (rule)
            result["ruleIndex"] = static_cast<size_t>(rule - CheckRules().data());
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
    const CheckOptions& m_options;
    bool m_begun = false;
    bool m_results = false;
    std::string m_tail;
};

}  // namespace

std::unique_ptr<CheckReport> MakeSarifReport(std::ostream& out, const CheckOptions& options)
{
    return std::make_unique<SarifReport>(out, options);
}
