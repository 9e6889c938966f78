#pragma once
// [File]: the required section that describes the EDS file itself. It holds one FileEntry
// (and, after it, the keywords it does not know), is written first, and its writer opens every
// written EDS with the generated header comment.

#include "model/Section.h"

class FileEntry;

class FileSection : public Section {
public:
    explicit FileSection(EDSDocument& document);

    // Reads [File]; false, after its message, when the file cannot be taken as it is. Sets the
    // description of the document being read.
    bool Parse(NewEDSParser* parser, CTARNODoc* doc) override;
    // The header comment, then the section.
    void DumpEDS(TextWriter* file) override;
    // The section's FileEntry: the one given, or a new one when entry is null. Null when the
    // section has its entry already. id is not used.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    bool SetEDSFileCRC(const std::string& crc) override;

    // The section's own entry (m_pClassEntry), or null before it has one.
    FileEntry* GetFileEntry() const;
};
