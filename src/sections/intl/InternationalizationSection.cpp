/*
 * Keeps the translations of a document's items in one list ordered by IntlListLess, and builds,
 * renumbers, checks and saves them. FillPublicEntries walks the other sections and hands their
 * items to AddEntryForItem, which fills the values from the language settings, links translation
 * and item both ways and passes the result through InsertEntry to AddEntry, where its place is
 * found. The links are what later work relies on: FindTranslationOf, FollowRemovals and
 * ServiceDescriptionsChanged use them to get from one side to the other. SetLanguageSettings has
 * to come before AddPublicEntries, which adds nothing while the settings are empty.
 */
#include "sections/intl/InternationalizationSection.h"

#include "model/EDSDocument.h"
#include "model/ItemChanges.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/ErrorLogMessage.h"
#include "model/IntlEntryOrder.h"
#include "model/NewVendSpecEntry.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/intl/IntlItemTexts.h"
#include "sections/intl/ServiceDescriptionKeywords.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamEntry.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <typeinfo>

namespace {

// Targets for texts that belong to a section as a whole, so there is no item to link to.
// AddEntryForItem chooses them by section kind alone and ignores any item it was given for the
// target.
constexpr ItemKind kFileTextKind = EntryWord(EK_KeywordEntry, kSectionKindFile);
constexpr ItemKind kDeviceTextKind = EntryWord(EK_KeywordEntry, kSectionKindDevice);
// A translation placed without a target.
constexpr ItemKind kNoTargetKind = EntryWord(EK_KeywordEntry, 0);

// The keywords of the families the section writes itself, as prefixes of a vendor-specific
// keyword (upper case): the prefix alone or followed by a digit is public.
struct PublicPrefix {
    // Compared as it stands with a keyword already turned to upper case, so a row with a
    // lower-case letter would never hit.
    std::string_view prefix;
    // Any continuation hits, while the document has [Variant_IO_Info].
    bool selection;
    // Joined directly behind the keyword, hence the leading blank and dash in the texts below.
    std::string_view message;
};

constexpr std::string_view kPublicEntry = " - Public Entry.";
constexpr std::string_view kSelectionEntry = " - Public Entry or it consists of (End)Selection<Anything Non-Numeric>N, "
                                             "that cannot be handled by this version of TARNO.";

// In the order in which they are tried. The rows behind CONNECTIONTARGET are keywords the
// reader takes as translations too: written by a vendor entry they would not read back as one.
constexpr std::array<PublicPrefix, 31> kPublicPrefixes = {{
    {"ENUM", false, kPublicEntry},
    {"PROXYENUM", false, kPublicEntry},
    {"PROXIEDENUM", false, kPublicEntry},
    {"PARAM", false, kPublicEntry},
    {"PROXYPARAM", false, kPublicEntry},
    {"PROXIEDPARAM", false, kPublicEntry},
    {"GROUP", false, kPublicEntry},
    {"CONNECTION", false, kPublicEntry},
    {"PROXYCONNECT", false, kPublicEntry},
    {"PROXIEDCONNECT", false, kPublicEntry},
    {"PORT", false, kPublicEntry},
    {"ASSEM", false, kPublicEntry},
    {"PROXYASSEM", false, kPublicEntry},
    {"PROXIEDASSEM", false, kPublicEntry},
    {"VARIANT", false, kPublicEntry},
    {"VARIANTEXA", false, kPublicEntry},
    {"ASSEMEXA", false, kPublicEntry},
    {"PROXYASSEMEXA", false, kPublicEntry},
    {"PROXIEDASSEMEXA", false, kPublicEntry},
    {"INPUT", false, kPublicEntry},
    {"INPUTEXA", false, kPublicEntry},
    {"OUTPUTEXA", false, kPublicEntry},
    {"OUTPUT", false, kPublicEntry},
    {"SELECTION", true, kSelectionEntry},
    {"ENDSELECTION", true, kSelectionEntry},
    {"CONNECTIONTARGET", false, kPublicEntry},
    {"CONSTRUCTEDPARAM", false, kPublicEntry},
    {"PROXYCONSTRUCTEDPARAM", false, kPublicEntry},
    {"PROXIEDCONSTRUCTEDPARAM", false, kPublicEntry},
    {"ARRAY", false, kPublicEntry},
    {"BITSTRINGVARIANT", false, kPublicEntry},
}};

// Except for selection rows, what follows the prefix decides. With PARAM, the keywords "PARAM",
// "PARAM12" and "PARAM1X" hit, while "PARAMETER" does not. For the same reason CONNECTION does not
// cover "CONNECTIONTARGET1", and the longer families need rows of their own.
bool HitsPrefix(std::string_view keyword, const PublicPrefix& row, bool hasVariants)
{
    if (!StartsWith(keyword, row.prefix))
        return false;
    if (row.selection)
        return hasVariants;
    // The length test must come first: for a keyword equal to the prefix there is no character
    // behind it to read.
    return keyword.size() == row.prefix.size() || IsDigit(keyword[row.prefix.size()]);
}

bool IsServiceDescriptionKeyword(std::string_view upperKeyword)
{
    // Looked for anywhere in the keyword rather than at its start, so the table of prefixes cannot
    // express it and CheckVendorKeywords asks separately.
    return upperKeyword.find("SERVICE_DESCRIPTION") != std::string_view::npos;
}

// The entries of a section that translations are made of: neither vendor-specific nor the
// section's own keyword entry.
template <class Visit>
void ForEachItem(const Section* section, Visit visit)
{
    // A section the document does not have is simply not visited, so callers can pass the result
    // of FindSection unchecked.
    if (!section)
        return;
    // The walk goes by position and ends at the first null. A visitor must not insert into or
    // remove from the visited section, or entries would be skipped or met twice.
    for (int i = 0; Entry* entry = section->GetEntry(i); ++i)
        if (!entry->IsVendorSpecific() && entry->GetEntryKindValue() != EntryKindValue(EK_KeywordEntry))
            visit(*entry);
}

}  // namespace

