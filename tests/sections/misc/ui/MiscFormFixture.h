#pragma once
// The forms of the further sections in a document window: a small EDS of [File], [Device] and
// the sections a test gives, opened as the user opens it, its items, and the bytes a save
// would write.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "model/Section.h"
#include "model/TextUtil.h"

#include <string>
#include <vector>

using Strings = std::vector<std::string>;

class MiscFormFixture : public IdentityFormFixture {
protected:
    // Opens [File], [Device] and sections (LF line ends are fine).
    CChildFrame* OpenSections(const std::string& sections)
    {
        m_frame = OpenText(kTestFile + kTestDevice + sections);
        return m_frame;
    }
    CTARNODoc* Doc() const { return m_frame ? m_frame->GetDocument() : nullptr; }
    Section* SectionOf(int kind) const { return Doc() ? Doc()->FindSection(kind, 0) : nullptr; }
    Entry* EntryOf(int kind, const std::string& keyword) const
    {
        Section* section = SectionOf(kind);
        return section ? section->FindEntryByKeyword(keyword) : nullptr;
    }
    template <class Form>
    Form* ShowForm(EDSItem* item)
    {
        return FormDriver::Show<Form>(m_frame, item);
    }

    // The section whose header line is header, as a save writes it: from its header up to the
    // next section or the end of the file, lines joined by "|", leading blanks dropped.
    std::string Written(const std::string& header) const
    {
        const std::string bytes = Doc()->BuildSaveBytes();
        size_t start = bytes.find("\r\n" + header);
        if (start == std::string::npos)
            return "<absent>";
        start += 2;
        size_t end = bytes.find("\r\n[", start);
        std::string text = bytes.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
        Strings lines;
        for (size_t pos = 0; pos < text.size();) {
            size_t line = text.find("\r\n", pos);
            std::string piece = text.substr(pos, line == std::string::npos ? std::string::npos : line - pos);
            lines.push_back(TrimLeft(piece));
            if (line == std::string::npos)
                break;
            pos = line + 2;
        }
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        std::string joined;
        for (const std::string& line : lines)
            joined += (joined.empty() ? "" : "|") + line;
        return joined;
    }

    // The labels of the tree's nodes under the section of kind.
    Strings TreeLabels(int kind) const { return ChildLabels(CBrowseView::NodeOf(*SectionOf(kind))); }

    CChildFrame* m_frame = nullptr;
};
