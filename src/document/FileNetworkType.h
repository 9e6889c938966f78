#pragma once
// The network type and Safety flag of a file being read, from what the records of the section
// kinds say their sections tell (SectionKindInfo::network): the loader names no section.

#include "model/NetworkType.h"

class NewEDSParser;
class SectionKindRegistry;

struct FileNetworkType {
    // Unknown when nothing tells a network.
    NetworkType type = NetworkType::Unknown;
    bool safety = false;
    // A modular device that names none of its networks: the type offered to the user is
    // Generic whatever was found.
    bool offerGeneric = false;
};

FileNetworkType DecideFileNetworkType(const NewEDSParser& parser, const SectionKindRegistry& kinds);