InternationalizationSection::InternationalizationSection(EDSDocument& document) : Section(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindInternationalization, document);
    m_strSectionKeyword = "Internationalization";
    m_strKeywordStem = "DescText";
}

// ---- The list ----

InternationalizationEntry* InternationalizationSection::InsertEntry(std::unique_ptr<InternationalizationEntry> entry,
                                                                    const InternationalizationTarget* target,
                                                                    Entry* selection)
{
    // Without an entry a blank one is placed, so a caller may give just the target.
    if (!entry)
        entry = std::make_unique<InternationalizationEntry>();
    // Number and kind have to be set before AddEntry runs, because the place in the list is worked
    // out there from the entry's own fields and is not corrected afterwards.
    if (target) {
        entry->m_nNumber = target->m_nNumber;
        entry->m_dwTargetKind = target->m_dwKind;
        entry->m_nServiceDescriptionMark = target->m_nServiceDescriptionMark;
        entry->m_nServiceDescriptionIndex = target->m_nServiceDescriptionIndex;
    } else {
        entry->m_nNumber = 0;
        entry->m_dwTargetKind = kNoTargetKind;
    }
    if (selection) {
        // Only a translation inside a selection block is counted on that block. EntryRemoving is
        // the counterpart: it calls the block's release hook when such a translation goes.
        entry->m_nSelection = selection->m_nNumber;
        if (auto* block = dynamic_cast<VariantIOInfoEntry*>(selection))
            ChangeItem(GetDocument(), *block, [](VariantIOInfoEntry& counted) { ++counted.m_nIntlEntryCount; });
    }
    auto* placed = static_cast<InternationalizationEntry*>(AddEntry(std::move(entry), nullptr));
    return placed;
}

