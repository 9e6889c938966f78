// [Device]: reading with its repairs, the status assembly references, the written layout and
// the checks.

#include "sections/identity/IdentityFixtures.h"

#include "document/DocumentFixtures.h"
#include "model/NewVendSpecEntry.h"
#include "model/TextUtil.h"
#include "sections/identity/DeviceEntry.h"
#include "sections/identity/DeviceSection.h"

#include <gtest/gtest.h>

namespace {

// The keywords of a [Device] that passes the checks.
const std::string kValidDevice = std::string(kMinimalEds).substr(std::string(kMinimalEds).find("[Device]"));

DeviceEntry* EntryOf(const IdentityDoc& d)
{
    // Null covers both a document without [Device] and a section without its device entry. The
    // tests below read it as the sign that reading was refused.
    auto* section = dynamic_cast<DeviceSection*>(d.Get(kSectionKindDevice));
    return section ? section->GetDeviceEntry() : nullptr;
}

// An [Assembly] whose AssemN and AssemExaN are real entries (no keywords kept whole).
TestSection* AddAssembly(CTARNODoc& doc)
{
    // The document takes ownership, and the returned pointer is only borrowed from it. Tests call
    // this before they read [Device], because status assembly numbers are resolved while reading;
    // without the section the value is deleted with a box.
    auto section = std::make_unique<TestSection>(doc, kAssemblyWord, "Assembly", "Assem");
    return static_cast<TestSection*>(doc.InsertSection(std::move(section)));
}

}  // namespace

TEST(DeviceSectionTest, NewDeviceIsWrittenWithItsDefaults)
{
    RecordingHost host;
    CTARNODoc doc(host);
    doc.OnNewDocument();
    // The defaults below are those of a Generic document: product type 43 with its matching type
    // string.
    doc.SetEDSType(NetworkType::Generic);
    // A new device's VendCode is the document's vendor id for default names.
    EXPECT_EQ(doc.GetVendorID(), 0);
    Section* section = doc.FindSection(kSectionKindDevice, 0);
    ASSERT_NE(section, nullptr);
    TextWriter writer;
    section->DumpEDS(&writer);
    // VendCode 0 and the empty VendName are written like any other value, so the file shows both
    // keywords for the user to fill in.
    EXPECT_EQ(writer.Data(), Crlf("[Device]\n"
                                  "        VendCode = 0;\n"
                                  "        VendName = \"\";\n"
                                  "        ProdType = 43;\n"
                                  "        ProdTypeStr = \"Generic Device\";\n"
                                  "        ProdCode = 1;\n"
                                  "        MajRev = 1;\n"
                                  "        MinRev = 1;\n"
                                  "        ProdName = \"New Product\";\n"
                                  "\n"));
    // Of the defaults just these two fail the checks. The product type, code, revisions and name
    // of a new device already lie in their valid ranges.
    CErrorLog log;
    section->Validate(&log, &doc);
    EXPECT_EQ(LogTexts(log), (Strings{"[Device] - VendCode - Field value is out of range (1-65535).",
                                      "[Device] - VendName - Is missing."}));
    // The section already has its device entry, so a request for another one returns null.
    EXPECT_EQ(section->AddEntry(nullptr, nullptr), nullptr);
}

TEST(DeviceSectionTest, TheVendorIdOfDefaultNamesIsTheVendCodeAsItIsNow)
{
    // Read from a file, and then edited: new vendor-specific keywords and sections follow.
    IdentityDoc d;
    // Before a [Device] is read the id is 0, the same value a new device has.
    EXPECT_EQ(d.doc.GetVendorID(), 0);
    ASSERT_TRUE(d.Read(kSectionKindDevice, kValidDevice));
    ASSERT_NE(EntryOf(d), nullptr);
    EXPECT_EQ(d.doc.GetVendorID(), 1);
    // The field is changed directly, without a setter or a notice to the document. The names below
    // still begin with 1234, so the id has to be taken from the entry when it is asked for; a
    // value stored at reading time would give 1_Vendor_Specific.
    EntryOf(d)->m_nVendCode = 1234;
    Section* device = d.Get(kSectionKindDevice);
    EXPECT_EQ(device->AddVendSpecEntry(nullptr)->GetKeyword(), "1234_Vendor_Specific");
    // The default name of a whole section uses the same id as that of a keyword, here with the
    // ending _Vendor_Section.
    Section* vendor = d.doc.CreateSection(kSectionKindVendorSpecific);
    ASSERT_NE(vendor, nullptr);
    EXPECT_EQ(vendor->m_strSectionKeyword, "1234_Vendor_Section");
}

