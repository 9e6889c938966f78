// [ControlNet Physical Layer]: Delay1 read with its units linked into [Params], written (or not
// at all without units), checked, and pasted with its units found in the target's [Params].

#include "sections/ports/PortsFixtures.h"

#include "sections/identity/IdentityFixtures.h"
#include "sections/ports/CNetPLSection.h"
#include "model/SectionKindHooks.h"

#include <gtest/gtest.h>

namespace {

// Takes the section through loading, validation, writing, deletion and pasting. NetEds loads whole
// EDS text and exposes the boxes, findings and written output; JudgedParams builds [Params] from
// TypedParam entries, so that a check can meet a parameter of a chosen kind and type. Delay1 holds
// its units as a pointer into the [Params] of its own document, so deleting or pasting has to
// update that pointer as well as the text.
constexpr int kCNet = kSectionKindControlNetPhysicalLayer;
// Two 8-bit parameters (USINT).
const std::string kParams = "[Params]\n Param3 = 0,,,0x0000,0xC6,1,\"Three\",\"\",\"\",0,100,5;\n"
                            " Param4 = 0,,,0x0000,0xC6,1,\"Four\",\"\",\"\",0,100,5;\n";

// Gives null for a missing section as well as for one of another class, since dynamic_cast passes
// a null pointer through.
CNetPLEntry* DataEntry(Section* section)
{
    auto* cnet = dynamic_cast<CNetPLSection*>(section);
    return cnet ? cnet->GetKeywordEntry() : nullptr;
}

// A parameter as the checks see it: its kind and its Data Type field.
class TypedParam : public TestEntry {
public:
    explicit TypedParam(std::string type) : m_strType(std::move(type)) {}
    // The table is static, so it can be returned by reference. Its lambda captures nothing and
    // must fetch the type from the entry passed in; the cast holds because only a TypedParam hands
    // out this table.
    const SectionKindHooks& KindHooks() const override
    {
        static constexpr SectionKindHooks kHooks = {
            .dataTypeText = [](const Entry& entry) { return static_cast<const TypedParam&>(entry).m_strType; }};
        return kHooks;
    }

private:
    std::string m_strType;
};

// A document whose [Params] judges its entries, with a [Device] of ProdType 50.
struct JudgedParams : IdentityDoc {
    // The raw pointer is taken before the section is moved into the document. EXPECT_TRUE is used
    // because the ASSERT macros return from the function, which a constructor does not allow.
    explicit JudgedParams(int productType = 50) : IdentityDoc(NetworkType::ControlNet)
    {
        auto section = std::make_unique<TestSection>(doc, kParamsWord, "Params", "Param");
        params = section.get();
        doc.InsertSection(std::move(section));
        EXPECT_TRUE(Read(kSectionKindDevice, "[Device]\n ProdType = " + std::to_string(productType) + ";\n"));
    }

    // Number and kind together identify an entry: Param1 and ProxyParam1 are both added with n =
    // 1. Stem and kind word are set before AddEntry, as the local pointer is empty after the move.
    void Add(int kind, int n, const std::string& type)
    {
        EntryId id{n, EntryKindValue(kind)};
        auto entry = std::make_unique<TypedParam>(type);
        entry->m_strKeywordStem = kind == EK_Proxy ? "ProxyParam" : "Param";
        entry->m_dwKind = kParamsWord & kEntryWordMask;
        params->AddEntry(std::move(entry), &id);
    }

    TestSection* params = nullptr;
};

}  // namespace

