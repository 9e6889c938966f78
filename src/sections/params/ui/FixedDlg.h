#pragma once
// "Edit Fixed Values": the FixedN list of one parameter as 64 rows, one per bit: a "fixed" box,
// a value box captioned with the bit number and the string the parameter's enumeration gives
// the bit, and the Comment button of the bit's pair. Bits 0 to 31 and 32 to 63 are two pages;
// a BYTE, WORD or DWORD shows only its own bits. The list is written back only on OK, in
// ascending bit order.

#include "ui/TarnoDialog.h"
#include "sections/params/FixedBitRows.h"
#include "sections/params/ParamPairList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QCheckBox;
class QPushButton;
class QWidget;

class FixedDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#enumerate-ranges-and-fixed-values")
public:
    static constexpr int kCaptionId = 2014;
    static constexpr int kKeywordCommentId = 2081;
    static constexpr int kPageId = 2082;
    static constexpr int kFirstFixedId = 1371;
    static constexpr int kFirstValueId = 1435;
    static constexpr int kFirstCommentId = 2017;

    explicit FixedDlg(QWidget* parent = nullptr);

    // Set by the caller: the caption, the list (rewritten on OK), the enumeration that names
    // the bits, the Data Type field, and in the [EnumPar] form the bit the first string names.
    std::string m_strCaption;
    ParamPairList* m_pFixedList = nullptr;
    const ParamPairList* m_pEnumList = nullptr;
    std::string m_strDataType;
    bool m_bEnumPar = false;
    uint32_t m_nEnumParStartBit = 0;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    struct BitRow {
        QCheckBox* fixed = nullptr;
        QCheckBox* value = nullptr;
        QPushButton* comment = nullptr;
    };
    void ShowBitRows(int highestBit);
    void ShowPage(int page);
    void ShowRowState(int bit);
    void OnFixedBit(int bit);
    void OnTogglePage();
    void OnEntryComment();
    void EditBitComment(int bit);

    std::optional<FixedBitRows> m_rows;
    std::array<BitRow, FixedBitRows::kBits> m_bitRows;
    std::array<QWidget*, 2> m_pages{};
    int m_nHighestBit = 63;
};
