// The services every form inherits: showing an item never changes the document, tool tips,
// what a destroyed item leaves behind, and the guard that keeps exceptions in their handler.

#include "app/AppFixture.h"

#include "ui/CGenericForm.h"
#include "ui/CTARNOView.h"
#include "ui/EmptyItemForm.h"
#include "ui/FormFactory.h"
#include "ui/GuardedCall.h"
#include "model/NewVendSpecEntry.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"
#include "sections/ui/FormFamilies.h"
#include "document/EditHistory.h"
#include "model/Entry.h"
#include "model/Section.h"

#include <gtest/gtest-spi.h>

#include <QLineEdit>

#include <stdexcept>

namespace {

constexpr const char* kSerafin = "SerafinTech__node-st-eds-parse__00010003012C0100.eds";

// A form that counts what the framework asks of it.
class CountingForm : public CGenericForm {
public:
    using CGenericForm::CGenericForm;
    using CGenericForm::AsAct;
    using CGenericForm::NoteEdit;
    int loads = 0;
    int stores = 0;

protected:
    void LoadControls() override { ++loads; }
    void StoreControls() override { ++stores; }
};

class CGenericFormTest : public AppFixture {};

}  // namespace

TEST_F(CGenericFormTest, ShowingAndLeavingWithoutAnEditStoresNothing)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    CountingForm form(*doc, nullptr);
    Section* device = doc->FindSection(kSectionKindDevice, 0);
    // A view update of an item the form does not show leaves it alone.
    form.OnUpdate(device);
    EXPECT_EQ(form.loads, 0);
    EXPECT_EQ(form.GetItem(), nullptr);
    form.ShowItem(device);
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(form.GetItem(), device);
    form.OnUpdate(device);
    EXPECT_EQ(form.loads, 2);
    form.CommitForm();
    EXPECT_EQ(form.stores, 0);
    EXPECT_FALSE(doc->IsModified());

    form.NoteEdit();
    EXPECT_TRUE(doc->IsModified());
    form.CommitForm();
    form.CommitForm();
    EXPECT_EQ(form.stores, 1);

    // A destroyed item is dropped and the controls are emptied; a later commit touches nothing.
    form.NoteEdit();
    form.OnItemDestroyed(device);
    EXPECT_EQ(form.GetItem(), nullptr);
    EXPECT_EQ(form.GetHintItem(), nullptr);
    EXPECT_EQ(form.loads, 3);
    form.CommitForm();
    EXPECT_EQ(form.stores, 1);
}

TEST_F(CGenericFormTest, ToolTipsSayThereIsNoHelpWhenTheyAreOn)
{
    CChildFrame* frame = Open(CorpusFileWithVendorKeywords(kSerafin));
    ASSERT_NE(frame, nullptr);
    Entry* vendorEntry = frame->GetDocument()->FindSection(kSectionKindFile, 0)->FindEntryByKeyword("1_Alpha");
    ASSERT_NE(vendorEntry, nullptr);
    frame->ShowItemForm(vendorEntry, true);
    auto* keyword = frame->GetRightPane()->findChild<QLineEdit*>(QString::number(NewVendSpecEntryForm::kKeywordId));
    ASSERT_NE(keyword, nullptr);
    EXPECT_TRUE(keyword->toolTip().isEmpty());

    app.m_settings.toolTips = 1;
    frame->ShowItemForm(frame->GetDocument()->FindSection(kSectionKindFile, 0), true);
    frame->ShowItemForm(vendorEntry, true);
    keyword = frame->GetRightPane()->findChild<QLineEdit*>(QString::number(NewVendSpecEntryForm::kKeywordId));
    ASSERT_NE(keyword, nullptr);
    EXPECT_EQ(keyword->toolTip(), QStringLiteral("No help for this item"));
}

