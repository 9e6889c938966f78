#pragma once
// What the forms of [IO_Info] and [Variant_IO_Info] do to the model, without a widget: the
// five rows of their line grid and the lines they edit in the standard or the Exa set, the rule
// for a line whose mask is 0, the connections chosen in a row, the move of a dragged entry, the
// entries their boxes offer, and how a typed or chosen reference is stored.

#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/IOTypeMask.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class EDSDocument;
class Entry;
class IOInfoEntry;
class Section;

namespace IOInfoFormRules {

// One row of the line grid: its caption and the line it edits in each set (an index of
// kIOInfoLines).
struct LineRow {
    const char* caption;
    int standardLine;
    int exaLine;
};

// The rows in the order the forms show them: Poll, Strobe, Change of State, Cyclic, Multicast
// Poll.
inline constexpr std::array<LineRow, 5> kLineRows = {{
    {"Poll", 0, 5},
    {"Strobe", 1, 6},
    {"Change of State", 3, 8},
    {"Cyclic", 4, 9},
    {"Multicast Poll", 2, 7},
}};

// The captions of the five mask bits, bit 0 first.
inline constexpr std::array<const char*, 5> kMaskBitCaptions = {"Poll", "Str", "COS", "Cyc", "Mult"};

// The line of row in the standard or the Exa set, and its keyword.
IOInfoLine& LineOf(IOInfoSection& body, int row, bool exa);
std::string_view LineKeyword(int row, bool exa);

// mask with bit set (on) or cleared.
IOTypeMask WithBit(IOTypeMask mask, int bit, bool on);

// A line whose mask is 0 is not written: it produces and consumes nothing and keeps no
// comment. Applies that to every row of a set; true when it changed anything.
bool ClearAbsentLines(IOInfoSection& body, bool exa);

// Whether entry is listed in a set (Input and Output, or InputExa and OutputExa), and whether
// it produces (Input, InputExa) rather than consumes.
bool InSet(const Entry& entry, bool exa);
bool Produces(const Entry& entry);

// The entry of keyword becomes the producing or consuming connection of a row; "<None>", or a
// keyword the body does not have, connects nothing.
void SetConnection(IOInfoSection& body, int row, bool exa, bool producing, const std::string& keyword);

// Moves dragged within its kind's group of a set as dropping it on the row of target does
// (null: below the last row), then renumbers the four kinds. False when dragged is not listed
// in the set.
bool DropEntry(IOInfoSection& body, const Entry& dragged, const Entry* target, bool exa);

// ---- References offered and stored ----

inline constexpr const char* kNone = "<None>";

// The Size of an Exa entry: the ParamN of [Params] whose data type is UINT ("7"); the walk
// stops at the first vendor-specific entry.
std::vector<Entry*> SizeChoices(Section* params);
// The Connection Path of an Exa entry: every ParamN of [Params], then the AssemN and VariantN
// entries of [Assembly] (keywords beginning so, in this letter case).
std::vector<Entry*> PathChoices(Section* params, Section* assembly);
// The Selector: the entries of [Assembly] whose keyword holds "Assem", then those of [Params]
// whose keyword holds "Param".
std::vector<Entry*> SelectorChoices(Section* assembly, Section* params);

// A text stripped of white space at both ends and cut before its first blank, or before its
// first " -".
std::string CutAtBlank(std::string_view text);
std::string CutAtDash(std::string_view text);

// What a reference box stores for the text it shows: empty for "<None>" or nothing; the
// keyword of the offered entry the text names (without regard to case, or by its display
// name); else the text as cut. Size and Selector are cut at a blank, Connection Path at " -".
std::string StoredAtBlank(std::string_view text, const std::vector<Entry*>& offered);
std::string StoredAtDash(std::string_view text, const std::vector<Entry*>& offered);

// The text a reference box shows for a stored value: "<None>" for an empty one.
std::string ShownReference(const std::string& value);

// ---- The Input/Output edit dialog of a selection block ----

// What the dialog edits, on copies of the entry's values.
struct IOEntryCopy {
    std::string name;
    std::string help;
    std::string size;
    std::string significantBits;
    std::string path;
    std::string pathSize;
    IOTypeMask mask = 0;
    CommentPair keywordComments;
    std::array<CommentPair, 7> fieldComments;
};

// The copies of entry's values; Size and Connection Path as the boxes show them.
IOEntryCopy CopyOf(const IOInfoEntry& entry);
// Writes the copies back after OK: Name (and the first [Internationalization] entry that
// translates the entry takes it too; that entry is answered, or null), the other texts as
// typed, the mask, Size cut at its first blank and Connection Path before its first " -" (not
// looked up), the comments. doc, the document of entry, is told before either item changes.
Entry* WriteBack(EDSDocument& doc, const IOEntryCopy& copy, IOInfoEntry& entry);

}  // namespace IOInfoFormRules
