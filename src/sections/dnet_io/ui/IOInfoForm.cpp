/*
 * Builds the page that edits the [IO_Info] section, the grid rows on top and the entries group
 * below, with mask clicks written straight into the section. Both parts fetch the section through
 * ShownItem when they need it, so they follow whatever item the form shows at that moment.
 * LoadControls pushes the section into both, while row drops, line field lookups and forgotten
 * items are passed on to the group.
 */
#include "sections/dnet_io/ui/IOInfoForm.h"

#include "sections/dnet_io/IOInfoFormRules.h"
#include "sections/dnet_io/ui/IOEntriesGroup.h"
#include "sections/dnet_io/ui/IOMaskBoxes.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

// Each row lists its ids in the order of IOLineRowIds. The second id starts a run of five mask
// boxes: 1307 covers 1307 to 1311, so the producing box follows with 1312.
const IOEntriesGroup::Ids kEntryIds = {
    .rows = {{
        {1079, 1307, 1063, 1312, 1064, 1313, 1065},
        {1080, 1314, 1066, 1319, 1067, 1320, 1068},
        {1081, 1321, 1069, 1326, 1070, 1327, 1071},
        {1082, 1328, 1072, 1333, 1073, 1334, 1074},
        {1083, 1028, 1075, 1033, 1076, 1034, 1077},
    }},
    .listId = IOInfoForm::kListId,
    .addId = IOInfoForm::kAddId,
    .editId = IOInfoForm::kEditId,
    .deleteId = IOInfoForm::kDeleteId,
};

}  // namespace

IOInfoForm::IOInfoForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Sections({kSectionKindIOInfo}), parent)
{
    setObjectName(QStringLiteral("IOInfoForm"));
    QWidget* page = MakeScrollPage();
    const Row rows[] = {
        {.label = "[IO_Info] Section", .kind = FieldKind::Heading, .commentId = kHeaderCommentId,
         .comments = Bind::Comments(&IOInfoSection::m_headerComments, "[IO_Info]")},
        {.label = "Default I/O Type Mask", .kind = FieldKind::Custom, .commentId = kDefaultCommentId,
         .comments = Bind::Comments(&IOInfoSection::m_defaultComments, "Default = ...;"),
         .make = [this](QWidget* parent) {
             return m_default = new IOMaskBoxes(parent, IOMaskBoxes::IdsFrom(kDefaultMaskId));
         }},
    };
    auto* grid = new QGridLayout;
    AddRows(grid, page, rows, 0, {.stretchControls = false});
    // AddRows has to run first, because the make callback of the second row is what sets
    // m_default.
    m_default->OnClicked(AsAct<int, bool>("IOInfoForm::OnDefaultMask", [this](int bit, bool on) {
        if (IOInfoSection* section = ShownItem()) {
            section->m_wDefaultMask = IOInfoFormRules::WithBit(section->m_wDefaultMask, bit, on);
            NoteEdit();
        }
    }));

    m_entries = new IOEntriesGroup(
        *this, page, kEntryIds,
        {.body = [this] { return ShownItem(); },
         .noteEdit = [this] { NoteEdit(); },
         .reload = [this] { ReloadControls(); },
         .editComments = [this](std::string& before, std::string& behind,
                                const std::string& label) { EditComments(before, behind, label); },
         // New entries become tree items; the window shows this form again.
         .add = [this](bool exa) {
             if (IOInfoSection* section = ShownItem())
                 Services().AddEntries(*section, exa ? "Exa" : "Standard");
         },
         .changed = [this] { SyncInternationalizationSection(nullptr); }});

    auto* column = new QVBoxLayout(page);
    column->addLayout(grid);
    column->addWidget(m_entries);
    column->addStretch();
}

bool IOInfoForm::Exa() const
{
    return m_entries->Exa();
}

void IOInfoForm::DropRow(int from, int to)
{
    m_entries->DropRow(from, to);
}

FieldPlace IOInfoForm::PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const
{
    // The connection lines are asked first. A keyword that is none of them yields a false place
    // and goes on to the base form, which also takes the occurrence into account.
    if (FieldPlace line = m_entries->PlaceOfLine(keyword, name))
        return line;
    return TypedForm::PlaceOfEntryField(keyword, occurrence, name);
}

void IOInfoForm::LoadControls()
{
    IOInfoSection* section = ShownItem();
    // Without a section the mask shows as 0, with all five boxes unchecked, and the group gets
    // null.
    m_default->Show(section ? section->m_wDefaultMask : 0);
    m_entries->Show(section);
}

void IOInfoForm::ForgetItem(EDSItem* item)
{
    m_entries->Forget(item);
}
