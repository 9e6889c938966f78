// The [ParamClass] form in a document window: the Descriptor bits, the configuration assembly
// and its extension, the safety configuration assembly, and the references that name no entry,
// which showing keeps and a stored edit clears.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "sections/objectclass/ParamClassEntry.h"
#include "sections/objectclass/ParamClassSection.h"
#include "sections/objectclass/ui/ParamClassEntryForm.h"

#include "document/ItemCommands.h"
#include "model/CErrorLog.h"
#include "model/ErrorLogMessage.h"

#include <QComboBox>

using namespace FormDriver;

namespace {

using Strings = std::vector<std::string>;

// The trailing newline ends the keyword, so this text must come last on its line. All three
// assemblies below share the name "In", which is why the lists show them as "Assem5 - In" and
// "AssemExa2 - In": only the keyword tells them apart.
const std::string kAssem = "\"In\", \"20 04 24 64 30 03\", 4, 0x0000, , , 8, 0;\n";
// One entry of each keyword kind. The tests expect AssemExa2 in the extension list only, Assem5 in
// both lists and ProxiedAssem7 in neither, so adding or renaming an entry here changes the
// expected lists.
const std::string kAssembly = "[Assembly]\n"
                              "        Assem5 = " + kAssem +
                              "        AssemExa2 = " + kAssem +
                              "        ProxiedAssem7 = " + kAssem + "\n";

// Builds a section with fixed values in front of the given keywords. The caller passes whole
// lines, each with its own newline. Descriptor starts at zero, so the value a test reads later
// comes from its clicks alone.
std::string ParamClass(const std::string& keywords)
{
    return "[ParamClass]\n"
           "        Revision = 1;\n"
           "        MaxInst = 1;\n"
           "        Descriptor = 0x0000;\n" +
           keywords + "\n";
}

class ParamClassEntryFormTest : public ObjectClassFormFixture {
protected:
    // The form belongs to the section itself, not to an entry below it. Tests call this again
    // after another form has been shown instead of going on with the earlier pointer.
    ParamClassEntryForm* ShowParamClass(CChildFrame* frame)
    {
        return Show<ParamClassEntryForm>(frame, SectionOf(frame, kSectionKindParamClass));
    }
    // The cast is unchecked and the section is used without a null test, so the document must have
    // a [ParamClass] section. Tests read the entry to see the stored value apart from the written
    // text.
    static ParamClassEntry* EntryOf(CChildFrame* frame)
    {
        return static_cast<ParamClassSection*>(SectionOf(frame, kSectionKindParamClass))->GetClassEntry();
    }
};

}  // namespace

TEST_F(ParamClassEntryFormTest, DescriptorBitsAreStoredInFourHexadecimalDigits)
{
    CChildFrame* frame = OpenSections(kAssembly + ParamClass("        CfgAssembly = 5;\n"));
    ASSERT_NE(frame, nullptr);
    auto* form = ShowParamClass(frame);
    ASSERT_NE(form, nullptr);
    // This check runs before the first click, while the document is still as it was opened.
    ExpectShowingChangesNothing(frame, {SectionOf(frame, kSectionKindParamClass)});
    form = ShowParamClass(frame);
    Click(form, 1354);
    Click(form, 1357);
    // The two boxes set bits 0 and 3: 0x0001 + 0x0008 = 0x0009, padded to four digits.
    EXPECT_EQ(Keyword(Written(frame), "Descriptor"), "Descriptor = 0x0009;");
    EXPECT_EQ(Text(form, 1560), "Reserved (Bit 4)");
    // A reserved bit can still be set from the form. Bit 4 adds 0x0010 to 0x0009, giving 0x0019,
    // and it is Verify that then warns about it.
    Click(form, 1560);
    EXPECT_EQ(EntryOf(frame)->m_strDescriptor, "0x0019");
    CErrorLog log;
    frame->GetDocument()->Verify(&log, false);
    Strings warnings;
    // The loop ends at the first null message. Only warnings whose text starts with "[ParamClass]"
    // are kept, so messages about the rest of this small document do not count.
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        if (message->m_nSeverity == ES_Warning && message->m_strText.find("[ParamClass]") == 0)
            warnings.push_back(message->m_strText);
    EXPECT_EQ(warnings, (Strings{"[ParamClass] - Descriptor - Reserved bits are set."}));
}

