/*
 * Shows and edits one SelectionN block. The constructor lays out the rows and hands the two entry
 * lists to helpers, which call back into the form through lambdas. Those callbacks reach the data
 * through Body(), which follows the shown item and is null when there is none. Entries are added
 * and removed inside the step of the current act, so that an undo covers them, while the edit
 * dialogs work on copies that are written back only after OK.
 */
#include "sections/dnet_io/ui/VariantIOInfoEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/forms/ListSectionForm.h"
#include "document/CTARNODoc.h"
#include "document/EditStep.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "model/ItemChanges.h"
#include "model/NewVendSpecEntry.h"
#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoFormRules.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/ui/IOEntriesGroup.h"
#include "sections/dnet_io/ui/IOMaskBoxes.h"
#include "sections/dnet_io/ui/InputOutputEditDlg.h"
#include "sections/vendor/ui/VendSpecEntryEditDlg.h"
#include "sections/vendor/ui/VendSpecSecForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace IOInfoFormRules;

namespace {

constexpr const char* kTitle = "[Variant_IO_Info] Entries -";

// The ids follow no regular step: the sixth column runs 1464, 1499, 1466, 1498, 1468. They are
// therefore listed one by one and cannot be computed from the row number.
const IOEntriesGroup::Ids kEntryIds = {
    .rows = {{
        {1417, 1422, 1449, 1454, 1459, 1464, 1469},
        {1418, 1428, 1450, 1455, 1460, 1499, 1470},
        {1419, 1434, 1451, 1456, 1461, 1466, 1471},
        {1420, 1439, 1452, 1457, 1462, 1498, 1472},
        {1421, 1444, 1453, 1458, 1463, 1468, 1473},
    }},
    .listId = VariantIOInfoEntryForm::kListId,
    .addId = VariantIOInfoEntryForm::kAddId,
    .editId = VariantIOInfoEntryForm::kEditId,
    .deleteId = VariantIOInfoEntryForm::kDeleteId,
};

const EntryListLayout kVendorList = {
    .listId = VariantIOInfoEntryForm::kVendorListId,
    .addId = VariantIOInfoEntryForm::kVendorAddId,
    .deleteId = VariantIOInfoEntryForm::kVendorDeleteId,
    .editId = VariantIOInfoEntryForm::kVendorEditId,
    .label = "Vendor Specific Entries",
    .keywordColumn = "Entry Name",
    .keywordWidth = 100,
    .dataColumn = "Data",
    .dataWidth = 200,
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Vendor Specific Entry",
};

// The result points into the pair it is given, so a change made through it lands in the block
// itself. It must not be kept longer than that block lives.
CommentRef RefOf(CommentPair& comments)
{
    return {&comments.before, &comments.behind};
}

}  // namespace

