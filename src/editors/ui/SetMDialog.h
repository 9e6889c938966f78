#pragma once
// The frame of the "Set M" dialogs, which choose the module-defined bits of one word: an M
// check box per single bit and a "0"/"1"/"M" choice per bit of a field of several bits, all
// generated from the dialog's tables. The members change while the user works; Cancel puts
// back what the caller set.

#include "ui/TarnoDialog.h"
#include "editors/ModuleMaskRules.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;

// One M check box: bit, control id and text.
struct MaskBoxRow {
    int bit;
    int id;
    const char* text;
};

class SetMDialog : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#the-module-marks-of-a-proxyparamn")
public:
    // The M mask of the word: bit n set while bit n is module-defined.
    uint32_t m_nMask = 0;

protected:
    explicit SetMDialog(QWidget* parent);

    // An M check box whose bit follows its state.
    QCheckBox* AddMaskBox(const MaskBoxRow& row, QWidget* parent);
    // The choices of a field, most significant bit first (ids in that order), placed in grid
    // row at column; value is the member that holds the field's value.
    void AddField(const MaskField& field, const std::vector<int>& ids, int* value, QWidget* parent,
                  QGridLayout* grid, int row, int column);
    // A "0"/"1"/"M" choice.
    QComboBox* MakeChoice(int id, QWidget* parent);
    static MChoice ChoiceOf(const QComboBox* combo);
    static void ShowChoice(QComboBox* combo, MChoice choice);

    // A member the caller sets, put back on Cancel.
    void KeepMember(int* member) { m_members.push_back(member); }

    void OnInitDialog() override;
    void reject() override;
    // After the boxes and fields are shown.
    virtual void OnInitRules() {}

private:
    struct Field {
        MaskField field;
        std::vector<QComboBox*> combos;  // bit k of the field at index k
        int* value;
    };
    void OnFieldChanged(size_t index);

    std::vector<std::pair<int, QCheckBox*>> m_boxes;
    std::vector<Field> m_fields;
    std::vector<int*> m_members;
    std::vector<int> m_savedMembers;
    uint32_t m_savedMask = 0;
};
