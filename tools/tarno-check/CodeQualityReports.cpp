// The formats of the CI services: GitHub's workflow commands, which annotate the lines of a
// pull request, and GitLab's Code Quality report.

#include "CheckReport.h"

#include "ReportingHost.h"

#include "model/Windows1252.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

constexpr auto kNotUtf8 = Json::error_handler_t::replace;

// A workflow command's message: "%", carriage returns and line feeds written as %XX; a
// property's value also ":" and ",".
std::string EscapeCommand(std::string_view text, bool property)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '%' || c == '\r' || c == '\n' || (property && (c == ':' || c == ',')))
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            escaped += c;
    }
    return escaped;
}

const char* CommandOf(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Error:
        return "error";
    case FindingSeverity::Warning:
        return "warning";
    case FindingSeverity::Note:
        break;
    }
    return "notice";
}

class GithubReport : public CheckReport {
public:
    GithubReport(std::ostream& out, const CheckOptions& options) : m_out(out), m_options(options) {}

    void Prepare(FileReport& file) const override
    {
        std::string& lines = file.output;
        lines.clear();
        const std::string path = EscapeCommand(Windows1252ToUtf8(file.name), true);
        for (const Finding& finding : file.findings) {
            if (!ShowsFinding(m_options, finding))
                continue;
            lines += fmt::format("::{} file={}", CommandOf(finding.severity), path);
            if (finding.line != 0)
                lines += fmt::format(",line={}", finding.line);
            lines += fmt::format(",title={}::{}\n", EscapeCommand(finding.Code(), true),
                                 EscapeCommand(Windows1252ToUtf8(finding.text), false));
        }
    }

    void AddFile(const FileReport& file) override
    {
        m_out << file.output;
        m_out.flush();
    }

    void Finish(const CheckTotals&) override { m_out.flush(); }

private:
    std::ostream& m_out;
    const CheckOptions& m_options;
};

const char* QualitySeverity(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Error:
        return "major";
    case FindingSeverity::Warning:
        return "minor";
    case FindingSeverity::Note:
        break;
    }
    return "info";
}

// 128 bits of two FNV-1a hashes: the same text gives the same fingerprint in every run and on
// every machine.
std::string Fingerprint(std::string_view text)
{
    uint64_t first = 14695981039346656037ull;
    uint64_t second = 0x84222325cbf29ce4ull;
    for (char c : text) {
        first = (first ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        second = (second ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        second ^= second >> 29;
    }
    return fmt::format("{:016x}{:016x}", first, second);
}

// GitLab's Code Quality report: an array of issues, each with a description, the rule's code as
// check_name, a fingerprint that stays while the finding does (its file, rule and text, and how
// many findings of the same kind come before it in the file, but not its line, so that a line
// moved up or down is still the same issue), a severity and the place.
class GitlabReport : public CheckReport {
public:
    GitlabReport(std::ostream& out, const CheckOptions& options) : m_out(out), m_options(options) {}

    void Prepare(FileReport& file) const override
    {
        std::string& issues = file.output;
        issues.clear();
        std::map<std::pair<std::string_view, std::string_view>, int> seen;
        for (const Finding& finding : file.findings) {
            if (!ShowsFinding(m_options, finding))
                continue;
            int before = seen[{finding.Code(), finding.text}]++;
            Json issue;
            issue["description"] = Windows1252ToUtf8(ReportingHost::OneLine(finding.text));
            issue["check_name"] = finding.Code();
            issue["fingerprint"] =
                Fingerprint(fmt::format("{}\n{}\n{}\n{}", file.name, finding.Code(), finding.text, before));
            issue["severity"] = QualitySeverity(finding.severity);
            issue["location"]["path"] = file.name;
            issue["location"]["lines"]["begin"] = finding.line == 0 ? 1 : finding.line;
            if (!issues.empty())
                issues += ",\n";
            issues += "  " + IndentJsonLines(issue.dump(2, ' ', false, kNotUtf8), 2);
        }
    }

    void AddFile(const FileReport& file) override
    {
        if (file.output.empty())
            return;
        m_out << (m_issues ? ",\n" : "[\n") << file.output;
        m_out.flush();
        m_issues = true;
    }

    void Finish(const CheckTotals&) override
    {
        m_out << (m_issues ? "\n]\n" : "[]\n");
        m_out.flush();
    }

private:
    std::ostream& m_out;
    const CheckOptions& m_options;
    bool m_issues = false;
};

}  // namespace

std::unique_ptr<CheckReport> MakeGithubReport(std::ostream& out, const CheckOptions& options)
{
    return std::make_unique<GithubReport>(out, options);
}

std::unique_ptr<CheckReport> MakeGitlabReport(std::ostream& out, const CheckOptions& options)
{
    return std::make_unique<GitlabReport>(out, options);
}
