#pragma once
// A Safety EDS whose [Connection Manager] holds safety connections: ConnectionK named "CK", so
// that a test can tell which one took which number, and DefaultSafetyConnections as given.

#include <fmt/format.h>

#include <string>
#include <vector>

// A safety input connection ConnectionN named name whose T->O format is Assem1, with ASYNC 1
// and MaxConsumerNumber 1.
inline std::string SafetyConnectionLine(unsigned n, const std::string& name)
{
    return fmt::format("Connection{} = 0x02040001, 0x22445505, ,,,,,Assem1,,,,, \"{}\", \"\", \"20 04\", 1, 1;\n", n,
                       name);
}

// [Connection Manager] with the safety connections of the numbers given (ConnectionK named
// "CK") and DefaultSafetyConnections = defaults (left out when empty); more follows them.
inline std::string SafetyManager(const std::vector<unsigned>& numbers, const std::string& defaults,
                                 const std::string& more = {})
{
    std::string text = "[Connection Manager]\nMaxSafetyConnections = 20;\n";
    if (!defaults.empty())
        text += "DefaultSafetyConnections = " + defaults + ";\n";
    for (unsigned n : numbers)
        text += SafetyConnectionLine(n, fmt::format("C{}", n));
    return text + more;
}

// The numbers 1 to count.
inline std::vector<unsigned> OneTo(unsigned count)
{
    std::vector<unsigned> numbers;
    for (unsigned n = 1; n <= count; ++n)
        numbers.push_back(n);
    return numbers;
}
