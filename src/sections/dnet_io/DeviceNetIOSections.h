#pragma once
// Registers the classes of [IO_Info] and [Variant_IO_Info] with the section factory.

class SectionFactory;

void RegisterDeviceNetIOSections(SectionFactory& factory);
