#pragma once
// The further sections under test: small EDS texts opened as the open command opens them (the
// boxes of the load in order, a section's findings with their severity, its written bytes),
// beside a [Params] and an [Assembly] that hold the entries they name.

#include "sections/dnet_io/DeviceNetIOFixtures.h"

#include <string>

// [File], [Device] and the sections given.
using MiscEds = DnetEds;

// Parameters and assemblies that group members, SlotDisplayRule and Translation name.
inline const std::string kReferencedEntries = "[Params]\n"
                                              "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                                              "        ProxyParam2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                                              "        Param3 = 0,,,0x0000,0xC7,2,\"Three\",\"\",\"\",0,100,5;\n"
                                              "        ConstructedParam4 = 1;\n"
                                              "[Assembly]\n"
                                              "        Assem5 = \"In\",,2,0x0000,,;\n"
                                              "        Array6 = \"A\",\"\",0x0000,\"\",,,,8,Param1,1,4;\n";

// The box that follows a section's refusal.
inline std::string LoadEnd(const std::string& section)
{
    return "The [" + section + "] section returned with a parse error.\n\nLoad terminated.";
}
