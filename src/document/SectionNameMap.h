#pragma once
// The section names the document knows, one per section kind, as the program writes them
// between the brackets: the names of the records of the section kinds (SectionKindRegistry).
// The loader looks names up here (without regard to case) to choose the class of a section;
// kind 14 (the key of an additional [Connection ManagerN]) and 119 (vendor-specific sections)
// have no fixed name.

#include <string_view>

class SectionNameMap {
public:
    // The kind of a section name compared without regard to case, or -1.
    static int Find(std::string_view name);
    // The name of a kind as written, or an empty text for a kind without a fixed name.
    static std::string_view NameOf(int kind);
    // Whether name (without regard to case) is that of a numbered [Connection ManagerN]: the
    // name of the kind whose load rule is numbered, with a digit right after it. The N is the
    // rest of the name.
    static bool IsNumberedConnectionManager(std::string_view name);
};