TEST_F(ParamClassEntryFormTest, AnExtensionIsChosenOnlyBesideAConfigurationAssemblyOfZero)
{
    CChildFrame* frame = OpenSections(kAssembly + ParamClass("        CfgAssembly = 5;\n"));
    ASSERT_NE(frame, nullptr);
    ParamClassEntry* entry = EntryOf(frame);
    auto* form = ShowParamClass(frame);
    ASSERT_NE(form, nullptr);
    // The AssemExa entry is listed before the Assem entry, although the file has them the other
    // way round.
    EXPECT_EQ(Items(form, ParamClassEntryForm::kExtensionId),
              (Strings{"<None>", "AssemExa2 - In", "Assem5 - In"}));
    EXPECT_EQ(Items(form, ParamClassEntryForm::kSafetyAssemblyId), (Strings{"<None>", "Assem5 - In"}));
    // CfgAssembly is 5 here, and an extension needs a value of zero.
    EXPECT_FALSE(Enabled(form, ParamClassEntryForm::kExtensionId));
    EXPECT_EQ(Text(form, ParamClassEntryForm::kExtensionId), "<None>");
    // Zero is judged by value, not by spelling. The second pass starts with the box already
    // enabled and shows that "0x0" keeps it so.
    for (const char* zero : {"0", "0x0"}) {
        Type(form, ParamClassEntryForm::kCfgAssemblyId, zero);
        EXPECT_TRUE(Enabled(form, ParamClassEntryForm::kExtensionId)) << zero;
    }
    Choose(form, ParamClassEntryForm::kExtensionId, "AssemExa2 - In");
    EXPECT_TRUE(Enabled(form, ParamClassEntryForm::kExtensionCommentId));
    // The answer is set up before the click that asks for it.
    AnswerComment(script, nullptr, "exa", nullptr);
    Click(form, ParamClassEntryForm::kExtensionCommentId);
    EXPECT_EQ(Keyword(Written(frame), "CfgAssemblyExa"), "CfgAssemblyExa = AssemExa2;");
    // No configuration assembly: no extension, and its comments go.
    Type(form, ParamClassEntryForm::kCfgAssemblyId, "");
    // An empty field does not count as zero, so the chosen extension is dropped from the entry and
    // from the written file.
    EXPECT_FALSE(Enabled(form, ParamClassEntryForm::kExtensionId));
    EXPECT_FALSE(Enabled(form, ParamClassEntryForm::kExtensionCommentId));
    EXPECT_EQ(entry->m_strCfgAssemblyExa, "");
    EXPECT_EQ(entry->m_classComments[PCS_CfgAssemblyExa].before, "");
    EXPECT_EQ(Keyword(Written(frame), "CfgAssemblyExa"), "<absent>");
}

TEST_F(ParamClassEntryFormTest, ShowingKeepsEveryReferenceAndAStoredEditClearsOneThatNamesNothing)
{
    CChildFrame* frame = OpenSections(kAssembly + ParamClass("        CfgAssembly = 0x0;\n"
                                                             "        CfgAssemblyExa = assemexa2;\n"
                                                             "        SafetyCfgAssembly = 5;\n"));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    // The form of a document that is no Safety EDS leaves SafetyCfgAssembly alone.
    doc->SetSafety(false);
    ParamClassEntry* entry = EntryOf(frame);
    // Gives the keyword a comment, so that its deletion at the end of the test can be seen.
    entry->m_classComments[PCS_CfgAssemblyExa].before = "exa";
    auto* form = ShowParamClass(frame);
    ASSERT_NE(form, nullptr);
    // The file spells the reference "assemexa2", yet it finds AssemExa2: the match ignores case.
    EXPECT_EQ(Text(form, ParamClassEntryForm::kExtensionId), "AssemExa2 - In");
    EXPECT_TRUE(Enabled(form, ParamClassEntryForm::kExtensionId));
    EXPECT_FALSE(Enabled(form, ParamClassEntryForm::kSafetyAssemblyId));
    ExpectShowingChangesNothing(frame, {SectionOf(frame, kSectionKindParamClass)});

    // An edit stores the reference as the entry spells it, and keeps the safety reference.
    form = ShowParamClass(frame);
    // Revision has nothing to do with the assemblies, but storing it rewrites the extension
    // reference too.
    Type(form, ParamClassEntryForm::kRevisionId, "2");
    // The user leaves the field for the tree: the typing is a step of its own.
    frame->CommitForm();
    EXPECT_EQ(entry->m_strCfgAssemblyExa, "AssemExa2");
    EXPECT_EQ(Keyword(Written(frame), "SafetyCfgAssembly"), "SafetyCfgAssembly = 5;");
    EXPECT_TRUE(script.seen.empty());

    // The entry deleted since: shown as its keyword and kept, until the user stores an edit.
    Section* assembly = SectionOf(frame, kSectionKindAssembly);
    // Removing the entry leaves the reference to it in place. The modified flag is cleared
    // afterwards, so that if it is set again, showing the form did it.
    frame->GetItemCommands().RemoveItem(assembly, assembly->FindEntryByKeyword("AssemExa2"));
    doc->SetModifiedFlag(false);
    const std::string before = Written(frame);
    form = ShowParamClass(frame);
    EXPECT_EQ(Text(form, ParamClassEntryForm::kExtensionId), "AssemExa2");
    // Going to another section's form leaves this one, which must not store the dangling
    // reference.
    frame->ShowItemForm(SectionOf(frame, kSectionKindFile), true);
    EXPECT_EQ(Written(frame), before);
    EXPECT_FALSE(doc->IsModified());
    form = ShowParamClass(frame);
    // Any stored edit will do: this click clears the extension and reports it once, while the
    // reference to Assem5, which still exists, is not mentioned.
    Click(form, ParamClassEntryForm::kParameterObjectId);
    EXPECT_EQ(script.seen, (Strings{"TARNO|WARNING: AssemExa2 could not be referenced. Configuration Assembly "
                                    "Extension A has been set to <None> and its comments have been deleted."}));
    EXPECT_EQ(entry->m_strCfgAssemblyExa, "");
    EXPECT_EQ(entry->m_classComments[PCS_CfgAssemblyExa].before, "");
    EXPECT_EQ(Text(form, ParamClassEntryForm::kExtensionId), "<None>");
}

