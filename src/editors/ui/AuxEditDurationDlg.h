#pragma once
// The editors of a TIME, FTIME, ITIME or LTIME value in formatted, decimal and hexadecimal
// notation at once; one dialog class per type, alike but for their controls. The caller sets
// m_strValue and m_bValid (true); after IDOK (any Fill in button) m_strValue holds the value.

#include "ui/TarnoDialog.h"
#include "editors/DurationEditing.h"
#include "editors/ui/EditorControls.h"

#include <array>
#include <vector>

class QLineEdit;

// The control ids of one duration editor.
struct DurationDialogIds {
    std::array<int, 5> fields;
    int decimal;
    int hex;
    int fillFormatted;
    int fillDecimal;
    int fillHex;
};

class AuxEditDurationDlg : public TarnoDialog, public DurationEditing {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#the-parameter-form")
public:
    AuxEditDurationDlg(Host& host, DurationType type, const DurationDialogIds& ids, QWidget* parent);

    const DurationDialogIds& Ids() const { return m_ids; }

protected:
    void OnInitDialog() override;
    void reject() override;

private:
    void ReadControls();
    void ShowFields(const QLineEdit* except);
    void OnEdited(QLineEdit* edit);
    void OnFillIn(ValueNotation notation);

    DurationDialogIds m_ids;
    std::vector<QLineEdit*> m_fieldEdits;
    QLineEdit* m_decimal = nullptr;
    QLineEdit* m_hex = nullptr;
    CallerMembers<DurationEditing> m_callerMembers;
};

class AuxEditTIMEDlg : public AuxEditDurationDlg {
    Q_OBJECT
public:
    static constexpr DurationDialogIds kIds = {{2127, 2128, 2129, 2130, 2131}, 2132, 2133, 2134, 2135, 2136};
    explicit AuxEditTIMEDlg(Host& host, QWidget* parent = nullptr)
        : AuxEditDurationDlg(host, DurationType::TIME, kIds, parent)
    {
    }
};

class AuxEditFTIMEDlg : public AuxEditDurationDlg {
    Q_OBJECT
public:
    static constexpr DurationDialogIds kIds = {{2137, 2138, 2139}, 2140, 2141, 2142, 2143, 2144};
    explicit AuxEditFTIMEDlg(Host& host, QWidget* parent = nullptr)
        : AuxEditDurationDlg(host, DurationType::FTIME, kIds, parent)
    {
    }
};

class AuxEditITIMEDlg : public AuxEditDurationDlg {
    Q_OBJECT
public:
    static constexpr DurationDialogIds kIds = {{2145, 2146}, 2147, 2148, 2149, 2150, 2151};
    explicit AuxEditITIMEDlg(Host& host, QWidget* parent = nullptr)
        : AuxEditDurationDlg(host, DurationType::ITIME, kIds, parent)
    {
    }
};

class AuxEditLTIMEDlg : public AuxEditDurationDlg {
    Q_OBJECT
public:
    // The Fill in buttons of this editor have the ids 5, 3 and 4.
    static constexpr DurationDialogIds kIds = {{2120, 2121, 2122, 2123, 2124}, 2125, 2126, 5, 3, 4};
    explicit AuxEditLTIMEDlg(Host& host, QWidget* parent = nullptr)
        : AuxEditDurationDlg(host, DurationType::LTIME, kIds, parent)
    {
    }
};