// The id is ignored, since the order alone decides the place. A null entry or one of a foreign
// type gives null, and the foreign entry is destroyed with its owner.
Entry* InternationalizationSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* /*id*/)
{
    if (!entry)
        return nullptr;
    if (entry->IsVendorSpecific())
        return AddVendSpecEntry(std::move(entry));
    if (!dynamic_cast<InternationalizationEntry*>(entry.get()))
        return nullptr;
    // Behind its equals: the list stands in the one order, vendor-specific entries last. A
    // file's rows mostly come in that order, and each then goes behind the last at once.
    if (m_entries.empty() || !IntlListLess(entry, m_entries.back()))
        return InsertEntryAt(m_entries.size(), std::move(entry));
    // The binary search needs the list to be sorted already, so whoever changes a field that the
    // order depends on must go through Replace or SortEntries. It yields the first entry greater
    // than the new one: where only numbers differ, a new 2 among 1, 2, 2, 3 goes to index 3.
    auto pos = std::upper_bound(m_entries.begin(), m_entries.end(), entry,
                                [](const std::unique_ptr<Entry>& e, const std::unique_ptr<Entry>& q) {
                                    return IntlListLess(e, q);
                                });
    return InsertEntryAt(static_cast<size_t>(pos - m_entries.begin()), std::move(entry));
}

// Moves an entry to the place that its changed fields now call for, by taking it out and adding it
// again. The object itself survives, so pointers and links to it stay valid. An entry that is not
// in this list is left alone.
void InternationalizationSection::Replace(InternationalizationEntry& entry)
{
    int index = IndexOfEntry(&entry);
    if (index < 0)
        return;
    // Ownership is taken out of the slot first; erasing a slot that still owned the entry would
    // destroy it.
    std::unique_ptr<Entry> owned = std::move(m_entries[static_cast<size_t>(index)]);
    m_entries.erase(m_entries.begin() + index);
    // The vector is shortened directly here, so the separate count has to be lowered by hand to
    // stay in step with it.
    --m_nEntryCount;
    EntriesChanged();
    AddEntry(std::move(owned), nullptr);
}

// Goes through the item's links instead of the whole list, and returns the first one that is a
// translation of this item, or null if there is none.
InternationalizationEntry* InternationalizationSection::FindTranslationOf(const Entry& item) const
{
    // A translation is of its class exactly (the class is final): comparing the type costs far
    // less than a cast that fails on each of a parameter's other links.
    for (Entry* link : item.m_links) {
        // The null test must stay in front, because typeid on a dereferenced null pointer throws.
        if (!link || typeid(*link) != typeid(InternationalizationEntry))
            continue;
        auto* translation = static_cast<InternationalizationEntry*>(link);
        // An item can be linked to a translation that does not stand in this list; such a one does
        // not count as found.
        if (translation->TranslatedItem() == &item && IndexOfEntry(translation) >= 0)
            return translation;
    }
    return nullptr;
}

// ---- New translations ----

bool InternationalizationSection::SetLanguageSettings(const std::vector<std::string>& settings)
{
    // A flat list with three strings for each language: code, structure and character set.
    // StandardValue reads it in that step, so the order matters.
    m_StandardLanguages = settings;
    return true;
}

// Builds a value with one entry for each configured language. Only the first language receives the
// text; the others start with an empty string to be translated.
std::unique_ptr<EDSSTRINGIData> InternationalizationSection::StandardValue(const std::string& text) const
{
    auto value = std::make_unique<EDSSTRINGIData>();
    value->AddCount();
    // Only complete groups of three are used: seven strings give two languages and the last string
    // is ignored.
    for (size_t t = 0; t + 3 <= m_StandardLanguages.size(); t += 3) {
        // The group comments, then code, structure, character set and string, each between
        // its two comments.
        const std::string parts[4] = {m_StandardLanguages[t], m_StandardLanguages[t + 1], m_StandardLanguages[t + 2],
                                      t == 0 ? text : std::string()};
        value->AddLanguage();
        // The four parts go to fields 4, 7, 10 and 13, a step of three because two comment fields
        // lie between them. The language just added is the last one, so the count serves as its
        // number.
        for (int k = 4; const std::string& part : parts) {
            value->SetLangField(k, value->GetLanguageCount(), part);
            k += 3;
        }
    }
    return value;
}

