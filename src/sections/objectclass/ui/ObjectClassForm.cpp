/*
 * Builds and runs the editing page shared by the object class sections. The constructor takes the
 * generic value rows, makes MaxInst and the two instance counts store trimmed text, and adds its
 * own Comment buttons, heading and Additional Entry button. LoadControls and OnRowEdited both let
 * the generic form work first, then bring the Comment buttons of the counts up to date through
 * ShowCountComments. In two section kinds an emptied count also loses its comments. Additional
 * Entry runs the dialog registered for the kind of section shown, and a confirmed change is noted
 * as an edit.
 */
#include "sections/objectclass/ui/ObjectClassForm.h"

#include "ui/Cp1252Text.h"
#include "ui/WrapLabel.h"
#include "document/CTARNODoc.h"
#include "model/TextUtil.h"
#include "sections/ui/FormFamilies.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kKeeperKind = 19;
constexpr int kSchedulingKind = 20;

constexpr const char* kNoAdditionalEntry = "No Addtional Entry Required.";

// The classes whose "Additional Entry" opens a dialog of class-specific keywords (their families
// register it); on every other class the button has nothing to offer and is disabled.
bool HasAdditionalEntry(int sectionKind)
{
    return StandardForms().GetAdditionalEntryDialog(sectionKind) != nullptr;
}

// MaxInst and the two counts: their edits, comment slots and Comment buttons.
struct Count {
    int id;
    ClassKeywordSlot slot;
    int commentId;
};
constexpr Count kCounts[] = {
    {ObjectClassForm::kMaxInstId, CKS_MaxInst, 1847},
    {ObjectClassForm::kStaticInstancesId, CKS_StaticInstances, 1849},
    {ObjectClassForm::kDynamicInstancesId, CKS_DynamicInstances, 1851},
};

}  // namespace

ObjectClassForm::ObjectClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services,
                              FormKinds::SectionRange(kKeeperKind, 118,
                                                      {kSectionKindEventEnum, kSectionKindConnectionConfiguration,
                                                       kSectionKindDLR, kSectionKindTCPIPInterface,
                                                       kSectionKindEthernetLink, kSectionKindInternationalization,
                                                       kSectionKindPRP, kSectionKindModbusMapper}),
                              parent)
{
    setObjectName(QStringLiteral("ObjectClassForm"));
    // MaxInst and the counts are stored trimmed, and their Comment buttons follow the rule of
    // the section (ShowCountComments).
    std::vector<Row> values = ValueRows();
    for (Row& row : values) {
        if (row.id == kRevisionId)
            continue;
        // The row gives up its own Comment button here; the loop after BeginClassPage puts one in
        // the same column, under an id that ShowCountComments can find.
        row.commentId = 0;
        // The old setter is copied before it is replaced, because the new one calls it. Typing "
        // 12 " stores "12", and spaces alone store an empty value, which counts as no value in
        // OnRowEdited.
        const auto set = row.text.set;
        row.text.set = [set](ObjectClassEntry& entry, const std::string& text) { set(entry, Trim(text)); };
    }
    ClassPage page = BeginClassPage(values);
    for (int k = 0; k < static_cast<int>(std::size(kCounts)); ++k) {
        // Copied out so that the lambda holds its own slot number and not the loop counter, which
        // is gone by the time the button is clicked.
        const size_t slot = kCounts[k].slot;
        page.grid->addWidget(CommentButton(page.page, kCounts[k].commentId,
                                           {[slot](ObjectClassEntry& entry) {
                                                return CommentRef{&entry.m_classComments[slot].before,
                                                                  &entry.m_classComments[slot].behind};
                                            },
                                            values[static_cast<size_t>(k) + 1].comments.label}),
                             k + 1, page.laid.commentColumn);
    }

    // The heading names the section shown; a long name wraps in a narrow pane.
    auto* top = new QGridLayout;
    m_heading = Named(new WrapLabel(QStringLiteral("[<Object Class>] Section"), page.page), kHeadingId);
    top->addWidget(m_heading, 0, 0);
    top->addWidget(CommentButton(page.page, kSectionCommentId,
                                 {[](ObjectClassEntry& entry) {
                                      return CommentRef{&entry.m_sectionComments.before, &entry.m_sectionComments.behind};
                                  },
                                  [this](const ObjectClassEntry&) {
                                      // Worked out when the comments are opened, since one form
                                      // shows different sections in turn. With no section shown
                                      // the label is empty.
                                      return ShownItem() ? "[" + ShownItem()->m_strSectionKeyword + "]" : std::string();
                                  }}),
                   0, 1);
    top->addWidget(Named(new QPushButton(QStringLiteral("Additional Entry"), page.page), kAdditionalEntryId), 0, 3);
    // The empty column 2 takes the spare width, which keeps Additional Entry at the right edge and
    // the Comment button next to the heading.
    top->setColumnStretch(2, 1);
    // The rows are already in the column, so the heading has to be inserted at position 0 to stand
    // above them.
    page.column->insertLayout(0, top);
    EndClassPage(page);

    ActOnClick(kAdditionalEntryId, "ObjectClassForm::OnAdditionalEntry", [this] { OnAdditionalEntry(); });
}

