// Which reference texts name a parameter: those that begin with PARAM or PROXYPARAM in any case.

#include "sections/assembly/AssemblyReferences.h"

#include <gtest/gtest.h>

#include <string>

// Runs a table of texts through AssemblyReferences::NamesParameter: PARAM or PROXYPARAM has to
// begin at the very first character, and what follows it, even nothing, does not matter.
TEST(AssemblyReferencesTest, AReferenceNamesAParameterByItsPrefixInAnyCase)
{
    // 0xD2 is R (0x52) and 0xD0 is P (0x50) with the top bit set, so letters have to be compared
    // in all eight bits.
    const struct {
        std::string reference;
        bool names;
    } cases[] = {
        {"Param5", true},           {"PARAM", true},         {"pArAm12:3", true},    {"ProxyParam2", true},
        {"proxyparam", true},       {"PROXYPARAM7", true},   {"Para", false},        {"", false},
        {"ProxyPara", false},       {"ProxyParm1", false},   {"ProxiedParam1", false}, {"ConstructedParam1", false},
        {"Assem1", false},          {" Param5", false},      {"P@RAM1", false},      {"Pa\xD2" "am1", false},
        {"ProxyParaM", true},       {"Proxy\xD0" "aram1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssemblyReferences::NamesParameter(c.reference), c.names) << c.reference;
}
