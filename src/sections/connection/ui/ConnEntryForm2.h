#pragma once
// The form of one connection entry of a connection manager section (ConnectionN,
// ProxyConnectN, ProxiedConnectN, ConnectivityTestConnect1): its mode, Safety and Default
// Safety, name, help string and path with the connection path editor, the two words as boxes
// and lists (a ProxyConnectN's also as text with its 'M' marks and "Insert M", or as Module),
// the ten reference-capable fields in a property tree with a list of values and candidates,
// and the safety fields. Every edit goes into the entry at once and stores both words and
// DefaultSafetyConnections as ConnEntryEditing says; which controls take input follows the
// entry's kind, Safety and mode.

#include "ui/forms/TypedForm.h"
#include "sections/connection/ConnEntry.h"

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class ConnEntryForm2 : public TypedForm<ConnEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderId = 1248;
    static constexpr int kKeywordCommentId = 1249;
    static constexpr int kModeId = 1221;
    static constexpr int kSafetyId = 1783;
    static constexpr int kDefaultSafetyId = 1784;
    static constexpr int kNameId = 1225;
    static constexpr int kNameModuleId = 1318;
    static constexpr int kHelpId = 1215;
    static constexpr int kHelpModuleId = 1314;
    static constexpr int kTriggerCommentId = 1253;
    static constexpr int kTriggerModuleId = 1316;
    static constexpr int kTriggerTextId = 1758;
    static constexpr int kTriggerMarksId = 1760;
    static constexpr int kApplicationTypeId = 1219;
    static constexpr int kDirectionId = 1217;
    static constexpr int kParametersCommentId = 1274;
    static constexpr int kParametersModuleId = 1317;
    static constexpr int kParametersTextId = 1759;
    static constexpr int kParametersMarksId = 1761;
    static constexpr int kOTBytesId = 1279;
    static constexpr int kTOBytesId = 1280;
    static constexpr int kOTFormatId = 1281;
    static constexpr int kTOFormatId = 1282;
    static constexpr int kOTNullId = 1283;
    static constexpr int kOTMulticastId = 1285;
    static constexpr int kOTPointToPointId = 1284;
    static constexpr int kTONullId = 1291;
    static constexpr int kTOMulticastId = 1293;
    static constexpr int kTOPointToPointId = 1292;
    static constexpr int kReconfigurationId = 1301;
    static constexpr int kPropertiesId = 1230;
    static constexpr int kValueId = 1235;
    static constexpr int kUnitsId = 1300;
    static constexpr int kPropertyCommentId = 1299;
    static constexpr int kPathId = 1220;
    static constexpr int kPathModuleId = 1315;
    static constexpr int kPathEditorId = 1658;
    static constexpr int kSafetyGroupId = 1785;
    static constexpr int kAsyncId = 1787;
    static constexpr int kMaxConsumerNumberId = 1791;

    ConnEntryForm2(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The rows of the form, the two words of bits (a proxy's text, a connection's first list),
    // and the value of a property: its
    // line of the properties chosen, as a click would.
    FieldPlace PlaceOfField(std::string_view name) const override;

    // The property leaf of index leaf (0 to 9, in the tree's order) selected, or none (-1).
    void SelectProperty(int leaf);
    void OnInsertMTriggerAndTransport();
    void OnInsertMConnectionParameters();
    void OnCreateDecodePath();
    void OnPropertyComment();

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;

private:
    // After an edit: the words and DefaultSafetyConnections are stored, the controls show the
    // entry again (the property tree keeps its selection).
    void AfterEdit();
    // Stores the entry's encoded values and the list of default safety connections of
    // [Connection Manager] (made by the first default safety connection of a Safety EDS
    // without one).
    void StoreConnection(ConnEntry& entry);
    void ShowEntry();
    // The lists whose bits are marked show their marks as an extra item.
    void ShowMarkItems(const ConnEntry& entry);
    void EnableValueList();
    void FillValueList(const ConnEntry& entry);
    void ShowPropertyValue(const ConnEntry& entry);
    void OnValueChosen(int index);
    void OnValueEdited(const QString& text);
    void OnModeChosen();

    QLabel* m_header = nullptr;
    QTreeWidget* m_properties = nullptr;
    QComboBox* m_value = nullptr;
    QLabel* m_units = nullptr;
    QPushButton* m_propertyComment = nullptr;
    // The selected property leaf, or -1.
    int m_nLeaf = -1;
    // The mode the mode list showed before the user chose another.
    int m_nShownMode = 0;
};
