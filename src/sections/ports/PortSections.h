#pragma once
// Registers the classes of [Port], [CompoNet_Device], [CompoNet_IO] and [ControlNet Physical
// Layer] with the section factory.

class SectionFactory;

void RegisterPortSections(SectionFactory& factory);