TEST(DeviceSectionTest, EveryKeywordIsWrittenInItsOrder)
{
    // The letters show where the writer cuts. The 130 characters are read in pieces of 70 and 60,
    // joined, and written again in pieces of 60, 60 and 10, so that each written line holds one
    // letter only.
    const std::string icon = std::string(60, 'A') + std::string(60, 'B') + std::string(10, 'C');
    IdentityDoc d;
    // The keywords come nearly in reverse, which proves that the order written is the writer's own
    // and not that of the file. The values also change form on the way: 0x2A becomes 42, yes
    // becomes Yes and the DNetQC flags 3 become 0x0003, while ApplicationProfilesAssembly is kept
    // as text and stays 0x10.
    ASSERT_TRUE(d.Read(kSectionKindDevice, "[Device]   $ device header\n"
                                           "        Color = \"red\";\n"
                                           "        1_Later = 1;\n"
                                           "        HARTPrivateLabelName = \"HP\";\n"
                                           "        HARTManufacturerName = \"HM\";\n"
                                           "        ModbusIdentityInfo = \"V\", \"P\", \"1.2\";\n"
                                           "        DNetQC = 3, 1000;\n"
                                           "        ExcludeFromAdapterRackConnection = yes;\n"
                                           "        IconContents = \"" + icon.substr(0, 70) + "\"\n"
                                           "                       \"" + icon.substr(70) + "\";\n"
                                           "        Icon = \"dev.ico\";\n"
                                           "        Catalog = \"Cat-1\";\n"
                                           "        ProdName = \"Prod\";\n"
                                           "        $ minor revision\n"
                                           "        MinRev = 0xFFFFFFFF;\n"
                                           "        MajRev = 2;\n"
                                           "        ProdCode = 7;\n"
                                           "        ApplicationProfilesAssembly = 0x10;\n"
                                           "        ProdTypeStr = \"<Not Specified>\";\n"
                                           "        ProdType = 263;\n"
                                           "        VendName = \"Acme \\\"Tools\\\"\";\n"
                                           "        VendCode = 0x2A;\n"));
    EXPECT_TRUE(d.host.boxes.empty());
    // Two values are not written as such. The type string "<Not Specified>" comes back empty, and
    // a MinRev of 0xFFFFFFFF leaves its comment and an empty line where the keyword would stand.
    // Keywords the section does not know follow behind its own.
    EXPECT_EQ(d.Write(kSectionKindDevice), Crlf("[Device]        $ device header\n"
                                                "        VendCode = 42;\n"
                                                "        VendName = \"Acme \\\"Tools\\\"\";\n"
                                                "        ProdType = 263;\n"
                                                "        ProdTypeStr = \"\";\n"
                                                "        ApplicationProfilesAssembly = 0x10;\n"
                                                "        ProdCode = 7;\n"
                                                "        MajRev = 2;\n"
                                                "    $ minor revision\n"
                                                "\n"
                                                "        ProdName = \"Prod\";\n"
                                                "        Catalog = \"Cat-1\";\n"
                                                "        Icon = \"dev.ico\";\n"
                                                "        IconContents =\n"
                                                "                \"" + icon.substr(0, 60) + "\"\n"
                                                "                \"" + icon.substr(60, 60) + "\"\n"
                                                "                \"" + icon.substr(120) + "\";\n"
                                                "        ExcludeFromAdapterRackConnection = Yes;\n"
                                                "        DNetQC =\n"
                                                "                0x0003,\n"
                                                "                1000;\n"
                                                "        ModbusIdentityInfo =\n"
                                                "                \"V\",\n"
                                                "                \"P\",\n"
                                                "                \"1.2\";\n"
                                                "        HARTManufacturerName = \"HM\";\n"
                                                "        HARTPrivateLabelName = \"HP\";\n"
                                                "        Color = \"red\";\n"
                                                "        1_Later = 1;\n"
                                                "\n"));

    // The HART names belong to the HART product type alone; the other words stay as written.
    DeviceEntry* entry = EntryOf(d);
    // With another product type both HART keywords disappear from the text, although the entry
    // still holds their strings.
    entry->m_nProdType = 12;
    // In small letters the text is an ordinary string and is written; the comparison that empties
    // "<Not Specified>" minds the case.
    entry->m_strProdTypeStr = "<not specified>";
    // With a real number the comment is followed by the MinRev line instead of the empty one.
    entry->m_nMinRev = 3;
    entry->m_nExcludeFromAdapterRackConnection = 0;
    std::string written = d.Write(kSectionKindDevice);
    EXPECT_EQ(written.find("HART"), std::string::npos);
    EXPECT_NE(written.find("        ProdTypeStr = \"<not specified>\";\r\n"), std::string::npos);
    EXPECT_NE(written.find("        MajRev = 2;\r\n    $ minor revision\r\n        MinRev = 3;\r\n"),
              std::string::npos);
    EXPECT_NE(written.find("        ExcludeFromAdapterRackConnection = No;\r\n"), std::string::npos);
    // Back at 263 with both names empty, the manufacturer name is still written as an empty
    // string, and the private label is left out: the search text has Color directly behind the
    // first.
    entry->m_nProdType = 263;
    entry->m_strHARTManufacturerName.clear();
    entry->m_strHARTPrivateLabelName.clear();
    written = d.Write(kSectionKindDevice);
    EXPECT_NE(written.find("        HARTManufacturerName = \"\";\r\n        Color"), std::string::npos) << written;
}

