/*
 * Builds the [DLR Class] page on top of the object class values, with both capabilities described
 * by one table. Each capability is a single int of the entry: -1 while the keyword is absent, 0
 * for No, 1 for Yes. The box moves it between -1 and 0, the Yes and No buttons set it through
 * Choose, and LoadControls and OnRowEdited bring the buttons back in line with the stored value.
 */
#include "sections/ethernetip/ui/DLRClassForm.h"

#include "sections/ethernetip/ui/YesNoChoice.h"

namespace {

// The two capabilities: their value, box, buttons and Comment button, by comment index.
struct Capability {
    const char* caption;
    const char* keyword;
    int DLRClassEntry::*value;
    int box;
    int yes;
    int no;
    int comment;
};
// The order matters: a line's index also picks its pair in m_capabilityComments, and the
// constructor's loop and Choose accept just 0 and 1.
const Capability kCapabilities[] = {
    {"Device is capable of being a Ring Supervisor", "Ring_Supervisor_Capable",
     &DLRClassEntry::m_nRingSupervisorCapable, DLRClassForm::kRingSupervisorId, DLRClassForm::kRingSupervisorYesId,
     DLRClassForm::kRingSupervisorNoId, DLRClassForm::kRingSupervisorCommentId},
    {"Device is capable of being a Redundant Gateway", "Redunant_Gateway_Capable",
     &DLRClassEntry::m_nRedundantGatewayCapable, DLRClassForm::kRedundantGatewayId,
     DLRClassForm::kRedundantGatewayYesId, DLRClassForm::kRedundantGatewayNoId,
     DLRClassForm::kRedundantGatewayCommentId},
};

}  // namespace

DLRClassForm::DLRClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindDLR}), parent)
{
    setObjectName(QStringLiteral("DLRClassForm"));
    std::vector<Row> rows = {HeadingRow("[DLR Class] Section", kSectionCommentId, "[DLR Class]")};
    for (Row& value : ValueRows())
        rows.push_back(std::move(value));
    for (int k = 0; k < 2; ++k) {
        const Capability& capability = kCapabilities[k];
        const size_t index = static_cast<size_t>(k);
        // The callbacks can run after this loop has ended, so they hold the member pointer, index
        // and label by copy. Ticking turns -1 into 0, a click on Yes makes it 1, clearing returns
        // it to -1, and a further tick starts at 0 again: the earlier Yes is not kept.
        rows.push_back(
            {.label = capability.caption,
             .kind = FieldKind::Custom,
             .commentId = capability.comment,
             .switchId = capability.box,
             // Switched on, the keyword takes the choice shown, which is No.
             .flag = {[value = capability.value](const DLRClassEntry& entry) { return entry.*value != -1; },
                      [value = capability.value](DLRClassEntry& entry, bool on) { entry.*value = on ? 0 : -1; }},
             .comments = {[index](DLRClassEntry& entry) {
                              return CommentRef{&entry.m_capabilityComments[index].before,
                                                &entry.m_capabilityComments[index].behind};
                          },
                          [label = std::string(capability.keyword) + " = ...;"](const DLRClassEntry&) { return label; }},
             .make = [this, k, capability](QWidget* parent) {
                 return YesNoChoice::Make(parent, capability.yes, capability.no, [this, k, id = capability.yes](bool yes) {
                     // A choice is one step at once, named as its row.
                     Act act(*this, Control<QWidget>(id), Act::Kind::Click);
                     Choose(k, yes);
                 });
             }});
    }
    ClassPage page = BeginClassPage(rows);
    EndClassPage(page);
}

void DLRClassForm::LoadControls()
{
    CObjectClassGenericForm::LoadControls();
    const DLRClassEntry* entry = EditedItem();
    // Only 1 shows as Yes. Both 0 and -1 show as No, and so does a form without an entry.
    for (const Capability& capability : kCapabilities)
        YesNoChoice::Show(this, capability.yes, entry && entry->*capability.value == 1);
}

void DLRClassForm::OnRowEdited(int id)
{
    CObjectClassGenericForm::OnRowEdited(id);
    const DLRClassEntry* entry = EditedItem();
    // Ticking or clearing the box changes the value behind the buttons, so that pair alone is set
    // again; edits of other rows leave both pairs as they are.
    for (const Capability& capability : kCapabilities)
        if (id == capability.box)
            YesNoChoice::Show(this, capability.yes, entry && entry->*capability.value == 1);
}

void DLRClassForm::Choose(int capability, bool yes)
{
    DLRClassEntry* entry = EditedItem();
    if (!entry || capability < 0 || capability > 1)
        return;
    // This writes 0 or 1 and never -1, so dropping the keyword stays with the box.
    entry->*kCapabilities[capability].value = yes ? 1 : 0;
    NoteEdit();
}
