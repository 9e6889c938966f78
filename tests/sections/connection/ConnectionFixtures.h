#pragma once
// The connection sections under test: small EDS texts opened as the open command opens them,
// with the boxes of the load in order, a section's written bytes and the findings of a fresh
// check of one section (each behind "Error: " or "Warning: "). A safety key in [Connection
// Manager] makes the file a Safety EDS.

#include "sections/ports/PortsFixtures.h"

#include "sections/connection/ConnClassEntry.h"
#include "sections/connection/ConnConfigEntry.h"
#include "sections/connection/ConnConfigSection.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnSection.h"
#include "sections/connection/ConnTargetEntry.h"

#include <string>

// [Port] with the ports 1 to 3, so that [Connection Manager1] to [Connection Manager3] load.
inline const std::string kPorts = "[Port]\n"
                                  "Port1 = TCP, \"A\", \"20 F5 24 01\", 1;\n"
                                  "Port2 = TCP, \"B\", \"20 F5 24 02\", 2;\n"
                                  "Port3 = TCP, \"C\", \"20 F5 24 03\", 3;\n";

// [Params] and [Assembly] with a well-formed entry of every kind a slot may name: UINT Param1 and
// Param12, ProxyParam2, ConstructedParam1, Assem5, ProxyAssem6 and Array7.
inline const std::string kReferenced = "[Params]\n"
                                       "Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                                       "Param12 = 0,,,0x0000,0xC7,2,\"Twelve\",\"\",\"\",0,100,5;\n"
                                       "ProxyParam2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                                       "ConstructedParam1 = \"\",0x0010,1,10,\"Trip\",\"km\",{\"a\",\"b\",\"c\",\"d\",\"e\"},"
                                       "\"Odometer\",{\"h1\",\"h2\",\"h3\",\"h4\",\"h5\"},{-999,-999,-999,-999,-999},"
                                       "{999,999,999,999,999},{0,0,0,0,0},1,0;\n"
                                       "[Assembly]\n"
                                       "Assem5 = \"\", \"\", , 0x0000, , ;\n"
                                       "ProxyAssem6 = \"\", \"\", 2,,,, 16, 0;\n"
                                       "Array7 = \"A\",\"\",0x0000,\"\",,,,8,Param1,1,4;\n";

// A connection entry line: the two words, the ten slot fields, name, help and path, and for a
// safety connection ASYNC and MaxConsumerNumber.
inline std::string ConnectionLine(const std::string& keyword, const std::string& tt, const std::string& cp,
                                  const std::string& slots = ",,,,,,,,,", const std::string& texts = "\"N\",\"\",\"20 04\"",
                                  const std::string& safety = "")
{
    return keyword + " = " + tt + ", " + cp + ", " + slots + ", " + texts + (safety.empty() ? "" : ", " + safety) +
           ";\n";
}

struct ConnEds : NetEds {
    using NetEds::NetEds;

    ConnSection* Manager(int n = 0) const
    {
        return doc ? dynamic_cast<ConnSection*>(doc->FindSection(kSectionKindConnectionManager, n)) : nullptr;
    }
    ConnConfigSection* Config() const
    {
        return dynamic_cast<ConnConfigSection*>(Get(kSectionKindConnectionConfiguration));
    }
    // The ConnectionN (or of kind entryKind) of section n of that number.
    ConnEntry* Connection(uint32_t number, int n = 0, int entryKind = EK_Normal) const
    {
        ConnSection* section = Manager(n);
        return section ? dynamic_cast<ConnEntry*>(section->FindEntry(EntryKindValue(entryKind), static_cast<int>(number)))
                       : nullptr;
    }
    std::string WriteManager(int n = 0) const
    {
        TextWriter writer;
        if (ConnSection* section = Manager(n))
            section->DumpEDS(&writer);
        return writer.Data();
    }
    // A check of one section starts, as a verification does, with no connection name seen.
    Strings ManagerFindings(int n = 0)
    {
        CErrorLog log;
        doc->m_connectionNames.clear();
        if (ConnSection* section = Manager(n))
            section->Validate(&log, doc.get());
        return ::Findings(log);
    }
    // The findings of the whole document's check that name a connection section.
    Strings ConnectionFindings()
    {
        CErrorLog log;
        doc->Verify(&log, false);
        Strings texts;
        for (const std::string& text : ::Findings(log))
            if (text.find("[Connection") != std::string::npos)
                texts.push_back(text);
        return texts;
    }
};

// The box that ends the load after [Connection Manager] could not be read.
inline std::string ManagerLoadTerminated(const std::string& section = "Connection Manager")
{
    return LoadTerminated(section);
}
