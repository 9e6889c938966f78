#pragma once
// Registers the kinds of [IO_Info] and [Variant_IO_Info] with the registry of section kinds.

class SectionKindRegistry;

void RegisterDeviceNetIOSections(SectionKindRegistry& registry);
