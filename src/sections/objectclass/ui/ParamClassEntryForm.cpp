/*
 * Builds and runs the page that edits the [ParamClass] entry, from its values and Descriptor bits
 * to its two assembly references. Rows write into the entry through bindings; the references are
 * combo boxes handled here, each described by a Reference that lets the same code serve both.
 * Loading fills the lists and then enables them, without touching the entry. Edits pass through
 * NormaliseOnEdit, which rewrites the Descriptor and checks that the references still name an
 * entry. The m_normalising flag keeps that step from running inside itself.
 */
#include "sections/objectclass/ui/ParamClassEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "ui/WholeItemsComboBox.h"
#include "ui/WrapLabel.h"
#include "ui/GuardedCall.h"
#include "document/CTARNODoc.h"
#include "model/Host.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ParamClassFormRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>


namespace Rules = ParamClassFormRules;

namespace {

using Row = FieldRow<ParamClassEntry>;

// The slot and the label are held by value, since the binding outlives the call. The comments
// themselves are looked up in whichever entry is passed in, so one binding serves each entry the
// form shows.
CommentBinding<ParamClassEntry> SlotComments(ParamClassSlot slot, std::string label)
{
    return {[slot](ParamClassEntry& entry) {
                return CommentRef{&entry.m_classComments[static_cast<size_t>(slot)].before,
                                  &entry.m_classComments[static_cast<size_t>(slot)].behind};
            },
            [label = std::move(label)](const ParamClassEntry&) { return label; }};
}

// A value stored trimmed.
TextBinding<ParamClassEntry> Trimmed(std::string ParamClassEntry::*member)
{
    // Only the setter trims. Text that already has spaces around it is shown as it is and changes
    // only when the row is stored.
    return {[member](const ParamClassEntry& entry) { return entry.*member; },
            [member](ParamClassEntry& entry, const std::string& text) { entry.*member = Trim(text); }};
}

// A value row with its Comment button on the comments of slot.
Row ValueRow(const char* label, int id, int commentId, bool optional, TextBinding<ParamClassEntry> text,
             ParamClassSlot slot, const char* commentLabel)
{
    Row row;
    row.label = label;
    row.id = id;
    row.commentId = commentId;
    row.optional = optional;
    row.text = std::move(text);
    row.comments = SlotComments(slot, commentLabel);
    return row;
}

// The order here is the order on the page. The Descriptor heading comes last so that the grid of
// bit boxes, added next by the constructor, stands directly under it.
std::vector<Row> TopRows()
{
    std::vector<Row> rows;
    Row heading;
    heading.label = "[ParamClass] Section";
    heading.kind = FieldKind::Heading;
    heading.commentId = ParamClassEntryForm::kSectionCommentId;
    heading.comments =
        Bind::Comments(&ParamClassEntry::m_sectionComments, "[ParamClass]");
    rows.push_back(std::move(heading));
    rows.push_back(ValueRow("Revision", ParamClassEntryForm::kRevisionId, 1845, true,
                            Trimmed(&ParamClassEntry::m_strRevision), PCS_Revision, "Revision = ...;"));
    rows.push_back(ValueRow("Max Instances", ParamClassEntryForm::kMaxInstId, 1129, false,
                            Bind::Text(&ParamClassEntry::m_strMaxInst), PCS_MaxInst, "MaxInst = ...;"));
    rows.push_back(ValueRow("Number of Static Instances", ParamClassEntryForm::kStaticInstancesId, 1849, true,
                            Trimmed(&ParamClassEntry::m_strStaticInstances), PCS_StaticInstances,
                            "Number_Of_Static_Instances = ...;"));
    rows.push_back(ValueRow("Maximum number of Dynamic Instances", ParamClassEntryForm::kDynamicInstancesId, 1851,
                            true, Trimmed(&ParamClassEntry::m_strDynamicInstances), PCS_DynamicInstances,
                            "Max_Number_Of_Dynamic_Instances = ...;"));
    // Object_Name and Object_Class_Code are written only while the Parameter Object exists.
    Row object;
    object.label = "Parameter Object exist in device";
    object.kind = FieldKind::Check;
    object.id = ParamClassEntryForm::kParameterObjectId;
    // Any value other than 0 shows as ticked, while storing the box writes only 1 or 0.
    object.flag = {[](const ParamClassEntry& entry) { return entry.m_bParameterObject != 0; },
                   [](ParamClassEntry& entry, bool on) { entry.m_bParameterObject = on ? 1 : 0; }};
    rows.push_back(std::move(object));
    Row descriptor;
    descriptor.label = "Parameter Class Descriptor";
    descriptor.kind = FieldKind::Heading;
    descriptor.commentId = ParamClassEntryForm::kDescriptorCommentId;
    descriptor.comments = SlotComments(PCS_Descriptor, "Descriptor = ...;");
    rows.push_back(std::move(descriptor));
    return rows;
}

// Kept apart from TopRows because it belongs below the bit boxes, in a grid that the constructor
// continues with the extension list.
std::vector<Row> CfgAssemblyRows()
{
    std::vector<Row> rows;
    rows.push_back(ValueRow("Configuration Assembly Instance", ParamClassEntryForm::kCfgAssemblyId, 1131, false,
                            Trimmed(&ParamClassEntry::m_strCfgAssembly), PCS_CfgAssembly, "CfgAssembly = ...;"));
    return rows;
}

// The box of one Descriptor bit: ticking it rewrites the whole Descriptor from its bits.
Row DescriptorRow(int bit)
{
    // The row takes a bare character pointer, so the captions must outlive it. The vector is
    // filled completely before the first pointer is taken and never grows afterwards; growing it
    // later could move the strings and leave earlier pointers dangling.
    static std::vector<std::string> captions;
    if (captions.empty())
        for (int k = 0; k < Rules::kDescriptorBits; ++k)
            captions.push_back(Rules::DescriptorBitCaption(k));
    // Bit 2 gives the mask 4, so its box is ticked for a Descriptor of 5 (bits 0 and 2) and not
    // for one of 3 (bits 0 and 1).
    const uint32_t mask = 1u << bit;
    return {.label = captions[static_cast<size_t>(bit)].c_str(),
            .kind = FieldKind::Check,
            .id = Rules::DescriptorBoxId(bit),
            .flag = {[mask](const ParamClassEntry& entry) { return (Rules::DescriptorBits(entry.m_strDescriptor) & mask) != 0; },
                     [mask](ParamClassEntry& entry, bool on) {
                         // The bits are read again from the entry at each click, so boxes changed
                         // earlier are kept. With 5 stored, ticking bit 1 gives 5 | 2 = 7, and
                         // unticking bit 0 gives 5 & ~1 = 4.
                         const uint32_t bits = Rules::DescriptorBits(entry.m_strDescriptor);
                         entry.m_strDescriptor = Rules::DescriptorText(on ? bits | mask : bits & ~mask);
                     }}};
}

Entry* AssemblyEntry(CTARNODoc* doc, const std::string& keyword)
{
    // An empty keyword counts as naming no entry and is not looked up.
    return keyword.empty() ? nullptr : ParamClassEntry::FindAssembly(doc, keyword);
}

}  // namespace

