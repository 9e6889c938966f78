#pragma once
// Registers the vendor-specific section kind.

class SectionKindRegistry;

void RegisterVendorSections(SectionKindRegistry& registry);
