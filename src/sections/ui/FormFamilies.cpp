// The one place where every section family registers its forms with the form factory.

#include "app/FormFactory.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DevClassForm.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/identity/ui/FileForm.h"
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
}
