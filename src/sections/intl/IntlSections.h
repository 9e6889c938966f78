#pragma once
// Registers [Internationalization] with the section factory.

class SectionFactory;

void RegisterIntlSections(SectionFactory& factory);
