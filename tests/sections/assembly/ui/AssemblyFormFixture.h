#pragma once
// The forms of [Assembly] in a document window: a small EDS with parameters of the types the
// member sizes read, and the entries of every kind the forms show.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "sections/assembly/AssemEntry.h"
#include "sections/assembly/AssemSection.h"

#include <string>

// [Params]: Param1 a UINT of Data Size 2, Param2 a STRING of Max Value 10 and Data Size 1,
// Param3 a USINT.
inline const std::string kAssemblyParams = "[Params]\n"
                                           "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,100,5;\n"
                                           "        Param2 = 0,,,0x0000,0xD0,1,\"Label\",\"\",\"\",0,10,\"\";\n"
                                           "        Param3 = 0,,,0x0000,0xC6,1,\"Small\",\"\",\"\",0,100,5;\n"
                                           "\n";

class AssemblyFormFixture : public IdentityFormFixture {
protected:
    // Opens [File], [Device], the parameters and the [Assembly] body given.
    CChildFrame* OpenAssembly(const std::string& body, const std::string& more = {})
    {
        m_frame = OpenText(kTestFile + kTestDevice + kAssemblyParams + "[Assembly]\n" + body + "\n" + more);
        return m_frame;
    }
    CTARNODoc* Doc() const { return m_frame ? m_frame->GetDocument() : nullptr; }
    AssemSection* Assembly() const
    {
        return Doc() ? dynamic_cast<AssemSection*>(Doc()->FindSection(kSectionKindAssembly, 0)) : nullptr;
    }
    Entry* Find(const std::string& keyword) const { return Assembly() ? Assembly()->FindEntryByKeyword(keyword) : nullptr; }
    // The lines of keyword as written, joined by "|".
    std::string Written(const std::string& keyword) const { return Keyword(Doc()->BuildSaveBytes(), keyword); }

    CChildFrame* m_frame = nullptr;
};
