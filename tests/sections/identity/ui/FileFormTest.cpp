// The [File] form in a document window: what it shows, what each edit stores and writes, the
// Set buttons, the Exclude box, the comments, and the Safety part.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "app/CMainFrame.h"
#include "app/QtHost.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/identity/FileSection.h"
#include "support/RecordingHost.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

using namespace FormDriver;

namespace {

// Unlike kTestFile, this [File] also carries ModDate, ModTime, HomeURL and Exclude, so the tests
// start with those keywords present and can watch them change or go. It has no EDSFileCRC; the
// Safety test adds one at the blank line before [Device], so that blank line must stay.
const std::string kEDS = "[File]\n"
                         "        DescText = \"Forms test\";\n"
                         "        CreateDate = 01-02-2020;\n"
                         "        CreateTime = 10:11:12;\n"
                         "        ModDate = 03-04-2021;\n"
                         "        ModTime = 13:14:15;\n"
                         "        Revision = 1.1;\n"
                         "        HomeURL = \"http://example.com/x.eds\";\n"
                         "        Exclude = WRITE;\n"
                         "\n" +
                         kTestDevice +
                         "[Device Classification]\n"
                         "        Class1 = EtherNetIP;\n";

class FileFormTest : public IdentityFormFixture {
protected:
    // Looks the section up anew on each call and checks nothing for null, so call it only after
    // the frame has been asserted and for a text that has a [File] section.
    FileEntry* File(CChildFrame* frame)
    {
        return static_cast<FileSection*>(frame->GetDocument()->FindSection(kSectionKindFile, 0))->GetFileEntry();
    }
};

}  // namespace

TEST_F(FileFormTest, ShowingChangesNothing)
{
    CChildFrame* frame = OpenText(kEDS);
    ASSERT_NE(frame, nullptr);
    auto* form = FormOf<FileForm>(frame);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, FileForm::kDescTextId)->text()), "Forms test");
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, FileForm::kHomeURLId)->text()), "http://example.com/x.eds");
    EXPECT_TRUE(Find<QCheckBox>(form, FileForm::kExcludeBoxId)->isChecked());
    EXPECT_EQ(Find<QComboBox>(form, FileForm::kExcludeListId)->currentText(), QStringLiteral("WRITE"));
    EXPECT_TRUE(Enabled(form, FileForm::kExcludeListId));
    // Passing the [Device] section makes the window leave the [File] form and come back to it,
    // with the modified flag and the bytes of a save compared after the round trip.
    ExpectShowingChangesNothing(frame, {frame->GetDocument()->FindSection(kSectionKindDevice, 0)});
}

