#pragma once
// A section added to the document's table and a section taken out of it: each is the other
// reversed. While the section is out of the document the edit owns it with its entries, so that
// every pointer to them stays good for a redo or an undo; it is destroyed only with the edit.
// Only the table changes here: the links between its entries and the entries elsewhere, and
// whatever else follows, are states of the same step (see EditStep).

#include "document/DocumentEdit.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class EDSDocument;
class Section;

class SectionPlacementEdit : public DocumentEdit {
public:
    ~SectionPlacementEdit() override;

    void Apply(CTARNODoc& doc) override;
    void Revert(CTARNODoc& doc) override;
    size_t Bytes() const override;
    void Collect(DocumentChange& change, bool reverting) const override;

    Section& GetSection() const { return *m_pSection; }

protected:
    // A section that stands in the table now (added).
    explicit SectionPlacementEdit(Section& section);
    // A section owned now that stood at position of the table (taken).
    SectionPlacementEdit(std::unique_ptr<Section> owned, size_t position, uint32_t lineNotes);

private:
    void PutIn(const CTARNODoc& doc);
    void TakeOut(const CTARNODoc& doc);

    EDSDocument* m_pDocument;
    Section* m_pSection;
    size_t m_position;
    std::unique_ptr<Section> m_owned;
    size_t m_sectionBytes;
    bool m_bAdds;
    // The document's count of line notes when the section was taken out.
    uint32_t m_lineNotes = 0;
};

// section was put into the table (it stands there now).
class AddSectionEdit final : public SectionPlacementEdit {
public:
    explicit AddSectionEdit(Section& section);
};

// section was taken out of the table from position (EDSDocument::ReleaseSection); the edit
// owns it.
class TakeSectionEdit final : public SectionPlacementEdit {
public:
    // lineNotes: the document's GetLineNoteCount as the section was taken.
    TakeSectionEdit(std::unique_ptr<Section> section, size_t position, uint32_t lineNotes);
};
