// The program itself on a small Safety EDS: Delete Item on a ConnectionN of [Connection
// Manager] leaves the tree with the renumbered connections, and a save writes the list of
// default safety connections that follows them.

#include "app/AppFixture.h"
#include "app/CommandIds.h"
#include "document/DocumentFixtures.h"
#include "sections/connection/SafetyConnections.h"

#include <QFile>

namespace {

// Runs the delete command through the application on a real file, then compares the tree, the form
// pane and the bytes a save would write. The helper puts the text on disk, Open loads it into a
// frame, and the selected tree node decides what the command deletes. The confirmation is answered
// by the script shared with the fixture, so its answer is queued before the command runs.
class ConnectionTreeTest : public AppFixture {
protected:
    std::string WriteEds(const std::string& text)
    {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("connections.eds"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // Without the Text flag the bytes reach the disk unchanged; the local QFile closes on
        // return, so the data is flushed before the caller opens the path.
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }
};

}  // namespace

TEST_F(ConnectionTreeTest, DeleteItemRelabelsTheConnections)
{
    CChildFrame* frame = Open(WriteEds(std::string(kMinimalEds) + SafetyManager(OneTo(4), "2,4")));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* manager = doc->FindSection(kSectionKindConnectionManager, 0);
    ASSERT_NE(manager, nullptr);
    QTreeWidgetItem* node = CBrowseView::NodeOf(*manager);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ChildLabels(node), (std::vector<std::string>{"Connection1 - C1", "Connection2 - C2", "Connection3 - C3",
                                                           "Connection4 - C4"}));

    // The command takes no item, so the selection has to be set first.
    frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*manager->FindEntry(0x200, 1)));
    script.seen.clear();
    script.ThenBox(QMessageBox::Yes);
    app.OnCommand(CommandId::DeleteItem);
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0], "Delete Item|Are you sure you want to delete this entry?\nConnection1");
    EXPECT_EQ(ChildLabels(node),
              (std::vector<std::string>{"Connection1 - C2", "Connection2 - C3", "Connection3 - C4"}));
    EXPECT_EQ(FromUi(node->text(0)), "[Connection Manager] (3)");
    EXPECT_EQ(frame->GetFormItem(), frame->GetSelectedItem());
    EXPECT_TRUE(doc->IsModified());
    const std::string written = doc->BuildSaveBytes();
    // The defaults were 2 and 4; with Connection1 gone each moves down by one, giving 1,3 for C2
    // and C4.
    EXPECT_NE(written.find("        DefaultSafetyConnections = 1,3;\r\n"), std::string::npos) << written;
}
