// What the section form of [Internationalization] offers to translate, and the translations it
// adds and deletes one at a time.

#include "sections/intl/InternationalizationSection.h"

#include "model/EDSDocument.h"
#include "model/ItemChanges.h"
#include "model/EntryWord.h"
#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/intl/ServiceDescriptionKeywords.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

// These texts are offered without an item. AddTranslation compares with the same spellings to pick
// the section kind, so both places must change together.
constexpr std::array<const char*, 3> kIdentityTexts = {"DescText", "ProdTypeStr", "ProdName"};

bool IsParameterKind(int entryKind)
{
    for (int kind : {EK_Normal, EK_Proxy, EK_Proxied, EK_ConstructedParam, EK_ProxyConstructedParam,
                     EK_ProxiedConstructedParam})
        if (entryKind == EntryKindValue(kind))
            return true;
    return false;
}

// The block of [Variant_IO_Info] whose keyword begins text ("Selection2 - ..."), or null.
VariantIOInfoEntry* BlockNamedBy(const EDSDocument& doc, const std::string& text)
{
    Section* variants = doc.FindSection(kSectionKindVariantIOInfo);
    if (!variants)
        return nullptr;
    // For "Selection2 - ..." the space is at index 10, so the lookup key is "Selection2". Text
    // without a space is looked up whole, and an entry of another type gives null through the
    // cast.
    return dynamic_cast<VariantIOInfoEntry*>(variants->FindEntryByKeyword(text.substr(0, text.find(' '))));
}

}  // namespace

std::vector<IntlChoice> InternationalizationSection::TranslationChoices() const
{
    std::vector<IntlChoice> choices;
    std::unordered_set<std::string> texts;
    // Identity texts have no item to search by, so an existing translation is recognised by its
    // keyword stem, among the entries numbered 0.
    for (const auto& entry : m_entries)
        if (!entry->IsVendorSpecific() && entry->m_nNumber == 0)
            texts.insert(entry->m_strKeywordStem);
    for (const char* text : kIdentityTexts)
        if (!texts.contains(text))
            choices.push_back({text});

    const EDSDocument& doc = GetDocument();
    // An item is offered while it has no translation. The prefix names the enclosing block and
    // becomes part of the choice's text, where BlockNamedBy reads it back, so the block's keyword
    // has to stay first, followed by a space.
    auto offer = [&](Entry& item, const std::string& prefix) {
        if (!item.IsVendorSpecific() && !FindTranslationOf(item))
            choices.push_back({prefix + item.GetDisplayName(), &item});
    };
    auto offerAll = [&](const Section* section, auto takes) {
        for (int i = 0; section && section->GetEntry(i); ++i)
            if (takes(*section->GetEntry(i)))
                offer(*section->GetEntry(i), {});
    };
    auto notKeywordEntry = [](const Entry& e) { return e.GetEntryKindValue() != EntryKindValue(EK_KeywordEntry); };
    offerAll(doc.FindSection(kSectionKindIOInfo), [](const Entry& e) { return dynamic_cast<const IOInfoEntry*>(&e); });
    if (const Section* variants = doc.FindSection(kSectionKindVariantIOInfo)) {
        for (int i = 0; variants->GetEntry(i); ++i) {
            auto* block = dynamic_cast<VariantIOInfoEntry*>(variants->GetEntry(i));
            for (int j = 0; block && block->GetBody().GetEntry(j); ++j)
                if (dynamic_cast<IOInfoEntry*>(block->GetBody().GetEntry(j)))
                    offer(*block->GetBody().GetEntry(j), block->GetKeyword() + " - ");
        }
    }
    offerAll(doc.FindSection(kSectionKindParams), [](const Entry& e) { return IsParameterKind(e.GetEntryKindValue()); });
    offerAll(doc.FindSection(kSectionKindGroups), [](const Entry&) { return true; });
    offerAll(doc.FindSection(kSectionKindAssembly), notKeywordEntry);
    for (const auto& manager : doc.SectionsOfKind(kSectionKindConnectionManager))
        offerAll(manager.get(), notKeywordEntry);
    offerAll(doc.FindSection(kSectionKindPort), notKeywordEntry);
    offerAll(doc.FindSection(kSectionKindConnectionConfiguration), notKeywordEntry);

    std::unordered_set<std::string> translated;
    for (const std::string& keyword : m_ServiceDescriptionKeywords)
        translated.insert(ServiceDescriptionKey(keyword));
    ForEachServiceDescriptionOwner(doc, [&](const Section& owner, Entry& classEntry) {
        for (size_t k = 0; k < classEntry.m_serviceDescriptions.size(); ++k) {
            // Keywords count from 1 while the choice keeps the index from 0: k = 0 asks for number
            // 1 and stores 0, which AddTranslation takes as the index.
            std::string keyword = ServiceDescriptionKeyword(owner.m_strSectionKeyword, static_cast<int>(k) + 1);
            if (!translated.contains(ServiceDescriptionKey(keyword)))
                choices.push_back({std::move(keyword), &classEntry, static_cast<int>(k)});
        }
    });
    return choices;
}

