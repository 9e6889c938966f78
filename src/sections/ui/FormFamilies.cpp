// The one place where every section family registers its forms with the form factory, each with
// its own page of the user's guide (doc/), which F1 opens while the form is in front.

#include "app/FormFactory.h"
#include "sections/assembly/ui/ArrayEntryForm.h"
#include "sections/assembly/ui/AssemEntryForm.h"
#include "sections/assembly/ui/AssemSecForm.h"
#include "sections/assembly/ui/BitstringEntryForm.h"
#include "sections/assembly/ui/VariantEntryForm.h"
#include "sections/connection/ui/ConnConfigSectionForm.h"
#include "sections/connection/ui/ConnEntryForm2.h"
#include "sections/connection/ui/ConnSectionForm.h"
#include "sections/connection/ui/ConnNSectionForm.h"
#include "sections/connection/ui/ConnTargetEntryForm.h"
#include "sections/ethernetip/ui/DLRClassForm.h"
#include "sections/ethernetip/ui/ENetQCOEntryForm.h"
#include "sections/ethernetip/ui/ENetQCTEntryForm.h"
#include "sections/ethernetip/ui/EthernetLinkForm.h"
#include "sections/ethernetip/ui/IanaPortAdminEntryForm.h"
#include "sections/ethernetip/ui/InterfaceLabelEntryForm.h"
#include "sections/ethernetip/ui/InterfaceTypeEntryForm.h"
#include "sections/ethernetip/ui/PRPClassForm.h"
#include "sections/ethernetip/ui/TCPIPInterfaceForm.h"
#include "sections/dnet_io/ui/IOInfoEntryForm.h"
#include "sections/dnet_io/ui/IOInfoForm.h"
#include "sections/dnet_io/ui/VariantIOInfoEntryForm.h"
#include "sections/dnet_io/ui/VariantIOInfoSecForm.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DevClassForm.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/intl/ui/AuxAddInternationalizationDlg.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/intl/ui/InternationalizationEntryForm.h"
#include "sections/intl/ui/InternationalizationSecForm.h"
#include "sections/misc/ui/CapacityForm.h"
#include "sections/misc/ui/EndCommentForm.h"
#include "sections/misc/ui/EventEnumEntryForm.h"
#include "sections/misc/ui/EventEnumSecForm.h"
#include "sections/misc/ui/GroupEntryForm.h"
#include "sections/misc/ui/GroupSecForm.h"
#include "sections/misc/ui/ModForm.h"
#include "sections/misc/ui/ModMapperClassForm.h"
#include "sections/misc/ui/ModMapperEntryForm.h"
#include "sections/misc/ui/SymbolicEntryForm.h"
#include "sections/misc/ui/SymbolicTransSecForm.h"
#include "sections/misc/ui/TSpecEntryForm.h"
#include "sections/objectclass/ui/ObjectClassForm.h"
#include "sections/objectclass/ui/ParamClassEntryForm.h"
#include "sections/params/ui/ConstructedParamEntryForm.h"
#include "sections/params/ui/EnumCollisionDlg.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"
#include "sections/ports/ui/CNetPLForm.h"
#include "sections/ports/ui/CompoNetDevSectionForm.h"
#include "sections/ports/ui/PortEntryForm.h"
#include "sections/ports/ui/PortSecForm.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"
#include "sections/vendor/ui/VendSpecSecForm.h"