TEST_F(FileFormTest, EditsStoreAndMarkModified)
{
    CChildFrame* frame = OpenText(kEDS);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    FileEntry* entry = File(frame);
    // Put straight into the entry, since kEDS has no comments. Without them the later comparisons
    // with an empty CommentPair would pass even if the form cleared nothing.
    entry->m_comments[FK_ModDate] = {"before", "behind"};
    entry->m_comments[FK_Exclude] = {"x before", "x behind"};
    auto* form = Show<FileForm>(frame, doc->FindSection(kSectionKindFile, 0));
    ASSERT_NE(form, nullptr);

    // The description names the window.
    Type(form, FileForm::kDescTextId, "Changed");
    EXPECT_EQ(entry->m_strDescText, "Changed");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(FromUi(CMainFrame::ShownTitle(*frame)), "forms.eds* - Changed");

    // An empty modification date is no keyword: its comments go, its button is off.
    Type(form, FileForm::kModDateId, "");
    EXPECT_FALSE(Enabled(form, FileForm::kModDateCommentId));
    EXPECT_EQ(entry->m_comments[FK_ModDate], CommentPair());
    Type(form, FileForm::kModDateId, "05-06-2022");
    EXPECT_TRUE(Enabled(form, FileForm::kModDateCommentId));
    EXPECT_EQ(entry->m_strModDate, "05-06-2022");

    // Exclude off: the list goes back to NONE and off, the comments and the keyword go.
    auto* exclude = Find<QCheckBox>(form, FileForm::kExcludeBoxId);
    exclude->click();
    EXPECT_FALSE(Enabled(form, FileForm::kExcludeListId));
    EXPECT_FALSE(Enabled(form, FileForm::kExcludeCommentId));
    EXPECT_EQ(Find<QComboBox>(form, FileForm::kExcludeListId)->currentIndex(), 0);
    // -1 means that the keyword is absent, which differs from 0, the first choice in the list.
    // Ticking the box again below therefore gives 0, and the earlier WRITE does not come back.
    EXPECT_EQ(entry->m_nExclude, -1);
    EXPECT_EQ(entry->m_comments[FK_Exclude], CommentPair());
    EXPECT_EQ(Keyword(doc->BuildSaveBytes(), "Exclude"), "<absent>");
    exclude->click();
    EXPECT_EQ(entry->m_nExclude, 0);
    Choose(form, FileForm::kExcludeListId, "READ_WRITE");
    EXPECT_EQ(Keyword(doc->BuildSaveBytes(), "Exclude"), "Exclude = READ_WRITE;");

    // The comment of a keyword, edited in the comment editor, is written above it.
    std::string label;
    // The answer is set up before the click that opens the editor, and label is filled in only
    // while that click runs, so it can be read only afterwards.
    AnswerComment(script, &label, "rev", nullptr);
    Click(form, 1044);
    EXPECT_EQ(label, "Revision = ...;");
    EXPECT_EQ(entry->m_comments[FK_Revision].before, "rev");
    // The text was opened with LF line ends but is written with CRLF. Searching for both lines as
    // one string proves that the comment stands directly above its keyword.
    EXPECT_NE(doc->BuildSaveBytes().find("    $ rev\r\n        Revision = 1.1;"), std::string::npos);
}

TEST_F(FileFormTest, SetButtonsPutTodayAndNow)
{
    CChildFrame* frame = OpenText(kEDS);
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // The buttons read the host's clock, as a save's ModDate does.
    auto& host = dynamic_cast<QtHost&>(doc->GetHost());
    // Day, month, hour, minute and second all differ, so swapped fields would show: this time must
    // give 03-04-2026, with the year last, and 05:06:07.
    host.FixClock(RecordingHost::FixedTime(2026, 3, 4, 5, 6, 7));
    FileEntry* entry = File(frame);
    auto* form = FormOf<FileForm>(frame);
    ASSERT_NE(form, nullptr);

    // The answer is queued before the click that asks. After No, both the stored date and the
    // modified flag must be untouched, which has to be checked before the Yes below modifies the
    // document.
    script.ThenBox(QMessageBox::No);
    Click(form, FileForm::kSetCreateDateId);
    EXPECT_EQ(script.seen.back(), "TARNO|Do you really want to change the File Creation Date?");
    EXPECT_EQ(entry->m_strCreateDate, "01-02-2020");
    EXPECT_FALSE(doc->IsModified());

    script.ThenBox(QMessageBox::Yes);
    Click(form, FileForm::kSetCreateTimeId);
    EXPECT_EQ(script.seen.back(), "TARNO|Do you really want to change the File Creation Time?");
    EXPECT_EQ(entry->m_strCreateTime, "05:06:07");
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, FileForm::kCreateTimeId)->text()), "05:06:07");
    EXPECT_TRUE(doc->IsModified());

    // The modification buttons never ask.
    const size_t seen = script.seen.size();
    Click(form, FileForm::kSetModDateId);
    Click(form, FileForm::kSetModTimeId);
    EXPECT_EQ(script.seen.size(), seen);
    EXPECT_EQ(entry->m_strModDate, "03-04-2026");
    EXPECT_EQ(entry->m_strModTime, "05:06:07");
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, FileForm::kModDateId)->text()), "03-04-2026");
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, FileForm::kModTimeId)->text()), "05:06:07");

    // A clock that cannot be read changes nothing, and says so.
    host.FixClock(std::nullopt);
    // Here even a modification button opens a box, so an answer is needed. The date checked
    // afterwards is the one set by the earlier click.
    script.ThenBox(QMessageBox::Ok);
    Click(form, FileForm::kSetModDateId);
    EXPECT_EQ(script.seen.back(), "TARNO|The date and time of this computer cannot be read.");
    EXPECT_EQ(entry->m_strModDate, "03-04-2026");
}

