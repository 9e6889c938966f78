#pragma once
// Which data types let a parameter keep an EnumN or a FixedN list, by the kind of the
// parameter. The reader removes a list that its parameter's type does not allow, and the
// parameter form offers only the lists the reader keeps, so that the program never makes a
// list that the next load removes.

#include "model/DataTypes.h"
#include "sections/params/ParamKeywordForms.h"

#include <cstdint>

// The words of the reader's repair that removes a list of that role (Enum or Fixed) from a
// parameter of that kind (shifted) and data type; null when the type allows the list, and for
// every other role.
const char* ListRefusal(ParamKeywordRole role, int kind, int code);
bool AllowsEnumeration(int kind, int code);
bool AllowsFixedBits(int kind, int code);
// The type a kind adds to the bit strings for its lists: Module for a ProxyParamN, not
// specified for a ProxiedParamN; none for a ParamN.
bool IsListTypeOfKind(int kind, int code);
