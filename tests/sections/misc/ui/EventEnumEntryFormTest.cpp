// The EventN form: code rows inserted, ordered by their codes and edited in place, a typed
// Associated String that reaches its row when the row is left, the STRINGI editor, and the
// Object Reference through the path editor.

#include "sections/misc/ui/MiscFormFixture.h"

#include "ui/FormFactory.h"
#include "document/EditHistory.h"
#include "sections/misc/EventEntry.h"
#include "sections/misc/ui/EventEnumEntryForm.h"
#include "sections/ui/FormFamilies.h"

#include <QTest>

using namespace FormDriver;
using F = EventEnumEntryForm;

namespace {

// Rows out of code order and an Object Reference with blanks around it: showing keeps both.
const std::string kEvents = "[EventEnum]\n"
                            "        Event1 = \" 20 04 \", , 0x20, 0, {1,{\"eng\",0xD0,4,\"Warm\"}}, 0x10, 0, ;\n"
                            "        Event2 = \"\", ;\n";

// The STRINGI editor stood in for: OK gives the value one English string "Edited".
class StandInSTRINGIEditor {
public:
    explicit StandInSTRINGIEditor(bool ok) : m_saved(Factory().GetSTRINGIEditor())
    {
        Factory().SetSTRINGIEditor([this, ok](QWidget*, EDSSTRINGIData& working, const std::string& caption,
                                              const std::string&, bool) {
            captions.push_back(caption);
            if (ok)
                working.SetStrings({"", "", "", "", "", "\"eng\"", "", "", "0xD0", "", "", "4", "", "", "\"Edited\"", ""});
            return ok;
        });
    }
    ~StandInSTRINGIEditor() { Factory().SetSTRINGIEditor(m_saved); }

    Strings captions;

private:
    static FormFactory& Factory() { return const_cast<FormFactory&>(StandardForms()); }
    FormFactory::STRINGIEditor m_saved;
};

class EventEnumEntryFormTest : public MiscFormFixture {
protected:
    F* OpenEvent(const char* keyword = "Event1")
    {
        if (!OpenSections(kEvents))
            return nullptr;
        m_event = dynamic_cast<EventEntry*>(EntryOf(kSectionKindEventEnum, keyword));
        return m_event ? ShowForm<F>(m_event) : nullptr;
    }
    Strings Codes() const
    {
        Strings codes;
        for (const EventCodeRow& row : m_event->m_rows)
            codes.push_back(row.code + "/" + row.additionalCode);
        return codes;
    }
    void Insert(F* form, const char* code, const char* additional, const char* text = "")
    {
        Type(form, F::kCodeId, code);
        Type(form, F::kAdditionalCodeId, additional);
        Type(form, F::kStringId, text);
        Click(form, F::kInsertId);
    }

    EventEntry* m_event = nullptr;
};

}  // namespace

TEST_F(EventEnumEntryFormTest, ShowingChangesNothingTheListIsInCodeOrder)
{
    F* form = OpenEvent();
    ASSERT_NE(form, nullptr);
    ExpectShowingChangesNothing(m_frame, {m_event});
    form = ShowForm<F>(m_event);
    EXPECT_EQ(Text(form, F::kCaptionId), "[EventEnum] Entry - Event1");
    EXPECT_EQ(Text(form, F::kObjectReferenceId), " 20 04 ");
    EXPECT_EQ(Column(form, F::kListId, 0), (Strings{"0x10", "0x20"}));
    EXPECT_EQ(Codes(), (Strings{"0x20/0", "0x10/0"}));
    EXPECT_FALSE(Enabled(form, F::kDeleteId));
    EXPECT_TRUE(Enabled(form, F::kInsertId));

    // Typed, the reference is stored trimmed.
    Type(form, F::kObjectReferenceId, " 20 05 ");
    EXPECT_EQ(m_event->m_strObjectReference, "20 05");
}

