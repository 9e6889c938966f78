#pragma once
// The editor of a DATE, TIME_OF_DAY or DATE_AND_TIME value in formatted, decimal and
// hexadecimal notation at once. The caller sets m_nDataType, both flags (true) and the value
// parts; after IDOK (any Fill in button) it takes m_strDate, m_strTimeOfDay or
// m_strDateAndTime.

#include "ui/TarnoDialog.h"
#include "editors/DateTimeEditing.h"
#include "editors/ui/EditorControls.h"

#include <array>

class QLineEdit;

class AuxEditDATETIMEDlg : public TarnoDialog, public DateTimeEditing {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#the-parameter-form")
public:
    // The edit of each field, in the order of DateTimeEditing::Field.
    static constexpr std::array<int, kFieldCount> kFieldIds = {2152, 2153, 2154, 2174, 2175, 2155,
                                                               2156, 2157, 2165, 2132, 2133};
    static constexpr int kDateGroupId = 2158;
    static constexpr int kTimeGroupId = 2166;
    static constexpr int kFillFormattedId = 2176;
    static constexpr int kFillDecimalId = 2177;
    static constexpr int kFillHexId = 2178;

    explicit AuxEditDATETIMEDlg(Host& host, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void reject() override;

private:
    void ReadControls();
    void ShowFields(int except = -1);
    void OnEdited(Field field);
    void OnFillIn(ValueNotation notation);

    std::array<QLineEdit*, kFieldCount> m_edits{};
    CallerMembers<DateTimeEditing> m_callerMembers;
};
