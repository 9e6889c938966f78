// The forms of the further sections in a document window of the size it opens at, on screens of
// the sizes users have: every form fits its pane without a horizontal scroll (the tall ones
// scroll down).

#include "sections/misc/ui/MiscFormFixture.h"

#include "app/EmptyItemForm.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace FormDriver;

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

TEST_F(MiscFormsFitTest, EveryFurtherSectionFormFitsADocumentWindowOfTheDefaultSize)
{
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)}) {
        CMainFrame* main = app.GetMainFrame();
        main->setGeometry(CMainFrame::DefaultGeometry(screen));
        ShowMainWindow();
        ASSERT_NE(OpenSections(kSections), nullptr);
        Settle();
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
            Settle();
            QWidget* form = m_frame->GetRightPane();
            const std::string name = form->objectName().toStdString() + " on " + std::to_string(screen.width());
            EXPECT_EQ(dynamic_cast<EmptyItemForm*>(form), nullptr) << name;
            EXPECT_LE(form->minimumSizeHint().width(), form->width()) << name;
            Shot(form);
            // Showing a form, and laying it out in a pane of another size, never changes the document.
            EXPECT_FALSE(Doc()->IsModified()) << name;
            for (QScrollArea* scroll : form->findChildren<QScrollArea*>()) {
                Shot(scroll->widget());
                EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << name;
            }
        }
        // Closed without a question to save, should a check above have failed.
        Doc()->SetModifiedFlag(false);
        m_frame->parentWidget()->close();
        Settle();
    }
}
