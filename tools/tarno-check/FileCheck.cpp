#include "FileCheck.h"

#include "IgnoreComments.h"
#include "LoadAsOpened.h"
#include "MessageFamily.h"
#include "ReportingHost.h"
#include "RuleFilter.h"
#include "UnifiedDiff.h"

#include "document/NewEDSParser.h"
#include "model/CErrorLog.h"
#include "model/FileReplacer.h"
#include "model/ReadRegularFile.h"
#include "model/TextUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string_view>
#include <unordered_map>

namespace {

// Every box of a load as a finding: a stop box is an error, a box with the exclamation mark a
// warning, any other a note. The findings are the report: no log file is written beside them.
class FindingHost : public ReportingHost {
public:
    std::vector<Finding> boxes;

    bool WritesLogFile() const override { return false; }

protected:
    void Report(unsigned icon, const std::string& text) override
    {
        Finding& box = boxes.emplace_back();
        box.severity = icon == MB_ICONSTOP          ? FindingSeverity::Error
                       : icon == MB_ICONEXCLAMATION ? FindingSeverity::Warning
                                                    : FindingSeverity::Note;
        box.source = FindingSource::Load;
        box.text = text;
    }
};

// A load that ended: its last box is the message that ended it, an error whatever its icon
// (the reader's own messages have none). line is where the reader stopped, if it did.
void EndLoad(std::vector<Finding>& findings, uint32_t line)
{
    if (findings.empty()) {
        Finding& ended = findings.emplace_back();
        ended.source = FindingSource::Load;
        ended.text = "Could not open EDS";
    }
    findings.back().severity = FindingSeverity::Error;
    findings.back().line = line;
}

// The keywords of a section as the file has them, by their upper-case form: the first entry of
// each, with its line.
class FileKeywords {
public:
    explicit FileKeywords(const NewEDSParser& parser) : m_parser(parser) {}

    const NewEDSParser::KeywordLine* Find(const std::string& section, std::string_view keyword)
    {
        auto [known, added] = m_sections.try_emplace(section);
        if (added)
            for (const NewEDSParser::KeywordLine& row : m_parser.GetKeywordLines(section))
                known->second.try_emplace(ToUpper(row.keyword), row);
        auto found = known->second.find(ToUpper(keyword));
        return found == known->second.end() ? nullptr : &found->second;
    }

private:
    const NewEDSParser& m_parser;
    std::unordered_map<std::string, std::unordered_map<std::string, NewEDSParser::KeywordLine>> m_sections;
};

// A message the check gave a section names the keyword it is about at its start, as every
// message of the check does ("[File] - ModDate - ..."): a keyword that the section holds in its
// own keyword entry, or an entry the section judged as a whole. Where the file has that keyword
// in the section, the finding takes it and its line.
void NameSectionKeyword(Finding& finding, FileKeywords& keywords)
{
    if (finding.section.empty() || !finding.keyword.empty())
        return;
    const std::string head = "[" + finding.section + "] - ";
    if (!finding.text.starts_with(head))
        return;
    std::string_view rest = std::string_view(finding.text).substr(head.size());
    size_t end = rest.find(" - ");
    if (end == std::string_view::npos || end == 0)
        return;
    if (const NewEDSParser::KeywordLine* row = keywords.Find(finding.section, rest.substr(0, end))) {
        finding.keyword = row->keyword;
        finding.line = row->line;
    }
}

void AddCheckFindings(const CErrorLog& log, const NewEDSParser& parser, std::vector<Finding>& findings)
{
    FileKeywords keywords(parser);
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i) {
        Finding& finding = findings.emplace_back();
        finding.severity = message->m_nSeverity == ES_Error     ? FindingSeverity::Error
                           : message->m_nSeverity == ES_Warning ? FindingSeverity::Warning
                                                                : FindingSeverity::Note;
        finding.source = FindingSource::Check;
        finding.text = message->m_strText;
        finding.section = message->m_location.section;
        finding.keyword = message->m_location.keyword;
        finding.line = message->m_location.line;
        NameSectionKeyword(finding, keywords);
    }
}

RuleSeverity SeverityOfRule(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Error:
        return RuleSeverity::Error;
    case FindingSeverity::Warning:
        return RuleSeverity::Warning;
    case FindingSeverity::Note:
        break;
    }
    return RuleSeverity::Note;
}

// Gives each finding its rule. A file's messages repeat (the same message for many entries): the
// rule of a family is looked for once.
void FindRules(std::vector<Finding>& findings)
{
    std::unordered_map<std::string, const CheckRule*> known;
    for (Finding& finding : findings) {
        if (finding.rule)
            continue;
        RuleOrigin origin = finding.source == FindingSource::Check  ? RuleOrigin::Check
                            : finding.source == FindingSource::Load ? RuleOrigin::Load
                                                                    : RuleOrigin::File;
        RuleSeverity severity = SeverityOfRule(finding.severity);
        std::string family = MessageFamily(finding.text);
        family += static_cast<char>('0' + static_cast<int>(origin) * 3 + static_cast<int>(severity));
        auto [rule, added] = known.try_emplace(std::move(family), nullptr);
        if (added)
            rule->second = &RuleOfMessage(origin, severity, finding.text);
        finding.rule = rule->second;
    }
}

