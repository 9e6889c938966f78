#pragma once
// Registers the kind of [Params] with the registry of section kinds.

class SectionKindRegistry;

void RegisterParamsSections(SectionKindRegistry& registry);
