/*
 * Keeps two check boxes, a line grid and an entry list on one connection set of a body. The flag
 * m_bExa is the state they share: ChooseSet changes it and Show redraws all of them from it. The
 * body is not stored but asked from the body hook whenever it is needed. List actions return
 * through the panel's lambdas, which either pass them to the owning form's hooks or, for a removal
 * or a drop, see that numbers and dependants follow.
 */
#include "sections/dnet_io/ui/IOEntriesGroup.h"

#include "ui/CGenericForm.h"
#include "ui/GuardedCall.h"
#include "ui/TarnoDialog.h"
#include "ui/TreeChildOrder.h"
#include "sections/dnet_io/IOInfoFormRules.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "model/TextUtil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace IOInfoFormRules;

IOEntriesGroup::IOEntriesGroup(CGenericForm& form, QWidget* parent, const Ids& ids, Hooks hooks)
    : QGroupBox(QStringLiteral("Connection Information and Entries"), parent), m_form(form), m_hooks(std::move(hooks))
{
    auto* column = new QVBoxLayout(this);
    auto* sets = new QHBoxLayout;
    m_standard = Named(new QCheckBox(QStringLiteral("Standard"), this), kStandardId);
    m_exa = Named(new QCheckBox(QStringLiteral("Exa"), this), kExaId);
    sets->addWidget(m_standard);
    sets->addWidget(m_exa);
    sets->addStretch();
    column->addLayout(sets);
    m_grid = new IOLineGrid(this, form.GetHost(), ids.rows,
                            {.edited = m_hooks.noteEdit, .editComments = m_hooks.editComments});
    column->addWidget(m_grid);

    const EntryListLayout shape = {
        .listId = ids.listId,
        .addId = ids.addId,
        .deleteId = ids.deleteId,
        .editId = ids.editId,
        .label = "Connection Entries        (Note: Use drag and drop to sort the entries in this list)",
        .keywordColumn = "Entry Name",
        .keywordWidth = 100,
        .dataColumn = "Description",
        .dataWidth = 200,
        .deleteQuestion = "Are you sure?\n\nNOTE: The Input(Exa)N/Output(Exa)N will be renumbered starting at one and "
                          "increment by one.",
        .deleteCaption = "Delete Input/Output Entry",
        .dragToReorder = true,
    };
    // One panel serves both sets, because lists and add read m_bExa when they are called, not when
    // they are built. The hooks passed on directly are copied here, so replacing one in m_hooks
    // later would not reach the panel.
    EntryListPanel::Hooks panel = {
        .section = [this]() -> Section* { return m_hooks.body(); },
        .lists = [this](const Entry& entry) { return InSet(entry, m_bExa); },
        .dataText = [](const Entry& entry) { return entry.m_strName; },
        .before = [](const Entry& a, const Entry& b) { return TreeChildOrder(kSectionKindIOInfo)(&a, &b); },
        // The question, then the entries that refer to the entry; Cancel there keeps it.
        .confirmDelete = [this](Section&, Entry& entry) {
            // The reference list comes up only after a yes to the first question, and the entry
            // goes only if both answers agree.
            return m_pPanel->AskDelete() && m_pPanel->AgreeToReferences(entry);
        },
        .noteEdit = m_hooks.noteEdit,
        .reload = m_hooks.reload,
        // The body renumbers all four kinds before [Internationalization] follows.
        .removed = [this](Section& body) {
            body.RenumberEntries();
            Changed();
        },
        .drop = [this](int from, int to) { DropRow(from, to); },
        .add = [this] { m_hooks.add(m_bExa); },
        .open = m_hooks.open,
        .remove = m_hooks.remove,
    };
    m_pPanel = std::make_unique<EntryListPanel>(form, shape, std::move(panel));
    auto* list = new QGridLayout;
    m_pPanel->Lay(list, this, FieldGrid{});
    column->addLayout(list);

    Host* host = &form.GetHost();
    // The connection is to clicked, which setChecked does not emit, so the setChecked calls in
    // Show cannot come back here. A click on the box that is already checked unchecks it, and
    // ChooseSet with the same set checks it again.
    for (QCheckBox* box : {m_standard, m_exa})
        connect(box, &QCheckBox::clicked, this, [this, host, box] {
            GuardedCall(*host, "IOEntriesGroup::OnSetChosen", [&] { ChooseSet(box == m_exa); });
        });
    // Must stay last: it runs Show, which uses the boxes, the grid, the panel and the body hook.
    ChooseSet(false);
}

FieldPlace IOEntriesGroup::PlaceOfLine(std::string_view keyword, std::string_view name)
{
    // The fields of a line in the order it writes them.
    static constexpr std::string_view kFields[] = {"Compatible I/O Type Mask", "Default Producing",
                                                   "Default Consuming"};
    // Zero means that no field matched. "Poll (Exa): Default Producing" ends with the second text,
    // and what is left ends with ": ", so field becomes 2. A bare "Default Producing" is refused.
    int field = 0;
    for (size_t k = 0; k < std::size(kFields); ++k)
        if (name.ends_with(kFields[k]) && name.size() > kFields[k].size() &&
            name.substr(0, name.size() - kFields[k].size()).ends_with(": "))
            field = static_cast<int>(k) + 1;
    if (field == 0)
        return {};
    // The keyword alone decides row and set; an "(Exa)" in the name is not looked at.
    for (int row = 0; row < static_cast<int>(kLineRows.size()); ++row)
        for (const bool exa : {false, true})
            if (EqualsNoCase(LineKeyword(row, exa), keyword))
                return FieldPlace(m_grid->FieldControl(row, field), [this, exa] {
                    // Runs when the place is shown, not during the search, so looking up a place
                    // leaves the displayed set alone.
                    if (m_bExa != exa)
                        ChooseSet(exa);
                });
    return {};
}

void IOEntriesGroup::ChooseSet(bool exa)
{
    m_bExa = exa;
    Show(m_hooks.body());
}

void IOEntriesGroup::Show(IOInfoSection* body)
{
    m_standard->setChecked(!m_bExa);
    m_exa->setChecked(m_bExa);
    m_grid->Show(body, m_bExa);
    m_pPanel->Fill(body);
}

// Both rows are turned into entries before reload fills the list again, since row numbers mean
// nothing afterwards. A negative row gives DropEntry a null target.
void IOEntriesGroup::DropRow(int from, int to)
{
    IOInfoSection* body = m_hooks.body();
    Entry* dragged = m_pPanel->EntryOfRow(from);
    if (!body || !dragged || from == to)
        return;
    // The move tells the document of the order and the numbers it changes.
    m_form.CurrentAct().SetLabel("Move " + dragged->GetKeyword());
    // A refused move ends here, with no reload and no edit noted.
    if (!DropEntry(*body, *dragged, to >= 0 ? m_pPanel->EntryOfRow(to) : nullptr, m_bExa))
        return;
    Changed();
    m_hooks.reload();
    m_form.Services().RelabelSection(*body, true);
    m_hooks.noteEdit();
}

void IOEntriesGroup::Changed()
{
    // This hook may be left empty, unlike body, reload and noteEdit, which DropRow calls
    // unchecked.
    if (m_hooks.changed)
        m_hooks.changed();
}

void IOEntriesGroup::Forget(const EDSItem* item)
{
    m_pPanel->Forget(item);
}