TEST_F(ParamClassEntryFormTest, ASafetyEDSChoosesItsSafetyConfigurationAssembly)
{
    CChildFrame* frame = OpenSections(kAssembly + ParamClass("        CfgAssembly = 5;\n"
                                                             "        SafetyCfgAssembly = 5;\n"));
    ASSERT_NE(frame, nullptr);
    // The opened document is a Safety EDS from the start, which the safety list needs in order to
    // be enabled.
    ASSERT_TRUE(frame->GetDocument()->m_bSafety);
    auto* form = ShowParamClass(frame);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, ParamClassEntryForm::kSafetyAssemblyId), "Assem5 - In");
    EXPECT_TRUE(Enabled(form, ParamClassEntryForm::kSafetyCommentId));
    Choose(form, ParamClassEntryForm::kSafetyAssemblyId, "<None>");
    EXPECT_FALSE(Enabled(form, ParamClassEntryForm::kSafetyCommentId));
    EXPECT_EQ(Keyword(Written(frame), "SafetyCfgAssembly"), "<absent>");
    Choose(form, ParamClassEntryForm::kSafetyAssemblyId, "Assem5 - In");
    // The entry keeps only the number: "Assem5 - In" is stored as "5".
    EXPECT_EQ(EntryOf(frame)->m_strSafetyCfgAssembly, "5");

    // The lists of the form are those of the generic form, on their own boxes.
    EXPECT_EQ(Keyword(Written(frame), "Class_Services"), "<absent>");
    // The first click on this box opens the service list for choosing, and the second takes the
    // keyword out again with the service added between them. Only the code in front of the service
    // name is written.
    Click(form, 1360);
    EXPECT_TRUE(Enabled(form, 1873));
    Choose(form, 1873, "0x0E - Get_Attribute_Single");
    Click(form, 1867);
    EXPECT_EQ(Keyword(Written(frame), "Class_Services"), "Class_Services = 0x0E;");
    Click(form, 1360);
    EXPECT_EQ(Keyword(Written(frame), "Class_Services"), "<absent>");
}

TEST_F(ParamClassEntryFormTest, WithoutAssemblyTheListsOfferNone)
{
    // CfgAssembly is zero, so the lists are short because there are no assemblies, not because an
    // extension is ruled out.
    CChildFrame* frame = OpenSections(ParamClass("        CfgAssembly = 0;\n"));
    ASSERT_NE(frame, nullptr);
    auto* form = ShowParamClass(frame);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Items(form, ParamClassEntryForm::kExtensionId), (Strings{"<None>"}));
    EXPECT_EQ(Items(form, ParamClassEntryForm::kSafetyAssemblyId), (Strings{"<None>"}));
}
