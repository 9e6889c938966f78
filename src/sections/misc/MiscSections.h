#pragma once
// Registers the section kinds of the further sections.

class SectionKindRegistry;

void RegisterMiscSections(SectionKindRegistry& registry);
