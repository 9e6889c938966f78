// The lists of values of the [Capacity], [Device Classification], [Port] and vendor-specific
// forms, for what only these forms decide: the Tab order of each form (its reading order, the
// tree after the last stop, the first stop after the tree), what a move writes (the moved
// lines alone, one undo step), which control of each input row takes Enter and what the list
// then shows, and what a pair typed in part is called when the form is left.

#include "sections/misc/ui/MiscFormFixture.h"

#include "document/EditHistory.h"
#include "model/NewVendSpecEntry.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DevClassForm.h"
#include "sections/misc/CapacitySection.h"
#include "sections/misc/ui/CapacityForm.h"
#include "sections/ports/ui/PortEntryForm.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"
#include "support/ChangedLines.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <functional>

using namespace FormDriver;

namespace {

const std::string kSections = "[Device Classification]\n"
                              "        Class1 = EtherNetIP, ModbusTCP;\n"
                              "        Class2 = HART;\n"
                              "        100_Extra = 5, 6;\n"
                              "\n"
                              "[Port]\n"
                              "        Port1 = 7_Vend, \"Eth\", \"20 F5 24 01\", 1, 0x01, {\"20 F6 24 01\", \"20 F6 24 02\"}, "
                              "x1, x2;\n"
                              "\n"
                              "[Capacity]\n"
                              "        MaxCIPConnections = 4;\n"
                              "        MaxConsumersPerMcast = 2;\n"
                              "        MaxReceiveLPacketsPerNUT =\n"
                              "                ,,,,\n"
                              "                1,8,\n"
                              "                3,2;\n";

using ShowFn = std::function<QWidget*(CChildFrame*, EDSItem*)>;

template <class F>
ShowFn Shows()
{
    return [](CChildFrame* frame, EDSItem* item) -> QWidget* { return Show<F>(frame, item); };
}

// A form of the table and the item it shows, by its section and keyword (none: the section).
struct FormItem {
    const char* name;
    ShowFn show;
    int section;
    const char* keyword;
};

class ListsOfValuesFormsTest : public MiscFormFixture {
protected:
    QWidget* Open(const FormItem& shown)
    {
        if (!m_frame && !OpenSections(kSections))
            return nullptr;
        // A ControlNet EDS: the pair lists of [Capacity] are on.
        Doc()->m_networkType = NetworkType::ControlNet;
        Section* section = SectionOf(shown.section);
        EDSItem* item = shown.keyword ? section->FindEntryByKeyword(shown.keyword) : static_cast<EDSItem*>(section);
        return shown.show(m_frame, item);
    }
};

const FormItem kClasses{"[Device Classification]", Shows<DevClassForm>(), kSectionKindDeviceClassification, nullptr};
const FormItem kClass1{"Class1", Shows<DevClassEntryForm>(), kSectionKindDeviceClassification, "Class1"};
const FormItem kVendor{"100_Extra", Shows<NewVendSpecEntryForm>(), kSectionKindDeviceClassification, "100_Extra"};
const FormItem kPort1{"Port1", Shows<PortEntryForm>(), kSectionKindPort, "Port1"};
const FormItem kCapacity{"[Capacity]", Shows<CapacityForm>(), kSectionKindCapacity, nullptr};

}  // namespace

