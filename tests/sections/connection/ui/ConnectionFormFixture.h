#pragma once
// The connection forms in a document window: a small EDS with the parameters and assemblies a
// connection may name, ports for numbered connection manager sections, and the sections given.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnSection.h"

#include <string>

// [Params] with a UDINT Param1 (an RPI), a UINT Param2 (a size) and Param3 "Speed";
// [Assembly] with Assem5; [Port] with Port1 and Port2.
inline const std::string kConnectionBase = "[Params]\n"
                                           "        Param1 = 0,,,0x0000,0xC8,4,\"Interval\",\"\",\"\",0,100000,10000;\n"
                                           "        Param2 = 0,,,0x0000,0xC7,2,\"Length\",\"\",\"\",0,100,5;\n"
                                           "        Param3 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,100,5;\n"
                                           "\n"
                                           "[Assembly]\n"
                                           "        Assem5 = \"Out\", , 4, 0x0000,,,\n"
                                           "                32,Param1;\n"
                                           "\n"
                                           "[Port]\n"
                                           "        Port1 = TCP, \"A\", \"20 F5 24 01\", 1;\n"
                                           "        Port2 = TCP, \"B\", \"20 F5 24 02\", 2;\n"
                                           "\n";

class ConnectionFormFixture : public IdentityFormFixture {
protected:
    CChildFrame* OpenConnections(const std::string& sections)
    {
        m_frame = OpenText(kTestFile + kTestDevice + kConnectionBase + sections);
        return m_frame;
    }
    CTARNODoc* Doc() const { return m_frame ? m_frame->GetDocument() : nullptr; }
    ConnSection* Manager(int n = 0) const
    {
        return Doc() ? dynamic_cast<ConnSection*>(Doc()->FindSection(kSectionKindConnectionManager, n)) : nullptr;
    }
    ConnEntry* Connection(const char* keyword, int n = 0) const
    {
        return Manager(n) ? dynamic_cast<ConnEntry*>(Manager(n)->FindEntryByKeyword(keyword)) : nullptr;
    }
    std::string Written(const std::string& keyword) const { return Keyword(Doc()->BuildSaveBytes(), keyword); }

    CChildFrame* m_frame = nullptr;
};
