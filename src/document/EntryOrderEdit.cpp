/*
 * Remembers a section's entry order as two pointer lists, so that a rearrangement can be undone
 * and redone. The constructor takes the order before the change; Finish takes the one after it and
 * trims both lists to the span that moved. Apply and Revert hand one list to
 * Section::ArrangeEntries, so Finish has to run after the change and before either of them.
 */
#include "document/EntryOrderEdit.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "model/Section.h"

EntryOrderEdit::EntryOrderEdit(Section& section) : m_pSection(&section), m_before(OrderOf(section)) {}

std::vector<Entry*> EntryOrderEdit::OrderOf(const Section& section)
{
    std::vector<Entry*> order;
    order.reserve(section.m_entries.size());
    for (const auto& entry : section.m_entries)
        order.push_back(entry.get());
    return order;
}

bool EntryOrderEdit::Finish()
{
    m_after = OrderOf(*m_pSection);
    if (m_before == m_after) {
        m_before.clear();
        m_after.clear();
        return false;
    }
    // Entries were only moved: the ends that stayed where they were are left out, and the
    // entries between them fill the same places before and after.
    if (m_before.size() == m_after.size()) {
        // This scan needs no bound: the lists are equally long and known to differ, so it stops at
        // the first difference.
        size_t front = 0;
        while (m_before[front] == m_after[front])
            ++front;
        // Going from A B C D E to A C B D E gives front 1 and back 2, which leaves B C before and
        // C B after.
        size_t back = 0;
        while (back < m_before.size() - front &&
               m_before[m_before.size() - 1 - back] == m_after[m_after.size() - 1 - back])
            ++back;
        m_before.erase(m_before.end() - static_cast<std::ptrdiff_t>(back), m_before.end());
        m_before.erase(m_before.begin(), m_before.begin() + static_cast<std::ptrdiff_t>(front));
        m_after.erase(m_after.end() - static_cast<std::ptrdiff_t>(back), m_after.end());
        m_after.erase(m_after.begin(), m_after.begin() + static_cast<std::ptrdiff_t>(front));
    }
    m_before.shrink_to_fit();
    m_after.shrink_to_fit();
    return true;
}

void EntryOrderEdit::Apply(CTARNODoc& doc)
{
    m_pSection->ArrangeEntries(m_after);
    doc.CountEdit();
}

void EntryOrderEdit::Revert(CTARNODoc& doc)
{
    m_pSection->ArrangeEntries(m_before);
    doc.CountEdit();
}

size_t EntryOrderEdit::Bytes() const
{
    return sizeof(*this) + (m_before.capacity() + m_after.capacity()) * sizeof(Entry*);
}

void EntryOrderEdit::Collect(DocumentChange& change, bool /*reverting*/) const
{
    change.Reordered(m_pSection);
}
