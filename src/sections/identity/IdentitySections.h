#pragma once
// Registers the kinds of [File], [Device] and [Device Classification] with the registry of
// section kinds.

class SectionKindRegistry;

void RegisterIdentitySections(SectionKindRegistry& registry);
