#pragma once
// Registers the section classes of the further sections.

class SectionFactory;

void RegisterMiscSections(SectionFactory& factory);