// Makes one translation complete with keyword, values, enumeration and links, and places it.
// Outside the file and device sections an item is required, since the target is derived from it;
// without one the result is null and nothing is added.
InternationalizationEntry* InternationalizationSection::AddEntryForItem(EDSDocument& doc, int sectionKind, Entry* item,
                                                                        Entry* selection, const std::string& textStem)
{
    InternationalizationTarget target;
    if (sectionKind == kSectionKindFile) {
        target.m_dwKind = kFileTextKind;
    } else if (sectionKind == kSectionKindDevice) {
        target.m_dwKind = kDeviceTextKind;
    } else if (item) {
        target = InternationalizationTarget::Of(*item);
    } else {
        return nullptr;
    }
    auto entry = std::make_unique<InternationalizationEntry>();
    entry->m_strKeywordStem = textStem;
    if (item) {
        // Inside a selection block the keyword reads like "Selection2 - Input1". EntryRemoving
        // finds the block again from the part before the first blank, so this form must not change
        // on one side only.
        entry->m_strKeywordStem =
            selection ? selection->GetKeyword() + " - " + item->m_strKeywordStem : item->m_strKeywordStem;
        entry->m_strName = item->GetName();
    }
    // Set here already, although InsertEntry sets it again, so that the kind is in place when the
    // field count is asked for on the next line.
    entry->m_dwTargetKind = target.m_dwKind;
    const int fields = entry->GetFieldCount();
    for (int i = 1; i <= fields; ++i)
        entry->m_Fields.push_back(StandardValue(IntlItemText(item, i)));

    auto* param = dynamic_cast<ParamEntry*>(item);
    // A plain parameter also gets its enumeration translated, unless AccessEnumParFlag reports
    // true for the document. Each pair keeps the value and takes the text as the string of the
    // first language. Pairs count from 1.
    if (param && param->GetEntryKindValue() == EntryKindValue(EK_Normal) && !AccessEnumParFlag(&doc, false, false)) {
        for (int k = 1; k <= PairCount(param->m_enumList); ++k) {
            IntlEnumPair pair;
            pair.m_strValue = PairFirst(param->m_enumList, k);
            pair.m_pString = StandardValue(PairSecond(param->m_enumList, k).Str());
            entry->m_Enumeration.m_pairs.push_back(std::move(pair));
        }
    }
    if (item) {
        // Both directions are needed: FindTranslationOf starts from the item, FollowRemovals from
        // the translation. They are made before the entry is moved into InsertEntry, after which
        // the local pointer is empty.
        entry->AddLink(item);
        item->AddLink(entry.get());
    }
    return InsertEntry(std::move(entry), &target, selection);
}

// Overwrites the target's languages with those of the source that have the same code, ignoring
// case. Languages are never added: with a target of eng and fra and a source of FRA and deu, fra
// is replaced, eng stays as it is and deu is dropped.
void InternationalizationSection::MergeSTRINGI(EDSSTRINGIData& target, const EDSSTRINGIData& source)
{
    const int targetLanguages = target.GetLanguageCount();
    const int sourceLanguages = source.GetLanguageCount();
    if (targetLanguages == 0 || sourceLanguages == 0)
        return;
    for (int i = 1; i <= targetLanguages; ++i) {
        for (int j = 1; j <= sourceLanguages; ++j) {
            if (!EqualsNoCase(target.GetLangField4(i), source.GetLangField4(j)))
                continue;
            // The whole record is taken over, comments included, so the code in field 4 also gets
            // the source's spelling. The first match in the source wins.
            for (int k = 1; k <= 14; ++k)
                target.SetLangField(k, i, source.GetLangField(k, j));
            break;
        }
    }
}

bool InternationalizationSection::AddPublicEntries(EDSDocument& doc)
{
    GetHost().SetStatusText("Add [Internationalization]...");
    bool added = FillPublicEntries(doc);
    GetHost().SetStatusText("For Help, press F1");
    return added;
}

