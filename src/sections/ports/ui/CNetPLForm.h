#pragma once
// The form of [ControlNet Physical Layer]: Delay1 with its units chosen among the 8-bit ParamN
// entries of [Params] (SINT and USINT), the minimum and maximum delay per unit, and every
// comment. Choosing a parameter links it to the section's entry on both sides in place of the
// one before. The list is filled at every showing and drops a parameter that is deleted.

#include "ui/forms/TypedForm.h"
#include "sections/ports/CNetPLEntry.h"
#include "sections/ports/CNetPLSection.h"

class QTableWidget;

class CNetPLForm : public TypedForm<CNetPLSection, CNetPLEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1155;
    static constexpr int kKeywordCommentId = 1157;
    static constexpr int kUnitsListId = 1195;
    static constexpr int kUnitsId = 1156;
    static constexpr int kUnitsCommentId = 1158;
    static constexpr int kMinDelayId = 1197;
    static constexpr int kMinDelayCommentId = 1159;
    static constexpr int kMaxDelayId = 1196;
    static constexpr int kMaxDelayCommentId = 1160;

    CNetPLForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The user chose the parameter of row (none: nothing happens).
    void OnUnitsChosen(int row);

protected:
    CNetPLEntry* EditedOf(CNetPLSection& section) override { return section.GetKeywordEntry(); }
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    QTableWidget* m_units = nullptr;
};
