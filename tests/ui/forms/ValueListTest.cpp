// The list of values of the form kit, in a small dialog over a list of "name=value" texts: the
// keys of the input row and of the list, the buttons' enabling, the question about a value typed
// and not added when OK is pressed, the Tab order, the height of a row and the tool tip of a
// cut cell.

#include "ui/TarnoDialog.h"
#include "ui/forms/ValueList.h"
#include "support/FormDriver.h"
#include "support/RecordingHost.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace FormDriver;
using Strings = std::vector<std::string>;

constexpr int kName = 100, kValue = 101, kAdd = 102, kInsert = 103, kList = 104, kDelete = 105, kUp = 106,
              kDown = 107;

// The item: "name=value" texts, in the user's order. The value of a row is edited in place.
class PairsDialog : public TarnoDialog {
public:
    explicit PairsDialog(Host& host, Strings start) : values(std::move(start))
    {
        name = Named(new QLineEdit(this), kName);
        value = Named(new QLineEdit(this), kValue);
        list = Named(new QTableWidget(0, 2, this), kList);
        list->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
        list->verticalHeader()->hide();
        ValueListHooks hooks;
        hooks.input = [this] {
            const bool hasName = !name->text().isEmpty();
            const bool hasValue = !value->text().isEmpty();
            if (!hasName && !hasValue)
                return ValueInput{};
            if (!hasName)
                return ValueInput::Incomplete("Name", name);
            if (!hasValue)
                return ValueInput::Incomplete("Value", value);
            return ValueInput::Complete();
        };
        hooks.add = [this](int at) {
            const std::string text = FromUi(name->text()) + "=" + FromUi(value->text());
            if (text == "no=no")
                return -1;
            const int row = at < 0 ? static_cast<int>(values.size()) : at;
            values.insert(values.begin() + row, text);
            return row;
        };
        hooks.clearInput = [this] {
            name->clear();
            value->clear();
        };
        hooks.remove = [this](int row) { values.erase(values.begin() + row); };
        hooks.move = [this](int from, int to) { std::swap(values[static_cast<size_t>(from)], values[static_cast<size_t>(to)]); };
        hooks.refill = [this] { Fill(); };
        hooks.editCell = [this](int row, int column, const std::string& text) {
            std::string& pair = values[static_cast<size_t>(row)];
            if (column == 1)
                pair = pair.substr(0, pair.find('=') + 1) + text;
        };
        rows = new ValueList(host, list, {name, value}, {kAdd, kInsert, kDelete, kUp, kDown}, hooks);
        auto* inputs = new QHBoxLayout;
        inputs->addWidget(name);
        inputs->addWidget(value);
        inputs->addWidget(rows->AddButton());
        inputs->addWidget(rows->InsertButton());
        auto* listRow = new QHBoxLayout;
        listRow->addWidget(list, 1);
        listRow->addLayout(rows->RowButtons());
        auto* left = new QVBoxLayout;
        left->addLayout(inputs);
        left->addLayout(listRow);
        auto* layout = new QHBoxLayout(this);
        layout->addLayout(left, 1);
        layout->addLayout(MakeOkCancelColumn());
        Fill();
    }

    void Fill()
    {
        const QSignalBlocker quiet(list);
        list->setRowCount(static_cast<int>(values.size()));
        for (int row = 0; row < list->rowCount(); ++row) {
            const std::string& pair = values[static_cast<size_t>(row)];
            auto* nameCell = new QTableWidgetItem(ToUi(pair.substr(0, pair.find('='))));
            nameCell->setFlags(nameCell->flags() & ~Qt::ItemIsEditable);
            list->setItem(row, 0, nameCell);
            list->setItem(row, 1, new QTableWidgetItem(ToUi(pair.substr(pair.find('=') + 1))));
        }
    }

    Strings values;
    QLineEdit* name = nullptr;
    QLineEdit* value = nullptr;
    QTableWidget* list = nullptr;
    ValueList* rows = nullptr;
};

class ValueListTest : public ::testing::Test {
protected:
    void Type2(const char* name, const char* value)
    {
        Type(&dialog, kName, name);
        Type(&dialog, kValue, value);
    }
    void Key(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(to, key, modifiers);
    }

