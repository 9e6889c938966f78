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
#include "model/ItemChanges.h"
#include "model/ItemKind.h"
#include "model/Section.h"

#include <gtest/gtest-spi.h>

#include <QLineEdit>
#include <QPushButton>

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

TEST_F(CGenericFormTest, AnotherItemChangedThroughASetterIsUndoneWithTheAct)
{
    CChildFrame* frame = Open(CorpusFile(kSerafin));
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    Section* params = doc->FindSection(kSectionKindParams, 0);
    ASSERT_NE(params, nullptr);
    Entry* shown = params->GetEntry(0);
    Entry* other = params->GetEntry(1);
    ASSERT_NE(other, nullptr);
    const std::string before = doc->BuildSaveBytes();
    // The handler renumbers another entry than the form's through the model's setter and
    // touches nothing itself: a click is a step of its own, a key typed the typing's step.
    struct Case {
        const char* act;
        bool typing;
    };
    for (const Case& test : {Case{"click", false}, Case{"typing", true}}) {
        SCOPED_TRACE(test.act);
        CountingForm form(*doc, nullptr);
        auto* button = new QPushButton(&form);
        auto* edit = new QLineEdit(&form);
        auto renumber = [&] { SetEntryNumber(*doc, *other, other->m_nNumber + 100); };
        QObject::connect(button, &QPushButton::clicked, &form, form.AsAct<>("CountingForm::OnClick", renumber));
        QObject::connect(edit, &QLineEdit::textEdited, &form,
                         form.AsAct<const QString&>("CountingForm::OnChange", [&](const QString&) { renumber(); }));
        form.ShowItem(shown);
        const size_t applied = doc->History().Index();
        if (test.typing) {
            emit edit->textEdited(QStringLiteral("1"));
            // Nothing typed went into the form's own item: the other entry alone is the edit.
            EXPECT_TRUE(form.HasPendingEdit());
            form.CommitForm();
        } else {
            emit button->clicked();
        }
        ASSERT_EQ(doc->History().Index(), applied + 1);
        const std::string after = doc->BuildSaveBytes();
        EXPECT_NE(after, before);
        ASSERT_TRUE(doc->History().Undo());
        EXPECT_EQ(doc->BuildSaveBytes(), before);
        ASSERT_TRUE(doc->History().Redo());
        EXPECT_EQ(doc->BuildSaveBytes(), after);
        ASSERT_TRUE(doc->History().Undo());
    }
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
