#pragma once
// The one form of both CompoNet sections, whichever of the two is shown: the device category of
// [CompoNet_Device] on top, the input and output infos of [CompoNet_IO] below. The category
// decides the units, lengths and infos a device may have: choosing one offers exactly those,
// switches the infos it calls for on and the others off, and creates [CompoNet_IO] for a slave
// that needs it. A length is shown by its value ("0x10" as 16) and is written only when the
// user chooses a unit, a length or a category for its info, then as the list shows it.

#include "ui/forms/TypedForm.h"
#include "model/Section.h"
#include "sections/ports/CompoNetDevEntry.h"
#include "sections/ports/CompoNetIOEntry.h"

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;

class CompoNetDevSectionForm : public TypedForm<Section> {
    Q_OBJECT
public:
    static constexpr int kDeviceHeadingId = 1833;
    static constexpr int kDeviceCommentId = 1793;
    static constexpr int kCategoryLabelId = 1834;
    static constexpr int kCategoryId = 1794;
    static constexpr int kCategoryCommentId = 1795;
    static constexpr int kIOHeadingId = 1816;
    static constexpr int kIOCommentId = 1817;

    // The controls of one info, input first.
    struct InfoIds {
        int check;
        int keywordComment;
        int unitLabel;
        int unit;
        int unitComment;
        int lengthLabel;
        int length;
        int lengthComment;
    };
    static constexpr std::array<InfoIds, CIK_Count> kInfoIds = {{
        {1354, 1818, 1828, 1820, 1822, 1831, 1824, 1825},
        {1355, 1819, 1829, 1821, 1830, 1832, 1826, 1827},
    }};

    CompoNetDevSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The lists of the form, by the labels beside them (an info's named after its check box).
    FieldPlace PlaceOfField(std::string_view name) const override;

    // The commands of the controls, as the user runs them.
    void OnDeviceCategoryChange(int index);
    void OnInfoCheck(CompoNetIOKeyword keyword, bool on);
    void OnUnitChange(CompoNetIOKeyword keyword, int index);
    void OnLengthChange(CompoNetIOKeyword keyword, int index);

protected:
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    // The entries edited: those of the two sections, or null without the section.
    CompoNetDevEntry* DeviceEntry() const { return m_pDevEntry; }
    CompoNetIOEntry* IOEntry() const { return m_pIOEntry; }
    int Category() const { return m_pDevEntry ? m_pDevEntry->m_nDeviceCategory : CDC_NotSpecified; }
    // The controls of the infos follow the entries (signals held).
    void ShowInfos();
    void ShowInfo(CompoNetIOKeyword keyword);
    // The lengths an info's list shows now.
    std::vector<uint32_t> ShownLengths(CompoNetIOKeyword keyword) const;
    // Creates [CompoNet_IO] with its data entry and shows it in the tree; null when it could not.
    CompoNetIOEntry* CreateIOSection();
    QWidget* MakeComments(QWidget* parent, int id, int which);
    // The act keeps both keyword entries, where the values live, before the form changes them.
    void TouchKeywordEntries();

    QComboBox* m_category = nullptr;
    std::array<QComboBox*, CIK_Count> m_units{};
    std::array<QComboBox*, CIK_Count> m_lengths{};
    CompoNetDevEntry* m_pDevEntry = nullptr;
    CompoNetIOEntry* m_pIOEntry = nullptr;
};
