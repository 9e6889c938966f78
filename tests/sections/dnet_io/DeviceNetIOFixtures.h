#pragma once
// DeviceNet I/O sections under test: small EDS texts opened as the open command opens them
// (the boxes of the load in order, a section's findings with their severity, its written
// bytes), a document whose [Params] and [Assembly] are small fixture sections whose entries
// answer as parameters and assemblies do, so that the judged reference rules can be tested on
// their own, and one whose [Params] and [Assembly] keep their keywords whole.

#include "document/DocumentFixtures.h"
#include "document/NewEDSParser.h"
#include "model/CErrorLog.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/placeholder/PlaceholderSection.h"
#include "support/ModelFixtures.h"
#include "model/SectionKindHooks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

// Replaces every "{P}" of texts by prefix.
inline Strings WithPrefix(const Strings& texts, const std::string& prefix)
{
    Strings out;
    for (const std::string& text : texts)
        out.push_back(ReplaceAll(text, "{P}", prefix));
    return out;
}

// The smallest [File] and [Device] followed by sections, opened from a file.
struct DnetEds {
    explicit DnetEds(const std::string& sections) : eds(std::string(kMinimalEds) + sections) {}

    CTARNODoc* Doc() const { return eds.doc.get(); }
    Strings Boxes() const { return eds.Boxes(); }
    Section* Get(int kind) const { return eds.Get(kind); }
    std::string Write(int kind) const { return eds.Write(kind); }
    Strings Check(int kind) const { return eds.Check(kind); }

    OpenedEds eds;
};

// The two places an [IO_Info] body stands in: the [IO_Info] section, and the block Selection1
// of a [Variant_IO_Info] whose Selector resolves; beside a [Params] that keeps Param1. Messages about the body begin with prefix; a
// load that a section ends shows loadEnd last.
struct BodyPlace {
    std::string prefix;
    std::string loadEnd;
    int kind;
    std::function<std::string(const std::string&)> wrap;
};

inline const BodyPlace kBodyPlaces[] = {
    {"[IO_Info]", "The [IO_Info] section returned with a parse error.\n\nLoad terminated.", kSectionKindIOInfo,
     [](const std::string& body) { return "[Params]\n        Param1 = 0;\n[IO_Info]\n" + body; }},
    {"[Variant_IO_Info] - Selection1", "The [Variant_IO_Info] section returned with a parse error.\n\nLoad terminated.",
     kSectionKindVariantIOInfo,
     [](const std::string& body) {
         return "[Params]\n        Param1 = 0;\n[Variant_IO_Info]\n        Selector = Param1;\n"
                "        Selection1 = 1;\n" +
                body + "        EndSelection1 = 1;\n";
     }},
};

// The body that place holds after a load.
inline IOInfoSection* BodyOf(const DnetEds& eds, const BodyPlace& place)
{
    Section* section = eds.Get(place.kind);
    if (place.kind == kSectionKindIOInfo)
        return dynamic_cast<IOInfoSection*>(section);
    auto* block = section ? dynamic_cast<VariantIOInfoEntry*>(section->GetEntry(0)) : nullptr;
    return block ? &block->GetBody() : nullptr;
}

// The keyword of each entry of a section, in list order.
inline Strings Keywords(const Section* section)
{
    Strings keywords;
    for (int i = 0; section && section->GetEntry(i); ++i)
        keywords.push_back(section->GetEntry(i)->GetKeyword());
    return keywords;
}

// A parameter as the checks see it: its keyword and its Data Type field.
class TypedParam : public TestEntry {
public:
    TypedParam(std::string type) : m_strType(std::move(type)) {}
    const SectionKindHooks& KindHooks() const override
    {
        static constexpr SectionKindHooks kHooks = {
            .dataTypeText = [](const Entry& entry) { return static_cast<const TypedParam&>(entry).m_strType; }};
        return kHooks;
    }

private:
    std::string m_strType;
};

// A document with a [Params] and an [Assembly] that judge their entries.
struct ReferenceDoc {
    ReferenceDoc()
    {
        doc.m_networkType = NetworkType::DeviceNet;
        params = static_cast<TestSection*>(
            doc.InsertSection(std::make_unique<TestSection>(doc, kParamsWord, "Params", "Param")));
        assembly = static_cast<TestSection*>(
            doc.InsertSection(std::make_unique<TestSection>(doc, kAssemblyWord, "Assembly", "Assem")));
    }

    void AddParam(int n, const std::string& type)
    {
        EntryId id{n, EntryKindValue(EK_Normal)};
        auto entry = std::make_unique<TypedParam>(type);
        entry->m_strKeywordStem = "Param";
        entry->m_dwKind = kParamsWord & kEntryWordMask;
        params->AddEntry(std::move(entry), &id);
    }

    RecordingHost host;
    CTARNODoc doc{host};
    TestSection* params = nullptr;
    TestSection* assembly = nullptr;
};

// A document whose [Params] and [Assembly] keep every keyword whole, as the sections of a family
// without classes of its own do (placeholders read from text), and sections read after them as
// the loader reads them.
struct KeptWholeDoc {
    KeptWholeDoc(const std::string& params, const std::string& assembly)
    {
        for (const auto& [kind, text] : {std::pair{kSectionKindParams, "[Params]\n" + params},
                                         std::pair{kSectionKindAssembly, "[Assembly]\n" + assembly}}) {
            Section* kept = doc.InsertSection(std::make_unique<PlaceholderSection>(doc, kind));
            EXPECT_TRUE(Parse(kept, text)) << text;
            EXPECT_TRUE(kept->KeepsEntriesWhole());
        }
    }

    // A new section of kind read from text, which holds that one section; null when it is refused.
    Section* Read(int kind, const std::string& text)
    {
        Section* section = doc.CreateSection(kind);
        return Parse(section, text) ? section : nullptr;
    }

    bool Parse(Section* section, const std::string& text)
    {
        NewEDSParser parser(host);
        return section && parser.ReadText(text) && section->Parse(&parser);
    }

    RecordingHost host;
    CTARNODoc doc{host};
};
