// The one place where every section family registers its forms with the form factory.

#include "app/FormFactory.h"
#include "sections/vendor/NewVendSpecEntryForm.h"
#include "sections/vendor/VendSpecSecForm.h"

void RegisterFormFamilies(FormFactory& factory)
{
    factory.Register("NewVendSpecEntryForm",
                     [](CTARNODoc& doc, CChildFrame* frame) { return new NewVendSpecEntryForm(doc, frame); });
    factory.Register("VendSpecSecForm",
                     [](CTARNODoc& doc, CChildFrame* frame) { return new VendSpecSecForm(doc, frame); });
}