TEST_F(FileFormTest, TheSafetyPartFollowsTheSafetyFlag)
{
    CChildFrame* plain = OpenText(kEDS);
    ASSERT_NE(plain, nullptr);
    auto* form = FormOf<FileForm>(plain);
    ASSERT_NE(form, nullptr);
    for (int id : {FileForm::kSafetyGroupId, FileForm::kCRCId, FileForm::kCRCCommentId})
        EXPECT_FALSE(Enabled(form, id)) << id;

    std::string safety = kEDS;
    // The insertion point is right after "Exclude = WRITE;", before the two line ends. The new
    // text brings its own leading line end and needs none at its end, so EDSFileCRC becomes the
    // last line of [File] and the blank line still follows it. If the pattern were not found,
    // insert would throw.
    safety.insert(safety.find("\n\n[Device]"), "\n        EDSFileCRC = 0x12345678;");
    // A second file name keeps this text from overwriting forms.eds, whose window is still open.
    CChildFrame* frame = OpenText(safety, "safety.eds");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->GetDocument()->m_bSafety);
    // From here on form means the one in the second window.
    form = FormOf<FileForm>(frame);
    ASSERT_NE(form, nullptr);
    for (int id : {FileForm::kSafetyGroupId, FileForm::kCRCId, FileForm::kCRCCommentId})
        EXPECT_TRUE(Enabled(form, id)) << id;
    auto* crc = Find<QLineEdit>(form, FileForm::kCRCId);
    // The CRC can be seen but not typed over, while its comment button still works, as the click
    // below shows.
    EXPECT_TRUE(crc->isReadOnly());
    EXPECT_EQ(crc->text(), QStringLiteral("0x12345678"));
    AnswerComment(script, nullptr, nullptr, "crc");
    Click(form, FileForm::kCRCCommentId);
    EXPECT_EQ(File(frame)->m_comments[FK_EDSFileCRC].behind, "crc");
}

TEST_F(FileFormTest, ALineBreakTypedOrPastedIsNeverStored)
{
    // A one-line value with a line break would be written into a file that does not load.
    CChildFrame* frame = OpenText(kEDS);
    ASSERT_NE(frame, nullptr);
    FileEntry* entry = File(frame);
    auto* form = FormOf<FileForm>(frame);
    ASSERT_NE(form, nullptr);
    // The inner CRLF becomes a single space, not two, and the break at the end is dropped: the
    // result is "two lines".
    Type(form, FileForm::kDescTextId, "two\r\nlines\n");
    EXPECT_EQ(entry->m_strDescText, "two lines");
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, FileForm::kDescTextId)->text()), "two lines");
    auto* url = Find<QLineEdit>(form, FileForm::kHomeURLId);
    // Emptied first, because paste inserts at the cursor and would otherwise add to the old
    // address.
    url->clear();
    // A break at the start, one inside and one at the end: the outer two must vanish and the inner
    // one must become a space. Pasting reaches the field through the clipboard and not through
    // Type, so it is checked separately.
    QGuiApplication::clipboard()->setText(QStringLiteral("\nhttp://example.com/\ny.eds\n"));
    url->paste();
    EXPECT_EQ(entry->m_strHomeURL, "http://example.com/ y.eds");
}
