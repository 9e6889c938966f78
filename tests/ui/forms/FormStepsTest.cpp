// How the edits of a form become steps of the document's history: typing is one step when the
// text is finished (the mark shows while it is typed, and a text typed back makes none), a check
// is a step at once, a command begun while a text is typed finds the text a step of its own, a
// form follows an undo at once, and a form whose item left the document shows nothing of it.

#include "app/AppFixture.h"

#include "ui/CGenericForm.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamEntryFields.h"
#include "sections/params/ui/ParamEntryForm.h"

#include <QLineEdit>

using namespace FormDriver;

namespace {

using P = ParamEntryForm;

class FormStepsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_frame = Open(DataFile("every-entry.eds"));
        ASSERT_NE(m_frame, nullptr);
        Section* params = Doc().FindSection(kSectionKindParams, 0);
        ASSERT_NE(params, nullptr);
        m_param = dynamic_cast<ParamEntry*>(params->FindEntryByKeyword("Param1"));
        ASSERT_NE(m_param, nullptr);
        m_form = Show<ParamEntryForm>(m_frame, m_param);
        ASSERT_NE(m_form, nullptr);
        m_saved = Doc().BuildSaveBytes();
    }
    CTARNODoc& Doc() const { return *m_frame->GetDocument(); }
    EditHistory& History() const { return Doc().History(); }
    QLineEdit* Edit(int id) const { return Find<QLineEdit>(m_form, id); }

    CChildFrame* m_frame = nullptr;
    ParamEntry* m_param = nullptr;
    ParamEntryForm* m_form = nullptr;
    std::string m_saved;
};

}  // namespace

TEST_F(FormStepsTest, TypingIsOneStepWhenTheTextIsFinished)
{
    const std::string before = Text(m_form, P::kUnitsId);
    Type(m_form, P::kUnitsId, "k");
    Type(m_form, P::kUnitsId, "km");
    // The mark at once, the step when the text is finished.
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(History().Count(), 0u);
    emit Edit(P::kUnitsId)->editingFinished();
    ASSERT_EQ(History().Count(), 1u);
    EXPECT_EQ(History().UndoLabel(), "Units String");
    const std::string after = Doc().BuildSaveBytes();
    EXPECT_NE(after, m_saved);

    // Finishing again, or the window's commit, makes no second step.
    emit Edit(P::kUnitsId)->editingFinished();
    m_frame->CommitForm();
    EXPECT_EQ(History().Count(), 1u);

    History().Undo();
    EXPECT_EQ(Doc().BuildSaveBytes(), m_saved);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Text(m_form, P::kUnitsId), before);
    History().Redo();
    EXPECT_EQ(Doc().BuildSaveBytes(), after);
    EXPECT_EQ(Text(m_form, P::kUnitsId), "km");
}

TEST_F(FormStepsTest, ATextTypedBackIsNoStepAndNoMark)
{
    const std::string before = Text(m_form, P::kNameId);
    Type(m_form, P::kNameId, before + "x");
    EXPECT_TRUE(Doc().IsModified());
    Type(m_form, P::kNameId, before);
    m_frame->CommitForm();
    EXPECT_EQ(History().Count(), 0u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().BuildSaveBytes(), m_saved);
}

TEST_F(FormStepsTest, ACheckIsAStepAtOnceAfterTheTextTypedBefore)
{
    const int readOnly = P::kFirstBitId + 4;
    const bool checked = Checked(m_form, readOnly);
    Type(m_form, P::kUnitsId, "rev/s");
    // A check box is a click. The text typed before it is a step of its own first.
    Click(m_form, readOnly);
    ASSERT_EQ(History().Count(), 2u);
    EXPECT_EQ(History().Label(0), "Units String");
    EXPECT_EQ(History().Label(1), "Read Only Parameter");
    History().Undo();
    EXPECT_EQ(Checked(m_form, readOnly), checked);
    EXPECT_EQ(Text(m_form, P::kUnitsId), "rev/s");
    History().Undo();
    EXPECT_EQ(Doc().BuildSaveBytes(), m_saved);
}

TEST_F(FormStepsTest, AStepBegunWhileATextIsTypedFindsTheTextAStepOfItsOwn)
{
    Type(m_form, P::kUnitsId, "rev/s");
    const std::string typed = Doc().BuildSaveBytes();
    {
        // Any command: its step begins after the typing, which becomes its own step first.
        EditStep step(Doc(), "Other");
        step.Touch(*m_param);
        m_param->SetField(PF_HelpString, "\"other\"");
        step.Commit();
    }
    ASSERT_EQ(History().Count(), 2u);
    EXPECT_EQ(History().Label(0), "Units String");
    EXPECT_EQ(History().Label(1), "Other");
    History().Undo();
    EXPECT_EQ(Doc().BuildSaveBytes(), typed);
    History().Undo();
    EXPECT_EQ(Doc().BuildSaveBytes(), m_saved);
}

TEST_F(FormStepsTest, TheDescriptionAndTheWindowTitleComeBackWithUndo)
{
    auto* form = Show<FileForm>(m_frame, Doc().FindSection(kSectionKindFile, 0));
    ASSERT_NE(form, nullptr);
    const std::string description = Doc().m_strDescription;
    Type(form, FileForm::kDescTextId, "Another device");
    m_frame->CommitForm();
    EXPECT_EQ(Doc().m_strDescription, "Another device");
    History().Undo();
    EXPECT_EQ(Doc().m_strDescription, description);
    EXPECT_EQ(Text(form, FileForm::kDescTextId), description);
    EXPECT_TRUE(m_frame->windowTitle().contains(ToUi(description)));
    History().Redo();
    EXPECT_EQ(Doc().m_strDescription, "Another device");
    EXPECT_TRUE(m_frame->windowTitle().contains(QStringLiteral("Another device")));
}

TEST_F(FormStepsTest, AFormWhoseItemLeftTheDocumentShowsNothingOfIt)
{
    Section* params = Doc().FindSection(kSectionKindParams, 0);
    ASSERT_NE(params, nullptr);
    Entry* param = params->GetEntry(0);
    ASSERT_NE(param, nullptr);
    auto* form = Show<CGenericForm>(m_frame, param);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetItem(), param);
    {
        EditStep step(Doc(), "Delete " + param->GetKeyword());
        step.TakeEntry(*params, *param);
        step.Commit();
    }
    EXPECT_EQ(form->GetItem(), nullptr);
    // Back with Undo, the entry is shown again when it is selected.
    History().Undo();
    EXPECT_EQ(params->IndexOfEntry(param), 0);
    EXPECT_EQ(Show<CGenericForm>(m_frame, param)->GetItem(), param);
}
