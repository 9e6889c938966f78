#pragma once
// The rules of the dialog that adds one Object_Authorization rule to [CIP Security Class]: the
// role boxes and the roles text, and what the two code edits accept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ObjectAuthorizationRules {

// One box of the "Roles Required" group.
struct RoleBox {
    int id;
    const char* caption;
    // The role's bit; 0 for the reserved boxes, which are always disabled.
    uint32_t bit;
};
inline constexpr RoleBox kRoleBoxes[] = {
    {1354, "Administrator (Bit 0)", 0x0001},
    {1355, "Engineer (Bit 1)", 0x0002},
    {1356, "Operator (Bit 2)", 0x0004},
    {1357, "Auditor (Bit 3)", 0x0008},
    {1358, "Viewer (Bit 4)", 0x0010},
    {1359, "Anonymous (Bit 5)", 0x0020},
    {1360, "Reserved by VELK (Bit 6-15)", 0},
    {1361, "Reserved for Vendor (Bit 16-30)", 0},
    {1362, "Reserved by VELK (Bit 31)", 0},
};

// The roles text of the ticked roles: "0x%04X" of the bits 0 to 5.
std::string RolesText(uint32_t roles);

// The refusal of an edit that holds no hexadecimal code.
inline constexpr const char* kInvalidCode = "Please enter a valid hexadecimal number";
// The code text stored for a code typed behind the "0x" of the dialog: "0x" and its hexadecimal
// digits, whether or not the user typed the "0x" too (blanks around it are dropped). No value
// for a text without digits or with any other character.
std::optional<std::string> CodeText(std::string_view typed);

}  // namespace ObjectAuthorizationRules
