// [Ethernet Link Class]: InterfaceLabelN and InterfaceTypeN read, repaired, checked, written in
// their order and added by number.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "sections/ethernetip/EthernetLinkSection.h"
#include "sections/ethernetip/InterfaceLabelEntry.h"
#include "sections/ethernetip/InterfaceTypeEntry.h"

#include <gtest/gtest.h>

namespace {

// The section kind that Write, Check and Get of the fixture take to pick the section.
constexpr int kEthernetLink = 25;

}  // namespace

TEST(EthernetLinkSectionTest, InterfacesAreWrittenInTheirOrder)
{
    // Labels and types are mixed and out of order, and label 3 and type 2 are absent.
    // InterfaceLabelX has a letter where the number would be, so it is treated as some other
    // keyword and not as a faulty label.
    ClassEds eds("[Ethernet Link Class]\n"
                 " InterfaceLabel2 = \"Optical fiber\";\n"
                 " InterfaceType1 = 2;\n"
                 " InterfaceLabel1 = \"Twisted-pair\";\n"
                 " interfacetype3 = 0x03;\n"
                 " $ fourth\n"
                 " InterfaceLabel4 = $ keyword\n"
                 "    $ value before\n"
                 "    \"Port 4\"; $ value\n"
                 " InterfaceLabelX = 1;\n"
                 " Revision = 1;\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    const std::string written = eds.Write(kEthernetLink);
    // All labels come first and then all types, each group by number, and the gaps are not closed.
    // 0x03 is written as 3. The comments inside InterfaceLabel4 force its value onto a line of its
    // own, and each comment stays at the part it stood by. InterfaceLabelX goes last.
    EXPECT_EQ(written, Crlf("[Ethernet Link Class]\n"
                            "        Revision = 1;\n"
                            "        Object_Name = \"Ethernet Link Object\";\n"
                            "        Object_Class_Code = 0xF6;\n"
                            "        MaxInst = ;\n"
                            "        Number_Of_Static_Instances = ;\n"
                            "        Max_Number_Of_Dynamic_Instances = ;\n"
                            "        InterfaceLabel1 = \"Twisted-pair\";\n"
                            "        InterfaceLabel2 = \"Optical fiber\";\n"
                            "    $ fourth\n"
                            "        InterfaceLabel4 =               $ keyword\n"
                            "                $ value before\n"
                            "                \"Port 4\";               $ value\n"
                            "        InterfaceType1 = 2;\n"
                            "        InterfaceType3 = 3;\n"
                            "        InterfaceLabelX = 1;\n"
                            "\n"));
    // Loading the written text and writing it again must give the same bytes; otherwise each save
    // would shift comments or change notation.
    ClassEds again(written);
    ASSERT_TRUE(again.doc);
    EXPECT_EQ(again.Write(kEthernetLink), written);
    // Index 1 is InterfaceLabel1 although the file gave InterfaceLabel2 first, so the entries
    // themselves are in order by now, not just the text. The display name joins the keyword and
    // the label without its quotes.
    EXPECT_EQ(eds.Get(kEthernetLink)->GetEntry(1)->GetDisplayName(), "InterfaceLabel1 - Twisted-pair");
}

TEST(EthernetLinkSectionTest, RepairsAndFatalRows)
{
    const std::string prefix = "[Ethernet Link Class] - ";
    const std::string ended = LoadTerminated("Ethernet Link Class");
    struct Case {
        std::string keyword;
        Strings boxes;
        std::string written;  // the interface line; empty when the load ends
    };
    // N must be a number from 1 up with nothing behind it, or the load ends; so do an unquoted
    // label and a type that is no number. Surplus fields, a type of 300 and an overlong label are
    // repaired. With 63 x and then \"yz, a plain cut at 64 would keep the backslash and lose its
    // quote, so the cut falls back to 63. Duplicates are found by number, not by spelling: 1 and
    // 01 are the same interface.
    const Case cases[] = {
        {"InterfaceLabel = \"A\";", {prefix + "InterfaceLabel - N of InterfaceLabelN is missing or has wrong Data Type.", ended}, ""},
        {"InterfaceLabel0 = \"A\";", {prefix + "InterfaceLabel0 - N of InterfaceLabelN is missing or has wrong Data Type.", ended}, ""},
        {"InterfaceLabel1a = \"A\";", {prefix + "InterfaceLabel1a - N of InterfaceLabelN is missing or has wrong Data Type.", ended}, ""},
        {"InterfaceType = 1;", {prefix + "InterfaceType - N of InterfaceTypeN is missing or has wrong Data Type.", ended}, ""},
        {"InterfaceLabel1 = Port;",
         {prefix + "InterfaceLabel1 - Interface Label: Field value has wrong data type (enclosing double quotes are "
                   "missing).",
          ended},
         ""},
        {"InterfaceLabel1 = \"A\", \"B\";", {prefix + "InterfaceLabel1 - Too many fields. They will be removed."},
         "InterfaceLabel1 = \"A\";"},
        {"InterfaceLabel1 = \"\";", {}, "InterfaceLabel1 = \"\";"},
        {"InterfaceType1 = 300;",
         {prefix + "InterfaceType1 - Interface Type is out of range (0-255). It is set to 0 - Unknown Interface Type."},
         "InterfaceType1 = 0;"},
        {"InterfaceType1 = two;", {prefix + "InterfaceType1 - Interface Type has wrong data type.", ended}, ""},
        {"InterfaceLabel1 = \"" + std::string(70, 'x') + "\";",
         {prefix + "InterfaceLabel1 - Interface Label: A maximum number of 64 characters is allowed. This string has "
                   "been truncated."},
         "InterfaceLabel1 = \"" + std::string(64, 'x') + "\";"},
        // The cut never splits an escape sequence, so the label still closes its quotes.
        {"InterfaceLabel1 = \"" + std::string(63, 'x') + "\\\"yz\";",
         {prefix + "InterfaceLabel1 - Interface Label: A maximum number of 64 characters is allowed. This string has "
                   "been truncated."},
         "InterfaceLabel1 = \"" + std::string(63, 'x') + "\";"},
        // One interface written twice under two spellings of its number.
        {"InterfaceLabel1 = \"A\";\n InterfaceLabel01 = \"B\";",
         {prefix + "InterfaceLabel01 - Duplicate entry keyword.", ended}, ""},
        {"InterfaceType2 = 1;\n InterfaceType002 = 2;", {prefix + "InterfaceType002 - Duplicate entry keyword.", ended},
         ""},
    };
    for (const Case& c : cases) {
        ClassEds eds("[Ethernet Link Class]\n " + c.keyword + "\n");
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.keyword;
        // An empty expected line stands for a load that ends, so whether a document exists must
        // agree with it. A mismatch stops the whole test, not just this row.
        ASSERT_EQ(eds.doc != nullptr, !c.written.empty()) << c.keyword;
        if (!eds.doc)
            continue;
        // The indent and the line end are part of the search, so the whole line has to match and a
        // longer value can't pass as a shorter one.
        EXPECT_NE(eds.Write(kEthernetLink).find("        " + c.written + "\r\n"), std::string::npos)
            << eds.Write(kEthernetLink);
    }
}

TEST(EthernetLinkSectionTest, ChecksOfTheInterfaces)
{
    // After C++ unescaping, label 2 holds a single backslash ahead of "dir", which is reported,
    // while label 3 holds \"3\", a valid escape sequence that is not. Type 4 passes and 5 is the
    // first reserved one.
    ClassEds eds("[Ethernet Link Class]\n"
                 " InterfaceLabel1 = \"\";\n InterfaceLabel2 = \"C:\\dir\";\n InterfaceLabel3 = \"Port \\\"3\\\"\";\n"
                 " InterfaceType1 = 4;\n InterfaceType2 = 5;\n InterfaceType3 = 255;\n");
    ASSERT_TRUE(eds.doc);
    Strings findings = eds.Check(kEthernetLink);
    // The section gives none of the class entry's required fields, so their findings come first;
    // the interfaces account for the last four. An interface that gains or loses a finding needs
    // this count changed too.
    Strings interfaces(findings.end() - 4, findings.end());
    EXPECT_EQ(interfaces,
              (Strings{"[Ethernet Link Class] - InterfaceLabel1 - Interface Label: This required field is empty.",
                       "[Ethernet Link Class] - InterfaceLabel2 - Interface Label: Do not use \\ as a simple "
                       "character, but only in String Escape Sequences.",
                       "[Ethernet Link Class] - InterfaceType2 - Interface Type: Selected Type is reserved.",
                       "[Ethernet Link Class] - InterfaceType3 - Interface Type: Selected Type is reserved."}));
}

TEST(EthernetLinkSectionTest, InterfacesAreAddedByNumber)
{
    ClassEds eds("[Ethernet Link Class]\n InterfaceLabel1 = \"A\";\n");
    ASSERT_TRUE(eds.doc);
    Section* section = eds.Get(kEthernetLink);
    // Both ids carry the number 1 and differ only in kind, which shows that labels and types are
    // numbered independently of each other.
    EntryId label{1, EntryKindValue(EK_InterfaceLabel)};
    EntryId type{1, EntryKindValue(EK_InterfaceType)};
    // A number already taken is refused with a box and a null result; the entry that holds it is
    // not replaced.
    EXPECT_EQ(section->AddEntry(nullptr, &label), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{"InterfaceLabel1 already exists. It can't be added."});
    Entry* added = section->AddEntry(nullptr, &type);
    ASSERT_NE(dynamic_cast<InterfaceTypeEntry*>(added), nullptr);
    EXPECT_EQ(added->GetKeyword(), "InterfaceType1");
    // Compared with a literal and not with the EK constant, so a change in how the kind value is
    // put together shows up here.
    EXPECT_EQ(added->m_dwKind, 0x1219u);
    // Without an id there is no kind or number to add, and the result is null.
    EXPECT_EQ(section->AddEntry(nullptr, nullptr), nullptr);
}