TEST_F(EventEnumEntryFormTest, InsertedRowsTakeTheirCodesAndTheirOrder)
{
    F* form = OpenEvent("Event2");
    ASSERT_NE(form, nullptr);
    Insert(form, "0x20", "0");
    Insert(form, "0x10", "2");
    Insert(form, "0x10", "1", "{1,{\"eng\",0xD0,4,\"Cold\"}}");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Codes(), (Strings{"0x00000010/0x00000001", "0x00000010/0x00000002", "0x00000020/0x00000000"}));
    EXPECT_EQ(Column(form, F::kListId, 1), (Strings{"0x00000001", "0x00000002", "0x00000000"}));
    EXPECT_EQ(Text(form, F::kCodeId), "");

    struct Case {
        const char* typed;
        const char* stored;
        const char* shown;
    };
    for (const Case& c : {Case{"10", "0x0000000A", "0x0000000A"}, Case{"0b101", "0x00000005", "0x00000005"},
                          Case{"12X", "12X", "12X"}, Case{"", "", "<none>"}}) {
        ShowForm<F>(EntryOf(kSectionKindEventEnum, "Event1"));
        form = ShowForm<F>(m_event);
        const size_t before = m_event->m_rows.size();
        Insert(form, c.typed, "");
        ASSERT_EQ(m_event->m_rows.size(), before + 1) << c.typed;
        const Strings shown = Column(form, F::kListId, 0);
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.shown), shown.end()) << c.typed;
        bool found = false;
        for (const EventCodeRow& row : m_event->m_rows)
            found = found || row.code == c.stored;
        EXPECT_TRUE(found) << c.typed;
    }

    // A row is edited in place: a new code moves it; Delete asks nothing.
    SelectRow(form, F::kListId, 0);
    EXPECT_TRUE(Enabled(form, F::kDeleteId));
    EXPECT_FALSE(Enabled(form, F::kInsertId));
    const size_t seen = script.seen.size();
    Click(form, F::kDeleteId);
    EXPECT_EQ(script.seen.size(), seen);
    EXPECT_FALSE(Enabled(form, F::kDeleteId));
}

// Enter in a code inserts the row as Insert does, one step of the history; a row typed and not
// inserted is asked about when another item is chosen (Cancel stays, Yes inserts), and one
// that lacks its Event Code is named.
TEST_F(EventEnumEntryFormTest, ATypedRowIsInsertedByEnterOrAskedAboutOnLeaving)
{
    F* form = OpenEvent("Event2");
    ASSERT_NE(form, nullptr);
    Type(form, F::kCodeId, "0x30");
    QTest::keyClick(Find(form, F::kCodeId), Qt::Key_Return);
    EXPECT_EQ(Codes(), (Strings{"0x00000030/"}));
    EXPECT_EQ(Doc()->History().UndoLabel(), "Insert value 0x00000030");
    Doc()->History().Undo();
    EXPECT_EQ(Codes(), Strings{});
    Doc()->History().Redo();

    Type(form, F::kCodeId, "0x40");
    script.ThenBox(QMessageBox::Cancel);
    ShowForm<F>(EntryOf(kSectionKindEventEnum, "Event1"));
    EXPECT_EQ(m_frame->GetFormItem(), m_event);
    EXPECT_EQ(Text(form, F::kCodeId), "0x40");
    script.ThenBox(QMessageBox::Yes);
    ShowForm<F>(EntryOf(kSectionKindEventEnum, "Event1"));
    EXPECT_EQ(Codes(), (Strings{"0x00000030/", "0x00000040/"}));
    EXPECT_NE(m_frame->GetFormItem(), m_event);

    form = ShowForm<F>(m_event);
    Type(form, F::kAdditionalCodeId, "1");
    script.ThenBox(QMessageBox::No);
    ShowForm<F>(EntryOf(kSectionKindEventEnum, "Event1"));
    EXPECT_EQ(m_frame->GetFormItem(), m_event);
    script.ThenBox(QMessageBox::Yes);
    ShowForm<F>(EntryOf(kSectionKindEventEnum, "Event1"));
    EXPECT_EQ(Codes(), (Strings{"0x00000030/", "0x00000040/"}));
    const Strings asked(script.seen.end() - 4, script.seen.end());
    EXPECT_EQ(asked, (Strings{"TARNO|Add the value you typed?", "TARNO|Add the value you typed?",
                              "TARNO|The value you typed has no Event Code and cannot be added.\nDrop it?",
                              "TARNO|The value you typed has no Event Code and cannot be added.\nDrop it?"}));
}