// False when no section is shown, so callers need no check of their own.
bool ObjectClassForm::CountsAreOptional() const
{
    const ObjectClassSection* section = ShownItem();
    return section &&
           (section->GetSectionKind() == kKeeperKind || section->GetSectionKind() == kSchedulingKind);
}

// Without an entry the three buttons are disabled. In [Keeper] or [Scheduling] a button is enabled
// only while its value has text: MaxInst "8" enables it, "" disables it. In other sections an
// entry is enough, even with an empty value.
void ObjectClassForm::ShowCountComments()
{
    const ObjectClassEntry* entry = EditedItem();
    for (const Count& count : kCounts) {
        auto* button = Control<QPushButton>(count.commentId);
        const std::string* value = entry ? entry->Value(count.slot) : nullptr;
        if (button)
            button->setEnabled(entry && (!CountsAreOptional() || (value && !value->empty())));
    }
}

void ObjectClassForm::LoadControls()
{
    CObjectClassGenericForm::LoadControls();
    const ObjectClassSection* section = ShownItem();
    // Set on each load, because the heading built in the constructor is only a placeholder. With
    // no section it is blank.
    m_heading->setText(section ? ToUi("[" + section->m_strSectionKeyword + "] Section") : QString());
    ShowCountComments();
    if (auto* additional = Control<QPushButton>(kAdditionalEntryId)) {
        // The tooltip explains a disabled button, so it is cleared again when the next section
        // shown does offer a dialog.
        const bool offered = section && HasAdditionalEntry(section->GetSectionKind());
        additional->setEnabled(offered);
        additional->setToolTip(offered ? QString() : QString::fromLatin1(kNoAdditionalEntry));
    }
}

void ObjectClassForm::OnRowEdited(int id)
{
    // The generic form goes first so that the checks below see the text as it is now stored,
    // already trimmed.
    CObjectClassGenericForm::OnRowEdited(id);
    ObjectClassEntry* entry = EditedItem();
    if (!entry)
        return;
    for (const Count& count : kCounts) {
        const std::string* value = entry->Value(count.slot);
        // Only the row just edited can lose its comments. Emptying MaxInst in [Keeper] clears
        // those of MaxInst and leaves the comments of the other counts, even if those are empty
        // too.
        if (id != count.id || !CountsAreOptional() || !value || !value->empty())
            continue;
        // The keyword is gone, and its comments with it.
        entry->m_classComments[count.slot].before.clear();
        entry->m_classComments[count.slot].behind.clear();
    }
    // Comes after the clearing, as the buttons depend on the values left in the entry.
    ShowCountComments();
}

// Can be called without the button, so it repeats the test for a registered dialog and answers
// with a message where there is none.
void ObjectClassForm::OnAdditionalEntry()
{
    const ObjectClassSection* shown = ShownItem();
    CTARNODoc* doc = GetDocument();
    if (!shown || !doc)
        return;
    const int kind = shown->GetSectionKind();
    const FormFactory::AdditionalEntryDialog* dialog = StandardForms().GetAdditionalEntryDialog(kind);
    if (!dialog) {
        GetHost().ShowMessage(kNoAdditionalEntry);
        return;
    }
    // The dialog works on the section as found in the document by its kind, and the same pointer
    // goes to RunDialog, so both must refer to one section.
    Section* section = doc->FindSection(kind, 0);
    if (!section)
        return;
    // The dialogs change the section in place: OK makes what they changed an edit, Cancel and
    // Escape put it back.
    if ((*dialog)(*section, GetHost(), this, [&](TarnoDialog& edit) { return CurrentAct().RunDialog(edit, section); }))
        NoteEdit();
}