TEST(DeviceSectionTest, CommentsOfTheKeywordsWrittenOverSeveralLines)
{
    IdentityDoc d;
    // The three keywords stand in the writer's order and spacing, so that they can be compared as
    // one block. The 57 blanks bring the comment behind the icon data to position 80: 16 of
    // indentation, 7 for the quoted value with its semicolon, and the 57.
    const std::string text = "[Device]\n"
                             "        IconContents =          $ behind ic\n"
                             "                $ before value\n"
                             "                \"QUJD\";" +
                             std::string(57, ' ') + "$ behind value\n" +
                             "    $ before qc\n"
                             "        DNetQC =        $ behind qc\n"
                             "                $ before flags\n"
                             "                0x0001,         $ behind flags\n"
                             "                $ before time\n"
                             "                200;            $ behind time\n"
                             "        ModbusIdentityInfo =            $ behind modbus\n"
                             "                \"V\",            $ behind vendor\n"
                             "                $ before product\n"
                             "                \"P\",\n"
                             "                \"R\";\n";
    ASSERT_TRUE(d.Read(kSectionKindDevice, text));
    std::string written = d.Write(kSectionKindDevice);
    // Those lines come back as they were, in the writer's order of keywords.
    size_t qc = written.find("        IconContents =");
    ASSERT_NE(qc, std::string::npos) << written;
    // The first 9 characters are the header and its line feed; the added line feed is the empty
    // line that closes the section.
    EXPECT_EQ(written.substr(qc), Crlf(text.substr(9) + "\n"));
}

