#include "sections/params/ParamsSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKinds.h"
#include "sections/params/ParamSection.h"

namespace {

// A FixedN is no entry of its own (its bits live in their parameter), so it has no form.
constexpr EntryFormRow kEntryForms[] = {
    {EK_Normal, "ParamEntryForm"},
    {EK_Proxy, "ParamEntryForm"},
    {EK_Proxied, "ParamEntryForm"},
    {EK_ConstructedParam, "ConstructedParamEntryForm"},
    {EK_ProxyConstructedParam, "ConstructedParamEntryForm"},
    {EK_ProxiedConstructedParam, "ConstructedParamEntryForm"},
};

// A FixedN entry would go after Normal and before Proxied: behind the Proxy entries.
constexpr int kRanks[] = {EK_Normal, EK_Proxy, EK_Fixed, EK_Proxied, EK_Test, EK_ConstructedParam,
                          EK_ProxyConstructedParam, EK_ProxiedConstructedParam};

constexpr EntryPropChoice kProps[] = {{"Normal", EK_Normal}, {"Proxy", EK_Proxy}, {"Proxied", EK_Proxied}};

constexpr SectionKindInfo kParams = {
    .kind = kSectionKindParams,
    .name = "Params",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "ParamSectionForm",
    .entryForms = kEntryForms,
    .treeOrder = TreeOrder::RankThenNumber,
    .rankList = kRanks,
    .entryProps = {.rows = kProps, .select = EntryPropSelect::RowOfKindElseLast, .stemBehindPrefix = "Param"},
};

}  // namespace

void RegisterParamsSections(SectionKindRegistry& registry)
{
    registry.Register(kParams, [](EDSDocument& doc, int) { return std::make_unique<ParamSection>(doc); });
}
