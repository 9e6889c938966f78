// The comparison window on the fixture pair: the rows it lists (the same list as tarno-diff's JSON
// of the pair), its filter, and a double-click that shows the right form with the field's control
// focused.

#include "AppFixture.h"

#include "app/CGenericForm.h"
#include "app/CompareWindow.h"
#include "compare/ComparisonReport.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "support/EdsFixtures.h"

#include <QTest>
#include <QTreeWidget>

namespace {

const std::string kPair = std::string(TARNO_TEST_DATA_DIR) + "/compare/";

class CompareWindowTest : public AppFixture {
protected:
    // The new revision open in a window, compared with the old one.
    CompareWindow* OpenPair()
    {
        const std::string path = QDir(dir.path()).filePath(QStringLiteral("new.eds")).toStdString();
        WriteBytes(path, ReadBytes(kPair + "new.eds"));
        frame = Open(path);
        if (!frame)
            return nullptr;
        return ShowComparison(*frame->GetDocument(), ReadBytes(kPair + "old.eds"), "old.eds");
    }

    // Every row of the tree, depth first: its place column, indented by its depth, then the
    // change, old and new columns.
    static std::vector<std::string> Rows(const QTreeWidget& tree)
    {
        std::vector<std::string> rows;
        std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* row, int depth) {
            std::string line = std::string(static_cast<size_t>(2 * depth), ' ') + FromUi(row->text(0));
            for (int column = 1; column < 4; ++column)
                if (!row->text(column).isEmpty())
                    line += " | " + FromUi(row->text(column));
            rows.push_back(line);
            for (int i = 0; i < row->childCount(); ++i)
                walk(row->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), 0);
        return rows;
    }

    static QTreeWidgetItem* Find(const QTreeWidget& tree, const QString& parent, const QString& text)
    {
        for (QTreeWidgetItem* row : tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive))
            if (row->parent() && row->parent()->text(0) == parent)
                return row;
        return nullptr;
    }

    void DoubleClick(QTreeWidget& tree, QTreeWidgetItem* row)
    {
        tree.scrollToItem(row);
        const QPoint at = tree.visualItemRect(row).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
        Settle();
    }

    CChildFrame* frame = nullptr;
};

TEST_F(CompareWindowTest, ListsTheDifferencesOfThePairAsTarnoDiffDoes)
{
    CompareWindow* window = OpenPair();
    ASSERT_TRUE(window);
    QTreeWidget& tree = *window->Tree();
    // The same list as the command line's JSON of the pair.
    EXPECT_EQ(ComparisonReport::Json(window->Differences(), "old.eds", "new.eds"), ReadBytes(kPair + "expected.json"));
    // Each difference has one row, told by its word and its icon.
    size_t listed = 0;
    for (QTreeWidgetItem* row : tree.findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        if (const Difference* d = window->DifferenceOf(row)) {
            ++listed;
            EXPECT_TRUE(row->text(CompareWindow::ChangeColumn).endsWith(QString::fromLatin1(DifferenceKindWord(d->kind).data())));
            EXPECT_FALSE(row->icon(CompareWindow::ChangeColumn).isNull());
        }
    EXPECT_EQ(listed, window->Differences().size());
    EXPECT_EQ(Rows(tree), (std::vector<std::string>{
                              "x",
                          }));
}

TEST_F(CompareWindowTest, FilterByKind)
{
    CompareWindow* window = OpenPair();
    ASSERT_TRUE(window);
    auto* renumbered = window->findChild<QCheckBox*>(QString::number(CompareWindow::kFirstFilterId + 3));
    auto* comments = window->findChild<QCheckBox*>(QString::number(CompareWindow::kCommentsFilterId));
    ASSERT_TRUE(renumbered && comments);
    const size_t all = Rows(*window->Tree()).size();
    renumbered->click();
    comments->click();
    for (const std::string& row : Rows(*window->Tree())) {
        EXPECT_EQ(row.find("renumbered"), std::string::npos) << row;
        EXPECT_EQ(row.find("comment"), std::string::npos) << row;
    }
    EXPECT_LT(Rows(*window->Tree()).size(), all);
    EXPECT_NE(FromUi(window->findChild<QLabel*>(QString::number(CompareWindow::kSummaryId))->text()).find(" shown)"),
              std::string::npos);
}

TEST_F(CompareWindowTest, DoubleClickShowsTheFormWithTheFieldFocused)
{
    CompareWindow* window = OpenPair();
    ASSERT_TRUE(window);
    QTreeWidget& tree = *window->Tree();
    const struct {
        QString parent;
        QString row;
        const char* form;
        std::string item;
        int control;
    } cases[] = {
        {QStringLiteral("Param1"), QStringLiteral("Default Value"), "ParamEntryForm", "Param1", ParamEntryForm::kDefaultId},
        {QStringLiteral("Revision"), QStringLiteral("EDS Revision"), "FileForm", "File", FileForm::kRevisionId},
    };
    for (const auto& c : cases) {
        QTreeWidgetItem* row = Find(tree, c.parent, c.row);
        ASSERT_TRUE(row) << FromUi(c.row);
        DoubleClick(tree, row);
        EXPECT_EQ(frame->GetFormClass(), c.form);
        ASSERT_TRUE(frame->GetFormPane());
        EDSItem* shown = frame->GetFormPane()->GetHintItem();
        ASSERT_TRUE(shown);
        const std::string name = shown->IsSection() ? static_cast<Section*>(shown)->m_strSectionKeyword
                                                    : static_cast<Entry*>(shown)->GetKeyword();
        EXPECT_EQ(name, c.item);
        EXPECT_EQ(frame->GetTreePane()->currentItem()->text(0).startsWith(ToUi(c.item)) ||
                      frame->GetTreePane()->currentItem()->text(0).startsWith(QStringLiteral("[") + ToUi(c.item)),
                  true);
        QWidget* focused = frame->window()->focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->objectName(), QString::number(c.control)) << FromUi(c.row);
    }
    // A renumbered entry's row goes to its new number.
    QTreeWidgetItem* moved = Find(tree, QStringLiteral("[Params]"), QStringLiteral("Param2"));
    ASSERT_TRUE(moved);
    DoubleClick(tree, moved);
    ASSERT_TRUE(frame->GetFormPane());
    EXPECT_EQ(static_cast<Entry*>(frame->GetFormPane()->GetHintItem())->GetKeyword(), "Param3");
}

}  // namespace