VariantIOInfoEntryForm::VariantIOInfoEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindVariantIOInfo), parent)
{
    setObjectName(QStringLiteral("VariantIOInfoEntryForm"));
    QWidget* page = MakeScrollPage();
    const Row top[] = {
        {.label = kTitle, .kind = FieldKind::Heading, .labelId = kTitleId},
        {.label = "Selection Value", .kind = FieldKind::Number, .id = kSelectionValueId,
         .commentId = kSelectionCommentId, .text = Bind::Text(&VariantIOInfoEntry::m_strSelectionValue),
         .comments = {[](VariantIOInfoEntry& block) { return RefOf(block.m_selectionComments); },
                      [](const VariantIOInfoEntry& block) { return block.GetKeyword() + " = ...;"; }}},
        {.label = "Default I/O Type Mask", .kind = FieldKind::Custom, .commentId = kDefaultCommentId,
         .comments = {[](VariantIOInfoEntry& block) { return RefOf(block.GetBody().m_defaultComments); },
                      [](const VariantIOInfoEntry&) { return std::string("Default = ...;"); }},
         .make = [this](QWidget* parent) {
             // This callback sets m_default, so the top rows have to be laid before the click
             // handler below is connected to it.
             return m_default = new IOMaskBoxes(parent, IOMaskBoxes::IdsFrom(kDefaultMaskId));
         }},
    };
    // The row reads the same member as the Selection Value row, so the two values cannot differ in
    // the data. Only the comments are its own.
    const Row bottom[] = {
        {.label = "EndSelection Value", .kind = FieldKind::ReadOnly, .id = kEndSelectionValueId,
         .commentId = kEndSelectionCommentId, .text = Bind::Shown(&VariantIOInfoEntry::m_strSelectionValue),
         .comments = {[](VariantIOInfoEntry& block) { return RefOf(block.m_endSelectionComments); },
                      [](const VariantIOInfoEntry& block) { return "End" + block.GetKeyword() + " = ...;"; }}},
    };

    auto* grid = new QGridLayout;
    const FieldGrid laid = AddRows(grid, page, top, 0, {.stretchControls = false});
    // A click writes the mask straight into the body, with no separate store step. Without a shown
    // block it changes nothing and notes no edit.
    m_default->OnClicked(AsAct<int, bool>("VariantIOInfoEntryForm::OnDefaultMask", [this](int bit, bool on) {
        if (IOInfoSection* body = Body()) {
            body->m_wDefaultMask = WithBit(body->m_wDefaultMask, bit, on);
            NoteEdit();
        }
    }));

    // The group gets a function that finds the body, not a pointer to it, because the shown block
    // can change while the group lives on.
    m_entries = new IOEntriesGroup(
        *this, page, kEntryIds,
        {.body = [this] { return Body(); },
         .noteEdit = [this] { NoteEdit(); },
         .reload = [this] { ReloadControls(); },
         .editComments = [this](std::string& before, std::string& behind,
                                const std::string& label) { EditComments(before, behind, label); },
         .add = [this](bool exa) { OnAddEntries(exa); },
         .open = [this](Entry& entry) { OnEditEntry(entry); },
         // The entries of a block are no tree items: the body alone removes them.
         .remove = [this](Section& body, Entry& entry) { return TakeFromBody(body, entry); },
         .changed = [this] { SyncInternationalizationSection(ShownItem()); }});
    grid->addWidget(m_entries, laid.nextLine, 0, 1, laid.columnCount);

    m_vendor = std::make_unique<EntryListPanel>(
        *this, kVendorList,
        EntryListPanel::Hooks{
            .section = [this]() -> Section* { return Body(); },
            .lists = [](const Entry& entry) { return entry.IsVendorSpecific(); },
            .dataText = [](const Entry& entry) { return VendSpecSecForm::EntryDataText(entry); },
            .before = nullptr,
            .noteEdit = [this] { NoteEdit(); },
            .reload = [this] { ReloadControls(); },
            // A new entry with the vendor's keyword and no field; no dialog.
            .add = [this] {
                IOInfoSection* body = Body();
                if (!body)
                    return;
                // Touch comes first, while the body is still as it was. AddVendSpecEntry adds the
                // entry without going through the step, so the step is told of it by EntryAdded.
                // The label has to wait until then, since the keyword is known only once the entry
                // exists.
                CurrentAct().InStep([&](EditStep& step) {
                    step.Touch(*body);
                    Entry* added = body->AddVendSpecEntry(nullptr);
                    step.EntryAdded(*body, *added);
                    CurrentAct().SetLabel("Add Entry " + added->GetKeyword());
                });
                ReloadControls();
                NoteEdit();
            },
            .open = [this](Entry& entry) { OnEditVendorEntry(entry); },
            .remove = [this](Section& body, Entry& entry) { return TakeFromBody(body, entry); }});
    FieldGrid vendorPlace = laid;
    vendorPlace.nextLine = laid.nextLine + 1;
    m_vendor->Lay(grid, page, vendorPlace);
    AddRows(grid, page, bottom, grid->rowCount(), {.stretchControls = false});

    auto* column = new QVBoxLayout(page);
    column->addLayout(grid);
    column->addStretch();
}

VariantIOInfoEntryForm::~VariantIOInfoEntryForm() = default;

// Looked up at each call, so a caller gets the body of the block shown now. The pointer belongs to
// that block and should not be stored; callers test it for null.
IOInfoSection* VariantIOInfoEntryForm::Body() const
{
    VariantIOInfoEntry* block = ShownItem();
    return block ? &block->GetBody() : nullptr;
}

bool VariantIOInfoEntryForm::Exa() const
{
    return m_entries->Exa();
}

void VariantIOInfoEntryForm::DropRow(int from, int to)
{
    // One act of the user, as the drop on the list is.
    Act act(*this, nullptr, Act::Kind::Click);
    m_entries->DropRow(from, to);
}

// With a block the title reads like "[Variant_IO_Info] Entries - Selection3". With none it is the
// bare title, the mask is shown as 0 and both lists are handed a null body.
void VariantIOInfoEntryForm::LoadControls()
{
    const VariantIOInfoEntry* block = ShownItem();
    Control<QLabel>(kTitleId)->setText(ToUi(block ? std::string(kTitle) + " " + block->GetKeyword() : kTitle));
    IOInfoSection* body = Body();
    m_default->Show(body ? body->m_wDefaultMask : 0);
    m_entries->Show(body);
    m_vendor->Fill(body);
}

void VariantIOInfoEntryForm::ForgetItem(EDSItem* item)
{
    // Both lists are told, since the form does not know which of them holds the item.
    m_entries->Forget(item);
    m_vendor->Forget(item);
}

// The text comes from the block and not from the edited box, so this relies on the new value
// having been stored before the call.
void VariantIOInfoEntryForm::OnRowEdited(int id)
{
    // The EndSelectionN line repeats the selection value.
    if (const VariantIOInfoEntry* block = ShownItem(); block && id == kSelectionValueId)
        Control<QLineEdit>(kEndSelectionValueId)->setText(ToUi(block->m_strSelectionValue));
}

