#pragma once
// The family of a message: its text with the parts that vary taken out, so that every message
// of one kind reads the same ("Field value is out of range (#-#)."). A file's messages repeat,
// so the rule of each family is looked for once (see model/CheckRules.h).

#include "FileReport.h"

#include <string>

// The text without the section and keyword it begins with ("[Params] - Param3 - "), with every
// quoted text as "*" in quotes and every number (decimal, or hexadecimal after "0x") as "#"; a
// message of the reader, the load or this program that names what varies in its middle ("Error
// while reading" and the place) is a family by how it begins.
std::string MessageFamily(const std::string& text);
