#pragma once
// How the slots of a connection entry find the entries they name: which section a slot text
// names by its beginning, the entry of that keyword there, the counterpart of a referenced
// entry in another document (copy and paste), and the stem by which the checks judge an entry
// referenced. An entry kept whole by a section whose family has no classes yet stands in for
// the entry that family will read: it is linked like one and judged by the stem of its keyword.

#include <string>
#include <string_view>

class EDSDocument;
class Entry;

namespace ConnReferences {

// The section kind a slot text names: [Params] for a text beginning with PARAM, PROXYPARAM or
// CONSTRUCTEDPARAM, [Assembly] for ASSEM, PROXYASSEM or ARRAY (any case); 0 for a literal.
int TargetSectionKind(std::string_view text);

// The entry of keyword (any case; Param05 finds Param5) in the section of kind (instance 0) of
// doc; an entry the section keeps whole only while the section keeps its entries whole. Null
// when there is none.
Entry* Find(const EDSDocument& doc, int sectionKind, const std::string& keyword);

// The entry of doc in the section of source's kind and instance that has source's keyword.
Entry* Counterpart(const EDSDocument& doc, const Entry& source);

// The keyword stem of a referenced entry: its own, or for a stand-in the stem of its keyword in
// the spelling of the family's entries ("PROXYASSEM5" stands in for ProxyAssem).
std::string JudgedStem(const Entry& entry);

}  // namespace ConnReferences
