#pragma once
// The DeviceNet I/O forms in a document window: small EDS texts with real [Params] and
// [Assembly] entries for the boxes to offer, opened as the user opens them, and helpers that
// find what the tree and the written file show. The tests drive the forms through FormDriver.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/dnet_io/VariantIOInfoSection.h"

#include <string>
#include <vector>

// UINT parameters 1 and 3, a UDINT parameter 2, an assembly and a variant.
inline const std::string kDnetReferences = "[Params]\n"
                                           "        Param1 = 0,,,0x0000,0xC7,2,\"Size\",\"\",\"\",0,100,5;\n"
                                           "        Param2 = 0,,,0x0000,0xC8,4,\"Wide\",\"\",\"\",0,100,5;\n"
                                           "        Param3 = 0,,,0x0000,0xC7,2,\"Three\",\"\",\"\",0,100,5;\n"
                                           "[Assembly]\n"
                                           "        Assem5 = \"In\",,2,0x0000,,;\n"
                                           "        Variant2 = \"V\",,,;\n";

// An Input/Output entry line: keyword = Size, 16, mask, "name", 6, "path", "".
inline std::string IOLine(const std::string& keyword, const std::string& size, const std::string& mask,
                          const std::string& name, const std::string& path = "\"20 04 24 01 30 03\"")
{
    return "        " + keyword + " = " + size + ", 16, " + mask + ", \"" + name + "\", 6, " + path + ", \"\";\n";
}

class DeviceNetIOFormFixture : public IdentityFormFixture {
protected:
    // Opens text behind the [File] and [Device] of the identity tests; the load's boxes are
    // answered as usual.
    CChildFrame* OpenDnet(const std::string& sections)
    {
        m_frame = OpenText(kTestFile + kTestDevice + kDnetReferences + sections, "dnet.eds");
        return m_frame;
    }
    CTARNODoc* Doc() const { return m_frame ? m_frame->GetDocument() : nullptr; }
    Section* SectionOf(int kind) const { return Doc() ? Doc()->FindSection(kind, 0) : nullptr; }
    std::string Bytes() const { return Doc()->BuildSaveBytes(); }
    // The labels of the tree's children of section.
    std::vector<std::string> TreeEntries(const Section& section) const
    {
        return ChildLabels(CBrowseView::NodeOf(section));
    }
    // "Keyword Name" of each entry of a section or body in list order.
    static std::vector<std::string> Labels(const Section& section)
    {
        std::vector<std::string> labels;
        for (const auto& entry : section.m_entries)
            labels.push_back(entry->GetKeyword() + (entry->m_strName.empty() ? "" : " " + entry->m_strName));
        return labels;
    }

    CChildFrame* m_frame = nullptr;
};
