/*
 * Connects check boxes and combo boxes to the mask m_nMask and to the int members that hold field
 * values. A derived dialog registers its boxes and fields first; opening then saves the caller's
 * values and shows them. Each user action is written to the mask and members at once, so OK has
 * nothing left to collect.
 */
#include "editors/ui/SetMDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

SetMDialog::SetMDialog(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Set M"));
}

QCheckBox* SetMDialog::AddMaskBox(const MaskBoxRow& row, QWidget* parent)
{
    auto* box = Named(new QCheckBox(QString::fromLatin1(row.text), parent), row.id);
    m_boxes.emplace_back(row.bit, box);
    // Applies the state of every registered box, not only the clicked one. The list is read at the
    // time of the click, so boxes added later take part too.
    connect(box, &QCheckBox::clicked, this, [this] {
        for (const auto& [bit, each] : m_boxes)
            ModuleMaskRules::SetMasked(m_nMask, bit, each->isChecked());
    });
    return box;
}

QComboBox* SetMDialog::MakeChoice(int id, QWidget* parent)
{
    auto* combo = Named(new QComboBox(parent), id);
    // The order of the items must match the numeric values of MChoice, because ChoiceOf and
    // ShowChoice convert by a plain cast.
    combo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("M")});
    return combo;
}

MChoice SetMDialog::ChoiceOf(const QComboBox* combo)
{
    return static_cast<MChoice>(combo->currentIndex());
}

void SetMDialog::ShowChoice(QComboBox* combo, MChoice choice)
{
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(static_cast<int>(choice));
}

// Needs at least field.width ids, and value must stay valid as long as the dialog is used.
void SetMDialog::AddField(const MaskField& field, const std::vector<int>& ids, int* value, QWidget* parent,
                          QGridLayout* grid, int row, int column)
{
    Field entry{field, std::vector<QComboBox*>(static_cast<size_t>(field.width)), value};
    auto* combos = new QHBoxLayout;
    // The handler captures the index, not a pointer, since a later push_back may move the entries.
    const size_t index = m_fields.size();
    for (int k = 0; k < field.width; ++k) {
        // The most significant bit stands on the left.
        QComboBox* combo = MakeChoice(ids[static_cast<size_t>(k)], parent);
        // In a field of width 3, ids[0] is the leftmost combo and lands in combos[2], the highest
        // bit.
        entry.combos[static_cast<size_t>(field.width - 1 - k)] = combo;
        connect(combo, &QComboBox::activated, this, [this, index] { OnFieldChanged(index); });
        combos->addWidget(combo);
    }
    combos->addStretch();
    grid->addLayout(combos, row, column);
    m_fields.push_back(entry);
    KeepMember(value);
}

// Collects the choices with bit 0 first and applies the field as a whole.
void SetMDialog::OnFieldChanged(size_t index)
{
    Field& field = m_fields[index];
    std::vector<MChoice> choices;
    for (const QComboBox* combo : field.combos)
        choices.push_back(ChoiceOf(combo));
    ModuleMaskRules::ApplyField(field.field, choices.data(), m_nMask, *field.value);
}

void SetMDialog::OnInitDialog()
{
    // Saved before OnInitRules, where a derived dialog may already change the values.
    m_savedMask = m_nMask;
    m_savedMembers.clear();
    for (const int* member : m_members)
        m_savedMembers.push_back(*member);
    for (const auto& [bit, box] : m_boxes)
        box->setChecked(ModuleMaskRules::IsMasked(m_nMask, bit));
    for (Field& field : m_fields)
        for (int k = 0; k < field.field.width; ++k)
            ShowChoice(field.combos[static_cast<size_t>(k)],
                       ModuleMaskRules::FieldChoice(field.field, k, m_nMask, *field.value));
    OnInitRules();
}

void SetMDialog::reject()
{
    m_nMask = m_savedMask;
    // Saved values go back by position, so a member registered twice simply gets the same value
    // twice.
    for (size_t k = 0; k < m_members.size() && k < m_savedMembers.size(); ++k)
        *m_members[k] = m_savedMembers[k];
    TarnoDialog::reject();
}
