#pragma once
// Registers the class of [Assembly] with the section factory.

class SectionFactory;

void RegisterAssemblySections(SectionFactory& factory);
