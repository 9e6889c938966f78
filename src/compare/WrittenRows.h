#pragma once
// A document written in the normalised layout and read back into the reader's rows: the fields
// as the writer writes them, in file order, each with its comments. What compares two documents
// and what searches one both walk these rows, so that a field is named and found as it is saved.
//
// Writing and reading cost time linear in the document's size; nothing of the document changes
// and its host hears nothing. CurrentWrittenRows keeps the rows of a document while it stays as
// it is, so that the searches and comparisons of one state of it write and read it once.

#include "document/EDSRows.h"
#include "document/NewEDSParser.h"
#include "model/Host.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CTARNODoc;

// The reader of the written layout asks nothing and tells nothing: the text is the writer's own.
class WrittenRowsHost : public Host {
public:
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog&) override { return IDCONTINUE_ERRORS; }

protected:
    int ShowBox(const std::string&, const std::string&, unsigned type) override;

private:
    HostSettings m_settings;
};

// The stored EDS file CRC is written as it stands (no save computes it here).
struct WrittenRows {
    WrittenRowsHost host;
    NewEDSParser parser{host};
    CTARNODoc* doc = nullptr;
    // Whether the written text was read back (Read's answer).
    bool read = false;

    // sizeHint: about how large the written text will be, where known.
    bool Read(CTARNODoc& document, size_t sizeHint = 0);
    // The same for text, written already (all or part of what document writes).
    bool ReadText(CTARNODoc& document, std::string text);
    const EDSRows& Rows() const { return parser.GetRows(); }
};

// The rows of document as it stands, written and read once and shared by whoever searches or
// compares it until it changes: an edit, an undo or a redo, a load or a save, a change outside
// the history, and a form's edit under way (whose keys change it without a count) each make
// them again. Never null; see WrittenRows::read. Call it on the window's thread only.
std::shared_ptr<const WrittenRows> CurrentWrittenRows(CTARNODoc& document);

// The name of section as the places of a document name it: without its brackets ("Params");
// empty for the part before the first header.
inline std::string_view WrittenSectionName(const EDSRows& rows, const EDSRows::SectionRow& section)
{
    std::string_view name = rows.Text(section.name);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    return name;
}

// One entry as it is written: the name of its section (see WrittenSectionName), its keyword and
// its fields in file order.
struct WrittenEntry {
    const EDSRows::SectionRow& sectionRow;
    std::string_view section;
    const EDSRows::EntryRow& row;
    std::string_view keyword;
    std::span<const EDSRows::FieldRow> fields;
};

// Calls visit(const WrittenEntry&) for each entry of section, in file order.
template <class Visit>
void ForEachEntry(const EDSRows& rows, const EDSRows::SectionRow& section, Visit&& visit)
{
    const std::string_view name = WrittenSectionName(rows, section);
    for (size_t i = 0; i < section.entryCount; ++i) {
        const EDSRows::EntryRow& entry = *rows.EntryAt(section, i);
        visit(WrittenEntry{section, name, entry, rows.Text(entry.keyword), rows.FieldsOf(entry)});
    }
}

// Calls visit(const WrittenEntry&) for each entry of every section, in file order.
template <class Visit>
void ForEachEntry(const EDSRows& rows, Visit&& visit)
{
    for (const EDSRows::SectionRow& section : rows.Sections())
        ForEachEntry(rows, section, visit);
}
