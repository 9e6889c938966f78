#pragma once
// A large, well-formed EDS for the benchmarks (load, verify, write): [File], [Device],
// thousands of parameters with many fields and comments, an enumeration for some of them,
// a translation of every parameter and of those enumerations in [Internationalization],
// thousands of assemblies with member lists, thousands of connections naming both with their
// targets, groups of all parameters, the connection capacity of the device, the object class sections with long attribute and service
// lists, service descriptions and numbered entries, the ports of [Port], and vendor-specific
// sections.
// The same counts always give the same bytes.

#include <string>

struct LargeEdsCounts {
    int params = 6000;
    int assemblies = 3000;
    // ConnectionN of [Connection Manager], naming parameters and assemblies (none without
    // either); a tenth as many ProxyConnectN and ConnectionN of [Connection Manager1], and a
    // ConnectionTargetN for every other connection.
    int connections = 2000;
    int vendorSections = 4;
    // Items of each long list of the object class sections: attribute and service ids, service
    // descriptions, interfaces, Quick Connect entries, IANA port sets, paths, rules, ports.
    int objectClassItems = 300;
};

std::string MakeLargeEds(const LargeEdsCounts& counts = {});