// Tab goes through the enabled controls in reading order (a disabled button is passed), from
// the last to the tree and from the tree to the first; no stop is a pane or a scroll area that
// cannot show the focus.
TEST_F(ListsOfValuesFormsTest, TabFollowsTheReadingOrderAndComesBackToTheFirst)
{
    using C = CapacityForm;
    using P = PortEntryForm;
    using E = DevClassEntryForm;
    using V = NewVendSpecEntryForm;
    struct Case {
        FormItem shown;
        // The list whose row is selected first (its row), or 0 and the counting model of
        // [Capacity] (-1: as read).
        int list;
        int row;
        std::vector<int> stops;
    };
    const auto& receive = C::kPairIds[0];
    const auto& transmit = C::kPairIds[1];
    const Case cases[] = {
        {kCapacity, 0, -1,
         {C::kHeaderCommentId, C::kListId, C::kAddId, C::kDeleteId, C::kConnOverheadId, C::kModelIds[0],
          C::kMaxCIPConnectionsId, 1346, C::kMaxConsumersPerMcastId, 1351, receive.check, receive.keywordComment,
          receive.reservedComment, receive.lpackets, receive.nut, receive.add, receive.list, transmit.check}},
        // Tab into the counting model lands on the model chosen.
        {kCapacity, 0, CCM_IOAndMessaging,
         {C::kHeaderCommentId, C::kListId, C::kAddId, C::kDeleteId, C::kConnOverheadId, C::kModelIds[1],
          C::kMaxIOConnectionsId, C::kMaxMsgConnectionsId, C::kMaxConsumersPerMcastId, 1351, receive.check,
          receive.keywordComment, receive.reservedComment, receive.lpackets, receive.nut, receive.add, receive.list,
          transmit.check}},
        {kClasses, DevClassForm::kListId, 1,
         {DevClassForm::kCommentId, DevClassForm::kListId, DevClassForm::kAddId, DevClassForm::kDeleteId,
          DevClassForm::kMoveUpId}},
        {kClass1, E::kFieldListId, 0,
         {E::kKeywordCommentId, E::kFieldValueId, E::kFieldListId, E::kDeleteId, E::kMoveDownId, E::kInsertId,
          E::kFieldCommentId}},
        {kVendor, V::kListId, 1,
         {V::kKeywordId, V::kKeywordCommentId, V::kValueId, V::kListId, V::kDeleteId, V::kMoveUpId, V::kInsertId,
          V::kFieldCommentId}},
        {kPort1, P::kVendorListId, 0,
         {P::kKeywordCommentId, P::kPortTypeId, P::kPortTypeCommentId, P::kPortNameId, P::kPortNameCommentId,
          P::kPortObjectId, P::kPortObjectPathId, P::kPortObjectCommentId, P::kPortNumberId, P::kPortNumberCommentId,
          P::kRoutingCommentId, P::kFirstRoutingBitId, P::kFirstRoutingBitId + 1, P::kFirstRoutingBitId + 2,
          P::kFirstRoutingBitId + 3, P::kFirstRoutingBitId + 4, P::kFirstRoutingBitId + 5, P::kFirstRoutingBitId + 6,
          P::kAssocEditId, P::kAssocPathId, P::kAssocAddId, P::kAssocListId, P::kAssocCommentId, P::kVendorEditId,
          P::kVendorListId, P::kVendorDeleteId, P::kVendorMoveDownId, P::kVendorInsertId, P::kVendorCommentId}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.name);
        QWidget* form = Open(c.shown);
        ASSERT_NE(form, nullptr);
        if (c.list == 0 && c.row >= 0) {
            static_cast<CapacitySection*>(SectionOf(kSectionKindCapacity))->GetCapacityEntry()->m_nCountingModel = c.row;
            form = Open(c.shown);
        }
        form->window()->show();
        form->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
        if (c.list != 0) {
            SelectRow(form, c.list, c.row);
            QCoreApplication::processEvents();
        }
        Find<QWidget>(form, c.stops.front())->setFocus(Qt::TabFocusReason);
        std::vector<std::string> visited;
        for (size_t k = 0; k < c.stops.size() + 1; ++k) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            visited.push_back(form->isAncestorOf(focus) ? focus->objectName().toStdString() : "the tree");
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        std::vector<std::string> expected;
        for (int id : c.stops)
            expected.push_back(std::to_string(id));
        expected.push_back("the tree");
        expected.push_back(expected.front());
        EXPECT_EQ(visited, expected);
    }
}

