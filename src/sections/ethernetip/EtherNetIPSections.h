#pragma once
// Registers the EtherNet/IP object sections with the section factory: [DLR Class], [Ethernet
// Link Class], [TCP/IP Interface Class], [PRP Class] and [Time Sync Class].

class SectionFactory;

void RegisterEtherNetIPSections(SectionFactory& factory);
