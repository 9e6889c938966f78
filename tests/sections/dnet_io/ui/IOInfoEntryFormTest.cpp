// The form of an [IO_Info] Input/Output entry: what it shows and offers, how Size and
// Connection Path are stored when the user edits, the mask boxes, the path editor and the
// comments.

#include "sections/dnet_io/ui/DeviceNetIOFormFixture.h"

#include "editors/ui/AuxPathDlg.h"
#include "sections/dnet_io/ui/IOInfoEntryForm.h"

#include <QComboBox>
#include <QLineEdit>

using namespace FormDriver;
using F = IOInfoEntryForm;

namespace {

// Input1 has a path of four bytes but a path size of 6, because IOLine writes 6 for whatever path
// it is given. InputExa1 spells its references param3 and assem5 in lower case, unlike the Param3
// and Assem5 they name, so a test can tell a reference stored as loaded from one the form has
// written back. The translation carries the keyword InputExa1, which ties it to that entry.
const std::string kIOInfo = "[IO_Info]\n"
                            "        Default = 0x0001;\n"
                            "        PollInfo = 0x0001, 1, 1;\n" +
                            IOLine("Input1", "8", "0x0001", "In one", "\"20 04 24 01\"") +
                            IOLine("Output1", "2", "0x0001", "Out one") + IOLine("Output2", "2", "0x0001", "Out two") +
                            IOLine("Output3", "2", "0x0001", "Out three") +
                            IOLine("InputExa1", "param3", "0x0004", "Exa one", "assem5") +
                            "[Internationalization]\n"
                            "        InputExa1 = {1, {\"deu\", 0xD0, 4, \"Eins\"}}, {1, {\"deu\", 0xD0, 4, \"Hilfe\"}};\n";

// Each test starts without a document; the first ShowEntry opens kIOInfo, and later calls in the
// same test go on with that document and the edits made to it.
class IOInfoEntryFormTest : public DeviceNetIOFormFixture {
protected:
    // Returns null if the document, the section or the keyword is not found, so callers assert on
    // the first form. The cast is unchecked: keyword has to name an Input or Output entry.
    IOInfoEntryForm* ShowEntry(const char* keyword)
    {
        if (!m_frame && !OpenDnet(kIOInfo))
            return nullptr;
        m_section = SectionOf(kSectionKindIOInfo);
        m_entry = m_section ? static_cast<IOInfoEntry*>(m_section->FindEntryByKeyword(keyword)) : nullptr;
        return m_entry ? Show<IOInfoEntryForm>(m_frame, m_entry) : nullptr;
    }

    Section* m_section = nullptr;
    // The entry of the last ShowEntry call. A form shown directly through Show leaves it as it
    // was.
    IOInfoEntry* m_entry = nullptr;
};

}  // namespace