// Whether the only difference of normalised from bytes is that every line feed of bytes without
// a carriage return before it has one.
bool OnlyLineEndsDiffer(std::string_view bytes, std::string_view normalised)
{
    size_t j = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            if (normalised.substr(j, 2) != "\r\n")
                return false;
            j += 2;
            continue;
        }
        if (j >= normalised.size() || normalised[j] != bytes[i])
            return false;
        ++j;
    }
    return j == normalised.size();
}

// The name of a file in a patch: as given, without a leading "./".
std::string PatchName(std::string_view name)
{
    while (name.starts_with("./"))
        name.remove_prefix(2);
    return std::string(name);
}

bool Reports(const InputFile& input, const Finding& finding)
{
    return !input.rules || input.rules->Reports(finding.Code());
}

// Leaves out the findings of rules the file's settings do not report, and those a comment of the
// file silences.
void KeepReported(const InputFile& input, std::string_view bytes, FileReport& report)
{
    FindRules(report.findings);
    const IgnoreComments comments(bytes);
    std::erase_if(report.findings, [&](const Finding& finding) {
        if (finding.Code().starts_with("E9"))
            return false;
        return !Reports(input, finding) || (!comments.Empty() && comments.Ignores(finding.line, finding.Code()));
    });
}

void CheckLoaded(CTARNODoc& doc, const NewEDSParser& parser, const InputFile& input, const CheckOptions& options,
                 FindingHost& host, FileReport& report)
{
    // The load noted the lines of the sections and entries.
    CErrorLog log(host.Settings().optionExpertMode);
    doc.Verify(&log, false);
    AddCheckFindings(log, parser, report.findings);
    // A box that the check itself showed.
    for (Finding& box : host.boxes)
        report.findings.push_back(std::move(box));
    host.boxes.clear();
    if (!(options.write || options.diff))
        return;
    // A file with an error is never written, even when the error is not reported: what the
    // check finds wrong may not be written back faithfully.
    FindRules(report.findings);
    const bool anyError = report.Count(FindingSeverity::Error) > 0;
    const bool warningReported = std::any_of(report.findings.begin(), report.findings.end(), [&](const Finding& f) {
        return f.severity == FindingSeverity::Warning && Reports(input, f);
    });
    if (anyError || (options.werror && warningReported))
        return;
    const std::string normalised = doc.BuildSaveBytes();
    const std::string_view bytes = parser.GetTextRead();
    report.changed = normalised != bytes;
    if (!report.changed)
        return;
    if (options.diff) {
        const std::string name = PatchName(report.name);
        if (!options.fullDiff && OnlyLineEndsDiffer(bytes, normalised)) {
            report.lineEndsOnly = true;
            report.diff = "Only the line ends of " + name + " would change (LF to CR LF)\n";
            return;
        }
        report.diff = UnifiedDiff(bytes, normalised, "a/" + name, "b/" + name);
        return;
    }
    // As the save writes a file: through a temporary file beside it, a link followed, owner
    // and permissions kept.
    std::string reason;
    if (FileReplacer::Replace(input.path, normalised, &reason)) {
        report.written = true;
        return;
    }
    Finding& failure = report.findings.emplace_back();
    failure.source = FindingSource::Write;
    failure.text = "Error opening file for write: " + reason;
}

void Check(const InputFile& input, const std::string* given, const CheckOptions& options, FileReport& report)
{
    std::string read;
    std::string reason = input.problem;
    if (!given && reason.empty() && !ReadRegularFile(input.path, read, reason) && reason.empty())
        reason = "unknown failure";
    if (!reason.empty()) {
        // The open command's own words.
        Finding& failure = report.findings.emplace_back();
        failure.source = FindingSource::Read;
        failure.text = fmt::format("The file {} could not be read:\n{}.", input.path, reason);
        failure.rule = FindCheckRule("E901");
        return;
    }
    report.read = true;
    const std::string& bytes = given ? *given : read;
    if (bytes.empty()) {
        // The reader would end on it with a message about a field list left open.
        Finding& empty = report.findings.emplace_back();
        empty.source = FindingSource::Load;
        empty.text = "The file is empty.";
        empty.rule = FindCheckRule("E902");
        return;
    }

    FindingHost host;
    NewEDSParser parser(host);
    std::unique_ptr<CTARNODoc> doc;
    // A file read is handed over: the parser keeps it rather than a copy.
    if (given ? parser.ReadText(*given) : parser.ReadBytes(std::move(read)))
        doc = LoadAsOpened(parser, report.name, host, {});
    report.findings = std::move(host.boxes);
    host.boxes.clear();
    if (!doc) {
        EndLoad(report.findings, parser.GetFailedLine());
        KeepReported(input, parser.GetTextRead(), report);
        return;
    }
    report.loaded = true;
    CheckLoaded(*doc, parser, input, options, host, report);
    KeepReported(input, parser.GetTextRead(), report);
}

}  // namespace

FileReport CheckFile(const InputFile& input, const std::string* bytes, const CheckOptions& options)
{
    FileReport report;
    report.name = input.ShownName();
    report.path = input.IsStandardInput() && !input.stdinName.empty() ? input.stdinName : input.path;
    try {
        Check(input, bytes, options, report);
    } catch (const std::exception& failure) {
        Finding& internal = report.findings.emplace_back();
        internal.text = std::string("internal error: ") + failure.what();
        internal.rule = FindCheckRule("E999");
    } catch (...) {
        Finding& internal = report.findings.emplace_back();
        internal.text = "internal error";
        internal.rule = FindCheckRule("E999");
    }
    FindRules(report.findings);
    return report;
}