void RegisterFormFamilies(FormFactory& factory)
{
    factory.Register<FileForm>("FileForm", "identity.md");
    factory.Register<DeviceForm>("DeviceForm", "identity.md");
    factory.Register<DevClassForm>("DevClassForm", "identity.md");
    factory.Register<DevClassEntryForm>("DevClassEntryForm", "identity.md");
    factory.Register<NewVendSpecEntryForm>("NewVendSpecEntryForm", "vendor-specific.md");
    factory.Register<VendSpecSecForm>("VendSpecSecForm", "vendor-specific.md");
    factory.Register<EndCommentForm>("EndCommentForm", "further-sections.md");
    factory.Register<TSpecEntryForm>("TSpecEntryForm", "further-sections.md");
    factory.Register<ModForm>("ModForm", "further-sections.md");
    factory.Register<CapacityForm>("CapacityForm", "further-sections.md");
    factory.Register<GroupSecForm>("GroupSecForm", "further-sections.md");
    factory.Register<GroupEntryForm>("GroupEntryForm", "further-sections.md");
    factory.Register<ModMapperClassForm>("ModMapperClassForm", "further-sections.md");
    factory.Register<EventEnumSecForm>("EventEnumSecForm", "further-sections.md");
    factory.Register<EventEnumEntryForm>("EventEnumEntryForm", "further-sections.md");
    factory.Register<SymbolicTransSecForm>("SymbolicTransSecForm", "further-sections.md");
    factory.Register<ModMapperEntryForm>("ModMapperEntryForm", "further-sections.md");
    factory.Register<SymbolicEntryForm>("SymbolicEntryForm", "further-sections.md");
    factory.Register<ObjectClassForm>("ObjectClassForm", "object-classes.md");
    factory.Register<ParamClassEntryForm>("ParamClassEntryForm", "object-classes.md");
    factory.Register<DLRClassForm>("DLRClassForm", "ethernetip.md");
    factory.Register<PRPClassForm>("PRPClassForm", "ethernetip.md");
    factory.Register<EthernetLinkForm>("EthernetLinkForm", "ethernetip.md");
    factory.Register<TCPIPInterfaceForm>("TCPIPInterfaceForm", "ethernetip.md");
    factory.Register<InterfaceLabelEntryForm>("InterfaceLabelEntryForm", "ethernetip.md");
    factory.Register<InterfaceTypeEntryForm>("InterfaceTypeEntryForm", "ethernetip.md");
    factory.Register<ENetQCTEntryForm>("ENetQCTEntryForm", "ethernetip.md");
    factory.Register<ENetQCOEntryForm>("ENetQCOEntryForm", "ethernetip.md");
    factory.Register<IanaPortAdminEntryForm>("IanaPortAdminEntryForm", "ethernetip.md");
    factory.Register<ParamSectionForm>("ParamSectionForm", "params.md");
    factory.Register<ParamEntryForm>("ParamEntryForm", "params.md");
    factory.Register<ConstructedParamEntryForm>("ConstructedParamEntryForm", "params.md");
    factory.Register<AssemSecForm>("AssemSecForm", "assembly.md");
    factory.Register<AssemEntryForm>("AssemEntryForm", "assembly.md");
    factory.Register<ArrayEntryForm>("ArrayEntryForm", "assembly.md");
    factory.Register<BitstringEntryForm>("BitstringEntryForm", "assembly.md");
    factory.Register<VariantEntryForm>("VariantEntryForm", "assembly.md");
    factory.Register<ConnConfigSectionForm>("ConnConfigSectionForm", "connections.md");
    factory.Register<ConnEntryForm2>("ConnEntryForm2", "connections.md");
    factory.Register<ConnSectionForm>("ConnSectionForm", "connections.md");
    factory.Register<ConnTargetEntryForm>("ConnTargetEntryForm", "connections.md");
    factory.Register<ConnNSectionForm>("ConnNSectionForm", "connections.md");
    factory.Register<IOInfoForm>("IOInfoForm", "devicenet-io.md");
    factory.Register<IOInfoEntryForm>("IOInfoEntryForm", "devicenet-io.md");
    factory.Register<VariantIOInfoSecForm>("VariantIOInfoSecForm", "devicenet-io.md");
    factory.Register<VariantIOInfoEntryForm>("VariantIOInfoEntryForm", "devicenet-io.md");
    factory.Register<PortSecForm>("PortSecForm", "ports.md");
    factory.Register<PortEntryForm>("PortEntryForm", "ports.md");
    factory.Register<CompoNetDevSectionForm>("CompoNetDevSectionForm", "ports.md");
    factory.Register<CNetPLForm>("CNetPLForm", "ports.md");
    factory.SetEnumCollisionQuestion(&EnumCollisionDlg::Ask);

    factory.Register<InternationalizationSecForm>("InternationalizationSecForm", "internationalization.md");
    factory.Register<InternationalizationEntryForm>("InternationalizationEntryForm", "internationalization.md");

    factory.SetSTRINGIEditor(&AuxSTRINGIDlg::EditForForm);
    factory.SetInternationalizationDialog(&AuxAddInternationalizationDlg::Ask);
}
