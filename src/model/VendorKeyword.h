#pragma once
// The keyword proposed for a new vendor-specific entry of a section.

#include <string>

class Section;

// The vendor id's "%d_Vendor_Specific", with the first number after it that no entry of the
// section has ("1_Vendor_Specific", "1_Vendor_Specific2", ...): the vendor id begins the keyword,
// so the number that tells new entries apart follows the name.
std::string NewVendorKeyword(const Section& section);
