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
    factory.Register("FileForm", [](CTARNODoc& doc, CChildFrame* frame) { return new FileForm(doc, frame); });
    factory.Register("DeviceForm", [](CTARNODoc& doc, CChildFrame* frame) { return new DeviceForm(doc, frame); });
    factory.Register("DevClassForm", [](CTARNODoc& doc, CChildFrame* frame) { return new DevClassForm(doc, frame); });
    factory.Register("DevClassEntryForm",
                     [](CTARNODoc& doc, CChildFrame* frame) { return new DevClassEntryForm(doc, frame); });
    factory.Register("NewVendSpecEntryForm",
                     [](CTARNODoc& doc, CChildFrame* frame) { return new NewVendSpecEntryForm(doc, frame); });
    factory.Register("VendSpecSecForm",
                     [](CTARNODoc& doc, CChildFrame* frame) { return new VendSpecSecForm(doc, frame); });
}
