// The one place where every section family registers its section kinds.

#include "model/SectionKinds.h"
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

// Hands the same registry to each family in turn and returns nothing, so what a family registers
// is reached through the object the caller passed in. A family that has no call here adds nothing
// through this function: a new one needs both its header among the includes and a line in this
// list.
void RegisterSectionFamilies(SectionKindRegistry& registry)
{
    RegisterIdentitySections(registry);
    RegisterVendorSections(registry);
    RegisterMiscSections(registry);
    RegisterDeviceNetIOSections(registry);
    RegisterObjectClassSections(registry);
    RegisterEtherNetIPSections(registry);
    RegisterParamsSections(registry);
    RegisterPortSections(registry);
    RegisterAssemblySections(registry);
    RegisterConnectionSections(registry);
    RegisterIntlSections(registry);
}
