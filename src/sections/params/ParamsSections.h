#pragma once
// Registers the class of [Params] with the section factory.

class SectionFactory;

void RegisterParamsSections(SectionFactory& factory);
