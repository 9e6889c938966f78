/*
 * Fills the registry with the object class section kinds, each as a SectionKindInfo and a factory
 * that builds the section. Catalogue rows are turned into their info by ObjectClassKindInfo, also
 * for the two kinds that have a section class of their own, while ParamClass brings an info
 * written out here.
 */
#include "sections/objectclass/ObjectClassSections.h"

#include "model/EDSDocument.h"
#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/IngressEgressSection.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ObjectClassSection.h"
#include "sections/objectclass/ParamClassSection.h"

SectionKindInfo ObjectClassKindInfo(const ObjectClassRow& row)
{
    // Every row gets the same traits. The copy refusal is an empty view unless the row has
    // OCR_NotCopied.
    return {
        .kind = row.kind,
        .name = row.name,
        .classCode = row.classCode,
        .namedInVendorMessages = row.Has(OCR_NamedInVendorMessages),
        .addGroup = row.addGroup,
        .addText = row.listedAs,
        .sectionForm = "ObjectClassForm",
        .copy = {.section = row.Has(OCR_NotCopied) ? CopyRefusals::kSectionTooComplex : std::string_view()},
        .references = {.unnamed = row.Has(OCR_UnnamedInReferences)},
        .network = {.presence = row.network, .presenceMarksSafety = row.marksSafety},
        .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry},
    };
}

void RegisterObjectClassSections(SectionKindRegistry& registry)
{
    // The factory keeps a reference to the row and runs long after this loop, so Rows() must hand
    // out rows that live as long as the registry does, not temporaries.
    for (const ObjectClassRow& row : ObjectClassCatalogue::Rows())
        registry.Register(ObjectClassKindInfo(row),
                          [&row](EDSDocument& doc, int) { return std::make_unique<ObjectClassSection>(doc, row); });
    // The rows with keywords of their own.
    registry.Register(ObjectClassKindInfo(*ObjectClassCatalogue::Find(kSectionKindCIPSecurity)),
                      [](EDSDocument& doc, int) { return std::make_unique<CIPSecurityClassSection>(doc); });
    // As above, the result of Find is dereferenced at once: the catalogue must keep a row for this
    // kind.
    registry.Register(ObjectClassKindInfo(*ObjectClassCatalogue::Find(kSectionKindIngressEgress)),
                      [](EDSDocument& doc, int) { return std::make_unique<IngressEgressSection>(doc); });

    // Where the catalogue rows give a network presence, this kind gives a clue text, marked as
    // safety. The array is static because the constexpr info below refers to it.
    static constexpr NetworkClue kParamClassClues[] = {{.text = "SafetyCfgAssembly", .safety = true}};
    static constexpr SectionKindInfo kParamClass = {
        .kind = kSectionKindParamClass,
        .name = "ParamClass",
        .classCode = ParamClassSection::kClassCode,
        .namedInVendorMessages = true,
        .addGroup = AddSectionGroup::AnyNetworkClass,
        .sectionForm = "ParamClassEntryForm",
        .copy = {.section = CopyRefusals::kSectionTooComplex},
        .network = {.keywords = kParamClassClues},
        .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry},
    };
    registry.Register(kParamClass, [](EDSDocument& doc, int) { return std::make_unique<ParamClassSection>(doc); });
}