InternationalizationEntry* InternationalizationSection::AddTranslation(const IntlChoice& choice)
{
    auto entry = std::make_unique<InternationalizationEntry>();
    InternationalizationTarget target;
    Entry* selection = nullptr;
    Entry* item = choice.item;
    // Without an item the choice is a plain text: DescText belongs to [File], the two product
    // texts to [Device]. No links are made, as there is no item to link to.
    if (!item) {
        target.m_dwKind = choice.text == "DescText" ? EntryWord(EK_KeywordEntry, kSectionKindFile)
                          : choice.text == "ProdTypeStr" || choice.text == "ProdName"
                              ? EntryWord(EK_KeywordEntry, kSectionKindDevice)
                              : EntryWord(EK_KeywordEntry, 0);
        entry->m_strKeywordStem = choice.text;
    } else {
        target = InternationalizationTarget::Of(*item);
        // Zero is a valid index, the first description, hence >= 0. The keyword joins
        // m_ServiceDescriptionKeywords so that TranslationChoices stops offering it; EntryLeaving
        // takes it out again.
        if (choice.serviceDescription >= 0) {
            target.m_nServiceDescriptionMark = 1;
            target.m_nServiceDescriptionIndex = choice.serviceDescription;
            entry->m_strKeywordStem = choice.text;
            entry->m_strName = choice.text;
            m_ServiceDescriptionKeywords.push_back(choice.text);
        } else {
            // An item inside a block needs that block as well, found by the prefix of the choice's
            // text. With block keyword Selection2 and item stem Input1 the new stem is "Selection2
            // - Input1", from which ReleaseBlockOf can find the block; without a block the item's
            // stem stands alone.
            if (item->GetSectionKind() == kSectionKindIOInfo && item->GetEntryKindValue() != 0)
                selection = BlockNamedBy(GetDocument(), choice.text);
            entry->m_strKeywordStem =
                selection ? selection->GetKeyword() + " - " + item->m_strKeywordStem : item->m_strKeywordStem;
            entry->m_strName = item->GetName();
        }
        // The links go both ways. The pointer taken from entry stays good after the move below,
        // since moving a unique_ptr passes on ownership and leaves the object where it is.
        entry->AddLink(item);
        item->AddLink(entry.get());
    }
    entry->m_dwTargetKind = target.m_dwKind;
    entry->m_nServiceDescriptionMark = target.m_nServiceDescriptionMark;
    entry->MakeEmptyFields(entry->GetFieldCount());
    return InsertEntry(std::move(entry), &target, selection);
}

void InternationalizationSection::ReleaseBlockOf(const InternationalizationEntry& entry)
{
    // Zero in m_nSelection means there is no block to release. Otherwise the block is found by the
    // entry's stem, which must still begin with the block's keyword as AddTranslation wrote it;
    // when no block is found, nothing changes.
    if (entry.m_nSelection == 0)
        return;
    if (VariantIOInfoEntry* block = BlockNamedBy(GetDocument(), entry.m_strKeywordStem))
        ChangeItem(GetDocument(), *block, [](VariantIOInfoEntry& released) { released.ReleaseIntlEntry(); });
}

void InternationalizationSection::EntryLeaving(Entry& entry)
{
    auto* translation = dynamic_cast<InternationalizationEntry*>(&entry);
    if (translation && translation->TranslatesServiceDescription()) {
        auto kept = std::find_if(m_ServiceDescriptionKeywords.begin(), m_ServiceDescriptionKeywords.end(),
                                 [&](const std::string& keyword) {
                                     return SameServiceDescriptionKeyword(keyword, translation->m_strKeywordStem);
                                 });
        if (kept != m_ServiceDescriptionKeywords.end()) {
            // The document is told before the list changes, and only when there is a keyword to
            // remove. With it gone, TranslationChoices can offer the description again.
            GetDocument().NoteChanging(*this);
            m_ServiceDescriptionKeywords.erase(kept);
        }
    }
}
