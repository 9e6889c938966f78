// [Modbus Mapper]: ModbusMapperN entries with their references kept as text, the comments around
// the two order fields, the vendor keywords, copy and paste, the checks and the written layout.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/ModMapperEntry.h"
#include "sections/misc/ModMapperSection.h"

#include <gtest/gtest.h>

namespace {

// Loads small [Modbus Mapper] texts and follows each one from reading through checking to the
// written bytes. Reading either repairs an entry, with or without a box, or refuses it and leaves
// no document. What survives is then judged by the check, which reports findings without changing
// the stored values. The same normalised text serves the round trip and the copy tests, so a field
// or comment lost on either path shows up as a byte difference. The last test covers the choice of
// entries offered as references.
const std::string kLoadEnd = LoadEnd("Modbus Mapper");

// ModbusMapper2 with a comment at every place around its orders.
const std::string kMapper2 = "        ModbusMapper2 =\n"
                             "                Param3,\n"
                             "                ,\n"
                             "                \"\",\n"
                             "                ,                       $ byte order\n"
                             "                $ before word order\n"
                             "                1,                      $ word order\n"
                             "                $ before reserved\n"
                             "                ;                       $ reserved\n";

// No empty line follows the section.
const std::string kNormalised = "$ before header\n"
                                "[Modbus Mapper] $ behind header\n"
                                "    $ before mapper\n"
                                "        ModbusMapper1 =                 $ mapper\n"
                                "                $ before reference\n"
                                "                Assem1,                 $ reference\n"
                                "                6,\n"
                                "                \"20 04 24 01 30 03\",    $ path\n"
                                "                1,,;                    $ orders\n" +
                                kMapper2 +
                                "        MyKey = 1;\n"
                                "        7Key = 2;\n";

// The index is the position in the section, counted from 0, so index 1 is ModbusMapper2 in the
// texts used here. The result is null when the section is absent or the entry there is of another
// kind, such as a vendor keyword.
ModMapperEntry* MapperOf(const MiscEds& eds, int index)
{
    Section* section = eds.Get(kSectionKindModbusMapper);
    return section ? dynamic_cast<ModMapperEntry*>(section->GetEntry(index)) : nullptr;
}

}  // namespace

