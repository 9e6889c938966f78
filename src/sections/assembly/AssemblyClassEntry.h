#pragma once
// The keyword entry of [Assembly]: MaxInst, the instance counts, the attribute and service
// lists, the Service_DescriptionN records, and Object_Name and Object_Class_Code with the flag
// that they stood in the file. The Revision of [Assembly] is the section's, not this entry's.
// Its kind word is 0x010C and its stem "Assembly" (given by the section); it is no tree item.

#include "sections/objectclass/ObjectClassEntry.h"

class AssemblyClassEntry : public ObjectClassEntry {
};
