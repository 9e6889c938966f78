#include "document/SectionEdits.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "model/Entry.h"
#include "model/Section.h"

#include <algorithm>
#include <utility>

namespace {

// About what a section holds: its entries are counted at a typical size rather than one by one,
// so that taking a section of a hundred thousand entries costs no walk of them.
constexpr size_t kEntryBytes = 512;

size_t SectionBytes(const Section& section)
{
    return sizeof(Section) + section.m_entries.capacity() * (sizeof(void*) + kEntryBytes);
}

}  // namespace

SectionPlacementEdit::SectionPlacementEdit(Section& section)
    : m_pDocument(&section.GetDocument()),
      m_pSection(&section),
      m_position(static_cast<size_t>(std::max(0, section.GetDocument().IndexOfSection(section)))),
      m_sectionBytes(SectionBytes(section)),
      m_bAdds(true)
{
}

SectionPlacementEdit::SectionPlacementEdit(std::unique_ptr<Section> owned, size_t position, uint32_t lineNotes)
    : m_pDocument(&owned->GetDocument()),
      m_pSection(owned.get()),
      m_position(position),
      m_owned(std::move(owned)),
      m_sectionBytes(SectionBytes(*m_pSection)),
      m_bAdds(false),
      m_lineNotes(lineNotes)
{
}

SectionPlacementEdit::~SectionPlacementEdit()
{
    // Whatever remembers the section lets it go before it ends; its entries tell of their own
    // ends as the section goes.
    if (m_owned) {
        m_pDocument->OnItemDestroyed(m_owned.get());
        m_owned.reset();
    }
}

void SectionPlacementEdit::PutIn(const CTARNODoc& doc)
{
    if (!m_owned)
        return;
    // Out of the document, the section keeps its lines while the file stays the one they were
    // noted from; one saved or loaded meanwhile has it nowhere until the next save.
    if (m_lineNotes != doc.GetLineNoteCount()) {
        m_owned->m_nLine = 0;
        for (int i = 0; Entry* entry = m_owned->GetEntry(i); ++i)
            entry->m_nLine = 0;
    }
    m_pDocument->RestoreSection(m_position, std::move(m_owned));
}

void SectionPlacementEdit::TakeOut(const CTARNODoc& doc)
{
    if (!m_owned) {
        m_owned = m_pDocument->ReleaseSection(*m_pSection, &m_position);
        m_lineNotes = doc.GetLineNoteCount();
    }
}

void SectionPlacementEdit::Apply(CTARNODoc& doc)
{
    if (m_bAdds)
        PutIn(doc);
    else
        TakeOut(doc);
}

void SectionPlacementEdit::Revert(CTARNODoc& doc)
{
    if (m_bAdds)
        TakeOut(doc);
    else
        PutIn(doc);
}

size_t SectionPlacementEdit::Bytes() const
{
    return sizeof(*this) + m_sectionBytes;
}

void SectionPlacementEdit::Collect(DocumentChange& change, bool reverting) const
{
    if (m_bAdds != reverting)
        change.Added(m_pSection, nullptr);
    else
        change.Removed(m_pSection, nullptr);
}

AddSectionEdit::AddSectionEdit(Section& section) : SectionPlacementEdit(section) {}

TakeSectionEdit::TakeSectionEdit(std::unique_ptr<Section> section, size_t position, uint32_t lineNotes)
    : SectionPlacementEdit(std::move(section), position, lineNotes)
{
}
