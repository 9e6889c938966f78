#pragma once
// A selector written "symbolic" or "symbolic:N1:N2" (the Selector of [Variant_IO_Info], the
// switch selector of an [Assembly] VariantN): the keyword it names and whether its form and
// its two numbers hold.

#include <string>
#include <string_view>

struct SymbolicSelector {
    // The text before the first colon; all of it without one.
    std::string symbolic;
    // No colon or exactly two.
    bool wellFormed = false;
    // With two colons: N1 and N2 are non-empty decimal numbers.
    bool numbersValid = true;
};

SymbolicSelector SplitSymbolicSelector(std::string_view text);