TEST(CNetPLSectionTest, DelayIsWrittenWithItsUnitsAndReadBackTheSame)
{
    // Three things get normalised here: Delay1 moves ahead of Foo and 1_X, param3 becomes Param3,
    // and 0x10 becomes 16.
    NetEds eds(kParams + "[ControlNet Physical Layer] $ cnet\n"
                         " Foo = 1;\n"
                         " 1_X = 2;\n"
                         " $ before\n"
                         " Delay1 = $ kw\n"
                         "   param3, $ units\n"
                         "   0x10,\n"
                         "   20; $ max\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    const std::string written = eds.Write(kCNet);
    EXPECT_EQ(written, Crlf("[ControlNet Physical Layer]     $ cnet\n"
                            "    $ before\n"
                            "        Delay1 =                        $ kw\n"
                            "                Param3,                 $ units\n"
                            "                16,\n"
                            "                20;                     $ max\n"
                            "        Foo = 1;\n"
                            "        1_X = 2;\n"
                            "\n"));
    // Written text has to be a fixed point: loading and writing it again changes nothing, comments
    // and columns included.
    NetEds again(kParams + written);
    ASSERT_TRUE(again.doc);
    EXPECT_EQ(again.Write(kCNet), written);

    CNetPLEntry* entry = DataEntry(eds.Get(kCNet));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetKeyword(), "Delay1");
    EXPECT_EQ(entry->m_dwKind, 0x0112u);
    Entry* param3 = eds.Get(kSectionKindParams)->FindEntryByKeyword("Param3");
    // The reference is held at both ends: the entry points at its parameter, and each lists the
    // other in m_links.
    EXPECT_EQ(entry->m_pUnitsParam, param3);
    EXPECT_EQ(param3->m_links, std::vector<Entry*>{entry});
    EXPECT_EQ(entry->m_links, std::vector<Entry*>{param3});

    // Param3 is an 8-bit parameter: it fits.
    eds.SetProductType(50);
    EXPECT_EQ(eds.Findings(kCNet), Strings{});
}

TEST(CNetPLSectionTest, ReadingBoxes)
{
    const std::string p = "[ControlNet Physical Layer] - ";
    const std::string ended = LoadTerminated("ControlNet Physical Layer");
    NetEds noParams("[ControlNet Physical Layer]\n Delay1 = Param3, 10, 20;\n");
    EXPECT_FALSE(noParams.doc);
    EXPECT_EQ(noParams.Boxes(), (Strings{p + "[Params] section is missing.", ended}));

    // Keywords are compared without regard to case, so delay1 repeats Delay1 even with Foo between
    // them. The box quotes the second spelling.
    NetEds twice(kParams + "[ControlNet Physical Layer]\n Delay1 = Param3, 10, 20;\n Foo = 1;\n delay1 = Param3, 1, 2;\n");
    EXPECT_FALSE(twice.doc);
    EXPECT_EQ(twice.Boxes(), (Strings{p + "delay1 - Duplicate entry keyword.", ended}));

    // Units naming no parameter are dropped: the section writes nothing until it has them.
    NetEds unknown(kParams + "[ControlNet Physical Layer]\n DELAY1 = Param9, 10, 20, 30;\n Foo = 1;\n");
    ASSERT_TRUE(unknown.doc);
    // Neither problem stops the load. Boxes keep the file's DELAY1, whereas the finding below uses
    // the section's own spelling.
    EXPECT_EQ(unknown.Boxes(), (Strings{p + "DELAY1 - Too many fields. They will be removed.",
                                        p + "DELAY1 - Units cannot be referenced. This field value has been deleted."}));
    // Foo = 1 is held back together with the incomplete Delay1.
    EXPECT_EQ(unknown.Write(kCNet), "");
    unknown.SetProductType(50);
    EXPECT_EQ(unknown.Findings(kCNet),
              Strings{"Error: [ControlNet Physical Layer] - Delay1 - Units: This required field is empty."});
    EXPECT_FALSE(unknown.doc->SaveEDS(unknown.path));

    NetEds empty(kParams + "[ControlNet Physical Layer]\n Delay1 = , 10, 20;\n");
    ASSERT_TRUE(empty.doc);
    EXPECT_EQ(empty.Boxes(), Strings{});
}

