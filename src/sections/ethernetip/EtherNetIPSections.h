#pragma once
// Registers the EtherNet/IP object sections with the registry of section kinds: [DLR Class], [Ethernet
// Link Class], [TCP/IP Interface Class], [PRP Class] and [Time Sync Class].

class SectionKindRegistry;

void RegisterEtherNetIPSections(SectionKindRegistry& registry);
