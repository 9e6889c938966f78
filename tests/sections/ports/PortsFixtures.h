#pragma once
// [Port], the CompoNet sections and [ControlNet Physical Layer] under test: small EDS texts
// opened as the open command opens them (ClassEds: the boxes of the load in order, a section's
// written bytes), with the findings of a check given with their severity and the Product Type
// of [Device] set as a test needs it.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "model/CErrorLog.h"
#include "sections/identity/DeviceSection.h"

#include <string>

// The findings of a log, each behind "Error: " or "Warning: ".
inline Strings SeverityTexts(const CErrorLog& log)
{
    Strings texts;
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        texts.push_back((message->m_nSeverity == ES_Warning ? "Warning: " : "Error: ") + message->m_strText);
    return texts;
}

struct NetEds : ClassEds {
    using ClassEds::ClassEds;

    // The findings of a fresh check of the section of kind, each behind "Error: " or
    // "Warning: ".
    Strings Findings(int kind)
    {
        CErrorLog log;
        if (Section* section = Get(kind))
            section->Validate(&log, doc.get());
        return SeverityTexts(log);
    }

    void SetProductType(int32_t type)
    {
        if (auto* device = dynamic_cast<DeviceSection*>(Get(kSectionKindDevice)))
            device->GetDeviceEntry()->m_nProdType = type;
    }
};
