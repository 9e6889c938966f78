#pragma once
// The form of a ModbusMapperN of [Modbus Mapper]: the [Assembly] or [Params] entry it maps onto
// (chosen or typed), its link path with its size (edited as text or through the path editor,
// logical segments only) and the byte and word order of arrays. An order the radio buttons
// cannot show (from a file) checks neither button and stays until the user clicks one.

#include "ui/forms/TypedForm.h"
#include "sections/misc/ModMapperEntry.h"

class QComboBox;

class ModMapperEntryForm : public TypedForm<ModMapperEntry> {
    Q_OBJECT
public:
    static constexpr int kCaptionId = 2243;
    static constexpr int kKeywordCommentId = 2247;
    static constexpr int kReferenceId = 2229;
    static constexpr int kLinkPathSizeId = 2231;
    static constexpr int kLinkPathId = 2233;
    static constexpr int kDecodeId = 2234;
    static constexpr int kByteLowFirstId = 2236;
    static constexpr int kByteHighFirstId = 2237;
    static constexpr int kWordLowFirstId = 2245;
    static constexpr int kWordHighFirstId = 2246;

    ModMapperEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // "Create/Decode Path", as the button runs it.
    void OnCreateDecodePath();

protected:
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    // The user chose a line or typed: the Reference follows.
    void OnReference(const std::string& reference);
    void OnOrder(uint32_t ModMapperEntry::*order, uint32_t value);

    QComboBox* m_reference = nullptr;
};
