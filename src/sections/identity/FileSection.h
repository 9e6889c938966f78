#pragma once
// [File]: the required section that describes the EDS file itself. It holds one FileEntry
// (and, after it, the keywords it does not know), is written first, and its writer opens every
// written EDS with the generated header comment.

#include "sections/identity/FileEntry.h"
#include "sections/common/KeywordEntrySection.h"

#include <memory>

class FileSection : public KeywordEntrySection<FileEntry> {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit FileSection(EDSDocument& document);

    // Reads [File]; false, after its message, when the file cannot be taken as it is. Sets the
    // description of the document being read.
    bool Parse(NewEDSParser* parser) override;
    // The header comment, then the section.
    void DumpEDS(TextWriter* file) override;
    bool SetEDSFileCRC(const std::string& crc);
    std::string GetEDSFileCRC() const;
    bool LacksModificationTime() const;
    bool SetModificationTime(const std::tm& now);

    FileEntry* GetFileEntry() const { return GetKeywordEntry(); }

protected:
    std::unique_ptr<FileEntry> MakeKeywordEntry() override;
    void WriteKeywords(TextWriter* file, const FileEntry& entry) override;
};
