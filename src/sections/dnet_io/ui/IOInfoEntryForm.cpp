/*
 * Edits one Input/Output entry through a table of rows, most of them bound straight to a member of
 * the entry. Size, Connection Path and the I/O type mask use custom controls without such a
 * binding: LoadControls fills all three, StoreControls reads the first two back, and the mask is
 * written when a box is clicked. The handlers for these controls do nothing without an edited
 * entry, and finish a change with NoteEdit.
 */
#include "sections/dnet_io/ui/IOInfoEntryForm.h"

#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "sections/dnet_io/IOInfoFormRules.h"
#include "sections/dnet_io/ui/IOMaskBoxes.h"
#include "sections/dnet_io/ui/ReferenceBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace IOInfoFormRules;

namespace {

// Serves as the label of the heading row and as the start of the title that LoadControls completes
// with the entry's keyword.
constexpr const char* kTitle = "[IO_Info] Entry -";

// Ties a row's comment button to the comments of one field, chosen by its index in
// m_fieldComments. The label shows how the value ends: "...;" for the Help String, "...," for the
// other fields.
CommentBinding<IOInfoEntry> FieldComments(IOInfoEntry::Field field, const char* label)
{
    return Bind::Comments(&IOInfoEntry::m_fieldComments, field, label);
}

}  // namespace

IOInfoEntryForm::IOInfoEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindIOInfo), parent)
{
    setObjectName(QStringLiteral("IOInfoEntryForm"));
    QWidget* page = MakeScrollPage();
    const Row rows[] = {
        {.label = kTitle, .kind = FieldKind::Heading, .labelId = kTitleId, .commentId = kKeywordCommentId,
         .comments = {[](IOInfoEntry& entry) {
                          return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                      },
                      [](const IOInfoEntry& entry) { return entry.GetKeyword() + " ="; }}},
        {.label = "Name", .id = kNameId, .commentId = kNameCommentId,
         .text = Bind::String<IOInfoEntry>({[](const IOInfoEntry& entry) { return entry.m_strName; },
                                            [](IOInfoEntry& entry, const std::string& name) { entry.m_strName = name; }}),
         .comments = FieldComments(IOInfoEntry::kName, "...,")},
        {.label = "Help String", .id = kHelpId, .commentId = kHelpCommentId,
         .text = Bind::String(&IOInfoEntry::m_strHelpString), .comments = FieldComments(IOInfoEntry::kHelpString, "...;")},
        {.label = "Size (bytes)", .kind = FieldKind::Custom, .id = kSizeId, .commentId = kSizeCommentId,
         .comments = FieldComments(IOInfoEntry::kSize, "...,"),
         .make = [this](QWidget* parent) { return m_size = ReferenceBox::Make(parent, kSizeId); },
         // Under its label: the list is as wide as the names it offers.
         .controlBelow = true},
        {.label = "Significant Bits", .kind = FieldKind::Number, .id = kSignificantBitsId,
         .commentId = kSignificantBitsCommentId, .text = Bind::Text(&IOInfoEntry::m_strSignificantBits),
         .comments = FieldComments(IOInfoEntry::kSignificantBits, "...,")},
        {.label = "Connection Path", .kind = FieldKind::Custom, .id = kPathId, .commentId = kPathCommentId,
         .button = {"Create/Decode Path", kPathButtonId}, .comments = FieldComments(IOInfoEntry::kConnPath, "...,"),
         .make = [this](QWidget* parent) { return m_path = ReferenceBox::Make(parent, kPathId); },
         .controlBelow = true},
        {.label = "Connection Path Size", .kind = FieldKind::Number, .id = kPathSizeId, .commentId = kPathSizeCommentId,
         .text = Bind::Text(&IOInfoEntry::m_strConnPathSize),
         .comments = FieldComments(IOInfoEntry::kConnPathSize, "...,")},
        {.label = "Compatible I/O Type Mask", .kind = FieldKind::Custom, .commentId = kMaskCommentId,
         .comments = FieldComments(IOInfoEntry::kMask, "...,"),
         .make = [this](QWidget* parent) { return m_mask = new IOMaskBoxes(parent, kMaskIds); }},
    };
    auto* grid = new QGridLayout;
    // The fields take the width beside them that the path's button leaves.
    AddRows(grid, page, rows, 0, {.controlsTakeButtonColumn = true});
    auto* column = new QVBoxLayout(page);
    column->addLayout(grid);
    column->addStretch();

    // The make lambdas set m_size, m_path and m_mask while AddRows runs, so connecting has to wait
    // until after it. The signal editTextChanged covers typed text as well as a name picked from
    // the list.
    for (QComboBox* box : {m_size, m_path})
        connect(box, &QComboBox::editTextChanged, this,
                AsAct("IOInfoEntryForm::OnReferenceChange", [this] { OnReferenceEdited(); }));
    m_mask->OnClicked(AsAct<int, bool>("IOInfoEntryForm::OnMask", [this](int bit, bool on) { OnMaskClicked(bit, on); }));
    ActOnClick(kPathButtonId, "IOInfoEntryForm::OnCreateDecodePath", [this] { OnCreateDecodePath(); });
}

