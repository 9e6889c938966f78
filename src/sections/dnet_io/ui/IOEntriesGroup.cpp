#include "sections/dnet_io/ui/IOEntriesGroup.h"

#include "app/CGenericForm.h"
#include "app/CLinkListDlg.h"
#include "app/GuardedCall.h"
#include "app/TarnoDialog.h"
#include "app/TreeChildOrder.h"
#include "sections/dnet_io/IOInfoFormRules.h"
#include "sections/dnet_io/IOInfoSection.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace IOInfoFormRules;

IOEntriesGroup::IOEntriesGroup(CGenericForm& form, QWidget* parent, const Ids& ids, Hooks hooks)
    : QGroupBox(QStringLiteral("Connection Information and Entries"), parent), m_hooks(std::move(hooks))
{
    auto* column = new QVBoxLayout(this);
    auto* sets = new QHBoxLayout;
    m_standard = Named(new QCheckBox(QStringLiteral("Standard"), this), kStandardId);
    m_exa = Named(new QCheckBox(QStringLiteral("Exa"), this), kExaId);
    sets->addWidget(m_standard);
    sets->addWidget(m_exa);
    sets->addStretch();
    column->addLayout(sets);
    m_grid = new IOLineGrid(this, form.GetHost(), ids.rows, ids.multFirst,
                            {.edited = m_hooks.noteEdit, .editComments = m_hooks.editComments});
    column->addWidget(m_grid);

    const EntryListSpec spec = {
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
        .renumber = true,
        .dragToReorder = true,
    };
    EntryListPanel::Hooks panel = {
        .section = [this]() -> Section* { return m_hooks.body(); },
        .lists = [this](const Entry& entry) { return InSet(entry, m_bExa); },
        .dataText = [](const Entry& entry) { return entry.m_strName; },
        .before = [](const Entry& a, const Entry& b) { return TreeChildOrder(kSectionKindIOInfo)(&a, &b); },
        // The question, then the entries that refer to the entry; Cancel there keeps it.
        .confirmDelete = [this, &form](Section&, Entry& entry) {
            if (!m_pPanel->AskDelete())
                return false;
            if (entry.m_links.empty())
                return true;
            CLinkListDlg references(&form);
            references.m_pItem = &entry;
            return references.DoModal() == IDOK;
        },
        .noteEdit = m_hooks.noteEdit,
        .reload = m_hooks.reload,
        .add = [this] { m_hooks.add(m_bExa); },
        .open = m_hooks.open,
        .remove = m_hooks.remove,
        .move = [this](Entry& dragged, Entry* target) {
            IOInfoSection* body = m_hooks.body();
            return body && DropEntry(*body, dragged, target, m_bExa);
        },
        .changed = [this](Section&) {
            if (m_hooks.changed)
                m_hooks.changed();
        },
    };
    m_pPanel = std::make_unique<EntryListPanel>(form, spec, std::move(panel));
    auto* list = new QGridLayout;
    m_pPanel->Lay(list, this, FieldGrid{});
    column->addLayout(list);

    Host* host = &form.GetHost();
    for (QCheckBox* box : {m_standard, m_exa})
        connect(box, &QCheckBox::clicked, this, [this, host, box] {
            GuardedCall(*host, "IOEntriesGroup::OnSetChosen", [&] { ChooseSet(box == m_exa); });
        });
    ChooseSet(false);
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

void IOEntriesGroup::Forget(const EDSItem* item)
{
    m_pPanel->Forget(item);
}
