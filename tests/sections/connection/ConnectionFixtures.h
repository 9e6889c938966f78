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
    Strings ManagerFindings(int n = 0)
    {
        CErrorLog log;
        if (ConnSection* section = Manager(n))
            section->Validate(&log, doc.get());
        return SeverityTexts(log);
    }
    // The findings of the whole document's check that name a connection section.
    Strings ConnectionFindings()
    {
        CErrorLog log;
        doc->Verify(&log, false);
        Strings texts;
        for (const std::string& text : SeverityTexts(log))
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
