#pragma once
// The form of a ConstructedParamN, ProxyConstructedParamN or ProxiedConstructedParamN: its
// fields with their Comment buttons, the five settable descriptor bits, the data type (a change
// gives the members the defaults of the new type), the five member sets of five members (six for
// ETH_MAC_ADDR), and for a ProxyConstructedParamN the Module boxes of fields and members and the
// module-defined descriptor bits ("Insert M").
//
// Every edit is written into the entry at once and marks the document modified. Showing an entry
// changes nothing: a ConstructedParamN or ProxiedConstructedParamN Descriptor is reduced to its
// five settable bits when the user stores an edit.

#include "ui/forms/TypedForm.h"
#include "sections/params/ConstructedParamEntry.h"

#include <array>
#include <string_view>

class QCheckBox;
class QLineEdit;

class ConstructedParamEntryForm : public TypedForm<ConstructedParamEntry> {
    Q_OBJECT
public:
    static constexpr int kCaptionId = 2259;
    static constexpr int kKeywordCommentId = 2260;
    static constexpr int kLinkPathId = 2262;
    static constexpr int kLinkPathModuleId = 2261;
    static constexpr int kCreateDecodePathId = 2264;
    static constexpr int kNoteId = 1099;
    static constexpr int kDescriptorModuleId = 2266;
    static constexpr int kDescriptorTextId = 2267;
    static constexpr int kInsertMId = 2268;
    // Read Only, Monitor, Non-displayed, Not Addressable, Write Only.
    static constexpr std::array<int, 5> kBitIds = {2269, 2270, 2271, 2272, 2295};
    static constexpr int kDataTypeId = 2273;
    static constexpr int kDataTypeModuleId = 2316;
    static constexpr int kDataSizeId = 2274;
    static constexpr int kDataSizeModuleId = 2277;
    static constexpr int kNameId = 2279;
    static constexpr int kNameModuleId = 2278;
    static constexpr int kUnitsId = 1063;
    static constexpr int kUnitsModuleId = 1359;
    static constexpr int kHelpId = 2282;
    static constexpr int kHelpModuleId = 2281;
    static constexpr int kTypeSpecificId = 1065;
    static constexpr int kTypeSpecificModuleId = 2315;
    // The member edits and their Module boxes: [set][member], in the order of MemberSet.
    static const std::array<std::array<int, kMemberSlots>, kMemberSetCount> kMemberIds;
    static const std::array<std::array<int, kMemberSlots>, kMemberSetCount> kMemberModuleIds;
    // The "Sixth" labels of the five sets.
    static constexpr std::array<int, kMemberSetCount> kSixthLabelIds = {2328, 2329, 2330, 2331, 2332};

    ConstructedParamEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // A member set is one field of the file shown in a box per member: the control of the field
    // is the group of those boxes, titled as the set.
    FieldPlace PlaceOfField(std::string_view name) const override;

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;

private:
    void Build();
    void ApplyFormRules();
    // The form's normalisation before an edit of the user is stored.
    void Normalise(ConstructedParamEntry& entry) const;
    void OnDescriptorBit(size_t index);
    void OnInsertM();
    void OnCreateDecodePath();
    void OnMemberEdited(MemberSet set, int member);
    void OnMemberModule(MemberSet set, int member);

    QLineEdit* Member(MemberSet set, int member) const;
    QCheckBox* MemberModule(MemberSet set, int member) const;
};
