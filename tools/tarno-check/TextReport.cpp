/*
 * Builds the plain text report of a check and chooses the report class for the format asked for.
 * Prepare turns the findings of one file into text kept in that FileReport, touching neither the
 * stream nor the report itself; AddFile then copies this text out, so a file has to be prepared
 * before it is added. Finish closes with a line of totals, which CheckTotals::Add sums up file by
 * file.
 */
#include "CheckReport.h"

#include "model/Windows1252.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// A file that could not be read still counts in files, and one file can raise both changed and
// written.
void CheckTotals::Add(const FileReport& file)
{
    ++files;
    errors += file.Count(FindingSeverity::Error);
    warnings += file.Count(FindingSeverity::Warning);
    notes += file.Count(FindingSeverity::Note);
    unread += file.read ? 0 : 1;
    changed += file.changed ? 1 : 0;
    written += file.written ? 1 : 0;
}

namespace {

constexpr std::string_view kContinuationIndent = "    ";

// The lines of a message, without the empty ones that space out a message box and without line
// ends (CR LF, LF or CR alone).
std::vector<std::string_view> MessageLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    // With <= an empty text still gets one pass and yields one empty line, so the result is never
    // empty.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // An empty first line is kept, so "\nabc" gives "" and "abc", and "abc" becomes a
        // continuation line.
        if (!line.empty() || lines.empty())
            lines.push_back(line);
        if (end == text.size())
            break;
        // compare stops at the end of the text, so a CR as the last character counts as a line end
        // of one character.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    while (lines.size() > 1 && lines.back().find_first_not_of(" \t") == std::string_view::npos)
        lines.pop_back();
    return lines;
}

std::string Counted(int count, const char* singular, const char* plural)
{
    return fmt::format("{} {}", count, count == 1 ? singular : plural);
}

class TextReport : public CheckReport {
public:
    TextReport(std::ostream& out, const CheckOptions& options) : m_out(out), m_options(options) {}

    void Prepare(FileReport& file) const override
    {
        std::string& lines = file.output;
        lines.clear();
        for (const Finding& finding : file.findings) {
            if (!ShowsFinding(m_options, finding))
                continue;
            lines += file.name;
            if (finding.line != 0)
                lines += fmt::format(":{}", finding.line);
            lines += fmt::format(": {}: ", SeverityName(finding.severity));
            // Texts of the file are 8-bit: they are shown as the editor shows them, in UTF-8.
            const std::string text = Windows1252ToUtf8(finding.text);
            // The parts are views into text, which therefore has to be a named string that
            // outlives them.
            std::vector<std::string_view> parts = MessageLines(text);
            // The first line stays a whole finding (place, severity, message, code) for the tools
            // that read a report line by line; the rest of a message written over several lines
            // follows, indented, so that it reads as part of the finding above it.
            lines += parts.empty() ? std::string_view() : parts.front();
            lines += fmt::format(" [{}]\n", finding.Code());
            for (size_t i = 1; i < parts.size(); ++i) {
                lines += kContinuationIndent;
                lines += parts[i];
                lines += '\n';
            }
        }
        // Not subject to ShowsFinding: a written file is named even when quiet.
        if (file.written)
            lines += file.name + ": written\n";
    }

    void AddFile(const FileReport& file) override
    {
        m_out << file.output;
        m_out.flush();
    }

    void Finish(const CheckTotals& totals) override
    {
        if (m_options.quiet)
            return;
        std::string line = fmt::format("{} checked: {}, {}, {}", Counted(totals.files, "file", "files"),
                                       Counted(totals.errors, "error", "errors"),
                                       Counted(totals.warnings, "warning", "warnings"),
                                       Counted(totals.notes, "note", "notes"));
        // Unread files are mentioned only when there are some; the counts below follow their
        // options and appear even as 0.
        if (totals.unread > 0)
            line += fmt::format("; {} not read", totals.unread);
        if (m_options.write)
            line += fmt::format("; {} written", totals.written);
        if (m_options.diff)
            line += fmt::format("; {} would change", totals.changed);
        m_out << line << '\n';
        m_out.flush();
    }

private:
    // Both are references, so the stream and the options must outlive the report.
    std::ostream& m_out;
    const CheckOptions& m_options;
};

}  // namespace

bool ShowsFinding(const CheckOptions& options, const Finding& finding)
{
    return !options.quiet || finding.severity == FindingSeverity::Error;
}

// The indent follows each line feed, so the first line gets none: "{\n}" with 4 becomes "{\n
// }".
std::string IndentJsonLines(const std::string& dumped, size_t indent)
{
    std::string lines;
    lines.reserve(dumped.size() + dumped.size() / 8);
    for (char c : dumped) {
        lines += c;
        if (c == '\n')
            lines.append(indent, ' ');
    }
    return lines;
}

std::unique_ptr<CheckReport> MakeReport(std::ostream& out, const CheckOptions& options)
{
    switch (options.format) {
    case ReportFormat::Json:
        return MakeJsonReport(out, options);
    case ReportFormat::Sarif:
        return MakeSarifReport(out, options);
    case ReportFormat::Github:
        return MakeGithubReport(out, options);
    case ReportFormat::Gitlab:
        return MakeGitlabReport(out, options);
    case ReportFormat::Text:
        break;
    }
    return MakeTextReport(out, options);
}

std::unique_ptr<CheckReport> MakeTextReport(std::ostream& out, const CheckOptions& options)
{
    return std::make_unique<TextReport>(out, options);
}