    RecordingHost host;
    PairsDialog dialog{host, {"a=1", "b=2", "c=3"}};
};

}  // namespace

TEST_F(ValueListTest, EnterInTheInputRowAddsAndNeverPressesOk)
{
    dialog.show();
    Type2("d", "4");
    Key(dialog.value, Qt::Key_Return);
    EXPECT_EQ(dialog.values, (Strings{"a=1", "b=2", "c=3", "d=4"}));
    EXPECT_EQ(Column(&dialog, kList, 0), (Strings{"a", "b", "c", "d"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    // The row is empty for the next value, which is typed where the row begins.
    EXPECT_EQ(Text(&dialog, kName), "");
    EXPECT_EQ(dialog.focusWidget(), dialog.name);

    // An incomplete row adds nothing and takes the focus to what it lacks; an empty one does
    // nothing; neither closes the dialog.
    Type(&dialog, kName, "e");
    Key(dialog.name, Qt::Key_Enter);
    Key(dialog.name, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.value);
    Type(&dialog, kName, "");
    Key(dialog.name, Qt::Key_Return);
    EXPECT_EQ(dialog.values.size(), 4u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ValueListTest, KeysOnTheListInsertDeleteMoveAndEdit)
{
    dialog.show();
    struct Case {
        const char* what;
        int selected;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Strings values;
        int selectedAfter;
    };
    const Case cases[] = {
        {"Delete deletes, no row stays selected", 1, Qt::Key_Delete, Qt::NoModifier, {"a=1", "c=3"}, -1},
        {"Delete of the last row", 2, Qt::Key_Delete, Qt::NoModifier, {"a=1", "b=2"}, -1},
        {"Alt+Down moves down", 0, Qt::Key_Down, Qt::AltModifier, {"b=2", "a=1", "c=3"}, 1},
        {"Alt+Up moves up", 2, Qt::Key_Up, Qt::AltModifier, {"a=1", "c=3", "b=2"}, 1},
        {"Alt+Up on the first row stays", 0, Qt::Key_Up, Qt::AltModifier, {"a=1", "b=2", "c=3"}, 0},
        {"Alt+Down on the last row stays", 2, Qt::Key_Down, Qt::AltModifier, {"a=1", "b=2", "c=3"}, 2},
    };
    for (const Case& c : cases) {
        dialog.values = {"a=1", "b=2", "c=3"};
        dialog.rows->Refill(c.selected);
        dialog.list->setFocus();
        Key(dialog.list, c.key, c.modifiers);
        EXPECT_EQ(dialog.values, c.values) << c.what;
        EXPECT_EQ(dialog.rows->SelectedRow(), c.selectedAfter) << c.what;
        EXPECT_EQ(Column(&dialog, kList, 0).size(), c.values.size()) << c.what;
    }
    // After Delete the arrow keys go on from the row that took the deleted one's place.
    dialog.values = {"a=1", "b=2", "c=3"};
    dialog.rows->Refill(0);
    Key(dialog.list, Qt::Key_Delete);
    Key(dialog.list, Qt::Key_Down);
    EXPECT_EQ(dialog.rows->SelectedRow(), 1);
    Key(dialog.list, Qt::Key_Delete);
    EXPECT_EQ(dialog.values, (Strings{"b=2"}));

    // Insert with a value typed puts it before the selected row; with none it takes the focus
    // to the input row, and no row stays selected.
    dialog.values = {"a=1", "b=2", "c=3"};
    dialog.rows->Refill(1);
    Type2("x", "9");
    Key(dialog.list, Qt::Key_Insert);
    EXPECT_EQ(dialog.values, (Strings{"a=1", "x=9", "b=2", "c=3"}));
    dialog.rows->SelectRow(0);
    Key(dialog.list, Qt::Key_Insert);
    EXPECT_EQ(dialog.values.size(), 4u);
    EXPECT_EQ(dialog.rows->SelectedRow(), -1);
    EXPECT_EQ(dialog.focusWidget(), dialog.name);

    // F2 edits the editable cell; Enter stores it into the item.
    dialog.rows->SelectRow(2);
    dialog.list->setCurrentCell(2, 1);
    dialog.list->setFocus();
    Key(dialog.list, Qt::Key_F2);
    auto* editor = dialog.list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("22"));
    Key(editor, Qt::Key_Return);
    // The editor commits once the key is handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.list->item(2, 1)->text(), QStringLiteral("22"));
    EXPECT_EQ(dialog.values[2], "b=22");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ValueListTest, TheButtonsFollowTheSelectionAndItsPlace)
{
    struct Case {
        int selected;
        bool remove, up, down;
    };
    for (const Case& c : {Case{-1, false, false, false}, Case{0, true, false, true}, Case{1, true, true, true},
                          Case{2, true, true, false}}) {
        dialog.rows->SelectRow(c.selected);
        EXPECT_EQ(Enabled(&dialog, kDelete), c.remove) << c.selected;
        EXPECT_EQ(Enabled(&dialog, kUp), c.up) << c.selected;
        EXPECT_EQ(Enabled(&dialog, kDown), c.down) << c.selected;
    }
    // Clicks act on the selected row as the keys do; Add puts the value last.
    dialog.rows->SelectRow(1);
    Click(&dialog, kUp);
    EXPECT_EQ(dialog.values, (Strings{"b=2", "a=1", "c=3"}));
    Click(&dialog, kDown);
    EXPECT_EQ(dialog.values, (Strings{"a=1", "b=2", "c=3"}));
    Type2("d", "4");
    Click(&dialog, kAdd);
    EXPECT_EQ(dialog.values, (Strings{"a=1", "b=2", "c=3", "d=4"}));
    // A list emptied by Delete leaves nothing to delete.
    dialog.values = {"a=1"};
    dialog.rows->Refill(0);
    Click(&dialog, kDelete);
    EXPECT_TRUE(dialog.values.empty());
    EXPECT_FALSE(Enabled(&dialog, kDelete));
}

TEST_F(ValueListTest, OkWithAValueTypedAndNotAddedAsksFirst)
{
    struct Case {
        const char* name;
        const char* value;
        int answer;
        std::string question;
        Strings values;
        bool closed;
        std::string nameLeft;
    };
    const std::string add = "Add the value you typed?";
    const std::string noValue = "The value you typed has no Value and cannot be added.\nDrop it?";
    const Case cases[] = {
        {"d", "4", IDYES, add, {"a=1", "b=2", "c=3", "d=4"}, true, ""},
        {"d", "4", IDNO, add, {"a=1", "b=2", "c=3"}, true, ""},
        {"d", "4", IDCANCEL, add, {"a=1", "b=2", "c=3"}, false, "d"},
        // Yes with a value the item refuses stays with the value.
        {"no", "no", IDYES, add, {"a=1", "b=2", "c=3"}, false, "no"},
        {"d", "", IDYES, noValue, {"a=1", "b=2", "c=3"}, true, ""},
        {"d", "", IDNO, noValue, {"a=1", "b=2", "c=3"}, false, "d"},
        {"", "", IDYES, "", {"a=1", "b=2", "c=3"}, true, ""},
    };
    for (const Case& c : cases) {
        RecordingHost caseHost;
        PairsDialog asked(caseHost, {"a=1", "b=2", "c=3"});
        asked.show();
        Type(&asked, kName, c.name);
        Type(&asked, kValue, c.value);
        caseHost.answers = {c.answer};
        Click(&asked, IDOK);
        const std::string what = std::string(c.name) + "=" + c.value + " answered " + std::to_string(c.answer);
        EXPECT_EQ(caseHost.BoxTexts(), c.question.empty() ? Strings{} : Strings{c.question}) << what;
        EXPECT_EQ(asked.values, c.values) << what;
        EXPECT_EQ(asked.result() == IDOK, c.closed) << what;
        EXPECT_EQ(Text(&asked, kName), c.nameLeft) << what;
    }
    // The question defaults to the answer that keeps the typing.
    Type2("d", "4");
    host.answers = {IDCANCEL};
    Click(&dialog, IDOK);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].type, unsigned{MB_YESNOCANCEL | MB_ICONQUESTION});
}

TEST_F(ValueListTest, TabFollowsTheReadingOrder)
{
    dialog.show();
    dialog.rows->SelectRow(1);
    const std::vector<int> order = {kName, kValue, kAdd, kInsert, kList, kDelete, kUp, kDown, IDOK};
    dialog.name->setFocus();
    for (size_t k = 1; k < order.size(); ++k) {
        Key(dialog.focusWidget(), Qt::Key_Tab);
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), QString::number(order[k])) << k;
    }
}

