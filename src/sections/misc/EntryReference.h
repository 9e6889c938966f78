#pragma once
// How the further sections find the entries their fields name in [Params] and [Assembly] (group
// members, SlotDisplayRule, Translation), and how they tell which entry they found.
//
// A section whose family has no classes yet keeps its keywords whole: a keyword it keeps counts
// as the entry it names, spelled as that section spells it.

#include <cstdint>
#include <string>

class EDSDocument;
class Entry;
class Section;

namespace EntryReference {

// The entry of section whose keyword is keyword (any case); null when there is none, or when
// only a vendor-specific keyword of a section with classes of its own carries that name.
Entry* Find(Section* section, const std::string& keyword);
// The same in the section of that kind (instance 0) of doc.
Entry* Find(const EDSDocument* doc, int sectionKind, const std::string& keyword);
// The entry of doc that stands where entry stands in its own document: the same keyword in the
// section of the same kind and instance. Null when doc lacks it.
Entry* Counterpart(const EDSDocument* doc, const Entry& entry);

// The stem and N by which entry counts: its own, or for a kept keyword those its keyword spells
// (Param07 gives "Param" and 7). False for a kept keyword that does not end in a number.
bool StemAndNumber(const Entry& entry, std::string& stem, uint32_t& number);

}  // namespace EntryReference
