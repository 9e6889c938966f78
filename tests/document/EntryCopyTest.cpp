// Copy Item and Paste give the copy everything the original holds. The fixtures hold an entry of
// every class of every family, with every field and list set and a comment at every place. Each
// numbered entry is pasted under a new number as Paste pastes it (a new entry of the section,
// numbered, then Copy), and the section's written text gains the original's text but for the
// keyword. Each section is copied whole into a document without it, as a pasted section is, and
// is written as the original. A field, list or comment that an entry's Copy forgets fails here.

#include "document/DocumentFixtures.h"
#include "model/Entry.h"
#include "model/TextUtil.h"
#include "model/NewVendSpecEntry.h"
#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/AssemEntry.h"
#include "sections/assembly/AssemblyClassEntry.h"
#include "sections/assembly/BitstringEntry.h"
#include "sections/assembly/VariantEntry.h"
#include "sections/connection/ConnClassEntry.h"
#include "sections/connection/ConnConfigEntry.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnTargetEntry.h"
#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/ethernetip/DLRClassEntry.h"
#include "sections/ethernetip/ENetQCOEntry.h"
#include "sections/ethernetip/ENetQCTEntry.h"
#include "sections/ethernetip/EthernetLinkEntry.h"
#include "sections/ethernetip/IANAPORTADMIN.h"
#include "sections/ethernetip/InterfaceLabelEntry.h"
#include "sections/ethernetip/InterfaceTypeEntry.h"
#include "sections/ethernetip/PRPClassEntry.h"
#include "sections/ethernetip/TCPIPInterfaceEntry.h"
#include "sections/identity/DevClassEntry.h"
#include "sections/identity/DeviceEntry.h"
#include "sections/identity/FileEntry.h"
#include "sections/intl/InternationalizationEntry.h"
#include "sections/misc/CapacityEntry.h"
#include "sections/misc/EventEntry.h"
#include "sections/misc/GroupEntry.h"
#include "sections/misc/ModEntry.h"
#include "sections/misc/ModMapperEntry.h"
#include "sections/misc/SymbolicEntry.h"
#include "sections/misc/TSpecEntry.h"
#include "sections/objectclass/ObjectClassEntry.h"
#include "sections/objectclass/ParamClassEntry.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/ParamEntry.h"
#include "sections/ports/CNetPLEntry.h"
#include "sections/ports/CompoNetDevEntry.h"
#include "sections/ports/CompoNetIOEntry.h"
#include "sections/ports/PortClassEntry.h"
#include "sections/ports/PortEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <typeindex>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const Strings kFixtures = {"every-entry.eds", "every-entry-variant.eds", "object-classes.eds"};

std::string Fixture(const std::string& name)
{
    return ReadBytes(std::string(TARNO_TEST_DATA_DIR) + "/" + name);
}

