#include "sections/params/ParamsSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/ParamEntry.h"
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

const ParamEntry* AsParam(const Entry& entry)
{
    return dynamic_cast<const ParamEntry*>(&entry);
}

// The assembly checks and the path editors read a parameter's fields as stored.
constexpr SectionKindHooks kHooks = {
    // A parameter's part writes its data type by the obsolete codes where the section says so.
    .entryPartsKey = [](const Section& section) {
        auto* params = dynamic_cast<const ParamSection*>(&section);
        return params && params->m_bSaveWithObsoleteCodes ? uint64_t{1} : uint64_t{0};
    },
    .pasteRefusal = [](const Section& section, const EDSDocument& source, const EDSDocument& target) {
        auto* params = dynamic_cast<const ParamSection*>(&section);
        return params ? params->PasteRefusal(source, target) : std::string();
    },
    .dataTypeText = [](const Entry& entry) {
        const ParamEntry* param = AsParam(entry);
        return param ? param->GetDataTypeText() : std::string();
    },
    .dataSizeText = [](const Entry& entry) {
        if (const ParamEntry* param = AsParam(entry))
            return param->GetDataSizeText();
        auto* constructed = dynamic_cast<const ConstructedParamEntry*>(&entry);
        return constructed ? constructed->GetDataSizeText() : std::string();
    },
    .maxValueText = [](const Entry& entry) {
        const ParamEntry* param = AsParam(entry);
        return param ? param->GetMaxValueText() : std::string();
    },
    .moduleFieldMask = [](const Entry& entry) {
        const ParamEntry* param = AsParam(entry);
        return param ? param->GetModuleFieldMask() : uint32_t{0};
    },
};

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
    // [EnumPar] belongs to DeviceNet files.
    .network = {.companionPresence = NetworkType::DeviceNet},
    .load = {.time = LoadTime::BeforeFileOrder, .companion = "EnumPar"},
    .hooks = &kHooks,
    .word = {.traits = ST_PerKindNumbering},
};

}  // namespace

void RegisterParamsSections(SectionKindRegistry& registry)
{
    registry.Register(kParams, [](EDSDocument& doc, int) { return std::make_unique<ParamSection>(doc); });
}
