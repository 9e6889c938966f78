/*
 * Lays out the [Assembly] section on one scrolling page, with rows from two owners: the header and
 * Revision rows write to the section, while the remaining rows write to its keyword entry, the
 * item edited. The section rows ignore the entry handed to them and ask ShownItem() at the moment
 * they run. The entry list works on that same section through callbacks, and LoadControls fills it
 * after the base has loaded its own controls. A blank Revision isn't stored while typing; leaving
 * the field puts the stored number back.
 */
#include "sections/assembly/ui/AssemSecForm.h"

#include "ui/TreeChildOrder.h"
#include "model/TextUtil.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const EntryListLayout kList = {
    .listId = AssemSecForm::kListId,
    .addId = AssemSecForm::kAddId,
    .deleteId = AssemSecForm::kDeleteId,
    .label = "Entry List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 110,
    .dataColumn = "Description",
    .dataWidth = 190,
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Assembly Entry",
    .noSelectionError = "OnAsDelete: Couldn't delete item",
    .syncTranslations = true,
};

using Row = FieldRow<AssemblyClassEntry>;

// The section's own rows: they reach the section through the form, the keyword entry being the
// item edited.
std::vector<Row> SectionRows(std::function<AssemSection&()> section)
{
    // Both rows exist from the start because revision below is a reference into the vector; a
    // push_back after it was taken could move the rows and leave it dangling.
    std::vector<Row> rows(2);
    rows[0].label = "[Assembly] Section";
    rows[0].kind = FieldKind::Heading;
    rows[0].commentId = AssemSecForm::kHeaderCommentId;
    rows[0].comments = {[section](AssemblyClassEntry&) {
                            return CommentRef{&section().m_headerComments.before, &section().m_headerComments.behind};
                        },
                        [](const AssemblyClassEntry&) { return std::string("[Assembly]"); }};
    Row& revision = rows[1];
    revision.label = "Revision:";
    revision.kind = FieldKind::Number;
    revision.id = AssemSecForm::kRevisionId;
    revision.commentId = AssemSecForm::kRevisionCommentId;
    revision.switchId = AssemSecForm::kRevisionSwitchId;
    revision.text = {[section](const AssemblyClassEntry&) { return NumberText<uint32_t>::Format(section().m_nRevision); },
                     // An empty text is no number: the number stays.
                     [section](AssemblyClassEntry&, const std::string& text) {
                         // With 3 stored and the field cleared, the section keeps 3, and
                         // OnRevisionLeft later shows that 3 again.
                         if (!Trim(text).empty())
                             NumberText<uint32_t>::Read(text, section().m_nRevision);
                     }};
    // Switched either way, the Revision starts again at 2.
    revision.flag = {[section](const AssemblyClassEntry&) { return section().m_bRevisionPresent != 0; },
                     [section](AssemblyClassEntry&, bool on) {
                         section().m_bRevisionPresent = on ? 1 : 0;
                         // The number is set whichever way the switch goes, so a 5 switched off
                         // and on again comes back as 2.
                         section().m_nRevision = 2;
                     }};
    revision.comments = {[section](AssemblyClassEntry&) {
                             return CommentRef{&section().m_revisionComments.before,
                                               &section().m_revisionComments.behind};
                         },
                         [](const AssemblyClassEntry&) { return std::string("Revision = ...;"); }};
    return rows;
}

// A flag other than 0 shows the box ticked; a click stores 1 or 0.
Row ObjectExistsRow()
{
    Row row;
    row.label = "Assembly Object exist in device";
    row.kind = FieldKind::Check;
    row.id = AssemSecForm::kObjectExistsId;
    row.flag = {[](const AssemblyClassEntry& entry) { return entry.m_bCheckObjectHeader != 0; },
                [](AssemblyClassEntry& entry, bool on) { entry.m_bCheckObjectHeader = on ? 1 : 0; }};
    return row;
}

}  // namespace

AssemSecForm::AssemSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindAssembly}), parent),
      m_entries(*this, kList,
                {.section = [this]() -> Section* { return ShownItem(); },
                 .lists = [this](const Entry& entry) {
                     // The keyword entry is left out by its address, since the rows below the list
                     // edit it. ShownItem() is tested first, because m_pClassEntry is read through
                     // it.
                     return !entry.IsVendorSpecific() && ShownItem() && &entry != ShownItem()->m_pClassEntry;
                 },
                 .dataText = [](const Entry& entry) { return entry.m_strName; },
                 .before = [order = TreeChildOrder(kSectionKindAssembly)](const Entry& a, const Entry& b) {
                     return order(&a, &b);
                 },
                 .confirmDelete = [this](Section&, Entry& entry) { return m_entries.AskReferencesOrDelete(entry); },
                 .noteEdit = [this] { NoteEdit(); },
                 .reload = [this] { ReloadControls(); }})
{
    setObjectName(QStringLiteral("AssemSecForm"));
    QWidget* page = MakeScrollPage();

    // The section is looked up when a row runs, not now, so the rows follow whichever section is
    // shown. They must not run while none is, as the pointer is dereferenced untested.
    const std::vector<Row> sectionRows = SectionRows([this]() -> AssemSection& { return *ShownItem(); });
    auto* top = new QGridLayout;
    // AddRows runs first, as an argument, and its result tells the list panel where the section's
    // rows end in the shared grid.
    m_entries.Lay(top, page, AddRows(top, page, sectionRows));
    m_entries.List()->setMinimumHeight(160);

    // The order of this vector is the order on the page: the box first, then the base's value
    // rows.
    std::vector<Row> classRows = {ObjectExistsRow()};
    // Revision is the section's, above: the keyword entry's own Revision row has no place here.
    for (Row& row : ValueRows())
        if (row.id != 1844)
            classRows.push_back(std::move(row));
    auto* values = new QGridLayout;
    AddRows(values, page, classRows);

    auto* column = new QVBoxLayout(page);
    column->addLayout(top);
    column->addLayout(values);
    // The four ids are told apart by position alone, so their order must stay class attributes,
    // instance attributes, class services, instance services.
    column->addLayout(LayListRows(page, ObjectClassBlock::WithCheckIds({kClassAttributesId, kInstanceAttributesId,
                                                                         kClassServicesId, kInstanceServicesId})));
    column->addWidget(ServiceDescriptionGroup(page));
    column->addStretch();

    // editingFinished comes on Enter or when the focus leaves, so clearing the field to type a new
    // number brings no message.
    if (auto* revision = Control<QLineEdit>(kRevisionId))
        connect(revision, &QLineEdit::editingFinished, this, [this] { OnRevisionLeft(); });
}

void AssemSecForm::LoadControls()
{
    CObjectClassGenericForm::LoadControls();
    m_entries.Fill(ShownItem());
}

void AssemSecForm::OnRevisionLeft()
{
    auto* revision = Control<QLineEdit>(kRevisionId);
    const AssemSection* section = ShownItem();
    // A disabled field is left alone: a Revision that is switched off may be blank.
    if (!revision || !section || !revision->isEnabled() || !revision->text().trimmed().isEmpty())
        return;
    GetHost().ShowMessage("Enter a positive integer.");
    // While the blocker lives, the field's slots don't hear setText, so restoring the stored
    // number doesn't count as an edit.
    const QSignalBlocker hold(revision);
    revision->setText(QString::number(section->m_nRevision));
}
