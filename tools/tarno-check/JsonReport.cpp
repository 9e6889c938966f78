/*
 * Writes the report as a JSON document in pieces. Prepare turns one file's findings into text kept
 * in file.output and changes nothing in the report itself, so it can run for several files at
 * once. AddFile and Finish share m_begun and m_files, so they have to be called one at a time,
 * with Finish last. Opening, separators and closing brackets are written by hand, so their indents
 * must agree with those of the dumped parts.
 */
#include "CheckReport.h"

#include "model/Windows1252.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A name of the file system that is not UTF-8 has its odd bytes replaced.
constexpr auto kNotUtf8 = Json::error_handler_t::replace;

// Texts of the file are 8-bit: they are shown as the editor shows them.
Json Text(const std::string& bytes)
{
    return Windows1252ToUtf8(bytes);
}

Json TextOrNull(const std::string& bytes)
{
    return bytes.empty() ? Json() : Text(bytes);
}

// One document, written a file at a time: the same bytes as the whole document dumped with an
// indent of 2.
class JsonReport : public CheckReport {
public:
    JsonReport(std::ostream& out, const CheckOptions& options) : m_out(out), m_options(options) {}

    void Prepare(FileReport& file) const override
    {
        Json entry;
        entry["file"] = file.name;
        entry["read"] = file.read;
        entry["loaded"] = file.loaded;
        // With diff alone an entry has "changed" but no "written"; with neither option it has
        // neither key. The summary in Finish follows the same conditions.
        if (m_options.write || m_options.diff)
            entry["changed"] = file.changed;
        if (m_options.write)
            entry["written"] = file.written;
        Json findings = Json::array();
        for (const Finding& finding : file.findings) {
            if (!ShowsFinding(m_options, finding))
                continue;
            Json item;
            item["severity"] = SeverityName(finding.severity);
            item["code"] = finding.Code();
            item["source"] = SourceName(finding.source);
            item["text"] = Text(finding.text);
            item["section"] = finding.section.empty() ? Json() : Text("[" + finding.section + "]");
            item["keyword"] = TextOrNull(finding.keyword);
            // A line of 0 means the finding has none and becomes null, so the key is present in
            // each finding.
            item["line"] = finding.line == 0 ? Json() : Json(finding.line);
            findings.push_back(std::move(item));
        }
        entry["findings"] = std::move(findings);
        // The blanks in front serve the first line; the 4 is the entry's depth, two levels of 2.
        file.output = "    " + IndentJsonLines(entry.dump(2, ' ', false, kNotUtf8), 4);
    }

    void AddFile(const FileReport& file) override
    {
        Begin();
        m_out << (m_files == 0 ? "\n" : ",\n") << file.output;
        m_out.flush();
        ++m_files;
    }

    void Finish(const CheckTotals& totals) override
    {
        Begin();
        // Without files the list closes as "files": []; otherwise the bracket gets its own line.
        m_out << (m_files == 0 ? "]" : "\n  ]");
        Json summary;
        summary["files"] = totals.files;
        summary["errors"] = totals.errors;
        summary["warnings"] = totals.warnings;
        summary["notes"] = totals.notes;
        summary["unread"] = totals.unread;
        if (m_options.write || m_options.diff)
            summary["changed"] = totals.changed;
        if (m_options.write)
            summary["written"] = totals.written;
        m_out << ",\n  \"summary\": " << IndentJsonLines(summary.dump(2), 2) << "\n}\n";
        m_out.flush();
    }

private:
    void Begin()
    {
        // Finish comes through here too, so a run without files still gets its opening.
        if (m_begun)
            return;
        m_begun = true;
        m_out << "{\n  \"tool\": \"tarno-check\",\n  \"version\": " << Json(kCheckVersion).dump()
              << ",\n  \"files\": [";
    }

    std::ostream& m_out;
    const CheckOptions& m_options;
    bool m_begun = false;
    size_t m_files = 0;
};

}  // namespace

std::unique_ptr<CheckReport> MakeJsonReport(std::ostream& out, const CheckOptions& options)
{
    return std::make_unique<JsonReport>(out, options);
}