bool InternationalizationSection::FillPublicEntries(EDSDocument& doc)
{
    // Without languages each value would be empty, so nothing is built and the caller learns it
    // from the result.
    if (m_StandardLanguages.empty())
        return false;
    // DescText, ProdTypeStr and ProdName, their first strings the texts of [File] and [Device].
    auto addText = [&](int sectionKind, const char* stem) {
        auto* entry = AddEntryForItem(doc, sectionKind, nullptr, nullptr, stem);
        if (!entry)
            return;
        // These entries have no item to take a text from, so the string of the first language,
        // field 13, is filled in afterwards from the identity text for the keyword.
        if (EDSSTRINGIData* value = entry->Field(1); value && value->GetLanguageCount() > 0)
            value->SetLangField13(1, IntlIdentityText(doc, stem));
    };
    addText(kSectionKindFile, "DescText");
    addText(kSectionKindDevice, "ProdTypeStr");
    addText(kSectionKindDevice, "ProdName");

    ForEachItem(doc.FindSection(kSectionKindIOInfo), [&](Entry& item) {
        if (dynamic_cast<IOInfoEntry*>(&item))
            AddEntryForItem(doc, kSectionKindIOInfo, &item, nullptr);
    });
    ForEachItem(doc.FindSection(kSectionKindVariantIOInfo), [&](Entry& selection) {
        auto* block = dynamic_cast<VariantIOInfoEntry*>(&selection);
        if (!block)
            return;
        // The items sit in the body of each block, one level below the section's own entries. The
        // block is passed along as the selection, which gives the keyword its prefix and raises
        // the block's count.
        ForEachItem(&block->GetBody(), [&](Entry& item) {
            if (dynamic_cast<IOInfoEntry*>(&item))
                AddEntryForItem(doc, kSectionKindVariantIOInfo, &item, block);
        });
    });
    ForEachItem(doc.FindSection(kSectionKindParams), [&](Entry& item) {
        // The international strings the parameter already carries: name, units and help, in the
        // order of the translation's fields 1 to 3, which the merge below pairs by index.
        std::array<const EDSSTRINGIData*, 3> own{};
        if (auto* param = dynamic_cast<ParamEntry*>(&item))
            own = {&param->IntlValue(PF_IntlParameterName), &param->IntlValue(PF_IntlEngineeringUnits),
                   &param->IntlValue(PF_IntlHelpString)};
        else if (auto* constructed = dynamic_cast<ConstructedParamEntry*>(&item))
            own = {&constructed->m_intlName, &constructed->m_intlUnits, &constructed->m_intlHelp};
        else
            return;
        // The entry is first filled with standard values, then the parameter's own strings replace
        // them for the languages both have. Merging cannot come first, as it fills only languages
        // that exist in the target.
        InternationalizationEntry* entry = AddEntryForItem(doc, kSectionKindParams, &item, nullptr);
        for (int i = 1; entry && i <= 3; ++i)
            if (EDSSTRINGIData* value = entry->Field(i))
                MergeSTRINGI(*value, *own[static_cast<size_t>(i - 1)]);
    });
    ForEachItem(doc.FindSection(kSectionKindGroups),
                [&](Entry& item) { AddEntryForItem(doc, kSectionKindGroups, &item, nullptr); });
    ForEachItem(doc.FindSection(kSectionKindAssembly),
                [&](Entry& item) { AddEntryForItem(doc, kSectionKindAssembly, &item, nullptr); });
    // There can be several connection manager sections, so all of that kind are visited instead of
    // a single one being looked up.
    for (const auto& manager : doc.SectionsOfKind(kSectionKindConnectionManager))
        ForEachItem(manager.get(), [&](Entry& item) { AddEntryForItem(doc, kSectionKindConnectionManager, &item, nullptr); });
    ForEachItem(doc.FindSection(kSectionKindPort),
                [&](Entry& item) { AddEntryForItem(doc, kSectionKindPort, &item, nullptr); });
    ForEachItem(doc.FindSection(kSectionKindConnectionConfiguration),
                [&](Entry& item) { AddEntryForItem(doc, kSectionKindConnectionConfiguration, &item, nullptr); });
    return true;
}

// ---- Service descriptions ----

