#pragma once
// Asks how numbered entries are to be added to a section: their type, how many (1 to 10)
// and the number of the first. It creates nothing itself; the caller adds the entries.

#include "ui/TarnoDialog.h"
#include "model/ItemKind.h"

#include <cstdint>
#include <string>

class QLineEdit;
class QListWidget;
class Section;
class UpDownControl;

class AuxAddEntryDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "items.md#add-entry")
public:
    static constexpr int kTypeListId = 1404;
    static constexpr int kCountId = 1272;
    static constexpr int kStartId = 1273;
    static constexpr int kCountSpinId = 1274;
    static constexpr int kStartSpinId = 1275;

    explicit AuxAddEntryDlg(Host& host, QWidget* parent = nullptr);

    // In: set by the caller before the dialog runs.
    std::string m_strKeyword;      // [IO_Info] qualifier: "Standard", "Exa" or empty
    Section* m_pSection = nullptr;  // the receiving section
    ItemKind m_nSectionKind = 0;   // its kind word (the copied entry's word when pasting)
    ItemKind m_nPasteKind = 0;     // the copied entry's kind word, 0 when adding
    // Out: valid after IDOK.
    int m_nEntryKind = 0;          // the chosen entry kind, shifted left by 8
    int m_nCount = 1;              // "Items to Add"
    uint32_t m_nStart = 0;         // "Starting with"

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void ReadControls();
    void ShowValues();
    void OnTypeChanged();
    uint32_t FirstFreeNumber(int code) const;
    int SelectedCode() const;

    Host& m_host;
    QListWidget* m_types = nullptr;
    QLineEdit* m_count = nullptr;
    QLineEdit* m_start = nullptr;
    UpDownControl* m_countSpin = nullptr;
    UpDownControl* m_startSpin = nullptr;
};
