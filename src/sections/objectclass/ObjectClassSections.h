#pragma once
// Registers the object class sections with the registry of section kinds: every row of the
// catalogue, [CIP Security Class], [Ingress Egress Class] and [ParamClass].

#include "model/SectionKinds.h"

struct ObjectClassRow;

void RegisterObjectClassSections(SectionKindRegistry& registry);

// The record of the section kind of a catalogue row: an object class section with the object
// class form. The families whose catalogue rows have classes of their own start from it.
SectionKindInfo ObjectClassKindInfo(const ObjectClassRow& row);