namespace {

// The [Assembly] keyword a stored reference names.
std::string KeywordOf(const std::string& value, bool safety)
{
    // A safety reference stores just the number, so "5" stands for Assem5; an extension stores the
    // keyword itself and passes through unchanged.
    return safety ? Rules::SafetyAssemblyKeyword(value) : value;
}

// What choosing entry stores.
std::string ValueOf(const Entry& entry, bool safety)
{
    // The reverse of KeywordOf. The two must stay in step, or NormaliseOnEdit would write a value
    // that it could not find again at the next edit.
    return safety ? std::to_string(entry.m_nNumber) : entry.GetKeyword();
}

}  // namespace

ParamClassEntryForm::ParamClassEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindParamClass}), parent)
{
    setObjectName(QStringLiteral("ParamClassEntryForm"));
    ClassPage page = BeginClassPage(TopRows());

    // The sixteen Descriptor bits: the four the format names, then the reserved ones in two
    // columns.
    auto* bits = new QGridLayout;
    // Each pair is a first bit and the bit after the last: 0 to 3, 4 to 9, and 10 up to the end.
    // The pairs must join without gaps or overlap, so that each bit has exactly one box.
    const int columns[][2] = {{0, 4}, {4, 10}, {10, Rules::kDescriptorBits}};
    for (int column = 0; column < 3; ++column) {
        std::vector<Row> boxes;
        for (int bit = columns[column][0]; bit < columns[column][1]; ++bit)
            boxes.push_back(DescriptorRow(bit));
        auto* grid = new QGridLayout;
        AddRows(grid, page.page, boxes);
        bits->addLayout(grid, 0, column, Qt::AlignTop);
    }
    page.column->addLayout(bits);

    // CfgAssembly and its extension.
    auto* assembly = new QGridLayout;
    // AddRows reports the next free line and the columns it used, which puts the extension list in
    // line with the row above it.
    const FieldGrid laid = AddRows(assembly, page.page, CfgAssemblyRows());
    m_extension = Named(new WholeItemsComboBox(page.page), kExtensionId);
    assembly->addWidget(new WrapLabel(QStringLiteral("Configuration Assembly Extension A"), page.page), laid.nextLine,
                        laid.labelColumn);
    assembly->addWidget(m_extension, laid.nextLine, laid.controlColumn);
    assembly->addWidget(CommentButton(page.page, kExtensionCommentId,
                                      SlotComments(PCS_CfgAssemblyExa, "CfgAssemblyExa = ...;")),
                        laid.nextLine, laid.commentColumn);
    page.column->addLayout(assembly);

    // The safety configuration assembly of a Safety EDS.
    auto* safety = Named(new QGroupBox(QStringLiteral("Safety specific"), page.page), kSafetyGroupId);
    auto* safetyGrid = new QGridLayout(safety);
    m_safety = Named(new WholeItemsComboBox(safety), kSafetyAssemblyId);
    // The label has an id of its own because EnableReferences switches it together with the group
    // and the list.
    safetyGrid->addWidget(Named(new WrapLabel(QStringLiteral("Safety Configuration Assembly Instance"), safety), kSafetyLabelId),
                          0, 0);
    safetyGrid->addWidget(m_safety, 0, 1);
    safetyGrid->addWidget(CommentButton(safety, kSafetyCommentId,
                                        SlotComments(PCS_SafetyCfgAssembly, "SafetyCfgAssembly = ...;")),
                          0, 2);
    safetyGrid->setColumnStretch(1, 1);
    page.column->addWidget(safety);

    EndClassPage(page, ObjectClassBlock::WithCheckIds({1358, 1359, 1360, 1361}));

    // The signal activated comes only from a choice made by the user, so the setCurrentIndex calls
    // in this form store nothing. The lambda keeps just the safety flag and builds the Reference
    // anew, because the one in the loop is gone by then.
    for (const Reference& reference : {Extension(), Safety()})
        connect(reference.list, &QComboBox::activated, this,
                AsAct<int>("ParamClassEntryForm::OnSelchangeAssembly", [this, safety = reference.safety](int index) {
                    OnReferenceChosen(safety ? Safety() : Extension(), index);
                }));
}

