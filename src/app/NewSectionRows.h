#pragma once
// The rows of the Add Section dialog: which sections may be added to a document of a network
// type, under each of the dialog's three filters. Each section kind names its group of rows
// in its record (SectionKindInfo::addGroup); the groups' filters and network types are here.
// Pure logic, so the lists can be checked without a window.

#include "model/NetworkType.h"
#include "model/SectionKinds.h"

#include <string>
#include <vector>

// The filters of the dialog, in the order of its radio buttons.
enum NewSectionFilter : int {
    NSF_All = 0,
    NSF_OnlyObjectClass = 1,
    NSF_WithoutCommonObjectClass = 2,
};

struct NewSectionRow {
    std::string text;  // "[AC/DC Drive Class] (0x2A)"
    int sectionKind = 0;
};

// The rows for a filter, a network type (Unknown lists as Generic, without the rows of Generic
// alone) and the Safety flag, sorted by their text without regard to case (ties keep the order
// of kinds).
std::vector<NewSectionRow> BuildNewSectionRows(int filter, NetworkType type, bool safety,
                                               const SectionKindRegistry& kinds = SectionKindRegistry::Standard());

// The row text of a kind: "[AC/DC Drive Class] (0x2A)".
std::string NewSectionRowText(const SectionKindInfo& info);
