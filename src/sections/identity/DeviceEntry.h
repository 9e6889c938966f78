#pragma once
// The one keyword entry of [Device]: who made the device and what it is (vendor, product
// type and code, revisions, names, catalog number, icon), the status assemblies it reports,
// and the keywords of DeviceNet quick connect, Modbus identity and HART devices, with the
// comments of every keyword, field and of the section header. Texts are kept without their
// enclosing quotes, escapes as read.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// The keywords of [Device], in the order in which they are written.
enum DeviceKeyword : int {
    DK_VendCode,
    DK_VendName,
    DK_ProdType,
    DK_ProdTypeStr,
    DK_ApplicationProfilesAssembly,
    DK_ProdCode,
    DK_MajRev,
    DK_MinRev,
    DK_ProdName,
    DK_DeviceStatusAssembly,
    DK_DeviceStatusAssembly2,
    DK_Catalog,
    DK_Icon,
    DK_IconContents,
    DK_ExcludeFromAdapterRackConnection,
    DK_DNetQC,
    DK_ModbusIdentityInfo,
    DK_HARTManufacturerName,
    DK_HARTPrivateLabelName,
    DK_Count,
};

// One status assembly keyword: whether it is present and the [Assembly] entry it names.
struct StatusAssembly {
    bool present = false;
    // An AssemN or AssemExaN of [Assembly]; its link list holds the DeviceEntry once for
    // this reference. Null when the keyword names none.
    Entry* assembly = nullptr;
    // The N the file gave. It is what is written while the referenced entry only stands in
    // (kept whole by a section whose own class does not exist yet) and carries no number.
    uint32_t number = 0;
    bool standIn = false;

    bool operator==(const StatusAssembly&) const = default;
};

// The values of the [Device] entry, copied whole by one assignment. The status assemblies name
// [Assembly] entries and are copied apart.
struct DeviceEntryValues {
    int32_t m_nVendCode = 0;
    std::string m_strVendName;
    int32_t m_nProdType = 43;
    // "<Not Specified>" stands for no name.
    std::string m_strProdTypeStr = "Generic Device";
    int32_t m_nProdCode = 1;
    int32_t m_nMajRev = 1;
    // -1: no MinRev line is written.
    int32_t m_nMinRev = 1;
    std::string m_strProdName = "New Product";
    // Empty texts are absent keywords.
    std::string m_strCatalog;
    std::string m_strIcon;
    // The Base64 text of the icon file, without quotes or line breaks.
    std::string m_strIconContents;
    // As read or typed; trimmed by the check.
    std::string m_strApplicationProfilesAssembly;
    // The device implements attribute 25 of the Identity object (set by the form).
    bool m_bAttribute25 = false;
    // -1 absent, 1 Yes, anything else No.
    int32_t m_nExcludeFromAdapterRackConnection = -1;
    // Quick connect flags; 0 leaves DNetQC out.
    uint16_t m_nDNetQCFlags = 0;
    // Time from power-up to the first MAC ID request, in ms, as read or typed.
    std::string m_strDNetQCTime;
    bool m_bModbusIdentityInfo = false;
    // Vendor Name, Product Code and Major Minor Revision of ModbusIdentityInfo.
    std::array<std::string, 3> m_modbusIdentity;
    std::string m_strHARTManufacturerName;
    std::string m_strHARTPrivateLabelName;

    CommentPair m_headerComments;
    // Per keyword: the comment before its line and the comment behind it (behind the keyword
    // line for the keywords written over several lines).
    std::array<CommentPair, DK_Count> m_comments;
    // The comments of the field lines of DNetQC, ModbusIdentityInfo and IconContents.
    std::array<CommentPair, 2> m_dnetQCFieldComments;
    std::array<CommentPair, 3> m_modbusFieldComments;
    CommentPair m_iconContentsValueComments;

    bool operator==(const DeviceEntryValues&) const = default;
};

class DeviceEntry : public Entry, public DeviceEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // A new device (VendCode 0, "Generic Device" 43, product 1, revision 1.1, "New Product").
    DeviceEntry();
    // Leaves the [Assembly] entries it refers to.
    ~DeviceEntry() override;

    // Every value and comment; the status assembly flags, not their references.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // A status assembly that is entry becomes none; then the link list.
    void RemoveLink(Entry* entry, int count) override;
    bool RemoveLinkChangesValues() const override { return true; }

    // The name of a keyword as written.
    static const char* KeywordName(DeviceKeyword keyword);

    // which: 1 DeviceStatusAssembly, 2 DeviceStatusAssembly2.
    const StatusAssembly& GetStatusAssembly(int which) const { return m_statusAssemblies[Index(which)]; }
    void SetStatusAssemblyPresent(int which, bool present) { m_statusAssemblies[Index(which)].present = present; }
    // Makes assembly (or none) the reference of one status assembly keyword, linking and
    // unlinking the [Assembly] entries on both sides. number is the N read from the file, which
    // is written while assembly only stands in for an assembly entry (standIn).
    void SetStatusAssembly(int which, Entry* assembly, uint32_t number = 0, bool standIn = false);
    // The N of the assembly a status assembly refers to: the entry's own N when it is an
    // assembly entry (which follows renumbering), the number read for a stand-in; 0 for none.
    uint32_t GetStatusAssemblyNumber(int which) const;

private:
    static size_t Index(int which) { return which == 2 ? 1 : 0; }

    // DeviceStatusAssembly and DeviceStatusAssembly2.
    std::array<StatusAssembly, 2> m_statusAssemblies;
};