// Built on demand from the current list pointer, so it must not be used before the constructor has
// created the list.
ParamClassEntryForm::Reference ParamClassEntryForm::Extension() const
{
    return {m_extension, &ParamClassEntry::m_strCfgAssemblyExa, PCS_CfgAssemblyExa, kExtensionCommentId, false};
}

ParamClassEntryForm::Reference ParamClassEntryForm::Safety() const
{
    return {m_safety, &ParamClassEntry::m_strSafetyCfgAssembly, PCS_SafetyCfgAssembly, kSafetyCommentId, true};
}

void ParamClassEntryForm::LoadControls()
{
    // The generic rows come first, then the lists, and the enabling last, because the Comment
    // buttons depend on the item that FillReference selects.
    CObjectClassGenericForm::LoadControls();
    FillReference(Extension());
    FillReference(Safety());
    EnableReferences();
}

// Selects the item for the stored value and never writes to the entry, so showing a section cannot
// change it. Item 0 is the choice of no reference.
void ParamClassEntryForm::FillReference(const Reference& reference)
{
    CTARNODoc* doc = GetDocument();
    // The filter decides which [Assembly] entries the list offers, and it differs for the
    // extension and the safety assembly.
    EntryChoiceList::Fill(reference.list, doc->FindSection(kSectionKindAssembly, 0),
                          reference.safety ? Rules::OffersAsSafetyAssembly : Rules::OffersAsExtension);
    const ParamClassEntry* entry = EditedItem();
    const std::string value = entry ? entry->*reference.value : std::string();
    if (value.empty()) {
        reference.list->setCurrentIndex(0);
        return;
    }
    // The item of the entry the value names, whatever the case of its spelling.
    const std::string keyword = KeywordOf(value, reference.safety);
    // Starts at 1 to pass over the item for no reference. Items without an entry are skipped by
    // the test on offered.
    for (int index = 1; index < reference.list->count(); ++index)
        if (const Entry* offered = EntryChoiceList::EntryAt(reference.list, index);
            offered && EqualsNoCase(offered->GetKeyword(), keyword)) {
            reference.list->setCurrentIndex(index);
            return;
        }
    // A value that names no entry offered is shown as it stands, and kept.
    reference.list->addItem(ToUi(keyword));
    // The item just added is the last one. The list is filled afresh at each load, so this extra
    // item does not carry over to the next entry shown.
    reference.list->setCurrentIndex(reference.list->count() - 1);
}

