// The forms of the further sections in a maximized document window, on the screen the test runs
// on (the fit runs give it the screens users have): every form fits its pane without a horizontal
// scroll (the tall ones scroll down).

#include "sections/misc/ui/MiscFormFixture.h"

#include "support/ScreenFit.h"

#include "ui/EmptyItemForm.h"

namespace {

const std::string kSections = "[Params]\n"
                              "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,100,5;\n"
                              "[Groups]\n"
                              "        Group1 = \"First\", 1, 1;\n"
                              "[Capacity]\n"
                              "        ConnOverhead = .005;\n"
                              "        MaxCIPConnections = 4;\n"
                              "        MaxReceiveLPacketsPerNUT =\n"
                              "                ,,,,\n"
                              "                1,8;\n"
                              "        TSpec1 = Tx, 500, 10;\n"
                              "[Modular]\n"
                              "        Width = 1;\n"
                              "        Rack1 = 1,2,3,4,5,,,,0,2;\n"
                              "[Modbus Mapper]\n"
                              "        ModbusMapper1 = Param1, 2, \"20 04 24 01\", 0, 1, ;\n"
                              "[EventEnum]\n"
                              "        Event1 = \"20 04\", , 0x10, 0, {1,{\"eng\",0xD0,4,\"Hot\"}};\n"
                              "[SymbolicTranslation]\n"
                              "        Symbolic1 = \"91 02 41 42\", Param1;\n"
                              "$ the end\n";

class MiscFormsFitTest : public MiscFormFixture {};

}  // namespace

TEST_F(MiscFormsFitTest, EveryFurtherSectionFormFitsAMaximizedWindow)
{
    ASSERT_NE(OpenSections(kSections), nullptr);
    ScreenFit::Maximize(m_frame);
    std::vector<EDSItem*> items;
    for (int kind : {kSectionKindCapacity, kSectionKindModular, kSectionKindGroups, kSectionKindModbusMapper,
                     kSectionKindEventEnum, kSectionKindSymbolicTranslation, kSectionKindEndComment}) {
        Section* section = SectionOf(kind);
        ASSERT_NE(section, nullptr) << kind;
        items.push_back(section);
        for (int k = 0; Entry* entry = section->GetEntry(k); ++k)
            if (entry->GetEntryKindValue() != (EK_KeywordEntry << 8))
                items.push_back(entry);
    }
    for (EDSItem* item : items) {
        m_frame->ShowItemForm(item, true);
        ScreenFit::ExpectFormFits(m_frame);
        const std::string name = m_frame->GetRightPane()->objectName().toStdString();
        EXPECT_EQ(dynamic_cast<EmptyItemForm*>(m_frame->GetRightPane()), nullptr) << name;
        // Showing a form, and laying it out in a pane of another size, never changes the document.
        EXPECT_FALSE(Doc()->IsModified()) << name;
    }
    // Closed without a question to save, should a check above have failed.
    Doc()->SetModifiedFlag(false);
    m_frame->parentWidget()->close();
    Settle();
}
