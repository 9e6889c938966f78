#pragma once
// The family of a message: its text with the parts that vary taken out, so that every message
// of one rule reads the same ("Field value is out of range (#-#)."). The SARIF report makes a
// rule of each family.

#include "FileReport.h"

#include <string>

// The text without the section and keyword it begins with ("[Params] - Param3 - "), with every
// quoted text as "*" in quotes and every number (decimal, or hexadecimal after "0x") as "#"; a
// message of the reader, the load or this program that names what varies in its middle ("Error
// while reading" and the place) is a family by how it begins.
std::string MessageFamily(const std::string& text);

// A rule id of a family: "TARNO" and eight hexadecimal digits of a hash of its text, the same in
// every run and on every machine.
std::string FamilyRuleId(const std::string& family);