TEST(CNetPLSectionTest, UnitsAndDelayChecks)
{
    const std::string p = "Error: [ControlNet Physical Layer] - Delay1 - ";
    // The value checker's finding of a delay, behind its prefix.
    auto udint = [&](const std::string& field, const std::string& text) {
        // The wording is asked of the checker itself, so this expectation pins only the prefix and
        // the field name.
        std::string message;
        FieldValueChecker::CheckFieldValue(text, 0xC8, message);
        return p + field + ": " + message;
    };
    struct Case {
        std::string delay;
        Strings findings;
    };
    // By the Add calls below, types 6 and 2 are accepted as units and type 7 is not. Equal delays
    // are in order, and the comparison is by value: 0x20 is 32 and exceeds 16. An empty or
    // non-numeric delay yields its own finding alone, without one about the range.
    const Case cases[] = {
        {"Param1, 10, 20", {}},
        {"Param2, 10, 10", {}},
        {"Param3, 10, 20", {p + "Units: This shall be an 8-bit parameter."}},
        {"ProxyParam1, 10, 20", {p + "Units: Only ParamN entries shall be referenced."}},
        {"Param1, 20, 10", {p + "Delay range is reversed. Min Delay > Max Delay."}},
        {"Param1, 0x20, 16", {p + "Delay range is reversed. Min Delay > Max Delay."}},
        {"Param1, , 5", {p + "Min Delay Per Unit: This required field is empty."}},
        {"Param1, 9, many", {udint("Max Delay Per Unit", "many")}},
    };
    for (const Case& c : cases) {
        JudgedParams doc;
        doc.Add(EK_Normal, 1, "6");
        doc.Add(EK_Normal, 2, "2");
        doc.Add(EK_Normal, 3, "7");
        doc.Add(EK_Proxy, 1, "6");
        ASSERT_TRUE(doc.Read(kCNet, "[ControlNet Physical Layer]\n Delay1 = " + c.delay + ";\n")) << c.delay;
        CErrorLog log;
        doc.Get(kCNet)->Validate(&log, &doc.doc);
        EXPECT_EQ(Findings(log), c.findings) << c.delay;
    }

    // The Product Type rule comes first; no units at all.
    JudgedParams other(12);
    ASSERT_TRUE(other.Read(kCNet, "[ControlNet Physical Layer]\n Delay1 = , 1, 2;\n"));
    CErrorLog log;
    other.Get(kCNet)->Validate(&log, &other.doc);
    EXPECT_EQ(Findings(log),
              (Strings{"Error: [ControlNet Physical Layer]: The Product Type in the [Device] section shall be 50.",
                       p + "Units: This required field is empty."}));
}

TEST(CNetPLSectionTest, DeletingTheUnitsParameterClearsTheReference)
{
    NetEds eds(kParams + "[ControlNet Physical Layer]\n Delay1 = Param3, 10, 20;\n Foo = 1;\n");
    ASSERT_TRUE(eds.doc);
    Section* params = eds.Get(kSectionKindParams);
    // Delay1 itself is not touched; the removal in [Params] has to reset its pointer. After that
    // the section writes nothing, although both delays and Foo are still there.
    ASSERT_TRUE(params->RemoveEntry(params->FindEntryByKeyword("Param3")));
    EXPECT_EQ(DataEntry(eds.Get(kCNet))->m_pUnitsParam, nullptr);
    EXPECT_EQ(eds.Write(kCNet), "");
}

TEST(CNetPLSectionTest, PasteFindsTheUnitsInTheTargetsParams)
{
    NetEds source(kParams + "[ControlNet Physical Layer] $ c\n Delay1 = Param4, 10, 20;\n 1_X = 1;\n");
    ASSERT_TRUE(source.doc);
    // This Param4 has other contents than the source's, so the match can only be by keyword.
    NetEds target("[Params]\n Param4 = 9;\n");
    ASSERT_TRUE(target.doc);
    ASSERT_NE(target.doc->CreateSectionCopy(*source.Get(kCNet)), nullptr);
    EXPECT_EQ(target.Write(kCNet), source.Write(kCNet));
    Entry* param4 = target.Get(kSectionKindParams)->FindEntryByKeyword("Param4");
    // The copy must point into its own document, not at the source's Param4, and the paste links
    // the parameter just once.
    EXPECT_EQ(DataEntry(target.Get(kCNet))->m_pUnitsParam, param4);
    EXPECT_EQ(param4->m_links.size(), 1u);

    // Without the parameter the copy has no units.
    NetEds bare("[Params]\n Param1 = 9;\n");
    ASSERT_TRUE(bare.doc);
    // Missing units do not make the paste fail; the Delay1 entry is still created.
    ASSERT_NE(bare.doc->CreateSectionCopy(*source.Get(kCNet)), nullptr);
    EXPECT_EQ(DataEntry(bare.Get(kCNet))->m_pUnitsParam, nullptr);
    EXPECT_EQ(DataEntry(bare.Get(kCNet))->GetKeyword(), "Delay1");
}