TEST_F(ValueListTest, RowsAreOneLineHighAndACutCellShowsItsTextAsToolTip)
{
    dialog.values = {"a=" + std::string(200, 'x'), "b=short"};
    dialog.rows->Refill();
    dialog.resize(500, 300);
    dialog.show();
    const int line = dialog.list->fontMetrics().height();
    EXPECT_EQ(ValueList::OneLineRowHeight(dialog.list), dialog.list->rowHeight(0));
    EXPECT_GE(dialog.list->rowHeight(1), line);
    EXPECT_LT(dialog.list->rowHeight(1), line * 3 / 2);

    const QModelIndex cut = dialog.list->model()->index(0, 1);
    const QModelIndex whole = dialog.list->model()->index(1, 1);
    EXPECT_EQ(ValueList::CutTextTip(dialog.list, cut), QString(200, QLatin1Char('x')));
    EXPECT_EQ(ValueList::CutTextTip(dialog.list, whole), QString());
    // Hovering the cut cell shows the tool tip.
    const QRect rect = dialog.list->visualRect(cut);
    QHelpEvent hover(QEvent::ToolTip, rect.center(), dialog.list->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(dialog.list->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), QString(200, QLatin1Char('x')));
    QToolTip::hideText();
}

TEST(ValueListLifetime, AListDyingWithItsWindowCallsNoHook)
{
    // The holder's members go before its children: a hook that ran while the list's model
    // empties itself would reach them after their end.
    auto holderAlive = std::make_shared<bool>(true);
    auto callsAfterEnd = std::make_shared<int>(0);
    class Holder : public PairsDialog {
    public:
        Holder(Host& host, std::shared_ptr<bool> alive) : PairsDialog(host, {"a=1", "b=2"}), m_alive(std::move(alive))
        {
        }
        ~Holder() override { *m_alive = false; }

    private:
        std::shared_ptr<bool> m_alive;
    };
    RecordingHost host;
    auto* holder = new Holder(host, holderAlive);
    ValueListHooks hooks;
    hooks.remove = [](int) {};
    hooks.canAdd = [holderAlive, callsAfterEnd] {
        if (!*holderAlive)
            ++*callsAfterEnd;
        return true;
    };
    auto* second = new QTableWidget(2, 1, holder);
    auto* values = new ValueList(host, second, {}, {0, 0, kDelete + 10, 0, 0}, hooks);
    values->SelectRow(1);
    // A selection through the view's own signals reaches the buttons from the event loop.
    second->selectionModel()->clearSelection();
    QCoreApplication::processEvents();
    EXPECT_FALSE(values->DeleteButton()->isEnabled());
    delete holder;
    QCoreApplication::processEvents();
    EXPECT_EQ(*callsAfterEnd, 0);
}

// A row as the name of a step calls it: the text of the first column the user sees, quoted
// when it has spaces and cut when long; its number where that text is empty or stands in
// another row too.
TEST_F(ValueListTest, ARowIsNamedByItsTextOrItsNumber)
{
    PairsDialog named{host, {"a=p", "two words=q", "=r", "b=s", "b=s", std::string(50, 'x') + "=t"}};
    const Strings expected = {"value a", "value \"two words\"", "value 3", "value 4", "value 5",
                              "value " + std::string(37, 'x') + "..."};
    for (int row = 0; row < static_cast<int>(expected.size()); ++row)
        EXPECT_EQ(named.rows->RowName(row), expected[static_cast<size_t>(row)]) << row;
    // The first column hidden: the next one names.
    named.list->setColumnHidden(0, true);
    EXPECT_EQ(named.rows->RowName(0), "value p");
    EXPECT_EQ(named.rows->RowName(4), "value 5");
}
