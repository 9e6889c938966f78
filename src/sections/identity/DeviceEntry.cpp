/*
 * Holds the values of the one [Device] entry, checks them and keeps its references to [Assembly]
 * entries in step with the link lists of those entries. The plain values sit in DeviceEntryValues
 * and are copied, saved and restored as a block, while the two status assemblies are handled apart
 * because they point at entries owned elsewhere. A reference is made and dropped through
 * SetStatusAssembly, and an assembly that goes away reports back through RemoveLink. Validate
 * judges whatever values are there and sends its findings through DeviceLog, which puts the
 * keyword in front of each text.
 */
#include "sections/identity/DeviceEntry.h"

#include "model/DataTypes.h"
#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/identity/FileEntry.h"

#include <fmt/printf.h>

namespace {

// Indexed by DeviceKeyword, so the order must follow the enum exactly. A list that is too short
// still compiles and leaves null pointers at its end, which DeviceLog::Add and KeywordName would
// then use as text.
constexpr std::array<const char*, DK_Count> kKeywordNames = {
    "VendCode",
    "VendName",
    "ProdType",
    "ProdTypeStr",
    "ApplicationProfilesAssembly",
    "ProdCode",
    "MajRev",
    "MinRev",
    "ProdName",
    "DeviceStatusAssembly",
    "DeviceStatusAssembly2",
    "Catalog",
    "Icon",
    "IconContents",
    "ExcludeFromAdapterRackConnection",
    "DNetQC",
    "ModbusIdentityInfo",
    "HARTManufacturerName",
    "HARTPrivateLabelName",
};

constexpr CheckTypeCode kString = CipType::kSTRING;
constexpr CheckTypeCode kUInt = CipType::kUINT;
constexpr CheckTypeCode kBase64 = 0xFF;

// The product type of HART devices, the only one that has HART names.
constexpr int32_t kHARTProductType = 263;
// Device type numbers that are no longer to be used, each between blanks.
constexpr std::string_view kObsoleteProductTypes = " 1 8 10 13 17 18 20 25 ";
// Same order as m_modbusIdentity; Validate uses one index for both.
constexpr std::array<const char*, 3> kModbusFieldNames = {"Vendor Name", "Product Code", "Major Minor Revision"};

// Logs behind "[Device] - " + keyword + " - ".
struct DeviceLog {
    CErrorLog& log;

    void Add(int severity, const char* keyword, const std::string& text) const
    {
        log.AddMessage(severity, std::string("[Device] - ") + keyword + " - " + text, 0);
    }
    void Error(DeviceKeyword keyword, const std::string& text) const { Add(ES_Error, kKeywordNames[keyword], text); }
    void Warning(DeviceKeyword keyword, const std::string& text) const
    {
        Add(ES_Warning, kKeywordNames[keyword], text);
    }
    // The checker's finding on value, behind label (which may be empty).
    void Check(DeviceKeyword keyword, const std::string& value, CheckTypeCode type, const std::string& label = {}) const
    {
        std::string message;
        int severity = EDSItem::CheckFieldValue(value, type, message);
        // A negative severity means the checker has no finding, so nothing is logged. Otherwise
        // the checker's own severity is used, not a fixed one as in Error and Warning.
        if (severity >= 0)
            Add(severity, kKeywordNames[keyword], label + message);
    }
};

// Both bounds are allowed values. The callers cast from int32_t, so a negative number fails the
// upper bound: -1 arrives as 4294967295, which is above 65535.
bool OutOfRange(uint32_t value, uint32_t low, uint32_t high)
{
    return value < low || value > high;
}

// The HomeURL of the [File] of doc; false when the document has no [File] entry to ask.
bool FileHomeURL(const EDSDocument* doc, std::string& homeURL)
{
    const Section* file = doc ? doc->FindSection(kSectionKindFile, 0) : nullptr;
    // The first entry that is not vendor-specific decides the result. A true result may still come
    // with an empty homeURL, which is the very case Validate asks about.
    for (int i = 0; file && file->GetEntry(i); ++i) {
        const Entry* entry = file->GetEntry(i);
        if (entry->IsVendorSpecific())
            continue;
        const auto* fileEntry = dynamic_cast<const FileEntry*>(entry);
        if (!fileEntry)
            return false;
        homeURL = fileEntry->m_strHomeURL;
        return true;
    }
    return false;
}

}  // namespace

