// Every section and entry class keeps its whole state (EDSItem::SaveState): each item of the
// fixtures, which hold an entry of every class of every family with every field, list and comment
// set, and of the real files of the corpus, is changed wholesale (Copy of an item of the same
// class from another file, as Paste does) and put back from the states saved before; the document
// then writes the same bytes, checks with the same findings and its entries name the same
// referrers. A value that a class leaves out of its state fails here, and so does a class that
// saves no state of its own.

#include "document/DocumentFixtures.h"
#include "model/Entry.h"
#include "model/ItemState.h"
#include "model/Section.h"
#include "model/SectionKinds.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "support/CorpusFiles.h"
#include "model/SectionKindHooks.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const Strings kFixtures = {"every-entry.eds", "every-entry-variant.eds", "intl-families.eds",
                           "intl-selections.eds", "object-classes.eds", "guide-valve.eds"};

std::string ClassName(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    return text;
}

// A file of the corpus that the editor refuses to open is no fixture here.
std::unique_ptr<OpenedEds> OpenFixture(const std::string& path)
{
    return std::make_unique<OpenedEds>(ReadBytes(path));
}

// Changes item wholesale as Paste does: Copy of donor, an item of the same class. A block of
// [Variant_IO_Info] would copy its body's entries over its own, which are items of their own:
// its own values and its body's are changed instead.
void ChangeWholesale(EDSItem& item, const EDSItem& donor, CTARNODoc& doc)
{
    if (auto* block = dynamic_cast<VariantIOInfoEntry*>(&item)) {
        block->m_strSelectionValue += "9";
        block->m_selectionComments = {"before", "behind"};
        block->m_endSelectionComments.behind += "end";
        block->m_nIntlEntryCount += 3;
        block->m_intlLineComments = {"a", "b", "c", "d"};
        block->GetBody().m_headerComments.before += "body";
        block->GetBody().m_wDefaultMask ^= 0x3;
        block->GetBody().m_defaultComments.behind = "default";
        return;
    }
    item.Copy(&donor, &doc);
}

// An item of a document with the list it stands in: a section, an entry of a section, or an
// entry of the body of a [Variant_IO_Info] block.
struct Placed {
    EDSItem* item;
    Section* owner;
    std::string label;
};

std::vector<Placed> ItemsOf(const CTARNODoc& doc)
{
    std::vector<Placed> items;
    for (const auto& section : doc.m_sections) {
        const std::string name = "[" + section->m_strSectionKeyword + "]";
        items.push_back({section.get(), nullptr, name});
        for (const auto& entry : section->m_entries) {
            items.push_back({entry.get(), section.get(), name + " " + entry->GetKeyword()});
            if (auto* block = dynamic_cast<VariantIOInfoEntry*>(entry.get()))
                for (const auto& inner : block->GetBody().m_entries)
                    items.push_back({inner.get(), &block->GetBody(),
                                     name + " " + entry->GetKeyword() + " " + inner->GetKeyword()});
        }
    }
    return items;
}

Strings Keywords(const std::vector<const Entry*>& entries)
{
    Strings keywords;
    for (const Entry* entry : entries)
        keywords.push_back(entry ? entry->GetKeyword() : "<null>");
    return keywords;
}

// What the document holds as the test compares it: the bytes a save writes, the findings of its
// check and every entry's referrers.
struct Snapshot {
    std::string bytes;
    Strings findings;
    std::vector<Strings> referrers;

    static Snapshot Of(OpenedEds& eds)
    {
        Snapshot snapshot{eds.Written(), eds.CheckAll(), {}};
        for (const Placed& placed : ItemsOf(*eds.doc))
            if (auto* entry = dynamic_cast<const Entry*>(placed.item))
                snapshot.referrers.push_back(Keywords(eds.doc->Referrers(*entry)));
        return snapshot;
    }
};

std::vector<std::string> FixturePaths()
{
    std::vector<std::string> paths;
    for (const std::string& name : kFixtures)
        paths.push_back(std::string(TARNO_TEST_DATA_DIR) + "/" + name);
    for (const auto& file : CorpusFiles())
        paths.push_back(file.string());
    return paths;
}

}  // namespace