TEST(DeviceSectionTest, RepairsAndRefusalsWhileReading)
{
    // Three outcomes are covered. A value of the wrong type in an own field, such as VendCode =
    // -1, refuses the device. An optional keyword that says nothing, such as an empty Catalog or
    // DNetQC flags of 0, is removed with a warning and reading succeeds. A status assembly that is
    // no number or cannot be resolved loses its value, but the device is kept. Keywords repeat
    // each other without regard to case, unknown ones included.
    const struct {
        std::string keywords;
        bool read;
        Strings boxes;
    } cases[] = {
        {"VendCode = ;\n", true, {}},
        {"VendCode = -1;\n", false, {"[Device] - VendCode - Field value has wrong data type."}},
        {"vendname = Acme;\n", false,
         {"[Device] - vendname - Field value has wrong data type (enclosing double quotes are missing)."}},
        {"VendName = \"\";\n", true, {}},
        {"ProdName = \"a\", \"b\";\n", true, {"[Device] - ProdName - Too many fields. They will be removed."}},
        {"Catalog = \"\";\nMajRev = 2;\n", true,
         {"WARNING: [Device] - Catalog - This optional Entry (with its comments) has been removed from the EDS,\nas "
          "no Catalog Number is specified."}},
        {"Icon = \"\";\n", true,
         {"WARNING: [Device] - Icon - This optional Entry (with its comments) has been removed from the EDS,\nas no "
          "Icon File Name is specified."}},
        {"IconContents = \"\";\n", true,
         {"WARNING: [Device] - IconContents - This optional Entry (with its comments) has been removed from the "
          "EDS,\nas no IconContents exist."}},
        {"ExcludeFromAdapterRackConnection = Maybe;\n", false,
         {"Unknown Field Keyword in [Device]:\n\nExcludeFromAdapterRackConnection = Maybe;"}},
        {"DNetQC = 0x0000, 500;\n", true,
         {"WARNING: [Device] - DNetQC - This optional Entry (with its comments) has been removed from the EDS,\nas no "
          "type of Quick Connect supported by this device is specified."}},
        {"DNetQC = x, 500;\n", false, {"[Device] - DNetQC - Value of field 1 has wrong data type."}},
        {"DNetQC = 1, 2, 3;\n", true, {"[Device] - DNetQC - Too many fields. They will be removed."}},
        {"ModbusIdentityInfo = \"V\", P, \"R\";\n", false,
         {"[Device] - ModbusIdentityInfo - Product Code: Field value has wrong data type (enclosing double quotes "
          "are missing)."}},
        {"VENDCODE = 1;\nMajRev = 1;\nVendCode = 2;\n", false, {"[Device] - VendCode - Duplicate entry keyword."}},
        {"Color = 1;\nMajRev = 1;\ncolor = 2;\n", false, {"[Device] - color - Duplicate entry keyword."}},
        {"DeviceStatusAssembly = abc;\n", true,
         {"[Device] - DeviceStatusAssembly - Field value has wrong data type. It has been deleted."}},
        {"DeviceStatusAssembly2 = 5;\n", true,
         {"[Device] - DeviceStatusAssembly2 - Assem(Exa)5 cannot be referenced ([Assembly] section is missing). It "
          "has been deleted."}},
    };
    for (const auto& c : cases) {
        IdentityDoc d;
        EXPECT_EQ(d.Read(kSectionKindDevice, "[Device]\n" + c.keywords), c.read) << c.keywords;
        EXPECT_EQ(d.host.BoxTexts(), c.boxes) << c.keywords;
        // A refused read leaves no device entry at all, not even one with the keywords that came
        // before the bad one. This differs from [Device Classification], where the classes already
        // read remain.
        EXPECT_EQ(EntryOf(d) != nullptr, c.read) << c.keywords;
    }
}

TEST(DeviceSectionTest, ValuesOfAShortDevice)
{
    IdentityDoc d;
    // 1234_Color and Color are different keywords, so this is no duplicate. In the output Color
    // comes first although it was read second: the vendor-specific keyword goes behind the public
    // one.
    ASSERT_TRUE(d.Read(kSectionKindDevice, "[Device]\n1234_Color = 1;\nColor = 2;\nVendCode = 1;\nModbusIdentityInfo = "
                                           "\"V\", \"P\";\nDNetQC = 0x0000, 70000;\nCatalog = \"\";\n"));
    const DeviceEntry* entry = EntryOf(d);
    EXPECT_EQ(entry->m_nVendCode, 1);
    // Numbers that the text does not mention read as 0, which is a value the checks below complain
    // about.
    EXPECT_EQ(entry->m_nProdType, 0);
    EXPECT_EQ(entry->m_nProdCode, 0);
    EXPECT_EQ(entry->m_nMajRev, 0);
    EXPECT_EQ(entry->m_nMinRev, 0);
    // A missing third field reads as an empty string, is written as one, and is then reported as a
    // missing revision.
    EXPECT_EQ(entry->m_modbusIdentity, (std::array<std::string, 3>{"V", "P", ""}));
    // Flags of 0 mean that DNetQC is not written. The time is nevertheless kept in the entry, as
    // text and with no range applied.
    EXPECT_EQ(entry->m_nDNetQCFlags, 0);
    EXPECT_EQ(entry->m_strDNetQCTime, "70000");
    EXPECT_EQ(d.Write(kSectionKindDevice), Crlf("[Device]\n"
                                                "        VendCode = 1;\n"
                                                "        VendName = \"\";\n"
                                                "        ProdType = 0;\n"
                                                "        ProdTypeStr = \"\";\n"
                                                "        ProdCode = 0;\n"
                                                "        MajRev = 0;\n"
                                                "        MinRev = 0;\n"
                                                "        ProdName = \"\";\n"
                                                "        ModbusIdentityInfo =\n"
                                                "                \"V\",\n"
                                                "                \"P\",\n"
                                                "                \"\";\n"
                                                "        Color = 2;\n"
                                                "        1234_Color = 1;\n"
                                                "\n"));
    // The time of a DNetQC that is not written is not judged.
    EXPECT_EQ(d.Check(kSectionKindDevice),
              (Strings{"[Device] - VendName - Is missing.",
                       "[Device] - ProdType - 0 is deprecated for new devices.",
                       "[Device] - ProdTypeStr - Is missing.",
                       "[Device] - ProdCode - Field value is out of range (1-65535).",
                       "[Device] - MajRev - Field value is out of range (1-127).",
                       "[Device] - MinRev - Field value is out of range (1-255).",
                       "[Device] - ProdName - Is missing.",
                       "[Device] - ModbusIdentityInfo - Major Minor Revision is missing."}));
}

