#pragma once
// [Port], the CompoNet sections and [ControlNet Physical Layer] under test: small EDS texts
// opened as the open command opens them (ClassEds: the boxes of the load in order, a section's
// written bytes), with the findings of a check given with their severity and the Product Type
// of [Device] set as a test needs it.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "model/CErrorLog.h"
#include "sections/identity/DeviceSection.h"

#include <string>

struct NetEds : ClassEds {
    using ClassEds::ClassEds;

    // The findings of a fresh check of the section of kind, each behind "Error: " or
    // "Warning: ".
    Strings Findings(int kind) { return OpenedEds::Check(kind); }

    void SetProductType(int32_t type)
    {
        if (auto* device = dynamic_cast<DeviceSection*>(Get(kSectionKindDevice)))
            device->GetDeviceEntry()->m_nProdType = type;
    }
};
