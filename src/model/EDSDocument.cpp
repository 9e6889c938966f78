#include "model/EDSDocument.h"

#include "model/Section.h"

#include <algorithm>

EDSDocument::EDSDocument(Host& host) : m_pHost(&host)
{
}

EDSDocument::~EDSDocument()
{
    // Sections go first, while the document they tell about their items is still whole.
    while (!m_sections.empty()) {
        OnItemDestroyed(m_sections.back().get());
        m_sections.pop_back();
    }
}

Section* EDSDocument::FindSection(int kind, int instance) const
{
    for (const auto& section : m_sections)
        if (section->GetSectionKind() == kind && section->m_nInstance == instance)
            return section.get();
    return nullptr;
}

Section* EDSDocument::InsertSection(std::unique_ptr<Section> section)
{
    auto after = [&](const std::unique_ptr<Section>& present) {
        int kind = section->GetSectionKind();
        int presentKind = present->GetSectionKind();
        if (presentKind != kind)
            return kind < presentKind;
        return section->m_nInstance < present->m_nInstance;
    };
    auto pos = std::find_if(m_sections.begin(), m_sections.end(), after);
    Section* raw = section.get();
    m_sections.insert(pos, std::move(section));
    return raw;
}

bool EDSDocument::RemoveSection(Section* section)
{
    auto pos = std::find_if(m_sections.begin(), m_sections.end(),
                            [&](const std::unique_ptr<Section>& s) { return s.get() == section; });
    if (pos == m_sections.end())
        return false;
    OnItemDestroyed(section);
    m_sections.erase(pos);
    return true;
}
