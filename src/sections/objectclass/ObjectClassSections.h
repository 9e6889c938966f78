#pragma once
// Registers the object class sections with the section factory: every row of the catalogue,
// [CIP Security Class], [Ingress Egress Class] and [ParamClass].

class SectionFactory;

void RegisterObjectClassSections(SectionFactory& factory);