Strings Lines(const std::string& text)
{
    Strings lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// The line with each run of blanks as one blank.
std::string Blanks(const std::string& line)
{
    return std::regex_replace(line, std::regex(" +"), " ");
}

std::string Written(Section& section)
{
    TextWriter writer;
    section.DumpEDS(&writer);
    return writer.Data();
}

// The lines that after differs from before by: after is before with one run of lines put in.
// Empty when anything else differs.
Strings PutIn(const Strings& before, const Strings& after)
{
    if (after.size() <= before.size())
        return {};
    size_t head = 0;
    while (head < before.size() && before[head] == after[head])
        ++head;
    size_t tail = 0;
    while (tail < before.size() - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (head + tail != before.size())
        return {};
    return Strings(after.begin() + static_cast<std::ptrdiff_t>(head), after.end() - static_cast<std::ptrdiff_t>(tail));
}

std::string Joined(const Strings& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool HoldsRun(const Strings& lines, const Strings& run)
{
    return !run.empty() && std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

// A keyword of the section is pasted under number + kShift.
constexpr uint32_t kShift = 100;

// The pasted lines with the keywords of the copy (its own and those that follow it, such as the
// enumeration of a parameter) numbered as the original's, and the blanks of every line (which
// align the comments behind the keyword) as those of the original.
Strings Renumbered(Strings lines, uint32_t from, uint32_t to)
{
    const std::regex keyword("^( *[A-Za-z_]+)" + std::to_string(from) + " =");
    for (std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, keyword))
            line = match[1].str() + std::to_string(to) + " =" + match.suffix().str();
        line = Blanks(line);
    }
    return lines;
}

bool Pastable(const Entry& entry)
{
    // The translations of [Internationalization] name the item they translate.
    return !entry.IsVendorSpecific() && entry.m_nNumber != 0 &&
           entry.GetSectionKind() != kSectionKindInternationalization;
}

}  // namespace

TEST(EntryCopyTest, TheFixturesLoadWhole)
{
    for (const std::string& name : kFixtures) {
        OpenedEds eds(Fixture(name));
        EXPECT_EQ(eds.Boxes(), Strings{}) << name;
        ASSERT_NE(eds.doc, nullptr) << name;
    }
}

TEST(EntryCopyTest, APastedEntryIsWrittenAsItsOriginal)
{
    std::set<std::type_index> classes;
    for (const std::string& name : kFixtures) {
        OpenedEds source(Fixture(name));
        ASSERT_NE(source.doc, nullptr) << name;
        for (const auto& section : source.doc->m_sections) {
            for (int i = 0; Entry* original = section->GetEntry(i); ++i) {
                classes.insert(typeid(*original));
                if (!Pastable(*original))
                    continue;
                const std::string keyword = original->GetKeyword();
                // The target is the same file; the copy is pasted into its twin of the section.
                OpenedEds target(Fixture(name), "target.eds");
                ASSERT_NE(target.doc, nullptr) << name;
                Section* into = target.doc->FindSection(section->GetSectionKind(), section->m_nInstance);
                ASSERT_NE(into, nullptr) << keyword;
                const Strings before = Lines(Written(*into));

                const uint32_t number = original->m_nNumber + kShift;
                EntryId id{static_cast<int>(number), original->GetEntryKindValue()};
                Entry* copy = into->AddEntry(nullptr, &id);
                // A section of fixed keywords takes no second one: it is copied whole below.
                if (!copy)
                    continue;
                copy->m_nNumber = number;
                copy->Copy(original, target.doc.get());

                const Strings pasted =
                    Renumbered(PutIn(before, Lines(Written(*into))), number, original->m_nNumber);
                Strings written = before;
                std::transform(written.begin(), written.end(), written.begin(), Blanks);
                EXPECT_TRUE(HoldsRun(written, pasted)) << name << ": " << keyword << " pasted as\n"
                                                      << Joined(pasted);
                // The run is the original's whole text: every comment written with the original.
                const std::regex own("\\$ (before|behind) " + keyword + "( field [0-9]+)?\\s*$");
                for (const std::string& line : written)
                    if (std::regex_search(line, own)) {
                        EXPECT_NE(std::find(pasted.begin(), pasted.end(), line), pasted.end())
                            << name << ": " << keyword << " lost " << line;
                    }
            }
        }
    }
    // Every class of entry the sections make stands in the fixtures.
    const std::set<std::type_index> every = {
        typeid(ArrayEntry), typeid(AssemEntry), typeid(AssemblyClassEntry), typeid(BitstringEntry),
        typeid(VariantEntry), typeid(ConnClassEntry), typeid(ConnConfigEntry), typeid(ConnEntry),
        typeid(ConnTargetEntry), typeid(IOInfoEntry), typeid(VariantIOInfoEntry), typeid(DLRClassEntry),
        typeid(ENetQCOEntry), typeid(ENetQCTEntry), typeid(EthernetLinkEntry), typeid(IANAPORTADMIN),
        typeid(InterfaceLabelEntry), typeid(InterfaceTypeEntry), typeid(PRPClassEntry), typeid(TCPIPInterfaceEntry),
        typeid(DevClassEntry), typeid(DeviceEntry), typeid(FileEntry), typeid(CapacityEntry), typeid(EventEntry),
        typeid(GroupEntry), typeid(ModEntry), typeid(ModMapperEntry), typeid(SymbolicEntry), typeid(TSpecEntry),
        typeid(ObjectClassEntry), typeid(ParamClassEntry), typeid(ConstructedParamEntry), typeid(ParamEntry),
        typeid(CNetPLEntry), typeid(CompoNetDevEntry), typeid(CompoNetIOEntry), typeid(PortClassEntry),
        typeid(PortEntry), typeid(NewVendSpecEntry), typeid(InternationalizationEntry)};
    for (const std::type_index& type : every)
        EXPECT_EQ(classes.count(type), 1u) << type.name();
}

TEST(EntryCopyTest, APastedSectionIsWrittenAsItsOriginal)
{
    for (const std::string& name : kFixtures) {
        OpenedEds source(Fixture(name));
        ASSERT_NE(source.doc, nullptr) << name;
        OpenedEds target(Fixture(name), "target.eds");
        ASSERT_NE(target.doc, nullptr) << name;
        for (const auto& section : source.doc->m_sections) {
            // The translations are bound to the items of their own document: neither they nor
            // their section are ever pasted.
            if (section->GetSectionKind() == kSectionKindEndComment ||
                section->GetSectionKind() == kSectionKindInternationalization)
                continue;
            Section* twin = target.doc->FindSection(section->GetSectionKind(), section->m_nInstance);
            if (section->GetSectionKind() == kSectionKindVendorSpecific)
                twin = target.doc->FindSectionByName(section->m_strSectionKeyword);
            ASSERT_NE(twin, nullptr) << section->m_strSectionKeyword;
            ASSERT_TRUE(target.doc->RemoveSection(twin)) << section->m_strSectionKeyword;
            Section* copy = target.doc->CreateSectionCopy(*section);
            ASSERT_NE(copy, nullptr) << section->m_strSectionKeyword;
            EXPECT_EQ(Written(*copy), Written(*section)) << name << ": [" << section->m_strSectionKeyword << "]";
        }
    }
}
