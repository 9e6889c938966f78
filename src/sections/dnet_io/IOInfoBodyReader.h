#pragma once
// Reads the keyword rows of one [IO_Info] body: the whole [IO_Info] section, or the rows of one
// SelectionN block of [Variant_IO_Info]. The caller hands it the body's rows in file order,
// then calls Finish. Input/Output entries are read as they come, with their fields; the
// Default line and the info lines once all entries are there, so that their connections find
// the entries; then each kind of entry is renumbered 1, 2, 3 ...
//
// Every repair and every fatal error is shown at once in its own box, each opened by the
// body's prefix ("[IO_Info]", or "[Variant_IO_Info] - " + the block keyword as written). After
// a fatal box the operation answers false and the load ends.

#include "document/KeywordRows.h"
#include "model/SeenKeywords.h"
#include "sections/dnet_io/IOTypeMask.h"

#include <array>
#include <string>

class Host;
class IOInfoSection;
class Section;

class IOInfoBodyReader {
public:
    // outerKeywords, when given, holds keywords that count as read already (the SelectionN
    // keywords of [Variant_IO_Info] for a block). It must outlive the reader.
    IOInfoBodyReader(IOInfoSection& body, std::string prefix, const SeenKeywords* outerKeywords);

    // Notes the keyword of row; false after the box of a keyword read twice (any case).
    bool NoteKeyword(const KeywordRow& row);
    // Reads one keyword of the body. The row must outlive the reader. False after a fatal box.
    bool ReadKeyword(const KeywordRow& row);
    // Reads the Default line and the info lines, then renumbers the entries; the renumbering
    // boxes are opened by renumberPrefix. False after a fatal box.
    bool Finish(const std::string& renumberPrefix);

    // Keeps row as a vendor-specific entry of section, with its fields and comments.
    static void KeepVendorEntry(Section& section, const KeywordRow& row);

private:
    bool ReadEntry(const KeywordRow& row, int kind, size_t stemLength);
    bool ReadDefault();
    bool ReadLine(size_t index, const KeywordRow& row);
    bool Fail(const std::string& text);
    void Repair(const std::string& text);

    IOInfoSection& m_body;
    Host& m_host;
    std::string m_strPrefix;
    const SeenKeywords* m_pOuterKeywords;
    SeenKeywords m_seen;
    const KeywordRow* m_pDefault = nullptr;
    // The row of each info line present, in the order of kIOInfoLines.
    std::array<const KeywordRow*, 10> m_lineRows{};
};