TEST_F(CGenericFormTest, NothingThrownLeavesAHandler)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    script.seen.clear();
    bool done = GuardedCall(documents.GetHost(), "CChildFrame::OnAddEntry",
                            [] { throw std::runtime_error("no memory left"); });
    EXPECT_FALSE(done);
    EXPECT_EQ(script.seen, std::vector<std::string>{"TARNO|CChildFrame::OnAddEntry: no memory left"});
    EXPECT_TRUE(GuardedCall(documents.GetHost(), "nothing", [] {}));

    // A form's slot is guarded the same way and gets the signal's argument.
    CountingForm form(*frame->GetDocument(), nullptr);
    auto* edit = new QLineEdit(&form);
    QObject::connect(edit, &QLineEdit::textEdited, &form,
                     form.AsAct<const QString&>("CountingForm::OnChange", [](const QString& text) {
                         throw std::runtime_error(text.toStdString());
                     }));
    script.seen.clear();
    emit edit->textEdited(QStringLiteral("typed"));
    EXPECT_EQ(script.seen, std::vector<std::string>{"TARNO|CountingForm::OnChange: typed"});
}

TEST_F(CGenericFormTest, TypingKeepsWhatItTouchesAndIsCheckedForWhatItDoesNot)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Entry* shown = nullptr;
    Entry* other = nullptr;
    for (const auto& section : doc->m_sections)
        if (section && section->GetEntry(0) && section->GetEntry(1)) {
            shown = section->GetEntry(0);
            other = section->GetEntry(1);
            break;
        }
    ASSERT_NE(other, nullptr);
    const std::string name = other->m_strName;
    CountingForm form(*doc, nullptr);
    auto* edit = new QLineEdit(&form);
    bool touch = true;
    // Each key typed renames the other entry as well: a consequence of the edit.
    QObject::connect(edit, &QLineEdit::textEdited, &form,
                     form.AsAct<const QString&>("CountingForm::OnChange", [&](const QString& text) {
                         if (touch)
                             form.CurrentAct().Touch(*other);
                         other->m_strName = text.toStdString();
                         form.NoteEdit();
                     }));
    form.ShowItem(shown);
    emit edit->textEdited(QStringLiteral("t"));
    emit edit->textEdited(QStringLiteral("typed"));
    EXPECT_TRUE(form.HasPendingEdit());
    EXPECT_EQ(doc->History().Count(), 0u);
    form.CommitForm();
    ASSERT_EQ(doc->History().Count(), 1u);
    ASSERT_TRUE(doc->History().Undo());
    EXPECT_EQ(other->m_strName, name);
    ASSERT_TRUE(doc->History().Redo());
    EXPECT_EQ(other->m_strName, "typed");

    // Typed without the touch, the change would outlive its undo: the tests' check names it.
    touch = false;
    emit edit->textEdited(QStringLiteral("untouched"));
    static CountingForm* committing = nullptr;
    committing = &form;
    EXPECT_NONFATAL_FAILURE(committing->CommitForm(), "without touching it first");
}

TEST_F(CGenericFormTest, EntryWithoutFormOfItsOwnShowsItsName)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    // A FixedN is no entry of [Params] (its bits live in their parameter), so no form is named
    // for it: an entry of that kind shows the empty placeholder.
    CheckedEntry* fixed =
        AddNumberedEntry(*frame->GetDocument()->FindSection(kSectionKindParams, 0), "Fixed", 4, 0x1C00);
    ASSERT_NE(fixed, nullptr);
    frame->ShowItemForm(fixed, false);
    EXPECT_NE(qobject_cast<CTARNOView*>(frame->GetRightPane()), nullptr);
    // A form name nobody registers makes the empty form, which names its item.
    std::unique_ptr<QWidget> made(StandardForms().Create("NoSuchForm", *frame->GetDocument(), nullptr));
    auto* form = qobject_cast<EmptyItemForm*>(made.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetFormClass(), "NoSuchForm");
    EXPECT_EQ(EmptyItemForm::ItemName(*fixed), "Fixed4");
}
