#pragma once
// The check of a plain ParamN at a glance. Nearly every parameter of a file is a ParamN of an
// integer or bit-string type whose fields are empty, plain numbers or texts that quote as they stand, whose
// enumeration values rise from item to item, with no ranges, fixed bits, scaling or rare field:
// its strict check (ParamEntry::ValidateAs) finds nothing, and walking every step of it, with
// the state it keeps for messages, costs several times what telling so does.
//
// The glance answers true only where that check surely logs nothing; anything else (a text
// that needs the full field check, a descriptor bit the check looks at, a value outside its
// bounds, a list it must search) is left to the full check.

#include "sections/params/ParamPairList.h"
#include "sections/params/ParamReadBack.h"

#include <cstdint>
#include <string_view>

class ParamEntry;

namespace ParamPlainCheck {

// Whether the strict check of param, a ParamN, surely logs nothing with the [EnumPar] flag
// enumPar. When true, known holds what that check hands back, and param is tidied as that check
// tidies it (the Link Path Size and the Data Size trimmed). When false, param may be tidied so
// already, which the full check, that must then run, does again to the same effect.
bool Passes(ParamEntry& param, bool enumPar, ParamReadBack::Known& known);

// The part of Passes for the value checks of an integer type code (BOOL to ULINT, and STIME):
// the Minimum, Maximum and Default Value and the enumeration, with the descriptor as read.
bool IntegerValuesPass(const ParamEntry& param, int code, uint32_t descriptor, bool enumPar,
                       ParamReadBack::Known& known);
// The same for a bit-string type code (BYTE to LWORD), whose check trims the Default.
bool BitStringValuesPass(ParamEntry& param, int code, bool enumPar, ParamReadBack::Known& known);

// The glance at the count items of an enumeration list: every text quotes as it stands and,
// unless the strings stand in [EnumPar] (where the values are not checked), every value passes
// readValue(value, number) and rises from the item before; a value not above the one before may
// repeat one, which the full check searches for.
template <typename ReadValue>
bool EnumItemsPass(const ParamPairList& list, int count, bool enumPar, const ReadValue& readValue)
{
    // Items from 1 on: the comment before, the value, the text, the comment behind.
    const FieldString* item = list.data() + 2;
    uint64_t previous = 0;
    for (int k = 0; k < count; ++k, item += 4) {
        const std::string_view text = item[2];
        if (!text.empty() && !ParamReadBack::QuotesAsItStands(text))
            return false;
        if (enumPar)
            continue;
        uint64_t number = 0;
        if (!readValue(std::string_view(item[1]), number) || (k > 0 && number <= previous))
            return false;
        previous = number;
    }
    return true;
}

}  // namespace ParamPlainCheck
