#pragma once
// Registers a placeholder for every public section kind, so that a file keeps every section
// before its family exists.

class SectionFactory;

void RegisterPlaceholderSections(SectionFactory& factory);