bool InternationalizationSection::ServiceDescriptionsChanged(const Entry& classEntry, int index, bool added)
{
    // Keeps translations of a class's service descriptions in step when a record is added or
    // removed at the given index, counted from 0. The owning section supplies the keyword text; if
    // it does not exist there is nothing to rename.
    const Section* owner = GetDocument().FindSection(classEntry.GetSectionKind(), 0);
    if (!owner)
        return true;
    bool changed = false;
    for (const auto& listed : m_entries) {
        auto* entry = dynamic_cast<InternationalizationEntry*>(listed.get());
        if (!entry || !entry->TranslatesServiceDescription() || entry->TranslatedItem() != &classEntry)
            continue;
        // A reference, so that the shifts below change the entry itself.
        int& at = entry->m_nServiceDescriptionIndex;
        // Copied because the stem is overwritten below, while the list of translated keywords
        // still has to be searched for the old one.
        const std::string oldKeyword = entry->m_strKeywordStem;
        // Records in front of the change keep their index. With translations at 0, 1 and 2, adding
        // at 1 moves the last two to 2 and 3; removing 1 detaches the middle one and moves the
        // last to 1.
        if (at < index)
            continue;
        // The translation changes, and so may the list of keywords translated.
        GetDocument().NoteChanging(*entry);
        GetDocument().NoteChanging(*this);
        if (added) {
            ++at;
        } else if (at == index) {
            // The record is gone: so is what the translation translates. It no longer stands
            // for a record, so that its removal leaves the keywords of the others alone.
            Entry* item = entry->TranslatedItem();
            // The item loses a link as well, so its change is noted before either side is altered.
            // Left without links, the translation is then reported as stale by FollowRemovals.
            GetDocument().NoteChanging(*item);
            entry->RemoveLink(item, -1);
            item->RemoveLink(entry, -1);
            entry->m_nServiceDescriptionMark = 0;
            entry->m_nServiceDescriptionIndex = -1;
            auto kept = std::find_if(m_ServiceDescriptionKeywords.begin(), m_ServiceDescriptionKeywords.end(),
                                     [&](const std::string& k) { return SameServiceDescriptionKeyword(k, oldKeyword); });
            if (kept != m_ServiceDescriptionKeywords.end())
                m_ServiceDescriptionKeywords.erase(kept);
            changed = true;
            continue;
        } else {
            --at;
        }
        // The index counts from 0 and the keyword from 1, so a record now at index 1 gets the
        // number 2. The name follows the keyword.
        entry->m_strKeywordStem = ServiceDescriptionKeyword(owner->m_strSectionKeyword, at + 1);
        entry->m_strName = entry->m_strKeywordStem;
        for (std::string& keyword : m_ServiceDescriptionKeywords)
            if (SameServiceDescriptionKeyword(keyword, oldKeyword)) {
                keyword = entry->m_strKeywordStem;
                break;
            }
        changed = true;
    }
    // Told once after the loop, when the entries have their final keywords, not for each one.
    if (changed)
        EntriesChanged();
    return true;
}

// ---- The item commands ----

std::string InternationalizationSection::AddEntryRefusal() const
{
    return "You may only add entries to this section via the [Internationalization] Section form.";
}

void InternationalizationSection::EntryRemoving(const Entry& entry)
{
    // Vendor-specific entries never go through InsertEntry's counting, so there is nothing to
    // release for them.
    if (entry.IsVendorSpecific())
        return;
    Section* variants = GetDocument().FindSection(kSectionKindVariantIOInfo, 0);
    if (!variants)
        return;
    // "Selection2 - Input" translates an item of the block Selection2.
    const std::string& stem = entry.m_strKeywordStem;
    // In "Selection2 - Input1" the blank is at 10 and the first ten characters name the block. A
    // keyword without a blank, such as DescText, belongs to no block.
    size_t blank = stem.find(' ');
    if (blank == std::string::npos || blank == 0)
        return;
    if (Entry* block = variants->FindEntryByKeyword(stem.substr(0, blank)))
        ChangeItem(GetDocument(), *block, [](Entry& released) { HooksOf(released).releaseIntlEntry(released); });
}

