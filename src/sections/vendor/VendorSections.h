#pragma once
// Registers the vendor-specific section class.

class SectionFactory;

void RegisterVendorSections(SectionFactory& factory);
