#pragma once
// What the parameter form offers by the kind of the parameter and its data type, and what a
// change of the data type asks and does. The rules are tables and pure functions, so that the
// form only asks the questions of a plan and, after every Yes, applies it.
//
// A data type code outside 0 to 31 is no type: it offers nothing and indexes no table.

#include "sections/params/ParamPairList.h"

#include <cstdint>
#include <string>
#include <vector>

class EDSDocument;
class Entry;
class ParamEntry;
class ParamSection;

// The buttons of the lists of a parameter.
struct ListButtons {
    bool enumerate = false;
    bool ranges = false;
    bool fixedValues = false;
};

// The buttons when a parameter is shown. Enumerate and Fixed Values only where the reader keeps
// such a list for the kind and type.
ListButtons ListButtonsOf(int kind, int code);
// DATE, TIME_OF_DAY, DATE_AND_TIME, FTIME, LTIME, ITIME and TIME have a value editor.
bool HasValueEditor(int code);
// Not specified, STRINGN and Module have no fixed size: the Data Size is typed.
bool HasTypedDataSize(int code);
// ENGUNIT has no Minimum and Maximum.
bool HasMinMax(int code);
// A ProxyParamN of UINT or Module has a ProxyParamSizeAdderN.
bool HasSizeAdder(int kind, int code);
// A ParamN offers its scaling factors while descriptor bit 2 or 6 is set, its scaling links
// while bit 3 is set; the other kinds always.
bool OffersScaling(int kind, uint32_t descriptor);
bool OffersScalingLinks(int kind, uint32_t descriptor);
// The codes the data type list of a parameter of that kind offers, in list order: 0 to 30,
// and 31 "Module" for a ProxyParamN. -1 for a code the list does not offer.
int DataTypeCount(int kind);
int DataTypeListIndex(int kind, int code);
// The Data Type field as the decimal code, and whether it names a type of the list.
int DataTypeCodeOf(const ParamEntry& entry);

// Whether field n of a ProxyParamN holds the keyword Module (never for the other kinds), and
// its mark set or cleared.
bool IsModuleField(const ParamEntry& entry, int field);
void SetModuleField(ParamEntry& entry, int field, bool on);
// What the form makes of an entry when the user stores an edit, never when it only shows the
// entry: the Descriptor written "0x%04X" (unless it is Module), no Module field on a ParamN or
// ProxiedParamN, and no Link Path Size without a Link Path (unless the path is Module).
void NormaliseOnEdit(ParamEntry& entry);

// The questions of a data type change, in the order they are asked: Ranges when the new type
// has no ranges and the parameter has some, RangesBeyondType when some of its ranges are no
// values of the new type.
enum class TypeChangeQuestion { Enumeration, FixedValues, Narrowing, Ranges, RangesBeyondType };
// Their texts.
std::string QuestionText(TypeChangeQuestion question);

// What a change of the data type asks and does.
struct TypeChangePlan {
    int previousCode = 0;
    int newCode = 0;
    std::vector<TypeChangeQuestion> questions;
    // After the change.
    ListButtons buttons;
    bool emptyEnumeration = false;  // and the international enumeration
    bool emptyRanges = false;
    // The ranges that are no values of the new type go (only with narrowRanges).
    bool narrowRanges = false;
    bool emptyFixedValues = false;
    // The fixed bits above this bit number go (only with narrowFixedValues).
    bool narrowFixedValues = false;
    uint32_t highestFixedBit = 63;
    // ENGUNIT: Minimum and Maximum emptied and no longer Module.
    bool clearMinMax = false;
    // The Data Size is typed; otherwise it is the type's fixed size and no longer Module.
    bool typedDataSize = false;
    std::string dataSize;
    bool sizeAdder = false;
};

// The plan for entry, whose data type is previousCode, going to newCode; hasIntlEnumeration
// tells whether the translation of the parameter holds an international enumeration.
TypeChangePlan PlanTypeChange(const ParamEntry& entry, int previousCode, int newCode, bool hasIntlEnumeration);
// Carries out a plan whose every question was answered Yes: the Data Type, the Data Size, the
// ProxyParamSizeAdderN, the lists, Minimum and Maximum of entry, and the international
// enumeration of translation (which may be null; doc, the document of both, is told before it
// changes).
void ApplyTypeChange(EDSDocument& doc, ParamEntry& entry, const TypeChangePlan& plan, Entry* translation);
// The count of parameters of the types that only the new type codes express follows the
// change. True when the section was set to save with the obsolete codes and no longer is: the
// user is told once.
bool FollowNewCodeOnlyCount(ParamSection& section, int previousCode, int newCode);
inline constexpr const char* kNewCodesWarning =
    "WARNING: The parameters will be saved with new data type codes,\nas you select a data type, that can solely "
    "be assigned a new data type code.";

// Removes from a FixedN list the pairs whose bit number, read as a 64-bit number, is above
// highestBit; a list left without pairs is emptied with its keyword comments. True when a pair
// went.
bool NarrowFixedBits(ParamPairList& list, uint32_t highestBit);
// Removes from a RangesN list the pairs of which a minimum or a maximum is no value of the data
// type code (the value check finds an error; an empty text is no value of any type and stays
// for the check to report); a list left without pairs is emptied with its keyword comments. True
// when a pair went.
bool NarrowRanges(ParamPairList& list, int code);
// The Ranges button is offered only while the parameter has an enumeration: a RangesN list
// belongs to its EnumN list.
bool OffersRanges(const ParamEntry& entry, const ListButtons& buttons);
inline constexpr const char* kRangesNeedEnumeration =
    "Ranges belong to an enumeration: enumerate the parameter first.";
