// The catalogue of object class sections: every row is read, checked and written as a section
// of its own kind, with its keyword, object name and class code.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "document/SectionNameMap.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ObjectClassSection.h"

#include <gtest/gtest.h>

namespace {

// A section of the row that passes every check.
std::string ValidSection(const ObjectClassRow& row)
{
    std::string text = "[" + std::string(SectionNameMap::NameOf(row.kind)) + "]\n";
    // The class code is 1 for every row, whatever the row's own code is. The test that writes the
    // sections expects the row's code in its place, with no box and no finding.
    text += " Revision = 1;\n Object_Name = \"" + std::string(row.objectName) + "\";\n Object_Class_Code = 1;\n";
    text += " MaxInst = 1;\n Number_Of_Static_Instances = 1;\n Max_Number_Of_Dynamic_Instances = 0;\n";
    // Rows with this flag are checked for service 0x51, so without the line they would not pass.
    if (row.Has(OCR_ModbusPassthrough))
        text += " Instance_Services = 0x51;\n";
    // Without a value this keyword warns at every check.
    if (row.kind == 115)
        text += " Maintain_Existing_Connection = 0;\n";
    return text;
}

}  // namespace

// Walks the rows with the kind expected next, so a missing, doubled or misplaced row shows at
// once.
TEST(ObjectClassCatalogueTest, RowsInKindOrderWithTheGapOfModbusMapper)
{
    auto rows = ObjectClassCatalogue::Rows();
    // Kinds 19 and 20 are 2 rows, 27 to 101 are 75 and 103 to 118 are 16, together 93. A new row
    // changes this count and perhaps the jumps below.
    ASSERT_EQ(rows.size(), 93u);
    int expected = 19;
    for (const ObjectClassRow& row : rows) {
        EXPECT_EQ(row.kind, expected);
        // Compares addresses: Find has to return the row of the table itself and not a copy, which
        // is why the loop takes its rows by reference.
        EXPECT_EQ(ObjectClassCatalogue::Find(row.kind), &row);
        expected = row.kind == 20 ? 27 : row.kind == 101 ? 103 : row.kind + 1;
    }
    EXPECT_EQ(ObjectClassCatalogue::Find(102), nullptr);
    EXPECT_EQ(ObjectClassCatalogue::Find(23), nullptr);
}

// All rows stand in one document, so the test also shows that no section disturbs the reading,
// check or writing of another.
TEST(ObjectClassCatalogueTest, EveryRowReadsChecksAndWrites)
{
    std::string text;
    // In reverse order: the document writes them in kind order whatever the file's.
    auto rows = ObjectClassCatalogue::Rows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        text += ValidSection(*row);
    ClassEds eds(text);
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    for (const ObjectClassRow& row : rows) {
        auto* section = dynamic_cast<ObjectClassSection*>(eds.Get(row.kind));
        ASSERT_NE(section, nullptr) << row.kind;
        // The low half of the word is the section kind: kind 27 (0x1B) gives 0x0106001B for the
        // section and 0x011B for its entry.
        EXPECT_EQ(section->m_dwKind, 0x01060000u | static_cast<unsigned>(row.kind));
        EXPECT_EQ(section->GetClassEntry()->m_dwKind, 0x0100u | static_cast<unsigned>(row.kind));
        EXPECT_EQ(eds.Check(row.kind), Strings{}) << row.kind;
        // The text is built from the row, with three additions by kind. The two tables of kind 97
        // were not in the input; they are written with their defaults No and 0 and raise no
        // finding.
        EXPECT_EQ(eds.Write(row.kind),
                  Crlf("[" + std::string(SectionNameMap::NameOf(row.kind)) + "]\n        Revision = 1;\n" +
                       "        Object_Name = \"" + std::string(row.objectName) + "\";\n" +
                       "        Object_Class_Code = " + std::string(row.classCode) + ";\n" +
                       "        MaxInst = 1;\n        Number_Of_Static_Instances = 1;\n" +
                       "        Max_Number_Of_Dynamic_Instances = 0;\n" +
                       (row.Has(OCR_ModbusPassthrough) ? "        Instance_Services = 0x51;\n" : "") +
                       (row.kind == 97 ? "        Proxy_Table_Support =\n                No,\n                0;\n"
                                         "        Nodes_Table_Support =\n                No,\n                0;\n"
                                       : "") +
                       (row.kind == 115 ? "        Maintain_Existing_Connection = 0;\n" : "") + "\n"))
            << row.kind;
    }
    const std::string saved = eds.doc->BuildSaveBytes();
    // The input had these headers in the opposite order, so the positions can only come from
    // sorting by kind.
    EXPECT_LT(saved.find("[Process Totalized Value Object]"), saved.find("[Process Device Diagnostics Object]"));
    EXPECT_LT(saved.find("[Process Device Diagnostics Object]"), saved.find("[Ingress Egress Class]"));
}