// Also runs without an entry: the title is then the bare prefix, both boxes are empty and the mask
// is 0.
void IOInfoEntryForm::LoadControls()
{
    IOInfoEntry* entry = EditedItem();
    Control<QLabel>(kTitleId)->setText(ToUi(entry ? std::string(kTitle) + " " + entry->GetKeyword() : kTitle));
    Section* params = GetDocument()->FindSection(kSectionKindParams, 0);
    Section* assembly = GetDocument()->FindSection(kSectionKindAssembly, 0);
    // Only the Exa entries may name a parameter or an assembly.
    const bool exa = entry && entry->IsExa();
    // For an entry that is not Exa the list of choices is empty, but its stored text is still
    // shown.
    ReferenceBox::Show(m_size, exa ? SizeChoices(params) : std::vector<Entry*>(), entry ? entry->m_strSize : "");
    ReferenceBox::Show(m_path, exa ? PathChoices(params, assembly) : std::vector<Entry*>(),
                       entry ? entry->m_strConnPath : "");
    m_mask->Show(entry ? entry->m_wMask : 0);
}

// Takes over Size and Connection Path only. The text of a box is not stored as it stands: it
// passes through StoredAtBlank or StoredAtDash together with what the box offers. No edit is noted
// here, so a caller that changes something on its own has to do that.
void IOInfoEntryForm::StoreControls()
{
    if (IOInfoEntry* entry = EditedItem()) {
        entry->m_strSize = StoredAtBlank(ReferenceBox::Text(m_size), ReferenceBox::Offered(m_size));
        entry->m_strConnPath = StoredAtDash(ReferenceBox::Text(m_path), ReferenceBox::Offered(m_path));
    }
}

// Any bound row that changes also brings the two reference boxes into the entry, so the entry
// never lags behind what they show.
void IOInfoEntryForm::OnRowEdited(int id)
{
    StoreControls();
    // The Name is the entry's name: its tree label and its translation follow.
    if (id == kNameId)
        UpdateItemInTree();
}

// Both boxes are filled from entries of other sections, so an item that goes away must be dropped
// from each of them, even though it is not the entry being edited.
void IOInfoEntryForm::ForgetItem(EDSItem* item)
{
    ReferenceBox::Forget(m_size, item);
    ReferenceBox::Forget(m_path, item);
}

void IOInfoEntryForm::OnReferenceEdited()
{
    // The text can change while no entry is being edited; nothing is stored or noted then.
    if (!EditedItem())
        return;
    StoreControls();
    NoteEdit();
}

void IOInfoEntryForm::OnMaskClicked(int bit, bool on)
{
    IOInfoEntry* entry = EditedItem();
    if (!entry)
        return;
    // The mask is written here because StoreControls leaves it out. WithBit gets the old mask and
    // its result replaces the whole value.
    entry->m_wMask = WithBit(entry->m_wMask, bit, on);
    StoreControls();
    NoteEdit();
}

void IOInfoEntryForm::OnCreateDecodePath()
{
    IOInfoEntry* entry = EditedItem();
    std::string path;
    std::string size;
    // Without an entry the path editor is not opened at all. When it returns false, the entry and
    // the controls stay as they were.
    if (!entry || !ReferenceBox::EditConnectionPath(GetHost(), GetDocument()->FindSection(kSectionKindParams, 0),
                                                    m_path, path, size, this))
        return;
    // This must come before the two assignments. The path box still holds the old text, so storing
    // the controls afterwards would overwrite the new path with it.
    StoreControls();
    entry->m_strConnPath = path;
    entry->m_strConnPathSize = size;
    // Brings the new path and its size from the entry into the controls. Left out, the next
    // StoreControls would put the old path back.
    ReloadControls();
    NoteEdit();
}
