#pragma once
// Registers the classes of [File], [Device] and [Device Classification] with the section
// factory.

class SectionFactory;

void RegisterIdentitySections(SectionFactory& factory);
