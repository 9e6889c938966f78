#pragma once
// The fields of an entry kind, by position and by the name its form labels them with: one table
// for every place that names a field outside its form (the comparison of two files, finding a
// field) and for the form that is asked for the control that shows a field.
//
// A field is addressed as the file writes it: the section (without brackets), the keyword of the
// entry, and the field's position in the entry from 1. An entry of a keyword section ([File],
// [Device]) is one keyword of its section's form, and its value is field 1. The form is named as
// the records of the section kinds name it (SectionKindInfo), so that the table needs no form.

#include <string>
#include <string_view>

class EDSDocument;

// One row of the table: the field at index (from 1) of the entries shown by form, named name.
// keyword narrows the row to the one entry of a keyword section; empty, it holds for every entry
// the form shows.
struct EntryFieldName {
    std::string_view form;
    std::string_view keyword;
    int index = 0;
    std::string_view name;
};

// Where a field stands: what the comparison reports and a window goes to.
struct FieldAddress {
    std::string section;  // without brackets
    std::string keyword;  // empty: the section itself
    int field = 0;        // from 1; 0: the whole entry (or section)
    std::string name;     // as the form labels the field; empty where it has none
    // Which of the section's entries with keyword it is, from 0, where a section writes a keyword
    // more than once (the lines of each selection block of [Variant_IO_Info]); 0 elsewhere.
    int occurrence = 0;
};

namespace EntryFields {

// The name of field index (from 1) of an entry with keyword shown by form; empty when the table
// has none.
std::string_view NameOf(std::string_view form, std::string_view keyword, int index);
// The index (from 1) of the field of that name (compared without regard to case); 0 when none.
int IndexOf(std::string_view form, std::string_view keyword, std::string_view name);
// The field that names an entry shown by form (a parameter's "Parameter Name", an assembly's
// "Name"): the first whose label ends in "Name", but for an international one; 0 when none.
int NameFieldOf(std::string_view form, std::string_view keyword);
// The name of the field as its form shows it: its row's label, or for a field of a list its place
// in the list as the form lists it (an EnumN's "value 3" and "text 3", an AssemN's "member 22:
// Member Size" and "member 22: Member Reference", a RangesN's "range 2: Min Value", a GroupN's
// "member 4", an object class's "Instance Service ID 2", a ClassN's "Field Value 2"), or for a
// field edited in a dialog by the dialog's label (a RackN's "Product Code", a
// Service_DescriptionN's "Service Code"); empty when none is known.
std::string FieldName(std::string_view form, std::string_view keyword, int index);
// The name, or the position ("field 7") where the field has no name.
std::string LabelOf(std::string_view form, std::string_view keyword, int index);

// The form that shows the entry with keyword of the section named section (without brackets) in
// doc: the entry's form by its kind, or the section's form when no entry of its own is shown for
// the keyword (the keywords of [File]); empty when none is known.
std::string_view FormOf(const EDSDocument& doc, std::string_view section, std::string_view keyword);

// Where a place is shown: a keyword written for a list of another entry (Enum7, ProxyRanges7: a
// list of Param7, ProxyParam7) is shown by that entry's form, its fields named as the form
// names them ("text 3", "range 2: Min Value"), the list as a whole by the form's name of it
// ("Enumeration", "Ranges", "Fixed Values"); any other place is its own.
FieldAddress ShownPlace(const EDSDocument& doc, const FieldAddress& place);

}  // namespace EntryFields
