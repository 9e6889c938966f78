// The one place where every section family registers its classes with the section factory.

#include "document/SectionFactory.h"
#include "sections/assembly/AssemblySections.h"
#include "sections/connection/ConnectionSections.h"
#include "sections/dnet_io/DeviceNetIOSections.h"
#include "sections/ethernetip/EtherNetIPSections.h"
#include "sections/identity/IdentitySections.h"
#include "sections/intl/IntlSections.h"
#include "sections/misc/MiscSections.h"
#include "sections/objectclass/ObjectClassSections.h"
#include "sections/params/ParamsSections.h"
#include "sections/ports/PortSections.h"
#include "sections/vendor/VendorSections.h"

void RegisterSectionFamilies(SectionFactory& factory)
{
    RegisterIdentitySections(factory);
    RegisterVendorSections(factory);
    RegisterMiscSections(factory);
    RegisterDeviceNetIOSections(factory);
    RegisterObjectClassSections(factory);
    RegisterEtherNetIPSections(factory);
    RegisterParamsSections(factory);
    RegisterPortSections(factory);
    RegisterAssemblySections(factory);
    RegisterConnectionSections(factory);
    RegisterIntlSections(factory);
}
