#pragma once
// The form of [Connection Manager]: the object class keywords of its keyword entry (Revision,
// MaxInst, the instance counts, the four lists, the service descriptions), PITNS, PITNS_usec
// and MaxConnEstTime, the connection entries in a list with Add, Delete, a double click that
// opens an entry's form and the dragging of a ConnectionN to another place (the ConnectionN
// are numbered again, DefaultSafetyConnections follows), the Exclude_AggregationN values of
// the ConnectionN, and in a Safety EDS the safety keys.

#include "ui/forms/ListSectionForm.h"
#include "sections/connection/ConnClassEntry.h"
#include "sections/connection/ConnSection.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

class QComboBox;
class QTableWidget;

class ConnSectionForm : public CObjectClassGenericForm<ConnSection, ConnClassEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1301;
    static constexpr int kListId = 1133;
    static constexpr int kAddId = 1134;
    static constexpr int kDeleteId = 1135;
    static constexpr int kPITNSId = 2095;
    static constexpr int kPITNSYesId = 2096;
    static constexpr int kPITNSNoId = 2097;
    static constexpr int kPITNSusecId = 2099;
    static constexpr int kMaxConnEstTimeId = 1866;
    static constexpr int kExcludeId = 2363;
    static constexpr int kExcludeListId = 1136;
    static constexpr int kExcludeYesId = 2103;
    static constexpr int kExcludeNoId = 2104;
    static constexpr int kSafetyGroupId = 1770;
    static constexpr int kMaxSafetyId = 1780;
    static constexpr int kMaxSafetyCommentId = 1771;
    static constexpr int kMaxSafetyInputId = 1781;
    static constexpr int kMaxSafetyOutputId = 1782;
    static constexpr int kDefaultSafetyId = 1774;
    static constexpr int kDefaultSafetyCommentId = 1775;
    static constexpr int kSafetyFormatId = 1969;
    static constexpr int kSafetyFormatCommentId = 1784;

    ConnSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The ConnectionN of row from dropped on row to (-1: below the last row), as a drag ends.
    void DropConnection(int from, int to);

protected:
    ConnClassEntry* EditedOf(ConnSection& section) override
    {
        return section.m_nInstance == 0 ? section.GetConnClassEntry() : nullptr;
    }
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    QWidget* MakeExcludeGroup(QWidget* parent);
    // The ConnectionN with their Exclude_AggregationN keywords, by number.
    void FillExcludeList();
    void ShowExcludeSelection();
    void OnExcludeSwitch();
    void OnExcludeAnswer(bool yes);

    EntryListPanel m_connections;
    QTableWidget* m_excludeList = nullptr;
};
