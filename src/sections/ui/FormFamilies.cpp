// The one place where every section family registers its forms with the form factory.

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
    factory.Register<FileForm>("FileForm");
    factory.Register<DeviceForm>("DeviceForm");
    factory.Register<DevClassForm>("DevClassForm");
    factory.Register<DevClassEntryForm>("DevClassEntryForm");
    factory.Register<NewVendSpecEntryForm>("NewVendSpecEntryForm");
    factory.Register<VendSpecSecForm>("VendSpecSecForm");
    factory.Register<EndCommentForm>("EndCommentForm");
    factory.Register<TSpecEntryForm>("TSpecEntryForm");
    factory.Register<ModForm>("ModForm");
    factory.Register<CapacityForm>("CapacityForm");
    factory.Register<GroupSecForm>("GroupSecForm");
    factory.Register<GroupEntryForm>("GroupEntryForm");
    factory.Register<ModMapperClassForm>("ModMapperClassForm");
    factory.Register<EventEnumSecForm>("EventEnumSecForm");
    factory.Register<EventEnumEntryForm>("EventEnumEntryForm");
    factory.Register<SymbolicTransSecForm>("SymbolicTransSecForm");
    factory.Register<ModMapperEntryForm>("ModMapperEntryForm");
    factory.Register<SymbolicEntryForm>("SymbolicEntryForm");
    factory.Register<ObjectClassForm>("ObjectClassForm");
    factory.Register<ParamClassEntryForm>("ParamClassEntryForm");
    factory.Register<DLRClassForm>("DLRClassForm");
    factory.Register<PRPClassForm>("PRPClassForm");
    factory.Register<EthernetLinkForm>("EthernetLinkForm");
    factory.Register<TCPIPInterfaceForm>("TCPIPInterfaceForm");
    factory.Register<InterfaceLabelEntryForm>("InterfaceLabelEntryForm");
    factory.Register<InterfaceTypeEntryForm>("InterfaceTypeEntryForm");
    factory.Register<ENetQCTEntryForm>("ENetQCTEntryForm");
    factory.Register<ENetQCOEntryForm>("ENetQCOEntryForm");
    factory.Register<IanaPortAdminEntryForm>("IanaPortAdminEntryForm");
    factory.Register<ParamSectionForm>("ParamSectionForm");
    factory.Register<ParamEntryForm>("ParamEntryForm");
    factory.Register<ConstructedParamEntryForm>("ConstructedParamEntryForm");
    factory.Register<AssemSecForm>("AssemSecForm");
    factory.Register<AssemEntryForm>("AssemEntryForm");
    factory.Register<ArrayEntryForm>("ArrayEntryForm");
    factory.Register<BitstringEntryForm>("BitstringEntryForm");
    factory.Register<VariantEntryForm>("VariantEntryForm");
    factory.Register<ConnConfigSectionForm>("ConnConfigSectionForm");
    factory.Register<ConnEntryForm2>("ConnEntryForm2");
    factory.Register<ConnSectionForm>("ConnSectionForm");
    factory.Register<ConnTargetEntryForm>("ConnTargetEntryForm");
    factory.Register<ConnNSectionForm>("ConnNSectionForm");
    factory.Register<IOInfoForm>("IOInfoForm");
    factory.Register<IOInfoEntryForm>("IOInfoEntryForm");
    factory.Register<VariantIOInfoSecForm>("VariantIOInfoSecForm");
    factory.Register<VariantIOInfoEntryForm>("VariantIOInfoEntryForm");
    factory.Register<PortSecForm>("PortSecForm");
    factory.Register<PortEntryForm>("PortEntryForm");
    factory.Register<CompoNetDevSectionForm>("CompoNetDevSectionForm");
    factory.Register<CNetPLForm>("CNetPLForm");
    factory.SetEnumCollisionQuestion(&EnumCollisionDlg::Ask);

    factory.Register<InternationalizationSecForm>("InternationalizationSecForm");
    factory.Register<InternationalizationEntryForm>("InternationalizationEntryForm");

    factory.SetSTRINGIEditor(&AuxSTRINGIDlg::EditForForm);
    factory.SetInternationalizationDialog(&AuxAddInternationalizationDlg::Ask);
}
