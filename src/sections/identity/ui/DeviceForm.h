#pragma once
// The form of [Device]: every keyword of the section's DeviceEntry in its own control, the
// product type with its list of known types, the status assemblies chosen among the AssemN and
// AssemExaN entries of [Assembly], the groups of DeviceNet, Modbus and HART devices (enabled by
// the document's network type), the icon with its import, and a Comment button per keyword and
// field.
//
// Showing the form changes nothing. The form's normalisations (keywords that the network type
// does not allow are dropped, the comments of absent keywords go) happen when the user stores an
// edit. The file's own product type name stays, whatever else is edited, until the user changes
// Product Type or the name itself; then a listed product type names ProdTypeStr.

#include "ui/forms/TypedForm.h"
#include "sections/identity/DeviceSection.h"

#include <string>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class DeviceForm : public TypedForm<DeviceSection, DeviceEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1047;
    static constexpr int kVendNameId = 1011;
    static constexpr int kVendCodeId = 1012;
    static constexpr int kProdNameId = 1013;
    static constexpr int kProdCodeId = 1014;
    static constexpr int kMajRevId = 1015;
    static constexpr int kMinRevId = 1016;
    static constexpr int kProdTypeId = 1017;
    static constexpr int kProdTypeStrId = 1018;
    static constexpr int kCatalogId = 1019;
    static constexpr int kIconId = 1020;
    static constexpr int kApplicationProfilesId = 1021;
    static constexpr int kAttribute25Id = 1971;
    static constexpr int kStatusBoxId = 1969;
    static constexpr int kStatusListId = 1840;
    static constexpr int kStatusCommentId = 1841;
    static constexpr int kStatus2BoxId = 1970;
    static constexpr int kStatus2ListId = 1842;
    static constexpr int kStatus2CommentId = 1843;
    static constexpr int kCatalogCommentId = 1056;
    static constexpr int kIconCommentId = 1057;
    static constexpr int kImportIconId = 1064;
    static constexpr int kIconContentsId = 1991;
    static constexpr int kIconContentsCommentId = 1063;
    static constexpr int kIconValueCommentId = 1062;
    static constexpr int kDeleteIconId = 1065;
    static constexpr int kExcludeBoxId = 1354;
    static constexpr int kExcludeYesId = 1008;
    static constexpr int kExcludeNoId = 1009;
    static constexpr int kExcludeCommentId = 1058;
    static constexpr int kDeviceNetGroupId = 1025;
    static constexpr int kQuickConnectId = 1355;
    static constexpr int kPowerUpBitId = 1356;
    static constexpr int kClientBitId = 1357;
    static constexpr int kFirstReservedBitId = 1516;  // bit 2; bit n has 1514 + n
    static constexpr int kTimeLabelId = 1024;
    static constexpr int kTimeId = 1023;
    static constexpr int kTimeUnitId = 1026;
    static constexpr int kQuickConnectNoteId = 1889;
    static constexpr int kDNetQCCommentId = 1059;
    static constexpr int kDNetQCField1CommentId = 1060;
    static constexpr int kDNetQCField2CommentId = 1061;
    static constexpr int kModbusGroupId = 1957;
    static constexpr int kModbusBoxId = 1958;
    static constexpr int kModbusVendorNameId = 1961;
    static constexpr int kModbusProductCodeId = 1963;
    static constexpr int kModbusRevisionId = 1959;
    static constexpr int kModbusCommentId = 1965;
    static constexpr int kHARTGroupId = 1978;
    static constexpr int kHARTManufacturerId = 1980;
    static constexpr int kHARTPrivateLabelId = 1983;

    static constexpr int kIconContentsLineLength = 60;
    // The product type of HART devices, whose names are kept only in a Generic EDS.
    static constexpr int kHARTProductType = 263;

    DeviceForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The control of DNetQC bit n (0 to 15).
    static int BitId(int bit);

    // Import Icon: the user picks an icon file, whose name becomes Icon and whose bytes, in
    // Base64, IconContents.
    void OnImportIcon();

protected:
    DeviceEntry* EditedOf(DeviceSection& section) override;
    void LoadControls() override;
    void StoreControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;

private:
    void Build();
    // The Comment button id of the comments outside the rows, connected.
    QPushButton* MakeCommentButton(int id, QWidget* parent);
    void FillStatusLists();
    void LoadProductType(const DeviceEntry& entry);
    void LoadDeviceNet(const DeviceEntry& entry);
    void LoadModbusAndHART(const DeviceEntry& entry);
    void SetEnabled(std::initializer_list<int> ids, bool enabled);
    // Enables the HART group for the HART product type in a Generic EDS, else clears it.
    void ApplyHARTRule(int32_t productType);
    void EnableQuickConnect(bool on);
    // Stores the controls after an edit of the form's own controls and marks the document
    // modified.
    void StoreEdit();

    void OnProductTypeTyped();
    void OnProductTypeChosen(int index);
    void OnExclude();
    void OnQuickConnect();
    void OnBit();
    void OnStatusBox(int which);
    void OnStatusList(int which);
    void OnDeleteIcon();

    QComboBox* m_prodTypeStr = nullptr;
    QPlainTextEdit* m_iconContents = nullptr;
    // The box shows the entry's own ProdTypeStr (not the list's name of its product type), which
    // the form keeps as it is: cleared when the user changes Product Type or the name.
    bool m_keepProdTypeStr = false;
    // The entry whose Quick Connect the user ticked: it stays ticked while no type is chosen
    // yet (the entry holds no flag for it), also when the form shows the entry again.
    const EDSItem* m_quickConnectOpenFor = nullptr;
};
