#pragma once
// How many international fields a translation has, and how its fields are named: by the form
// that edits them and, in slightly different words, by the check's messages. Both follow the
// section kind and entry kind of the translated item.

#include "model/ItemKind.h"

#include <string>
#include <string_view>

class InternationalizationEntry;

// The number of fields of a translation of an item of that kind word; 1 for a service
// description whatever its section.
int IntlFieldCount(ItemKind translated, bool serviceDescription);

// The caption of field (1 to 13) in the entry form and the member-strings dialog.
std::string IntlFormCaption(const InternationalizationEntry& entry, int field);
// The name of field (1 to 3) in the check's messages.
std::string_view IntlCheckCaption(const InternationalizationEntry& entry, int field);