TEST(ItemStateTest, EveryClassSavesItsOwnState)
{
    std::set<std::string> classes;
    std::set<std::string> failures;
    auto judge = [&](const EDSItem& item) {
        const std::unique_ptr<ItemState> state = item.SaveState();
        classes.insert(ClassName(typeid(item)));
        if (!state || state->SavedFor() != typeid(item))
            failures.insert(ClassName(typeid(item)) + " saves the state of " +
                            (state ? ClassName(state->SavedFor()) : std::string("nothing")));
        else if (!state->Equals(*item.SaveState()))
            failures.insert(ClassName(typeid(item)) + ": two states of the same values differ");
    };
    for (const std::string& path : FixturePaths()) {
        auto eds = OpenFixture(path);
        if (!eds->doc)
            continue;
        for (const Placed& placed : ItemsOf(*eds->doc))
            judge(*placed.item);
    }
    // Every kind the families register, as Add Section makes it with its first entries.
    RecordingHost host;
    const SectionKindRegistry& registry = SectionKindRegistry::Standard();
    for (const SectionKindInfo* info : registry.Records()) {
        CTARNODoc doc(host, "");
        if (!registry.Creates(info->kind))
            continue;
        std::unique_ptr<Section> section = registry.Create(info->kind, doc, 1);
        if (!section)
            continue;
        judge(*section);
        section->AddEntry(nullptr, nullptr);
        HooksOf(*section).addDefaultEntries(*section);
        for (const auto& entry : section->m_entries)
            judge(*entry);
    }
    EXPECT_EQ(failures, std::set<std::string>{});
    // The fixtures hold every class.
    EXPECT_GE(classes.size(), 70u);
}

TEST(ItemStateTest, AWholeChangeOfAnItemIsPutBackByTheStatesSavedBefore)
{
    const std::vector<std::string> paths = FixturePaths();
    std::vector<std::unique_ptr<OpenedEds>> documents;
    for (const std::string& path : paths)
        documents.push_back(OpenFixture(path));
    // The donors of each class: items of the other files first.
    std::map<std::string, std::vector<std::pair<size_t, EDSItem*>>> donors;
    for (size_t d = 0; d < documents.size(); ++d)
        if (documents[d]->doc)
            for (const Placed& placed : ItemsOf(*documents[d]->doc))
                donors[ClassName(typeid(*placed.item))].emplace_back(d, placed.item);

    std::set<std::string> changedClasses;
    for (size_t d = 0; d < documents.size(); ++d) {
        OpenedEds& eds = *documents[d];
        if (!eds.doc)
            continue;
        // A first check tidies what the checks tidy.
        eds.CheckAll();
        const Snapshot before = Snapshot::Of(eds);
        const std::vector<Placed> items = ItemsOf(*eds.doc);
        for (const Placed& placed : items) {
            const std::string className = ClassName(typeid(*placed.item));
            EDSItem* donor = nullptr;
            for (auto [from, item] : donors[className])
                if (item != placed.item && (!donor || from != d)) {
                    donor = item;
                    if (from != d)
                        break;
                }
            if (!donor)
                continue;
            std::vector<std::pair<EDSItem*, std::unique_ptr<ItemState>>> saved;
            for (const Placed& any : items)
                saved.emplace_back(any.item, any.item->SaveState());
            const DocumentState documentState = eds.doc->SaveDocumentState();

            auto* section = dynamic_cast<Section*>(placed.item);
            std::set<const Entry*> present;
            if (section)
                for (const auto& entry : section->m_entries)
                    present.insert(entry.get());
            ChangeWholesale(*placed.item, *donor, *eds.doc);
            // A section's Copy adds the donor's entries: they go again, as they are no state of
            // the section.
            if (section) {
                std::vector<Entry*> added;
                for (const auto& entry : section->m_entries)
                    if (!present.count(entry.get()))
                        added.push_back(entry.get());
                for (Entry* entry : added)
                    section->RemoveEntry(entry);
            }
            if (eds.Written() != before.bytes)
                changedClasses.insert(className);

            std::vector<std::pair<EDSItem*, const ItemState*>> states;
            for (const auto& [item, state] : saved)
                states.emplace_back(item, state.get());
            RestoreItemStates(states);
            eds.doc->RestoreDocumentState(documentState);
            eds.doc->CountEdit();
            const Snapshot after = Snapshot::Of(eds);
            EXPECT_EQ(after.bytes, before.bytes) << paths[d] << ": " << placed.label << " (" << className << ")";
            EXPECT_EQ(after.findings, before.findings) << paths[d] << ": " << placed.label;
            EXPECT_EQ(after.referrers, before.referrers) << paths[d] << ": " << placed.label;
            if (after.bytes != before.bytes)
                return;
        }
    }
    // Most classes change (41 of the 56 that have a donor); the Copy of most sections copies
    // their entries alone, which go again.
    EXPECT_GE(changedClasses.size(), 40u);
}
