#pragma once
// Which data types let a parameter keep an EnumN or a FixedN list, by the kind of the
// parameter. The reader removes a list that its parameter's type does not allow, and the
// parameter form offers only the lists the reader keeps, so that the program never makes a
// list that the next load removes.

#include "sections/params/ParamKeywordForms.h"

#include <cstdint>

// BYTE, WORD, DWORD, LWORD.
bool IsBitStringType(int code);
// BOOL to ULINT.
bool IsIntegerType(int code);

// The words of the reader's repair that removes a list of that role (Enum or Fixed) from a
// parameter of that kind (shifted) and data type; null when the type allows the list, and for
// every other role.
const char* ListRefusal(ParamKeywordRole role, int kind, int code);
bool AllowsEnumeration(int kind, int code);
bool AllowsFixedBits(int kind, int code);

// The highest bit number a FixedN may name for a parameter of the type: 7 BYTE, 15 WORD, 31
// DWORD, 63 every other type.
uint32_t HighestFixedBit(int code);
