#pragma once
// Registers [Internationalization] with the registry of section kinds.

class SectionKindRegistry;

void RegisterIntlSections(SectionKindRegistry& registry);