TEST(DeviceSectionTest, DNetQCWithoutItsTimeReadsTheTimeAsEmpty)
{
    IdentityDoc d;
    // The second field is absent rather than empty, and reading accepts that without a box.
    ASSERT_TRUE(d.Read(kSectionKindDevice, kValidDevice + "DNetQC = 0x0001;\n"));
    EXPECT_TRUE(d.host.boxes.empty());
    EXPECT_EQ(EntryOf(d)->m_strDNetQCTime, "");
    // The writer puts the empty time on a line of its own with just the semicolon, so the keyword
    // has two fields from now on.
    EXPECT_NE(d.Write(kSectionKindDevice).find("        DNetQC =\r\n                0x0001,\r\n                ;\r\n"),
              std::string::npos);
    // An empty time passes the checks; only a time that is there is held to its range.
    EXPECT_EQ(d.Check(kSectionKindDevice), Strings{});
    // The same 70000 went unreported in the test before, where the flags were 0. With a flag set
    // the keyword is written, and its time is judged.
    EntryOf(d)->m_strDNetQCTime = "70000";
    EXPECT_EQ(d.Check(kSectionKindDevice),
              (Strings{"[Device] - DNetQC - Field 2: Field value is out of range (0-65535)."}));
}

TEST(DeviceSectionTest, StatusAssembliesReferToAssemblyEntries)
{
    IdentityDoc d;
    // The assemblies must exist before [Device] is read, as the numbers are turned into entry
    // references during the read.
    TestSection* assembly = AddAssembly(d.doc);
    Entry* exa5 = assembly->Add(EntryKindValue(EK_Normal), 5, "AssemExa");
    Entry* assem7 = assembly->Add(EntryKindValue(EK_Normal), 7, "Assem");
    // Number 5 finds AssemExa5, while 6 matches neither AssemN nor AssemExaN. The second reference
    // loses its value but stays present, so it is written as an empty keyword and the checks
    // report it.
    ASSERT_TRUE(d.Read(kSectionKindDevice, kValidDevice + "DeviceStatusAssembly = 5;\nDeviceStatusAssembly2 = 6;\n"));
    EXPECT_EQ(d.host.BoxTexts(),
              (Strings{"[Device] - DeviceStatusAssembly2 - Assem(Exa)6 cannot be referenced. It has been deleted."}));
    DeviceEntry* entry = EntryOf(d);
    EXPECT_EQ(entry->GetStatusAssembly(1).assembly, exa5);
    // Each reference also leaves a link back in the assembly entry, which is how the deletion
    // further down can reach the device.
    EXPECT_EQ(exa5->m_links, (std::vector<Entry*>{entry}));
    std::string written = d.Write(kSectionKindDevice);
    EXPECT_NE(written.find("        DeviceStatusAssembly = 5;\r\n        DeviceStatusAssembly2 = ;\r\n"),
              std::string::npos);
    EXPECT_EQ(d.Check(kSectionKindDevice), (Strings{"[Device] - DeviceStatusAssembly2 - Not specified."}));

    // Both keywords on one assembly link it twice; each reference lets go of its own link.
    entry->SetStatusAssembly(2, exa5);
    EXPECT_EQ(exa5->m_links, (std::vector<Entry*>{entry, entry}));
    // Pointing the second reference elsewhere takes one of the two links away. If it removed every
    // link to the device, the first reference would no longer hear of the deletion of AssemExa5.
    entry->SetStatusAssembly(2, assem7);
    EXPECT_EQ(exa5->m_links, (std::vector<Entry*>{entry}));

    // A deleted assembly leaves the keyword without a value.
    assembly->RemoveEntry(exa5);
    EXPECT_EQ(entry->GetStatusAssembly(1).assembly, nullptr);
    // Present and assembly are separate: the deletion clears the pointer, and the keyword remains
    // in the file until it is given a new value.
    EXPECT_TRUE(entry->GetStatusAssembly(1).present);
    EXPECT_NE(
        d.Write(kSectionKindDevice).find("        DeviceStatusAssembly = ;\r\n        DeviceStatusAssembly2 = 7;\r\n"),
        std::string::npos);

    // A deleted device leaves the assembly.
    d.Get(kSectionKindDevice)->RemoveEntry(entry);
    EXPECT_TRUE(assem7->m_links.empty());
}

