#include "sections/ethernetip/EtherNetIPSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "sections/ethernetip/DLRClassSection.h"
#include "sections/ethernetip/EthernetLinkSection.h"
#include "sections/ethernetip/PRPClassSection.h"
#include "sections/ethernetip/TCPIPInterfaceSection.h"
#include "sections/ethernetip/TimeSyncClassSection.h"

void RegisterEtherNetIPSections(SectionFactory& factory)
{
    factory.Register(kSectionKindDLR, [](CTARNODoc& doc, int) { return std::make_unique<DLRClassSection>(doc); });
    factory.Register(kSectionKindTCPIPInterface, [](CTARNODoc& doc, int) {
        return std::make_unique<TCPIPInterfaceSection>(doc);
    });
    factory.Register(kSectionKindEthernetLink, [](CTARNODoc& doc, int) {
        return std::make_unique<EthernetLinkSection>(doc);
    });
    factory.Register(kSectionKindPRP, [](CTARNODoc& doc, int) { return std::make_unique<PRPClassSection>(doc); });
    factory.Register(kSectionKindTimeSync, [](CTARNODoc& doc, int) {
        return std::make_unique<TimeSyncClassSection>(doc);
    });
}