// A Comment button needs both an enabled list and a chosen item, since comments belong to a
// keyword that is written only with a value. Must run after any change of CfgAssembly or of a
// list's current item.
void ParamClassEntryForm::EnableReferences()
{
    const ParamClassEntry* entry = EditedItem();
    const bool extension = entry && Rules::AllowsExtension(entry->m_strCfgAssembly);
    m_extension->setEnabled(extension);
    if (auto* comment = Control<QPushButton>(kExtensionCommentId))
        comment->setEnabled(extension && m_extension->currentIndex() > 0);
    // Read from the document each time, so the group follows the document at the next load or
    // edit.
    const bool safety = entry && GetDocument()->m_bSafety;
    for (int id : {kSafetyGroupId, kSafetyLabelId, kSafetyAssemblyId})
        if (QWidget* control = Control<QWidget>(id))
            control->setEnabled(safety);
    if (auto* comment = Control<QPushButton>(kSafetyCommentId))
        comment->setEnabled(safety && m_safety->currentIndex() > 0);
}

// Writes the user's choice into the entry. Index 0 clears the value, an item with an entry stores
// its keyword or number, and an item without one, such as the name of a missing assembly, leaves
// the value alone.
void ParamClassEntryForm::OnReferenceChosen(const Reference& reference, int index)
{
    ParamClassEntry* entry = EditedItem();
    if (!entry)
        return;
    std::string& value = entry->*reference.value;
    if (index <= 0) {
        // No reference: its keyword is gone, and its comments with it.
        value.clear();
        entry->m_classComments[reference.slot].before.clear();
        entry->m_classComments[reference.slot].behind.clear();
    } else if (const Entry* chosen = EntryChoiceList::EntryAt(reference.list, index)) {
        value = ValueOf(*chosen, reference.safety);
    }
    // Called for each choice, and through NormaliseOnEdit it also refreshes the Comment button for
    // the new item.
    NoteClassEdit();
}

