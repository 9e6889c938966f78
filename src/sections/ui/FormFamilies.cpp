// The one place where every section family registers its forms with the form factory.

#include "app/FormFactory.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DevClassForm.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/misc/ui/EndCommentForm.h"
#include "sections/misc/ui/EventEnumSecForm.h"
#include "sections/misc/ui/GroupSecForm.h"
#include "sections/misc/ui/ModForm.h"
#include "sections/misc/ui/ModMapperClassForm.h"
#include "sections/misc/ui/ModMapperEntryForm.h"
#include "sections/misc/ui/SymbolicEntryForm.h"
#include "sections/misc/ui/SymbolicTransSecForm.h"
#include "sections/misc/ui/TSpecEntryForm.h"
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
    factory.Register<EndCommentForm>("EndCommentForm");
    factory.Register<TSpecEntryForm>("TSpecEntryForm");
    factory.Register<ModForm>("ModForm");
    factory.Register<GroupSecForm>("GroupSecForm");
    factory.Register<ModMapperClassForm>("ModMapperClassForm");
    factory.Register<EventEnumSecForm>("EventEnumSecForm");
    factory.Register<SymbolicTransSecForm>("SymbolicTransSecForm");
    factory.Register<ModMapperEntryForm>("ModMapperEntryForm");
    factory.Register<SymbolicEntryForm>("SymbolicEntryForm");
    factory.Register<ObjectClassForm>("ObjectClassForm");
    factory.Register<ParamSectionForm>("ParamSectionForm");
    factory.Register<ParamEntryForm>("ParamEntryForm");
    factory.Register<ConstructedParamEntryForm>("ConstructedParamEntryForm");
    factory.SetEnumCollisionQuestion(&EnumCollisionDlg::Ask);
}
