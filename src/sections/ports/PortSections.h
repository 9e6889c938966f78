#pragma once
// Registers the kinds of [Port], [CompoNet_Device], [CompoNet_IO] and [ControlNet Physical
// Layer] with the registry of section kinds.

class SectionKindRegistry;

void RegisterPortSections(SectionKindRegistry& registry);
