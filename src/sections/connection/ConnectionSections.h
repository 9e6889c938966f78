#pragma once

class SectionKindRegistry;

// [Connection Manager] and every [Connection ManagerN] (kind 13), [Connection Configuration]
// (kind 22).
void RegisterConnectionSections(SectionKindRegistry& registry);