TEST_F(IOInfoEntryFormTest, ShowsTheEntryAndOffersReferencesToExaEntriesOnly)
{
    IOInfoEntryForm* form = ShowEntry("Input1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, F::kTitleId), "[IO_Info] Entry - Input1");
    EXPECT_EQ(Text(form, F::kNameId), "In one");
    EXPECT_EQ(Text(form, F::kSizeId), "8");
    EXPECT_EQ(Text(form, F::kPathId), "20 04 24 01");
    // The size comes from the entry and is not counted from the path: the path shown has four
    // bytes, the entry says 6.
    EXPECT_EQ(Text(form, F::kPathSizeId), "6");
    EXPECT_EQ(Text(form, F::kSignificantBitsId), "16");
    EXPECT_TRUE(Checked(form, F::kMaskIds[0]));
    EXPECT_FALSE(Checked(form, F::kMaskIds[4]));
    EXPECT_EQ(Items(form, F::kSizeId), (std::vector<std::string>{"<None>"}));
    EXPECT_EQ(Items(form, F::kPathId), (std::vector<std::string>{"<None>"}));

    // An Exa entry: UINT parameters as Size, parameters, assemblies and variants as path; the
    // references written in another letter case show the entries they name.
    form = ShowEntry("InputExa1");
    ASSERT_NE(form, nullptr);
    // Param2 is missing here because it is a UDINT, yet it is offered as a path below.
    EXPECT_EQ(Items(form, F::kSizeId), (std::vector<std::string>{"<None>", "Param1 - Size", "Param3 - Three"}));
    EXPECT_EQ(Items(form, F::kPathId), (std::vector<std::string>{"<None>", "Param1 - Size", "Param2 - Wide",
                                                                 "Param3 - Three", "Assem5 - In", "Variant2 - V"}));
    EXPECT_EQ(Text(form, F::kSizeId), "Param3 - Three");
    EXPECT_EQ(Text(form, F::kPathId), "Assem5 - In");
    EXPECT_EQ(Text(form, F::kPathSizeId), "6");

    // An entry whose Size holds a blank; nothing shown is stored.
    auto* output3 = static_cast<IOInfoEntry*>(m_section->FindEntryByKeyword("Output3"));
    // Set in the model, past the form, so the form has to be shown again to pick it up. Show is
    // called directly here, which leaves m_entry on InputExa1 for the checks at the end.
    output3->m_strSize = "16 bytes";
    form = Show<IOInfoEntryForm>(m_frame, output3);
    EXPECT_EQ(Text(form, F::kSizeId), "16 bytes");
    EXPECT_EQ(Text(form, F::kTitleId), "[IO_Info] Entry - Output3");
    ExpectShowingChangesNothing(m_frame, {m_entry, output3, m_section->FindEntryByKeyword("Input1")});
    // The form displayed "Param3 - Three" for this entry, but without an edit the stored text
    // keeps its lower case.
    EXPECT_EQ(m_entry->m_strSize, "param3");
    EXPECT_EQ(output3->m_strSize, "16 bytes");
}

TEST_F(IOInfoEntryFormTest, AnEditStoresSizeAndPathAsTheFormTakesThem)
{
    IOInfoEntryForm* form = ShowEntry("InputExa1");
    ASSERT_NE(form, nullptr);
    // Editing the Name stores the references in the letter case of their entries; the tree
    // and the translation follow the Name.
    Type(form, F::kNameId, "Exa first");
    // Typing the Name alone also rewrites Size and path: param3 becomes Param3 and assem5 becomes
    // Assem5.
    EXPECT_EQ(m_entry->m_strName, "Exa first");
    EXPECT_EQ(m_entry->m_strSize, "Param3");
    EXPECT_EQ(m_entry->m_strConnPath, "Assem5");
    EXPECT_TRUE(Doc()->IsModified());
    // InputExa1 is the last entry of the section in kIOInfo, hence back().
    EXPECT_EQ(ChildLabels(CBrowseView::NodeOf(*m_section)).back(), "InputExa1 - Exa first");
    EXPECT_EQ(SectionOf(kSectionKindInternationalization)->GetEntry(0)->m_strName, "Exa first");

    // The cases build on each other: each row expects the field it does not touch as the rows
    // before left it, so the order matters. "  16 bytes" loses its leading blanks and ends at the
    // next one, giving 16, while a path is trimmed at its ends and keeps its inner blanks. A label
    // from the list, such as "Variant2 - V", is stored as its keyword.
    const struct {
        int id;
        const char* typed;  // null: "<None>" chosen
        const char* size;
        const char* path;
    } cases[] = {
        {F::kSizeId, "param1", "Param1", "Assem5"},
        {F::kSizeId, "  16 bytes", "16", "Assem5"},
        {F::kSizeId, nullptr, "", "Assem5"},
        {F::kPathId, " 20 04 24 05 ", "", "20 04 24 05"},
        {F::kPathId, "Variant2 - V", "", "Variant2"},
        {F::kPathId, "param2", "", "Param2"},
        {F::kPathId, nullptr, "", ""},
    };
    for (const auto& c : cases) {
        if (c.typed)
            Type(form, c.id, c.typed);
        else
            Choose(form, c.id, "<None>");
        EXPECT_EQ(m_entry->m_strSize, c.size) << (c.typed ? c.typed : "<None>");
        EXPECT_EQ(m_entry->m_strConnPath, c.path) << (c.typed ? c.typed : "<None>");
    }

    // An Output entry offers nothing: a typed reference is stored as typed.
    form = ShowEntry("Output3");
    // ShowEntry has moved m_entry to Output3, so the checks below read that entry.
    Type(form, F::kPathId, "Assem5");
    EXPECT_EQ(m_entry->m_strConnPath, "Assem5");
    // The path was loaded as a quoted string; the reference that replaces it is written without
    // quotes.
    EXPECT_NE(Bytes().find("        Output3 =\r\n                2,\r\n                16,\r\n                0x0001,\r\n"
                           "                \"Out three\",\r\n                6,\r\n                Assem5,\r\n"),
              std::string::npos);
}

TEST_F(IOInfoEntryFormTest, MaskBoxesAndComments)
{
    IOInfoEntryForm* form = ShowEntry("Output3");
    ASSERT_NE(form, nullptr);
    // Cyc on a mask of 0x0001 gives 0x0009.
    Click(form, F::kMaskIds[3]);
    EXPECT_EQ(m_entry->m_wMask, 0x0009);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_NE(Bytes().find("        Output3 =\r\n                2,\r\n                16,\r\n                0x0009,"),
              std::string::npos);

    // kFieldCount is no field, so it can mark the keyword line, whose comments are held apart from
    // m_fieldComments.
    const struct {
        int id;
        const char* label;
        IOInfoEntry::Field field;  // kFieldCount: the keyword line
    } cases[] = {
        {F::kKeywordCommentId, "Output3 =", IOInfoEntry::kFieldCount},
        {F::kSizeCommentId, "...,", IOInfoEntry::kSize},
        {F::kSignificantBitsCommentId, "...,", IOInfoEntry::kSignificantBits},
        {F::kMaskCommentId, "...,", IOInfoEntry::kMask},
        {F::kNameCommentId, "...,", IOInfoEntry::kName},
        {F::kPathSizeCommentId, "...,", IOInfoEntry::kConnPathSize},
        {F::kPathCommentId, "...,", IOInfoEntry::kConnPath},
        {F::kHelpCommentId, "...;", IOInfoEntry::kHelpString},
    };
    for (const auto& c : cases) {
        std::string label;
        // The answer is queued before the click, since the comment box opens and closes within it;
        // label is filled in the meantime.
        AnswerComment(script, &label, "before", c.label);
        Click(form, c.id);
        EXPECT_EQ(label, c.label);
        // The test for kFieldCount has to come first, as that value must not index
        // m_fieldComments.
        const CommentPair& stored =
            c.field == IOInfoEntry::kFieldCount ? m_entry->m_keywordComments : m_entry->m_fieldComments[c.field];
        EXPECT_EQ(stored, (CommentPair{"before", c.label})) << c.label;
    }
}

TEST_F(IOInfoEntryFormTest, CreateDecodePathEncodesTheEditorsPathAndItsSize)
{
    IOInfoEntryForm* form = ShowEntry("Input1");
    ASSERT_NE(form, nullptr);
    // 20 04 24 01 opens in the logical mode; attribute 3 is added.
    std::string mode;
    // The callback runs while the path editor is open, so its fields are read and typed there;
    // mode carries the text out for the check after it has closed.
    ClickEditing(script, form, F::kPathButtonId, [&mode](QWidget* modal) {
        mode = Text(modal, AuxPathDlg::kModeId);
        EXPECT_EQ(Text(modal, AuxPathDlg::kClassId), "4");
        EXPECT_EQ(Text(modal, AuxPathDlg::kInstanceId), "1");
        Type(modal, AuxPathDlg::kAttributeId, "3");
    });
    EXPECT_EQ(mode, "Link Path");
    // Class 4 and instance 1 keep their bytes 20 04 24 01, and attribute 3 adds 30 03 behind them.
    EXPECT_EQ(m_entry->m_strConnPath, "20 04 24 01 30 03");
    EXPECT_EQ(m_entry->m_strConnPathSize, "6");
    EXPECT_EQ(Text(form, F::kPathId), "20 04 24 01 30 03");
    EXPECT_EQ(Text(form, F::kPathSizeId), "6");
    EXPECT_TRUE(Doc()->IsModified());

    // A reference is no path: the editor's one box says why, and nothing changes.
    Type(form, F::kPathId, "Param1");
    // Counting the boxes before the click shows that exactly one more appeared, and that back() is
    // that one.
    const size_t seen = script.seen.size();
    Click(form, F::kPathButtonId);
    ASSERT_EQ(script.seen.size(), seen + 1);
    EXPECT_EQ(script.seen.back(),
              "TARNO|A CIP path shall consist of groups of two adjacent hexadecimal characters separated by spaces.");
    // Typing had already stored Param1, and the refused click leaves it and the size from the
    // earlier edit in place.
    EXPECT_EQ(m_entry->m_strConnPath, "Param1");
    EXPECT_EQ(m_entry->m_strConnPathSize, "6");
}
