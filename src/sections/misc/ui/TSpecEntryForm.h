#pragma once
// The form of a TSpecN of [Capacity]: its direction, connection size and packet rate, each with
// its comments, above the list of every TSpecN of the section in the order of their sizes. A
// direction of "TxRx" goes to every TSpecN; no edit renames a TSpecN.

#include "ui/forms/TypedForm.h"
#include "sections/misc/TSpecEntry.h"

class CapacitySection;
class QTableWidget;

class TSpecEntryForm : public TypedForm<TSpecEntry> {
    Q_OBJECT
public:
    static constexpr int kCaptionId = 1358;
    static constexpr int kKeywordCommentId = 1359;
    static constexpr int kTxRxId = 1360;
    static constexpr int kConnSizeId = 1364;
    static constexpr int kPacketsPerSecondId = 1365;
    static constexpr int kListId = 1010;

    TSpecEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;

private:
    CapacitySection* Section() const;
    void FillList();

    QTableWidget* m_list = nullptr;
};