TEST_F(EventEnumEntryFormTest, ATypedAssociatedStringReachesItsRow)
{
    F* form = OpenEvent();
    ASSERT_NE(form, nullptr);
    SelectRow(form, F::kListId, 1);
    EXPECT_EQ(Text(form, F::kCodeId), "0x20");
    Type(form, F::kStringId, "{1,{\"eng\",0xD0,4,\"Hot\"}}");
    EXPECT_TRUE(Doc()->IsModified());
    // Left by selecting another row: the text is read into the row's value.
    SelectRow(form, F::kListId, 0);
    EXPECT_EQ(m_event->m_rows[0].code, "0x20");
    EXPECT_NE(m_event->m_rows[0].stringText.find("Hot"), std::string::npos) << m_event->m_rows[0].stringText;
    EXPECT_NE(Written("[EventEnum]").find("\"Hot\""), std::string::npos) << Written("[EventEnum]");

    // A text that does not read: its box, and the row keeps what it had.
    SelectRow(form, F::kListId, 1);
    Type(form, F::kStringId, "{1,{eng}}");
    SelectRow(form, F::kListId, 0);
    EXPECT_NE(script.seen.back().find("not enclosed by double quotes"), std::string::npos) << script.seen.back();
    EXPECT_NE(m_event->m_rows[0].stringText.find("Hot"), std::string::npos);

    // Typed and the form left (another item shown): the row takes it too.
    SelectRow(form, F::kListId, 1);
    Type(form, F::kStringId, "{1,{\"eng\",0xD0,4,\"Left\"}}");
    ShowForm<F>(EntryOf(kSectionKindEventEnum, "Event2"));
    EXPECT_NE(m_event->m_rows[0].stringText.find("Left"), std::string::npos) << m_event->m_rows[0].stringText;
}

TEST_F(EventEnumEntryFormTest, EditOpensTheSTRINGIEditorCancelChangesNothing)
{
    F* form = OpenEvent();
    ASSERT_NE(form, nullptr);
    SelectRow(form, F::kListId, 1);
    {
        StandInSTRINGIEditor cancel(false);
        Click(form, F::kEditStringId);
        EXPECT_EQ(cancel.captions, (Strings{"Edit Associated String"}));
    }
    EXPECT_NE(m_event->m_rows[0].stringText.find("Warm"), std::string::npos);
    EXPECT_FALSE(Doc()->IsModified());
    {
        StandInSTRINGIEditor ok(true);
        Click(form, F::kEditStringId);
    }
    EXPECT_NE(m_event->m_rows[0].stringText.find("Edited"), std::string::npos) << m_event->m_rows[0].stringText;
    EXPECT_NE(Text(form, F::kStringId).find("Edited"), std::string::npos);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(EventEnumEntryFormTest, ASymbolicObjectReferenceIsRefused)
{
    F* form = OpenEvent();
    ASSERT_NE(form, nullptr);
    Type(form, F::kObjectReferenceId, "91 02 41 42");
    Click(form, F::kDecodeId);
    EXPECT_EQ(script.seen.back(), "TARNO|Object Reference is invalid and/or cannot be decoded by this version of TARNO.");
    EXPECT_EQ(m_event->m_strObjectReference, "91 02 41 42");
}
