// The [Port], CompoNet and ControlNet forms in a document window of the size it opens at, on the
// screens users have: every form of a real file's [Port] and of small CompoNet and ControlNet
// files fits its pane without a horizontal scroll, and showing each one changes nothing.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "app/FormClassTable.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

#include <set>

using namespace FormDriver;

namespace {

class PortFormsFitTest : public ObjectClassFormFixture {
protected:
    // Writes text into the test's folder as name; answers its path.
    std::string Saved(const std::string& text, const char* name)
    {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }
};

const std::set<std::string> kForms = {"PortSecForm", "PortEntryForm", "CompoNetDevSectionForm", "CNetPLForm"};

}  // namespace

TEST_F(PortFormsFitTest, EveryFormFitsADocumentWindowOfTheDefaultSize)
{
    const std::string files[] = {
        CorpusFile("SerafinTech__node-st-eds-parse__0001000E00C42000.eds"),
        Saved(kTestFile + kTestDevice +
                  "[CompoNet_Device]\n        Device_Category = 3;\n\n"
                  "[CompoNet_IO]\n        CompoNet_Input_Info = 0, 80;\n        CompoNet_Output_Info = 1, 0x10;\n\n",
              "componet.eds"),
        Saved(kTestFile + kTestDevice +
                  "[Params]\n        Param1 = 0,,,0x0000,0xC6,1,\"Delay units\",\"\",\"\",0,100,5;\n\n"
                  "[ControlNet Physical Layer]\n        Delay1 = Param1, 10, 20;\n\n",
              "controlnet.eds"),
    };
    std::set<std::string> seen;
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768)})
        for (const std::string& file : files) {
            CMainFrame* main = app.GetMainFrame();
            main->setGeometry(CMainFrame::DefaultGeometry(screen));
            ShowMainWindow();
            CChildFrame* frame = Open(file);
            ASSERT_NE(frame, nullptr) << file;
            Settle();
            CTARNODoc* doc = frame->GetDocument();
            const std::string before = doc->BuildSaveBytes();
            std::vector<EDSItem*> items;
            for (const auto& section : doc->m_sections) {
                items.push_back(section.get());
                // A section's own keyword entry has no node in the tree.
                for (const auto& entry : section->m_entries)
                    if (entry->GetEntryKindValue() != EntryKindValue(EK_KeywordEntry))
                        items.push_back(entry.get());
            }
            for (EDSItem* item : items) {
                const int instance = item->IsSection() ? item->m_nInstance : 0;
                if (!kForms.count(std::string(FormClassTable::FormFor(item->m_dwKind, instance))))
                    continue;
                frame->ShowItemForm(item, true);
                Settle();
                QWidget* form = FormOf(frame);
                const std::string name = form->objectName().toStdString() + " on " + std::to_string(screen.width());
                EXPECT_TRUE(kForms.count(form->objectName().toStdString())) << name;
                EXPECT_LE(form->minimumSizeHint().width(), form->width()) << name;
                for (const QScrollArea* scroll : form->findChildren<QScrollArea*>())
                    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << name;
                seen.insert(form->objectName().toStdString());
            }
            EXPECT_FALSE(doc->IsModified()) << file;
            EXPECT_EQ(doc->BuildSaveBytes(), before) << file;
            doc->SetModifiedFlag(false);
            frame->parentWidget()->close();
            Settle();
        }
    EXPECT_EQ(seen, kForms);
}