TEST(DeviceSectionTest, DeviceRefusedHalfReadLeavesItsAssemblies)
{
    IdentityDoc d;
    TestSection* assembly = AddAssembly(d.doc);
    Entry* assem5 = assembly->Add(EntryKindValue(EK_Normal), 5, "Assem");
    // The bad VendCode stands last, so both references to Assem5 have been read when the device is
    // refused. Discarding the half-read entry must remove both links, although it was not kept in
    // the section.
    EXPECT_FALSE(
        d.Read(kSectionKindDevice, "[Device]\nDeviceStatusAssembly = 5;\nDeviceStatusAssembly2 = 5;\nVendCode = x;\n"));
    EXPECT_EQ(EntryOf(d), nullptr);
    EXPECT_TRUE(assem5->m_links.empty());
}

TEST(DeviceSectionTest, StatusAssemblyNamesTheAssemblyEntryRead)
{
    // An AssemExaN is named by its N as an AssemN is; it is written back by its N, and its delete
    // empties the reference. A ProxyAssemN is no status assembly.
    IdentityDoc d;
    // Here [Assembly] is read from text instead of being built by the test, so the references meet
    // the real entries.
    ASSERT_TRUE(d.Read(kSectionKindAssembly, "[Assembly]\nAssemExa5 = \"\", \"\", 2,,,, 16, 0;\n"
                                             "ProxyAssem6 = \"\", \"\", 2,,,, 16, 0;\n"));
    ASSERT_TRUE(d.Read(kSectionKindDevice, kValidDevice + "DeviceStatusAssembly = 5;\nDeviceStatusAssembly2 = 6;\n"));
    // A ProxyAssem6 exists, and still number 6 is reported: the lookup goes by the kind of entry
    // as well as by its number.
    EXPECT_EQ(d.host.BoxTexts(),
              (Strings{"[Device] - DeviceStatusAssembly2 - Assem(Exa)6 cannot be referenced. It has been deleted."}));
    Entry* exa5 = d.Get(kSectionKindAssembly)->FindEntryByKeyword("AssemExa5");
    EXPECT_EQ(EntryOf(d)->GetStatusAssembly(1).assembly, exa5);
    EXPECT_NE(d.Write(kSectionKindDevice).find("        DeviceStatusAssembly = 5;\r\n"), std::string::npos);
    EXPECT_EQ(d.Check(kSectionKindDevice), (Strings{"[Device] - DeviceStatusAssembly2 - Not specified."}));

    // Deleting the assembly empties the first reference too, so the checks now name both keywords.
    d.Get(kSectionKindAssembly)->RemoveEntry(exa5);
    EXPECT_NE(d.Write(kSectionKindDevice).find("        DeviceStatusAssembly = ;\r\n"), std::string::npos);
    EXPECT_EQ(d.Check(kSectionKindDevice), (Strings{"[Device] - DeviceStatusAssembly - Not specified.",
                                                    "[Device] - DeviceStatusAssembly2 - Not specified."}));
}

