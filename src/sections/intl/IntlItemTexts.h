#pragma once
// The current texts of the items that translations translate: what a new translation takes as
// its first-language strings, and what the forms show beside a field as the text it
// translates. Both look at the item's keyword stem first ("Param", "Assem", "Group" ...) and
// answer an empty text for a field the item has no text for.

#include <string>

class EDSDocument;
class Entry;
class InternationalizationEntry;

// The text of item that field (from 1) translates, as a new translation takes it: parameters
// (a ConstructedParamN with its member strings), assemblies, groups, variants, connection
// targets, connections, ports, inputs and outputs. Empty for a null item and for an ArrayN.
std::string IntlItemText(const Entry* item, int field);

// The text that field of entry translates, as the forms show it: with a translated item as
// IntlItemText, an ArrayN's name and help string too; for a service description the name of
// its record; without link the DescText of [File] or the ProdTypeStr or ProdName of [Device]
// of doc.
std::string IntlReferencedText(const InternationalizationEntry& entry, const EDSDocument& doc, int field);

// The [File] DescText or the [Device] ProdTypeStr or ProdName that a translation of that
// stem takes over; empty for any other stem or when the section is missing.
std::string IntlIdentityText(const EDSDocument& doc, const std::string& stem);