TEST(ModMapperSectionTest, WritesTheNormalisedLayoutBackByteForByte)
{
    // A second section follows so that the missing blank line between the two can be seen in the
    // saved file.
    MiscEds eds(kNormalised + "[MyData]\nK = 1;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The expected texts use bare line feeds; Crlf turns them into the line ends that are written.
    EXPECT_EQ(eds.Write(kSectionKindModbusMapper), Crlf(kNormalised));
    EXPECT_EQ(eds.Check(kSectionKindModbusMapper), Strings{});
    // The next section's header follows on the very next line.
    const std::string file = eds.Doc()->BuildSaveBytes();
    EXPECT_NE(file.find(Crlf("        7Key = 2;\n[MyData]\n")), std::string::npos);
}

TEST(ModMapperSectionTest, ReadingKeepsTheOrdersAndRepairs)
{
    // Each order is reduced to set or not set. Orders 1, 0 are written "1,," and 0, 2 are written
    // ",1,", so zero becomes an empty field and 2 becomes 1. In the third case the unquoted path
    // is emptied, x becomes an empty order and 0b1 is read as 1. The reference 5 is emptied too,
    // as it names nothing.
    const struct {
        std::string entry;
        Strings boxes;
        std::string written;
    } cases[] = {
        {"ModbusMapper1 = Assem1, 6, \"20 04 24 01 30 03\", 1, 0, ;", {},
         "                Assem1,\n                6,\n                \"20 04 24 01 30 03\",\n                1,,;\n"},
        // An order of 2 is written 1.
        {"ModbusMapper1 = Assem1, 6, \"20\", 0, 2, ;", {},
         "                Assem1,\n                6,\n                \"20\",\n                ,1,;\n"},
        {"ModbusMapper1 = 5, 6, 20, x, 0b1, ;",
         {"[Modbus Mapper] - ModbusMapper1 - Field value has wrong data type (enclosing double quotes are missing).",
          "[Modbus Mapper] - ModbusMapper1 - has wrong data type."},
         "                ,\n                6,\n                \"\",\n                ,1,;\n"},
        // A text in the reserved field or after it cannot be kept: the user is told.
        {"ModbusMapper1 = Assem1,6,\"20 04 24 01 30 03\",1,,,EXTRA1,\"extra two\";",
         {"[Modbus Mapper] - ModbusMapper1 - Too many fields. They will be removed."},
         "                Assem1,\n                6,\n                \"20 04 24 01 30 03\",\n                1,,;\n"},
        {"ModbusMapper1 = Assem1, 6, \"20\", 1, 0, kept?, , ;",
         {"[Modbus Mapper] - ModbusMapper1 - Reserved field value is deleted, as it shall be empty."},
         "                Assem1,\n                6,\n                \"20\",\n                1,,;\n"},
        // Empty further fields lose nothing.
        {"ModbusMapper1 = Assem1, 6, \"20\", 1, 0, , , ;", {},
         "                Assem1,\n                6,\n                \"20\",\n                1,,;\n"},
        // The comment between the two orders stays between them.
        {"ModbusMapper1 = Assem1, 6, \"20\", 1, $ between\n 1, ;", {},
         "                Assem1,\n                6,\n                \"20\",\n"
         "                1,                      $ between\n                1,\n                ;\n"},
    };
    for (const auto& c : cases) {
        MiscEds eds("[Modbus Mapper]\n" + c.entry + "\n");
        ASSERT_NE(eds.Doc(), nullptr) << c.entry;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.entry;
        // The written part holds only the lines below the keyword, since header and keyword line
        // are the same for every case.
        EXPECT_EQ(eds.Write(kSectionKindModbusMapper),
                  Crlf("[Modbus Mapper]\n        ModbusMapper1 =\n" + c.written))
            << c.entry;
    }
}

TEST(ModMapperSectionTest, ReadingRefusesAndEndsTheLoad)
{
    // The number N is compared by value, so ModbusMapper01 collides with ModbusMapper1. Vendor
    // keywords are compared without regard to case, so MYKEY collides with MyKey. N must be given
    // and be at least 1.
    const struct {
        std::string section;
        std::string box;
    } cases[] = {
        {"ModbusMapper = A, 1, \"20\";\n",
         "[Modbus Mapper] - ModbusMapper - N of ModbusMapperN is missing or has wrong Data Type."},
        {"ModbusMapper0 = A, 1, \"20\";\n",
         "[Modbus Mapper] - ModbusMapper0 - N of ModbusMapperN is missing or has wrong Data Type."},
        {"ModbusMapper1 = A, 1, \"20\";\nMyKey = 1;\nModbusMapper01 = B, 1, \"20\";\n",
         "[Modbus Mapper] - ModbusMapper01 - Duplicate entry keyword."},
        {"MyKey = 1;\nModbusMapper1 = A, 1, \"20\";\nMYKEY = 1;\n", "[Modbus Mapper] - MYKEY - Duplicate entry keyword."},
    };
    for (const auto& c : cases) {
        MiscEds eds("[Modbus Mapper]\n" + c.section);
        EXPECT_EQ(eds.Doc(), nullptr) << c.section;
        // The refusal comes first and the load end second; no further box may follow, even where
        // more entries stand in the section.
        EXPECT_EQ(eds.Boxes(), (Strings{c.box, kLoadEnd})) << c.section;
    }
}

TEST(ModMapperSectionTest, ChecksWithTheirMessages)
{
    // The reference 5 is already emptied by reading, which is why the check calls it empty. The
    // size 300 passes through reading unchanged and is only reported by the check.
    MiscEds eds("[Modbus Mapper]\nModbusMapper1 = 5, 300, \"20 0\", , , ;\nModbusMapper2 = Assem1, 2, \"20 04\", , , ;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    const std::string p = "[Modbus Mapper] - ModbusMapper";
    EXPECT_EQ(eds.Check(kSectionKindModbusMapper),
              (Strings{"Error: " + p + "1 - Reference: can not empty",
                       "Error: " + p + "1 - Link Path Size: Field value is out of range (0-255)."}));
    // Written without quotes, a Reference that is not one field would not read back.
    MapperOf(eds, 1)->m_strReference = "Assem1, 2";
    // Written as it stands, "Assem1, 2" would read back as the reference Assem1 with 2 as the path
    // size, and every later field would move by one.
    EXPECT_EQ(eds.Check(kSectionKindModbusMapper),
              (Strings{"Error: " + p + "1 - Reference: can not empty",
                       "Error: " + p + "1 - Link Path Size: Field value is out of range (0-255).",
                       "Error: " + p + "2 - Reference: Invalid Field Value. It cannot be written as read."}));
    // A quoted Reference is one field and is written as it is stored.
    MapperOf(eds, 1)->m_strReference = "\"Assem1\"";
    // The two findings left are those of ModbusMapper1; the quoted reference adds none.
    EXPECT_EQ(eds.Check(kSectionKindModbusMapper).size(), 2u);
    // The written section is loaded as a whole file of its own, which proves that the quotes are
    // part of the stored reference.
    MiscEds again(eds.Write(kSectionKindModbusMapper));
    ASSERT_NE(again.Doc(), nullptr);
    EXPECT_EQ(MapperOf(again, 1)->m_strReference, "\"Assem1\"");
}

TEST(ModMapperSectionTest, CopyAndPasteCarryEveryFieldAndComment)
{
    MiscEds source(kNormalised);
    ASSERT_NE(source.Doc(), nullptr);

    // An entry into another document that has the section, as Paste Item does it.
    MiscEds target("[Modbus Mapper]\n        ModbusMapper1 = Assem9, 1, \"20\", , , ;\n");
    ASSERT_NE(target.Doc(), nullptr);
    // Pasting takes two steps: the entry is first made under its number, here 2, and Copy then
    // fills in the fields and comments.
    EntryId id{2, EntryKindValue(EK_Normal)};
    Entry* pasted = target.Get(kSectionKindModbusMapper)->AddEntry(nullptr, &id);
    ASSERT_NE(pasted, nullptr);
    pasted->Copy(MapperOf(source, 1), target.Doc());
    // The entry already in the target must stay as it was, and the pasted one must bring the
    // comment at every place around its orders.
    EXPECT_EQ(target.Write(kSectionKindModbusMapper), Crlf("[Modbus Mapper]\n"
                                                           "        ModbusMapper1 =\n"
                                                           "                Assem9,\n"
                                                           "                1,\n"
                                                           "                \"20\",\n"
                                                           "                ,,;\n" +
                                                           kMapper2));

    // The section into a document without one: its header comments go along.
    MiscEds empty("");
    ASSERT_NE(empty.Doc()->CreateSectionCopy(*source.Get(kSectionKindModbusMapper)), nullptr);
    // Comparing with the whole source text also covers both vendor keywords and the comments of
    // the first mapper.
    EXPECT_EQ(empty.Write(kSectionKindModbusMapper), Crlf(kNormalised));
}

TEST(ModMapperSectionTest, TheReferencesOfferedNameAnAssemblyOrAParameter)
{
    // The lines below go on the [Assembly] of the referenced entries.
    MiscEds eds(kReferencedEntries + "        ProxyAssem7 = \"P\",,2,0x0000,,;\n"
                                     "        Variant8 = \"V\", \"\", , , , Param1, 1, Param1, 2, Param1;\n"
                                     "        1Vendor = 1;\n");
    EXPECT_EQ(eds.Boxes(), Strings{});
    Strings offered;
    // Assemblies are gathered before parameters, which fixes the first half of the expected order.
    for (int kind : {kSectionKindAssembly, kSectionKindParams})
        for (const auto& entry : eds.Get(kind)->m_entries)
            if (ModMapperEntry::OffersAsReference(*entry))
                offered.push_back(entry->GetKeyword());
    // Array6, Variant8 and the vendor keyword 1Vendor are left out. Param3 comes before
    // ProxyParam2 although the file has them the other way round, because the section keeps its
    // entries grouped by kind.
    EXPECT_EQ(offered, (Strings{"Assem5", "ProxyAssem7", "Param1", "Param3", "ProxyParam2", "ConstructedParam4"}));
}