TEST(DeviceSectionTest, Checks)
{
    // The rows probe the edges of the ranges: 65535 passes for VendCode and 65536 does not. A
    // value can earn two messages, as x does for ApplicationProfilesAssembly, once for its type
    // and once for its range. IconContents without Icon is reported under Icon. Product type 263
    // asks for the HART manufacturer name in a Generic document but not in an EtherNetIP one.
    const struct {
        std::string keywords;
        NetworkType type;
        Strings messages;
    } cases[] = {
        {"", NetworkType::EtherNetIP, {}},
        {"VendCode = 65535;", NetworkType::EtherNetIP, {}},
        {"VendCode = 65536;", NetworkType::EtherNetIP, {"[Device] - VendCode - Field value is out of range (1-65535)."}},
        {"VendCode = 0xFFFFFFFF;", NetworkType::EtherNetIP, {"[Device] - VendCode - Field value is out of range (1-65535)."}},
        {"ProdType = 13;", NetworkType::EtherNetIP, {"[Device] - ProdType - Obsolete Device Type Number."}},
        {"ProdType = 131;", NetworkType::EtherNetIP, {}},
        {"ProdType = 70000;", NetworkType::EtherNetIP, {"[Device] - ProdType - Field value is out of range (0-65535)."}},
        {"MajRev = 128; MinRev = 256;", NetworkType::EtherNetIP,
         {"[Device] - MajRev - Field value is out of range (1-127).",
          "[Device] - MinRev - Field value is out of range (1-255)."}},
        {"MinRev = 0xFFFFFFFF;", NetworkType::EtherNetIP, {"[Device] - MinRev - Field value is out of range (1-255)."}},
        {"VendName = \"a\\k\";", NetworkType::EtherNetIP,
         {"[Device] - VendName - Do not use \\ as a simple character, but only in String Escape Sequences."}},
        {"Icon = \"dev.ico\";", NetworkType::EtherNetIP, {}},
        {"Icon = \".ico\";", NetworkType::EtherNetIP, {}},
        {"Icon = \"dev.bmp\"; IconContents = \"QUJD\";",
         NetworkType::EtherNetIP,
         {"[Device] - Icon - Shall have the *.ICO MSWindows format."}},
        {"IconContents = \"QUJ*\";", NetworkType::EtherNetIP,
         {"[Device] - Icon - This conditional field is missing.",
          "[Device] - IconContents - The encoded data is invalid. It includes illegal characters."}},
        {"DNetQC = 0x0004, 10;", NetworkType::EtherNetIP, {"[Device] - DNetQC - Field 1: Reserved bits are set."}},
        {"DNetQC = 0x0003, 10;", NetworkType::EtherNetIP, {}},
        {"ApplicationProfilesAssembly =  x ;", NetworkType::EtherNetIP,
         {"[Device] - ApplicationProfilesAssembly - Field value has wrong data type.",
          "[Device] - ApplicationProfilesAssembly - Field value is out of range (1-4294967295)."}},
        {"ApplicationProfilesAssembly = 0;", NetworkType::EtherNetIP,
         {"[Device] - ApplicationProfilesAssembly - Field value is out of range (1-4294967295)."}},
        {"ModbusIdentityInfo = \"\", \"\", \"\";", NetworkType::EtherNetIP,
         {"[Device] - ModbusIdentityInfo - Vendor Name is missing.",
          "[Device] - ModbusIdentityInfo - Product Code is missing.",
          "[Device] - ModbusIdentityInfo - Major Minor Revision is missing."}},
        {"ProdType = 263; HARTPrivateLabelName = \"p\\q\";", NetworkType::Generic,
         {"[Device] - HARTManufacturerName - Is missing.",
          "[Device] - HARTPrivateLabelName - Do not use \\ as a simple character, but only in String Escape "
          "Sequences."}},
        {"ProdType = 263;", NetworkType::EtherNetIP, {}},
        {"DeviceStatusAssembly = ;", NetworkType::EtherNetIP, {"[Device] - DeviceStatusAssembly - Not specified."}},
    };
    for (const auto& c : cases) {
        IdentityDoc d(c.type);
        // Later keywords of the case replace those of the valid device.
        std::string text = kValidDevice;
        std::string keywords = c.keywords;
        // Cuts the row at its semicolons. "MajRev = 128; MinRev = 256;" gives the first line up to
        // position 12 and starts the next at 13.
        for (size_t start = 0; start < keywords.size();) {
            // Each keyword of a row has to end with a semicolon, and no value may contain one.
            // Without the last semicolon end would be npos, and end + 1 would wrap to 0 and start
            // the row again.
            size_t end = keywords.find(';', start);
            std::string line = keywords.substr(start, end - start + 1);
            // The trimming matters from the second keyword on, whose line begins with the blank
            // behind the previous semicolon.
            std::string keyword = Trim(line.substr(0, line.find('=')));
            // The search relies on the layout of the valid device, eight blanks and " = ". Because
            // of that ending ProdType does not hit the line of ProdTypeStr.
            size_t at = text.find("        " + keyword + " = ");
            if (at != std::string::npos)
                text.erase(at, text.find('\n', at) - at + 1);
            // The old line was erased first, since reading refuses a keyword that occurs twice.
            // The order does not matter to the reader, so the new one simply goes to the end.
            text += line + "\n";
            start = end + 1;
        }
        // Reading has to accept these values, out of range or not; complaining about them is left
        // to the checks.
        ASSERT_TRUE(d.Read(kSectionKindDevice, text)) << text;
        EXPECT_EQ(d.Check(kSectionKindDevice), c.messages) << c.keywords;
    }
}

