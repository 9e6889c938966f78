#pragma once
// A small EDS of [File], [Device] and the sections a test gives, opened as the open command
// opens a file (its load runs the first check), with what the object class tests ask of it:
// the bytes a section writes, the findings of a fresh check of it, and the boxes shown.

#include "document/DocumentFixtures.h"
#include "model/CErrorLog.h"
#include "model/Section.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"

#include <string>
#include <vector>

using Strings = std::vector<std::string>;

// The box that ends a load after a section's reader failed.
inline std::string LoadTerminated(const std::string& section)
{
    return "The [" + section + "] section returned with a parse error.\n\nLoad terminated.";
}

struct ClassEds : OpenedEds {
    // sections is EDS text written with "\n" line ends.
    explicit ClassEds(const std::string& sections) : OpenedEds(std::string(kMinimalEds) + sections) {}

    // The findings of a fresh check of the section of kind, without their severity.
    Strings Check(int kind)
    {
        CErrorLog log(host.settings.optionExpertMode);
        if (Section* section = Get(kind))
            section->Validate(&log, doc.get());
        return LogTexts(log);
    }
};
