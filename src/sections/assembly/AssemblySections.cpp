/*
 * Describes the [Assembly] section kind to the registry: its forms, tree order, entry property
 * rows, copy refusals and hooks, together with a factory that makes an AssemSection. The
 * description is a constant table, except for the class code, which is filled in at registration.
 * The callbacks in the table adapt the property rows to the entry shown and pass the search for
 * text referrers on to the section.
 */
#include "sections/assembly/AssemblySections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/assembly/AssemSection.h"

namespace {

constexpr EntryFormRow kEntryForms[] = {
    {EK_Variant, "VariantEntryForm"},
    {EK_Array, "ArrayEntryForm"},
    {EK_BitStringVariant, "BitstringEntryForm"},
    {kAnyEntryKind, "AssemEntryForm"},
};

constexpr int kRanks[] = {EK_Normal, EK_Proxy, EK_Proxied, EK_Variant, EK_Array, EK_BitStringVariant};

constexpr EntryPropChoice kProps[] = {{"Normal", EK_Normal}, {"Proxy", EK_Proxy}, {"Proxied", EK_Proxied}};

// A VariantN or VariantExaN shows its stem as its one row; every other entry the three rows,
// a Variant kind selecting Normal and every kind but Normal and Proxy selecting Proxied.
void TailorEntryProps(const Entry& entry, EntryPropLayout& layout)
{
    // The stem is compared exactly, case included; a Variant kind with any other stem falls
    // through to the three rows below.
    if (entry.m_strKeywordStem == "Variant" || entry.m_strKeywordStem == "VariantExa") {
        layout.rows = {{entry.m_strKeywordStem, EntryKindValue(EK_Variant)}};
        layout.selectedRow = 0;
        return;
    }
    // The indices follow the order of kProps, so reordering its rows means changing them here. An
    // Array kind, for example, gives 2, the Proxied row.
    int kind = layout.kind;
    layout.selectedRow = kind == EntryKindValue(EK_Normal) || kind == EntryKindValue(EK_Variant) ? 0
                         : kind == EntryKindValue(EK_Proxy)                                     ? 1
                                                                                                : 2;
}

constexpr SectionKindHooks kHooks = {
    .addTextReferrers = [](const Section& section, const Entry& target, std::vector<const Entry*>& referrers) {
        // A section of another class fails the cast and adds no referrers.
        if (auto* assembly = dynamic_cast<const AssemSection*>(&section))
            assembly->AddTextReferrers(target, referrers);
    },
};

// The class code comes from the section's object class row.
constexpr SectionKindInfo kAssembly = {
    .kind = kSectionKindAssembly,
    .name = "Assembly",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::AnyNetworkClass,
    .sectionForm = "AssemSecForm",
    .entryForms = kEntryForms,
    .treeOrder = TreeOrder::RankThenNumber,
    .rankList = kRanks,
    .entryProps = {.rows = kProps, .tailor = TailorEntryProps},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
    .load = {.time = LoadTime::BeforeFileOrder},
    .hooks = &kHooks,
    .word = {.traits = ST_PerKindNumbering | ST_OwnKeywordEntry},
};

}  // namespace

void RegisterAssemblySections(SectionKindRegistry& registry)
{
    // kAssembly is constexpr and cannot be changed, so the class code goes into a local copy
    // before that is registered.
    SectionKindInfo assembly = kAssembly;
    assembly.classCode = AssemSection::ClassRow().classCode;
    registry.Register(assembly, [](EDSDocument& doc, int) { return std::make_unique<AssemSection>(doc); });
}