bool InternationalizationSection::FollowRemovals(std::vector<Entry*>& stale)
{
    // Brings the translations in line after items were removed or renumbered. Those whose item is
    // gone are only collected in stale, for the caller to remove. The result tells whether numbers
    // changed, not whether anything is stale.
    bool renumbered = false;
    for (const auto& listed : m_entries) {
        Entry* entry = listed.get();
        if (entry->IsVendorSpecific())
            continue;
        // DescText, ProdTypeStr and ProdName have no item: they stay whatever happens.
        int translatedSection = SectionKindOf(HooksOf(*entry).translatedKind(*entry));
        // A service description carries a mark and is therefore not exempt, even if its target
        // lies in the file or device section: it does have an item and can lose it.
        if (entry->m_nServiceDescriptionMark == 0 &&
            (translatedSection == kSectionKindFile || translatedSection == kSectionKindDevice))
            continue;
        if (entry->m_links.empty()) {
            stale.push_back(entry);
            continue;
        }
        // The translated item is expected as the first link, which is how AddEntryForItem makes
        // it. If an item went from number 5 to 4, its translation takes 4 as well, and the order
        // has to be restored below.
        const Entry* translated = entry->m_links.front();
        if (translated && SetEntryNumber(GetDocument(), *entry, translated->m_nNumber))
            renumbered = true;
    }
    // Those left without a target go after the sort, which keeps the order of the others.
    if (renumbered)
        SortEntries(IntlListLess);
    return renumbered;
}

// ---- The check ----

void InternationalizationSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    for (int i = 0; Entry* entry = GetEntry(i); ++i) {
        // Vendor-specific entries are left to CheckVendorKeywords, which has to see them together
        // to find duplicates.
        if (entry->IsVendorSpecific())
            continue;
        CErrorLog::ItemScope scope(log, *this, entry);
        entry->Validate(log, doc);
    }
    CheckVendorKeywords(log, doc);
}

// Reports vendor-specific keywords that repeat another one or belong to the section itself. Each
// keyword gets at most one of the three messages here, and only one that passes all the tests goes
// on to the check for unknown keywords.
void InternationalizationSection::CheckVendorKeywords(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const bool hasVariants = doc && doc->FindSection(kSectionKindVariantIOInfo);
    // A list of words with a blank on both sides of each, so that searching for a keyword with its
    // blanks matches whole words: FOO is not found in FOOBAR. The three fixed public keywords are
    // in it from the start.
    std::string used = " DESCTEXT PRODTYPESTR PRODNAME ";
    for (int i = 0; Entry* entry = GetEntry(i); ++i) {
        auto* vendor = dynamic_cast<NewVendSpecEntry*>(entry);
        if (!vendor)
            continue;
        const std::string keyword = entry->GetKeyword();
        // Comparison ignores case and outer blanks, while the messages show the keyword as
        // written.
        const std::string upper = ToUpper(Trim(keyword));
        if (used.find(" " + upper + " ") != std::string::npos) {
            log->AddMessage(ES_Error, "[" + m_strSectionKeyword + "] - " + keyword + " - Duplicate Entry or Public Entry.");
            continue;
        }
        // The first matching row supplies the message, so the order of the table counts when
        // several rows match.
        auto hit = std::find_if(kPublicPrefixes.begin(), kPublicPrefixes.end(),
                                [&](const PublicPrefix& row) { return HitsPrefix(upper, row, hasVariants); });
        if (hit != kPublicPrefixes.end()) {
            log->AddMessage(ES_Error, "[Internationalization] - " + keyword + std::string(hit->message));
            continue;
        }
        if (IsServiceDescriptionKeyword(upper)) {
            log->AddMessage(ES_Error, "[Internationalization] - " + keyword + std::string(kPublicEntry));
            continue;
        }
        // Only accepted keywords are remembered. A rejected one that occurs twice thus gets its
        // own message both times instead of being called a duplicate.
        used += upper + " ";
        vendor->ReportUnknownKeyword(log, doc, std::string());
    }
}

std::unique_ptr<ItemState> InternationalizationSection::SaveState() const
{
    // The members are saved by position, so this tuple and the one in RestoreState must name the
    // same members in the same order; a new member that should survive a restore has to be added
    // to both.
    return SaveItemState(*this, std::tuple(&InternationalizationSection::m_ServiceDescriptionKeywords, &InternationalizationSection::m_StandardLanguages, &InternationalizationSection::m_CommentBehind, &InternationalizationSection::m_CommentBefore));
}

void InternationalizationSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&InternationalizationSection::m_ServiceDescriptionKeywords, &InternationalizationSection::m_StandardLanguages, &InternationalizationSection::m_CommentBehind, &InternationalizationSection::m_CommentBefore));
}
