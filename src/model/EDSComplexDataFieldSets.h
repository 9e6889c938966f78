#pragma once
// A brace-grouped value split into its fields: triples of field text, comment before and
// comment behind.

#include "model/NewEDSFields.h"

class EDSComplexDataFieldSets : public NewEDSFields {
public:
    ~EDSComplexDataFieldSets() override = default;
};
