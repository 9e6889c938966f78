// The columns of the entry lists: each as wide as its title and its texts, and the text column
// (the entry's name) taking the width that is left, so that no name is cut beside a wide
// column of short values.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "sections/connection/ui/ConnSectionForm.h"
#include "sections/params/ui/ParamSectionForm.h"
#include "support/ScreenFit.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

using namespace FormDriver;

namespace {

class ListColumnsTest : public IdentityFormFixture {};

const std::string kSections =
    "[Params]\n"
    "        Param1 = 0,,,0x0000,0xC7,2,\"Speed of the second conveyor belt\",\"rpm\",\"\",0,3000,1500;\n"
    "        Param2 = 0,,,0x0000,0xC7,2,\"Factor\",\"\",\"\",0,10,5;\n"
    "[Connection Manager]\n"
    "        Connection1 = 0x04010002, 0x44640405, ,,,,,,,,,, \"Exclusive owner of the second belt\", \"\", \"20 04\";\n";

}  // namespace

TEST_F(ListColumnsTest, ColumnsTakeTheWidthOfTheirTextsAndTheNameColumnTheRest)
{
    CChildFrame* frame = OpenText(kTestFile + kTestDevice + kSections);
    ASSERT_NE(frame, nullptr);
    ScreenFit::Maximize(frame);
    CTARNODoc* doc = frame->GetDocument();
    const struct {
        int section;
        int list;
    } cases[] = {{kSectionKindParams, ParamSectionForm::kListId},
                 {kSectionKindConnectionManager, ConnSectionForm::kListId}};
    for (const auto& c : cases) {
        QWidget* form = Show(frame, doc->FindSection(c.section, 0));
        ASSERT_NE(form, nullptr);
        ScreenFit::Settle();
        auto* list = Find<QTableWidget>(form, c.list);
        ASSERT_NE(list, nullptr);
        const QHeaderView* header = list->horizontalHeader();
        const auto* view = static_cast<const QAbstractItemView*>(list);
        const std::string name = form->objectName().toStdString();
        for (int column = 0; column < list->columnCount(); ++column) {
            const int needed = std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
            if (column == 1)
                EXPECT_GE(header->sectionSize(column), needed) << name << " names";
            else
                EXPECT_EQ(header->sectionSize(column), needed) << name << " column " << column;
        }
    }
    EXPECT_FALSE(doc->IsModified());
}
