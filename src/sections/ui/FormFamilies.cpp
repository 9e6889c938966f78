// The one place where every section family registers its forms with the form factory.

#include "app/FormFactory.h"
#include "sections/dnet_io/ui/IOInfoEntryForm.h"
#include "sections/dnet_io/ui/IOInfoForm.h"
#include "sections/dnet_io/ui/VariantIOInfoEntryForm.h"
#include "sections/dnet_io/ui/VariantIOInfoSecForm.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DevClassForm.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/objectclass/ui/ObjectClassForm.h"
#include "sections/params/ui/ConstructedParamEntryForm.h"
#include "sections/params/ui/EnumCollisionDlg.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"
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
    factory.Register<ObjectClassForm>("ObjectClassForm");
    factory.Register<ParamSectionForm>("ParamSectionForm");
    factory.Register<ParamEntryForm>("ParamEntryForm");
    factory.Register<ConstructedParamEntryForm>("ConstructedParamEntryForm");
    factory.Register<IOInfoForm>("IOInfoForm");
    factory.Register<IOInfoEntryForm>("IOInfoEntryForm");
    factory.Register<VariantIOInfoSecForm>("VariantIOInfoSecForm");
    factory.Register<VariantIOInfoEntryForm>("VariantIOInfoEntryForm");
    factory.SetEnumCollisionQuestion(&EnumCollisionDlg::Ask);
}