// Move Up and Move Down (Alt+Up, Alt+Down on the list) write the moved values alone: the lines
// of the other keywords and values keep their bytes; each move is one step, which Undo takes back.
TEST_F(ListsOfValuesFormsTest, AMoveWritesTheMovedLinesAlone)
{
    struct Case {
        FormItem shown;
        int list;
        int row;
        int button;
        // Or the key, with Alt, when button is 0.
        Qt::Key key;
        std::vector<std::string> changed;
    };
    const std::vector<std::string> classesSwapped = {"        Class1 = HART;", "        Class2 =",
                                                     "                EtherNetIP,", "                ModbusTCP;"};
    const Case cases[] = {
        {kClasses, DevClassForm::kListId, 1, DevClassForm::kMoveUpId, Qt::Key_unknown, classesSwapped},
        {kClasses, DevClassForm::kListId, 0, 0, Qt::Key_Down, classesSwapped},
        {kClass1, DevClassEntryForm::kFieldListId, 0, DevClassEntryForm::kMoveDownId, Qt::Key_unknown,
         {"                ModbusTCP,", "                EtherNetIP;"}},
        {kVendor, NewVendSpecEntryForm::kListId, 1, 0, Qt::Key_Up, {"                6,", "                5;"}},
        {kPort1, PortEntryForm::kAssocListId, 0, PortEntryForm::kAssocMoveDownId, Qt::Key_unknown,
         {"                {\"20 F6 24 02\",\"20 F6 24 01\"},"}},
        {kPort1, PortEntryForm::kVendorListId, 1, 0, Qt::Key_Up, {"                x2,", "                x1;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown.name) + " " + std::to_string(c.list));
        QWidget* form = Open(c.shown);
        ASSERT_NE(form, nullptr);
        const std::string before = Doc()->BuildSaveBytes();
        SelectRow(form, c.list, c.row);
        QCoreApplication::processEvents();
        if (c.button != 0)
            Click(form, c.button);
        else
            QTest::keyClick(Find<QWidget>(form, c.list), c.key, Qt::AltModifier);
        EXPECT_EQ(ChangedLines(before, Doc()->BuildSaveBytes()), c.changed);
        Doc()->History().Undo();
        EXPECT_EQ(Doc()->BuildSaveBytes(), before);
    }
}

// Enter in the input row adds what it holds as Add does, as one step, and empties the row; a
// pair typed in part is named by what it lacks when the form is left.
TEST_F(ListsOfValuesFormsTest, EnterAddsTheTypedValueAndLeavingAsksAboutAPartOfOne)
{
    using C = CapacityForm;
    const auto& receive = C::kPairIds[0];
    struct Case {
        FormItem shown;
        // The inputs and what is typed into each; Enter goes to the last.
        std::vector<std::pair<int, const char*>> typed;
        int list;
        int column;
        Strings rows;
        const char* step;
    };
    const Case cases[] = {
        {kCapacity, {{receive.lpackets, "10"}, {receive.nut, "5"}}, receive.list, 0, {"3", "10", "1"}, "Add value 10"},
        {kClass1, {{DevClassEntryForm::kFieldValueId, "HART"}}, DevClassEntryForm::kFieldListId, 1,
         {"EtherNetIP", "ModbusTCP", "HART"}, "Add field 3"},
        {kVendor, {{NewVendSpecEntryForm::kValueId, "7"}}, NewVendSpecEntryForm::kListId, 1, {"5", "6", "7"},
         "Add value 3"},
        {kPort1, {{PortEntryForm::kAssocEditId, "20 F6 24 03"}}, PortEntryForm::kAssocListId, 1,
         {"20 F6 24 01", "20 F6 24 02", "20 F6 24 03"}, "Add field 3"},
        {kPort1, {{PortEntryForm::kVendorEditId, "x3"}}, PortEntryForm::kVendorListId, 1, {"x1", "x2", "x3"},
         "Add field 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.back());
        QWidget* form = Open(c.shown);
        ASSERT_NE(form, nullptr);
        QWidget* input = nullptr;
        for (const auto& [id, text] : c.typed) {
            input = Find<QWidget>(form, id);
            if (auto* box = qobject_cast<QComboBox*>(input))
                input = box->lineEdit();
            Type(input, text);
        }
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_EQ(Column(form, c.list, c.column), c.rows);
        for (const auto& typed : c.typed)
            EXPECT_EQ(Text(form, typed.first), "");
        EXPECT_EQ(Doc()->History().UndoLabel(), c.step);
    }

    QWidget* form = Open(kCapacity);
    Type(form, receive.lpackets, "12");
    script.ThenBox(QMessageBox::No);
    Open(kClasses);
    EXPECT_EQ(script.seen.back(), "TARNO|The value you typed has no NUT and cannot be added.\nDrop it?");
    EXPECT_EQ(m_frame->GetFormItem(), SectionOf(kSectionKindCapacity));
    EXPECT_EQ(Text(form, receive.lpackets), "12");
}
