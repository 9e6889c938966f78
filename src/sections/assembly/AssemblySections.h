#pragma once
// Registers the kind of [Assembly] with the registry of section kinds.

class SectionKindRegistry;

void RegisterAssemblySections(SectionKindRegistry& registry);
