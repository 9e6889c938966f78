#pragma once
// The rules by which the object class forms edit one field of Class_Services or
// Instance_Services: the 256 items of the service code boxes, the layout of the field text
// that a form stores, and the three ways a service can associate attribute ids.
//
// A service field is kept twice in its entry: as the field text that is written, and parsed as
// a field set (triples of text, comment before, comment behind) whose first text is the
// service code and whose further texts are the associated attribute ids, or "*" alone for
// every attribute of the matching attribute list.

#include <string>
#include <string_view>

class NewEDSFields;

namespace ServiceFields {

// How many items the service code boxes hold: the index of an item is its code.
inline constexpr int kCodeCount = 256;

// The name of a service code (0 to 255) in the boxes, for example "Get_Attribute_Single".
const char* ServiceName(int code);
// The item of the boxes for code: "0x0E - Get_Attribute_Single".
std::string CodeItemText(int code);
// The code text that choosing item index gives: "0x%02X".
std::string CodeText(int index);
// The item that shows a stored code text: the code read as decimal, "0x" or "0b" number; a
// text that is no number selects item 0; a code that no item shows (above 0xFF) selects none
// (-1).
int CodeIndexOf(std::string_view codeText);

// The field text that a form stores for a field set, laid out as the section writer lays out
// a value: one element as its line (sixteen blanks and the trimmed text, a quoted text escaped
// anew between its quotes) ended by a line end; several as the lines "{", each element
// followed by a comma but the last, and "}" without a line end, with the elements' comments
// placed among them as comment lines. The caller gives at least one element.
std::string FormatFieldList(const NewEDSFields& fields);

// The ways a service associates attribute ids, the modes of the attribute id dialog.
enum Mode : int {
    // The service code alone.
    kCodeOnly = 0,
    // The code and "*": every attribute of the matching attribute list.
    kEveryAttribute = 1,
    // The code and the attribute ids listed.
    kListedAttributes = 2,
};
// The mode in which a service's field set opens: one element kCodeOnly, exactly two with "*"
// second kEveryAttribute, any other kListedAttributes.
Mode ModeOf(const NewEDSFields& set);
// Changes set from one mode to another; nothing when they are the same. Every change keeps the
// code alone: kCodeOnly empties its comments, kEveryAttribute adds "*" after it.
void ChangeMode(NewEDSFields& set, Mode from, Mode to);

// Whether an attribute id typed in the forms is a number: trimmed, decimal, "0x" hexadecimal or
// "0b" binary, without sign, within 32 bits. An empty text and a bare prefix count as 0.
bool IsValidAttributeId(std::string_view text);

}  // namespace ServiceFields
