#pragma once
// "Enumeration Collision": a parameter is enumerated both by an EnumN of [Params] and by its
// ParamN of [EnumPar]; the user chooses which enumeration stays. The caller sets the members,
// presets the choice 0 (the EnumN) and reads m_nChoice back; Escape keeps the preset.

#include "ui/TarnoDialog.h"

#include <cstdint>
#include <string>

struct EnumCollision;
class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;

class EnumCollisionDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#older-files-enumpar")
public:
    static constexpr int kGroupId = 1123;
    static constexpr int kEnumRadioId = 1124;
    static constexpr int kEnumParRadioId = 1125;
    static constexpr int kEnumParTextId = 1126;
    static constexpr int kEnumTextId = 1127;

    explicit EnumCollisionDlg(QWidget* parent = nullptr);

    // Asks the reader's question of collision in the dialog and leaves the choice in it.
    static void Ask(QWidget* parent, EnumCollision& collision);

    std::string m_strKeyword;
    uint32_t m_nNumber = 0;
    // Each one `value, "string"` per line.
    std::string m_strEnumText;
    std::string m_strEnumParText;
    // 0 keeps the EnumN, 1 the [EnumPar] enumeration; -1 until the caller presets it.
    int m_nChoice = -1;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    QGroupBox* m_group = nullptr;
    QButtonGroup* m_choice = nullptr;
    QPlainTextEdit* m_enumText = nullptr;
    QPlainTextEdit* m_enumParText = nullptr;
};