// Adds a run of numbered entries of the standard or the Exa set. A start of 5 and a count of 3 ask
// for 5, 6 and 7; if 6 is refused, 5 and 7 are still added and the label names the entry of 5.
// Cancelling the dialog changes nothing.
void VariantIOInfoEntryForm::OnAddEntries(bool exa)
{
    IOInfoSection* body = Body();
    if (!body)
        return;
    AuxAddEntryDlg dialog(GetHost(), this);
    dialog.m_strKeyword = exa ? "Exa" : "Standard";
    dialog.m_pSection = body;
    dialog.m_nSectionKind = body->m_dwKind;
    if (dialog.DoModal() != IDOK)
        return;
    // A number in use is refused by the body with its box; the others are added, all in the
    // step of the click.
    CurrentAct().InStep([&](EditStep& step) {
        uint32_t n = dialog.m_nStart;
        Entry* first = nullptr;
        // The test for 0 makes a start of 0 add nothing, and also ends the run if the unsigned
        // number wraps round to 0.
        for (int i = 0; i < dialog.m_nCount && n != 0; ++i, ++n) {
            EntryId id{static_cast<int>(n), dialog.m_nEntryKind};
            if (Entry* added = step.AddEntry(*body, nullptr, &id); added && !first)
                first = added;
        }
        if (first)
            CurrentAct().SetLabel("Add Entry " + first->GetKeyword());
    });
    ReloadControls();
    NoteEdit();
}

// Entries that are not Input/Output entries are ignored. The dialog gets a copy of the values, so
// cancelling leaves the entry untouched. The label is set before the values are written back and
// so names the entry by its old keyword.
void VariantIOInfoEntryForm::OnEditEntry(Entry& entry)
{
    auto* io = dynamic_cast<IOInfoEntry*>(&entry);
    if (!io)
        return;
    CTARNODoc& doc = *GetDocument();
    InputOutputEditDlg dialog(GetHost(), this);
    dialog.m_pParamSection = doc.FindSection(kSectionKindParams, 0);
    dialog.m_pAssemblySection = doc.FindSection(kSectionKindAssembly, 0);
    dialog.m_strStem = io->m_strKeywordStem;
    dialog.m_strTitle = "[Variant_IO_Info] Entry - " + io->GetKeyword();
    dialog.m_values = CopyOf(*io);
    if (dialog.DoModal() != IDOK)
        return;
    // The entry is no item of the tree: writing it back tells the document of it, and of the
    // translation that takes its name, before they change.
    CurrentAct().SetLabel("Edit " + io->GetKeyword());
    // The translation takes the new name; the tree shows names only with the option on.
    Section* intl = doc.FindSection(kSectionKindInternationalization, 0);
    // WriteBack must stay first in this condition. Behind either of the other tests it would be
    // skipped for a document without an Internationalization section, or with the option off, and
    // the edit would be lost.
    if (WriteBack(doc, dialog.m_values, *io) && intl && GetHost().Settings().optionDispDescNames == 1)
        Services().RelabelSection(*intl, true);
    ReloadControls();
    NoteEdit();
}

bool VariantIOInfoEntryForm::TakeFromBody(Section& body, Entry& entry)
{
    // Taken as Delete takes any entry: the step owns it, so that an undo puts it back.
    bool taken = false;
    CurrentAct().InStep([&](EditStep& step) {
        // The step may only take what the body holds. For any other entry the result stays false,
        // which tells the calling list that nothing was removed.
        if (body.IndexOfEntry(&entry) < 0)
            return;
        step.TakeEntry(body, entry);
        taken = true;
    });
    NoteEdit();
    return taken;
}

// Works on copies of the keyword and the fields, which reach the entry only after OK. The label is
// set before the change, so it shows the keyword the entry had until then.
void VariantIOInfoEntryForm::OnEditVendorEntry(Entry& entry)
{
    auto* vendor = dynamic_cast<NewVendSpecEntry*>(&entry);
    if (!vendor)
        return;
    VendSpecEntryEditDlg dialog(GetHost(), this);
    dialog.m_strKeyword = vendor->GetKeyword();
    dialog.m_fields = vendor->m_fields;
    if (dialog.DoModal() != IDOK)
        return;
    CurrentAct().SetLabel("Edit " + vendor->GetKeyword());
    // Keyword and fields change within one ChangeItem call, so the document sees a single change.
    // The whole keyword from the dialog becomes the stem.
    ChangeItem(*GetDocument(), *vendor, [&](NewVendSpecEntry& edited) {
        edited.m_strKeywordStem = dialog.m_strKeyword;
        edited.m_fields = dialog.m_fields;
    });
    // The entry was changed in place, without the body taking part, so the body has to be told
    // that its entries are different now.
    if (IOInfoSection* body = Body())
        body->EntriesChanged();
    ReloadControls();
    NoteEdit();
}