DeviceEntry::DeviceEntry()
{
    m_dwKind = EntryWord(EK_KeywordEntry, kSectionKindDevice);
    m_strKeywordStem = "Device";
}

DeviceEntry::~DeviceEntry()
{
    // The assemblies named let go of this entry through the link lists, as the end of every
    // entry has them do; they are not reached through the names here, since an assembly that
    // goes with its whole document may be gone already.
    for (StatusAssembly& status : m_statusAssemblies)
        status.assembly = nullptr;
}

const char* DeviceEntry::KeywordName(DeviceKeyword keyword)
{
    // DK_Count and values outside the enum give an empty text instead of reading past the table.
    return keyword >= 0 && keyword < DK_Count ? kKeywordNames[keyword] : "";
}

void DeviceEntry::SetStatusAssembly(int which, Entry* assembly, uint32_t number, bool standIn)
{
    StatusAssembly& status = m_statusAssemblies[Index(which)];
    status.number = assembly ? number : 0;
    status.standIn = assembly && standIn;
    if (status.assembly == assembly)
        return;
    if (Entry* old = status.assembly) {
        // The pointer is cleared before the old entry is told, so a RemoveLink that came back to
        // this entry would no longer find a match. One link is taken off, since the other status
        // assembly may name the same entry and holds a link of its own.
        status.assembly = nullptr;
        old->RemoveLink(this, 1);
    }
    status.assembly = assembly;
    if (assembly)
        assembly->AddLink(this);
}

uint32_t DeviceEntry::GetStatusAssemblyNumber(int which) const
{
    const StatusAssembly& status = GetStatusAssembly(which);
    if (status.assembly && !status.standIn)
        return status.assembly->m_nNumber;
    return status.number;
}

void DeviceEntry::RemoveLink(Entry* entry, int count)
{
    // Both slots are looked at because both may name the same entry. The present flag stays set,
    // so the keyword is still written, with an empty value, and Validate reports it as not
    // specified.
    for (StatusAssembly& status : m_statusAssemblies)
        if (entry && status.assembly == entry)
            status.assembly = nullptr;
    Entry::RemoveLink(entry, count);
}

void DeviceEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = dynamic_cast<const DeviceEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    // Assigns the value part alone. The link list and the status assemblies of this entry are left
    // as they are, so no [Assembly] entry gets a reference it was not told about.
    DeviceEntryValues::operator=(*entry);
    // The references belong to the [Assembly] of the source's document.
    for (int which : {1, 2})
        SetStatusAssemblyPresent(which, entry->GetStatusAssembly(which).present);
}

void DeviceEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const DeviceLog out{*log};
    auto u32 = [](int32_t value) { return static_cast<uint32_t>(value); };

    if (OutOfRange(u32(m_nVendCode), 1, 65535))
        out.Error(DK_VendCode, "Field value is out of range (1-65535).");
    if (m_strVendName.empty())
        out.Error(DK_VendName, "Is missing.");
    out.Check(DK_VendName, m_strVendName, kString);

    // The HART names are judged for product type 263 in a Generic document. The manufacturer name
    // is required there, whereas an empty private label name brings no error of its own about
    // being missing.
    if (m_nProdType == kHARTProductType && doc && doc->m_networkType == NetworkType::Generic) {
        if (m_strHARTManufacturerName.empty())
            out.Error(DK_HARTManufacturerName, "Is missing.");
        out.Check(DK_HARTManufacturerName, m_strHARTManufacturerName, kString);
        out.Check(DK_HARTPrivateLabelName, m_strHARTPrivateLabelName, kString);
    }

    // The check changes the entry here: the trimmed text is what is written afterwards.
    m_strApplicationProfilesAssembly = Trim(m_strApplicationProfilesAssembly);
    if (m_strApplicationProfilesAssembly.empty()) {
        if (m_bAttribute25)
            out.Error(DK_ApplicationProfilesAssembly, "Is missing.");
    } else {
        bool ok = true;
        uint32_t value = ParseUInt32(m_strApplicationProfilesAssembly, ok);
        if (!ok)
            out.Error(DK_ApplicationProfilesAssembly, "Field value has wrong data type.");
        if (value == 0)
            out.Error(DK_ApplicationProfilesAssembly, "Field value is out of range (1-4294967295).");
    }

    if (u32(m_nProdType) > 65535)
        out.Error(DK_ProdType, "Field value is out of range (0-65535).");
    if (m_nProdType == 0)
        out.Warning(DK_ProdType, "0 is deprecated for new devices.");
    // The blanks on both sides make the search match whole numbers. Type 2 looks for " 2 " and
    // finds nothing, although 20 and 25 are in the list; type 20 looks for " 20 " and is found.
    if (kObsoleteProductTypes.find(fmt::sprintf(" %u ", u32(m_nProdType))) != std::string_view::npos)
        out.Warning(DK_ProdType, "Obsolete Device Type Number.");
    if (m_strProdTypeStr.empty())
        out.Error(DK_ProdTypeStr, "Is missing.");
    out.Check(DK_ProdTypeStr, m_strProdTypeStr, kString);
    if (OutOfRange(u32(m_nProdCode), 1, 65535))
        out.Error(DK_ProdCode, "Field value is out of range (1-65535).");
    if (OutOfRange(u32(m_nMajRev), 1, 127))
        out.Error(DK_MajRev, "Field value is out of range (1-127).");
    // Compared as signed, so -1, which stands for an unwritten MinRev, is reported like 0 or 256.
    if (m_nMinRev < 1 || m_nMinRev > 255)
        out.Error(DK_MinRev, "Field value is out of range (1-255).");
    if (m_strProdName.empty())
        out.Error(DK_ProdName, "Is missing.");
    out.Check(DK_ProdName, m_strProdName, kString);

    for (int which : {1, 2}) {
        const StatusAssembly& status = GetStatusAssembly(which);
        // Present without a reference arises when the file names an assembly that was not found,
        // after Copy, or when the referenced entry was removed.
        if (status.present && !status.assembly)
            out.Error(which == 1 ? DK_DeviceStatusAssembly : DK_DeviceStatusAssembly2, "Not specified.");
    }

    out.Check(DK_Catalog, m_strCatalog, kString);
    out.Check(DK_Icon, m_strIcon, kString);
    bool iconIsICO = EndsWithNoCase(m_strIcon, ".ICO");
    if (!m_strIcon.empty() && !iconIsICO)
        out.Error(DK_Icon, "Shall have the *.ICO MSWindows format.");
    std::string homeURL;
    // A named icon needs a place to come from, either IconContents or the HomeURL. When no [File]
    // entry can be asked, FileHomeURL returns false and the error is not raised.
    if (!m_strIcon.empty() && iconIsICO && m_strIconContents.empty() && FileHomeURL(doc, homeURL) && homeURL.empty())
        out.Error(DK_Icon, "HomeURL in [File] or IconContents is missing.");
    if (m_strIcon.empty() && !m_strIconContents.empty())
        out.Error(DK_Icon, "This conditional field is missing.");
    out.Check(DK_IconContents, m_strIconContents, kBase64);

    // Bits 0 and 1 are the ones in use. Flags 0x0003 pass, while 0x0005 leaves 0x0004 after the
    // mask and brings the warning.
    if ((m_nDNetQCFlags & 0xFFFC) != 0)
        out.Warning(DK_DNetQC, "Field 1: Reserved bits are set.");
    // The time is written only with the flags; a time that is not written is not judged.
    if (m_nDNetQCFlags != 0)
        out.Check(DK_DNetQC, m_strDNetQCTime, kUInt, "Field 2: ");

    if (m_bModbusIdentityInfo) {
        for (size_t i = 0; i < m_modbusIdentity.size(); ++i) {
            std::string name = kModbusFieldNames[i];
            if (m_modbusIdentity[i].empty())
                out.Error(DK_ModbusIdentityInfo, name + " is missing.");
            else
                out.Check(DK_ModbusIdentityInfo, m_modbusIdentity[i], kString, name + ": ");
        }
    }
}

std::unique_ptr<ItemState> DeviceEntry::SaveState() const
{
    // The status assemblies are named in the tuple because they stand outside DeviceEntryValues; a
    // new member outside that struct has to be added here to be part of the state.
    return SaveItemState<DeviceEntryValues>(*this, std::tuple(&DeviceEntry::m_statusAssemblies));
}

void DeviceEntry::RestoreState(const ItemState& state)
{
    // Must name the same value type and the same members as SaveState, in the same order.
    RestoreItemState<DeviceEntryValues>(*this, state, std::tuple(&DeviceEntry::m_statusAssemblies));
}