void ParamClassEntryForm::OnRowEdited(int id)
{
    // Must come before the test below, which has to judge the new CfgAssembly and not the previous
    // one.
    CObjectClassGenericForm::OnRowEdited(id);
    ParamClassEntry* entry = EditedItem();
    // Changing CfgAssembly from "0" to "3" drops a stored extension at once, together with its
    // comments. Edits of other rows leave the extension to NormaliseOnEdit.
    if (entry && id == kCfgAssemblyId && !Rules::AllowsExtension(entry->m_strCfgAssembly)) {
        // An extension goes only with a configuration assembly of 0.
        entry->m_strCfgAssemblyExa.clear();
        entry->m_classComments[PCS_CfgAssemblyExa].before.clear();
        entry->m_classComments[PCS_CfgAssemblyExa].behind.clear();
        // Setting the index from code does not emit activated, so OnReferenceChosen does not run
        // and the list has to be reset by hand to match the cleared value.
        m_extension->setCurrentIndex(0);
    }
    NormaliseOnEdit();
}

void ParamClassEntryForm::NoteClassEdit()
{
    // Normalising comes before the edit is noted, so that what is noted already contains the
    // corrected values.
    NormaliseOnEdit();
    CObjectClassGenericForm::NoteClassEdit();
}

// Brings the entry into its stored form after an edit. Running it twice gives the same result,
// which matters because one edit can reach it by more than one path.
void ParamClassEntryForm::NormaliseOnEdit()
{
    ParamClassEntry* entry = EditedItem();
    if (!entry || m_normalising)
        return;
    // Stays set while the message below is shown. If that leads back to this method, the inner
    // call returns at once and cannot warn a second time.
    m_normalising = true;
    // Goes through the bits and back, so a Descriptor in another spelling is rewritten even when
    // the user edited a different field.
    entry->m_strDescriptor = Rules::DescriptorText(Rules::DescriptorBits(entry->m_strDescriptor));
    for (const Reference& reference : {Extension(), Safety()}) {
        // Outside a Safety EDS the safety reference is not the form's to change.
        if (reference.safety && !GetDocument()->m_bSafety)
            continue;
        std::string& value = entry->*reference.value;
        if (value.empty())
            continue;
        // This lookup gets only the keyword, not the filter of the list. An entry that is found
        // keeps its reference and lends it its own spelling, so an extension written "assem5"
        // becomes "Assem5" if that is the entry's keyword.
        if (const Entry* named = AssemblyEntry(GetDocument(), KeywordOf(value, reference.safety))) {
            value = ValueOf(*named, reference.safety);
            continue;
        }
        // The warning names the lost value, so it is copied before value, a reference into the
        // entry, is cleared.
        const std::string lost = value;
        value.clear();
        entry->m_classComments[reference.slot].before.clear();
        entry->m_classComments[reference.slot].behind.clear();
        // The entry and the list agree again before the message appears, so the user does not see
        // the old name behind it.
        FillReference(reference);
        GetHost().ShowMessage(reference.safety ? Rules::SafetyAssemblyNotFoundWarning(lost)
                                               : Rules::ExtensionNotFoundWarning(lost));
    }
    // Runs last, as a reference cleared above must also disable its Comment button.
    EnableReferences();
    m_normalising = false;
}

// The items of both lists lead back to entries, so an item that is going away has to leave both;
// otherwise a later EntryAt could return an entry that no longer exists.
void ParamClassEntryForm::ForgetItem(EDSItem* item)
{
    EntryChoiceList::Drop(m_extension, item);
    EntryChoiceList::Drop(m_safety, item);
}

// Names are compared exactly with the label texts of this page, so a label changed in the
// constructor or in TopRows has to be changed here too. Names not handled here go to the generic
// form.
FieldPlace ParamClassEntryForm::PlaceOfField(std::string_view name) const
{
    // The descriptor is its bits: the box of the first; the two assemblies are lists of the form.
    if (name == "Parameter Class Descriptor")
        return Control<QWidget>(Rules::DescriptorBoxId(0));
    if (name == "Configuration Assembly Extension A")
        return m_extension;
    if (name == "Safety Configuration Assembly Instance")
        return m_safety;
    return CObjectClassGenericForm::PlaceOfField(name);
}
