/*
 * Splits a selector by its count of colons and reports a bad form through flags, not by failing.
 */
#include "sections/common/SymbolicSelector.h"

#include "model/NumberParsing.h"

#include <algorithm>

namespace {

// N1 or N2: decimal digits.
bool IsSelectorNumber(std::string_view text)
{
    bool ok = true;
    NumberParsing::ParseUDecimal(text, ok);
    // The empty test rejects "A::5" whatever the parse reports.
    return !text.empty() && ok;
}

}  // namespace

SymbolicSelector SplitSymbolicSelector(std::string_view text)
{
    SymbolicSelector selector;
    selector.symbolic = std::string(text);
    switch (std::count(text.begin(), text.end(), ':')) {
    case 0:
        selector.wellFormed = true;
        break;
    case 2: {
        const size_t first = text.find(':');
        const size_t second = text.find(':', first + 1);
        selector.wellFormed = true;
        selector.symbolic = std::string(text.substr(0, first));
        // "Param1:2:3" has its colons at 6 and 8, giving "2" and "3".
        selector.numbersValid =
            IsSelectorNumber(text.substr(first + 1, second - first - 1)) && IsSelectorNumber(text.substr(second + 1));
        break;
    }
    // One colon or more than two: symbolic keeps the whole text and numbersValid stays true, so
    // wellFormed must be tested too.
    default:
        break;
    }
    return selector;
}
