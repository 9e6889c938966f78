// A one-line text longer than its edit opens showing its beginning, in a form and in a dialog:
// an edit filled by code would otherwise show the end of the text.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "model/EDSSTRINGIData.h"
#include "sections/connection/ui/ConnEntryForm2.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "support/RecordingHost.h"

#include <QLineEdit>

using namespace FormDriver;

namespace {

class LongTextTest : public IdentityFormFixture {};

// Holds no quotation mark, so it can stand between quotes in the file text below and be compared
// unchanged with what the edits hold.
const std::string kLong = "A text far longer than any edit of a form is wide, which the user reads from its "
                          "beginning, as every edit shows it once the user has typed and left it";

}  // namespace

TEST_F(LongTextTest, FormsAndDialogsShowTheBeginningOfALongText)
{
    // The long text goes in twice, as the file's description and as the help string of
    // Connection1, so that one document feeds both forms.
    const std::string text = "[File]\n"
                             "        DescText = \"" + kLong + "\";\n"
                             "        CreateDate = 01-02-2020;\n"
                             "        CreateTime = 10:11:12;\n"
                             "        Revision = 1.1;\n\n" +
                             kTestDevice +
                             "[Connection Manager]\n"
                             "        Connection1 = 0x02040001, 0x22445505, ,,,,,,,,,, \"Name\", \"" + kLong +
                             "\", \"20 04\";\n";
    CChildFrame* frame = OpenText(text);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    const struct {
        EDSItem* item;
        int id;
    } shown[] = {
        {doc->FindSection(kSectionKindFile, 0), FileForm::kDescTextId},
        {doc->FindSection(kSectionKindConnectionManager, 0)->FindEntryByKeyword("Connection1"), ConnEntryForm2::kHelpId},
    };
    for (const auto& each : shown) {
        QWidget* form = Show(frame, each.item);
        ASSERT_NE(form, nullptr);
        auto* edit = Find<QLineEdit>(form, each.id);
        ASSERT_NE(edit, nullptr);
        // Checked before the cursor, because an empty edit would also have its cursor at 0.
        EXPECT_EQ(Text(form, each.id), kLong);
        // QLineEdit::setText leaves the cursor behind the last character and the edit scrolls to
        // it, so position 0 is what shows the beginning.
        EXPECT_EQ(edit->cursorPosition(), 0) << form->objectName().toStdString();
    }

    RecordingHost host;
    EDSSTRINGIData value;
    AuxSTRINGIDlg dialog(host, frame);
    // The dialog gets only a pointer; value is declared before it and so outlives it.
    dialog.m_pValue = &value;
    dialog.m_strCaption = "Edit Help String";
    dialog.m_bShowCorresponding = true;
    dialog.m_strCorresponding = kLong;
    // No line edit reports -1, so the last check also fails if the scripted step never runs.
    int position = -1;
    // Queued before DoModal, which returns only once the dialog is closed: the step reads the
    // cursor while the dialog is up, then rejects it to let the test go on.
    script.Then([&](QWidget* modal) {
        position = Find<QLineEdit>(modal, AuxSTRINGIDlg::kCorrespondingId)->cursorPosition();
        static_cast<QDialog*>(modal)->reject();
    });
    dialog.DoModal();
    EXPECT_EQ(position, 0);
    doc->SetModifiedFlag(false);
}