// Each section is only a header, so name and class code come from the catalogue. Headers are found
// whatever their case and written in the catalogue's spelling: QOS CLASS becomes QoS Class, while
// Select Line Link Class gets its capitals. Kind 63 has N/A for a code, and the object name of
// kind 117 differs from its section name.
TEST(ObjectClassCatalogueTest, RowsThatBreakThePattern)
{
    struct Case {
        std::string header;
        int kind;
        std::string written;
    };
    const Case cases[] = {
        {"QOS CLASS", 88, "[QoS Class]\n        Revision = ;\n        Object_Name = \"QoS Object\";\n"
                          "        Object_Class_Code = 0x48;\n\n"},
        {"Drive Data Class", 63, "[Drive Data Class]\n        Revision = ;\n        Object_Name = \"Drive Data Object\";\n"
                                 "        Object_Class_Code = N/A;\n\n"},
        {"Select Line Link Class", 106, "[SELECT LINE LINK Class]\n        Revision = ;\n"
                                        "        Object_Name = \"Select Line Link Object\";\n"
                                        "        Object_Class_Code = 0x10F;\n\n"},
        {"process device diagnostics object", 114, "[Process Device Diagnostics Object]\n        Revision = ;\n"
                                                   "        Object_Name = \"Process Device Diagnostics Object\";\n"
                                                   "        Object_Class_Code = 0x108;\n\n"},
        {"Password Authenticator Class", 117, "[Password Authenticator Class]\n        Revision = ;\n"
                                              "        Object_Name = \"Password Authentication Object\";\n"
                                              "        Object_Class_Code = 0x61;\n\n"},
    };
    for (const Case& c : cases) {
        ClassEds eds("[" + c.header + "]\n");
        ASSERT_TRUE(eds.doc) << c.header;
        EXPECT_EQ(eds.Write(c.kind), Crlf(c.written));
    }
}

// Kinds 63 and 64 are neighbours with different class code rules, and of 85 and 87 only 85 needs
// the passthrough service, so a shifted table would fail here.
TEST(ObjectClassCatalogueTest, CheckRulesByKind)
{
    EXPECT_FALSE(ObjectClassCatalogue::CheckRules(63).classCodeChecked);
    EXPECT_TRUE(ObjectClassCatalogue::CheckRules(64).classCodeChecked);
    EXPECT_TRUE(ObjectClassCatalogue::CheckRules(85).modbusPassthrough);
    EXPECT_FALSE(ObjectClassCatalogue::CheckRules(87).modbusPassthrough);
    // The result of Find is used without a null test; kinds 19, 20 and 27 must have rows, as the
    // first test demands.
    EXPECT_TRUE(ObjectClassCatalogue::Find(19)->Has(OCR_DropEmptyCounts));
    EXPECT_TRUE(ObjectClassCatalogue::Find(20)->Has(OCR_DropEmptyCounts));
    EXPECT_FALSE(ObjectClassCatalogue::Find(27)->Has(OCR_DropEmptyCounts));
}