TEST(DeviceSectionTest, ChecksThatLookBeyondTheEntry)
{
    // An .ico icon without its contents needs the home URL of [File].
    IdentityDoc d;
    // The ending is compared without case, so .ICO counts as an icon file. As long as the document
    // has no [File] section, the missing contents are not reported.
    ASSERT_TRUE(d.Read(kSectionKindDevice, kValidDevice + "Icon = \"dev.ICO\";\n"));
    EXPECT_EQ(d.Check(kSectionKindDevice), Strings{});
    ASSERT_TRUE(d.Read(kSectionKindFile, "[File]\nDescText = \"a\";\n"));
    EXPECT_EQ(d.Check(kSectionKindDevice),
              (Strings{"[Device] - Icon - HomeURL in [File] or IconContents is missing."}));
    // The old [File] is removed before another one with a HomeURL is read, so the same device is
    // judged again under a changed document.
    d.doc.RemoveSection(d.Get(kSectionKindFile));
    ASSERT_TRUE(d.Read(kSectionKindFile, "[File]\nHomeURL = \"http://x.org\";\n"));
    EXPECT_EQ(d.Check(kSectionKindDevice), Strings{});

    // An attribute 25 device needs the assembly; the check trims what it judges.
    DeviceEntry* entry = EntryOf(d);
    entry->m_bAttribute25 = true;
    EXPECT_EQ(d.Check(kSectionKindDevice), (Strings{"[Device] - ApplicationProfilesAssembly - Is missing."}));
    // The check writes the trimmed text back into the entry, so running it can change what is
    // saved afterwards: " 12 " becomes "12".
    entry->m_strApplicationProfilesAssembly = " 12 ";
    EXPECT_EQ(d.Check(kSectionKindDevice), Strings{});
    EXPECT_EQ(entry->m_strApplicationProfilesAssembly, "12");

    // Warnings leave the log while experts asked for errors only.
    entry->m_nProdType = 0;
    entry->m_nDNetQCFlags = 0x10;
    d.host.settings.optionExpertMode = 1;
    EXPECT_EQ(d.Check(kSectionKindDevice), Strings{});
}

TEST(DeviceSectionTest, VendorKeywordsMayNotTakeAPublicName)
{
    IdentityDoc d;
    ASSERT_TRUE(d.Read(kSectionKindDevice, kValidDevice));
    Section* section = d.Get(kSectionKindDevice);
    // Adding these names is not refused; only the checks report them. The device itself has no
    // ApplicationProfilesAssembly, so the complaint is about a public name and not about a
    // repeated one. The last keyword shows that case does not matter.
    for (const char* keyword : {"ApplicationProfilesAssembly", "HARTManufacturerName", "hartprivatelabelname"})
        section->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>(std::string(keyword)));
    EXPECT_EQ(d.Check(kSectionKindDevice),
              (Strings{"[Device] - ApplicationProfilesAssembly - Duplicate Entry or Public Entry.",
                       "[Device] - HARTManufacturerName - Duplicate Entry or Public Entry.",
                       "[Device] - hartprivatelabelname - Duplicate Entry or Public Entry."}));
}

TEST(DeviceSectionTest, CopyTakesValuesAndFlagsButNotReferences)
{
    IdentityDoc d;
    TestSection* assembly = AddAssembly(d.doc);
    assembly->Add(EntryKindValue(EK_Normal), 5, "Assem");
    // The first 9 characters, header and line feed, are replaced by a header with a comment. The
    // comment $ q stands behind the second field of DNetQC and so belongs to the time.
    ASSERT_TRUE(d.Read(kSectionKindDevice, "[Device] $ h\n" + kValidDevice.substr(9) +
                                               "DNetQC = 1, 2; $ q\nDeviceStatusAssembly = 5;\nCatalog = \"c\";\n"));
    DeviceEntry copy;
    // The copy belongs to no section. It takes the flag that the keyword is present but no pointer
    // to the assembly, so a pasted device starts with an unspecified status assembly that has to
    // be chosen again.
    copy.Copy(EntryOf(d), &d.doc);
    EXPECT_TRUE(copy.GetStatusAssembly(1).present);
    EXPECT_EQ(copy.GetStatusAssembly(1).assembly, nullptr);
    EXPECT_EQ(copy.m_strCatalog, "c");
    EXPECT_EQ(copy.m_headerComments, EntryOf(d)->m_headerComments);
    // Index 1 is the second field, the one that carries $ q.
    EXPECT_EQ(copy.m_dnetQCFieldComments[1], EntryOf(d)->m_dnetQCFieldComments[1]);
    EXPECT_EQ(copy.m_nDNetQCFlags, 1);
}
