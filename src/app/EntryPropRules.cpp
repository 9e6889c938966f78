/*
 * Decides which kinds an entry's properties offer, by the section the entry is in, and writes the
 * choice back. EntryPropRefusal says whether the properties are available, BuildEntryPropLayout
 * turns the entry into rows to choose from, and CheckEntryPropNumber rejects zero with a message.
 * ApplyEntryProp takes a number and a kind and rewrites the entry's number, its kind bits and, for
 * some kinds and sections, its keyword stem. It does not test the number itself.
 */
#include "app/EntryPropRules.h"

#include "model/Entry.h"
#include "model/Host.h"

namespace {

constexpr int kNormal = EntryKindValue(EK_Normal);
constexpr int kProxy = EntryKindValue(EK_Proxy);
constexpr int kProxied = EntryKindValue(EK_Proxied);
constexpr int kTest = EntryKindValue(EK_Test);

// The order matters: BuildEntryPropLayout selects these rows by fixed index 0, 1 and 2, and Test,
// appended for the Connection Manager, becomes 3.
const std::vector<EntryPropRow> kNormalProxyProxied = {{"Normal", kNormal}, {"Proxy", kProxy}, {"Proxied", kProxied}};

// The stems that a kind sets, for the kinds that set one.
struct KindStem {
    int kind;
    const char* stem;
};
// Normal, Proxy, Proxied and Variant are left out because ApplyEntryProp handles them in its
// switch; a kind found in neither place makes it return false.
constexpr KindStem kKindStems[] = {
    {EntryKindValue(EK_Test), "ConnectivityTestConnect"},
    {EntryKindValue(EK_Input), "Input"},
    {EntryKindValue(EK_Output), "Output"},
    {EntryKindValue(EK_InputExa), "InputExa"},
    {EntryKindValue(EK_OutputExa), "OutputExa"},
    {EntryKindValue(EK_Event), "Event"},
    {EntryKindValue(EK_Symbolic), "Symbolic"},
    {EntryKindValue(EK_ConnectionTarget), "ConnectionTarget"},
    {EntryKindValue(EK_InterfaceLabel), "InterfaceLabel"},
    {EntryKindValue(EK_InterfaceType), "InterfaceType"},
    {EntryKindValue(EK_ENetQCT), "ENetQCT"},
    {EntryKindValue(EK_ENetQCO), "ENetQCO"},
};

// The row of kind among the rows, or -1.
int RowOf(const std::vector<EntryPropRow>& rows, int kind)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string EntryPropRefusal(const Entry& entry)
{
    int kind = entry.GetEntryKindValue();
    // Only Normal entries are refused here; other kinds in this section go on to the next test.
    if (entry.GetSectionKind() == kSectionKindInternationalization && kind == kNormal)
        return "Entry Properties are not available for Entries in [Internationalization].";
    if (kind == EntryKindValue(EK_KeywordEntry) || kind == EntryKindValue(EK_VendorSpecific))
        return "Entry Properties are not available for Sections or Vendor Specific Entries.";
    return {};
}

EntryPropLayout BuildEntryPropLayout(const Entry& entry)
{
    EntryPropLayout layout;
    layout.groupText = "Entry: " + entry.GetKeyword();
    layout.number = entry.m_nNumber;
    layout.kind = entry.GetEntryKindValue();
    int kind = layout.kind;
    auto& rows = layout.rows;
    // Most sections select their first row whatever the kind.
    layout.selectedRow = 0;

    switch (entry.GetSectionKind()) {
    case kSectionKindDeviceClassification:
        rows = {{"Class", EntryKindValue(EK_Class)}};
        layout.numberEnabled = false;
        break;
    case kSectionKindIOInfo:
        rows = {{"Input", EntryKindValue(EK_Input)},
                {"Output", EntryKindValue(EK_Output)},
                {"InputExa", EntryKindValue(EK_InputExa)},
                {"OutputExa", EntryKindValue(EK_OutputExa)}};
        layout.numberEnabled = false;
        // This is -1 when the entry's kind is none of the four, so selectedRow then names no row.
        layout.selectedRow = RowOf(rows, kind);
        break;
    case kSectionKindSymbolicTranslation:
        rows = {{"Symbolic", EntryKindValue(EK_Symbolic)}};
        break;
    case kSectionKindParams:
        rows = kNormalProxyProxied;
        layout.selectedRow = kind == kNormal ? 0 : kind == kProxy ? 1 : 2;
        break;
    case kSectionKindGroups:
        rows = {{"Group", kNormal}};
        layout.numberEnabled = false;
        break;
    case kSectionKindAssembly:
        if (entry.m_strKeywordStem == "Variant" || entry.m_strKeywordStem == "VariantExa") {
            rows = {{entry.m_strKeywordStem, EntryKindValue(EK_Variant)}};
        } else {
            rows = kNormalProxyProxied;
            // A Variant entry whose stem is neither of the two above is shown as Normal, and that
            // row carries kNormal, not EK_Variant.
            layout.selectedRow = kind == kNormal || kind == EntryKindValue(EK_Variant) ? 0 : kind == kProxy ? 1 : 2;
        }
        break;
    case kSectionKindConnectionManager:
        rows = kNormalProxyProxied;
        rows.push_back({"Test", kTest});
        // Off for Test and for a Normal entry of instance 0: Normal with m_nInstance 0 gives
        // false, Normal with 2 gives true, and Proxy with 0 gives true.
        layout.numberEnabled = !((kind == kNormal && entry.m_nInstance == 0) || kind == kTest);
        layout.selectedRow = kind == kNormal ? 0 : kind == kProxy ? 1 : kind == kTest ? 3 : 2;
        break;
    case kSectionKindCapacity:
        rows = {{"TSpec", EntryKindValue(EK_TSpec)}};
        layout.numberEnabled = false;
        break;
    case kSectionKindEventEnum:
        rows = {{"Event", EntryKindValue(EK_Event)}};
        break;
    case kSectionKindConnectionConfiguration:
        rows = {{"ConnectionTarget", EntryKindValue(EK_ConnectionTarget)}};
        break;
    case kSectionKindTCPIPInterface:
        // The labels are for display only; ApplyEntryProp takes the stem from kKindStems by kind,
        // ENetQCT or ENetQCO.
        rows = {{"ENetQCT(arget)", EntryKindValue(EK_ENetQCT)}, {"ENetQCO(riginator)", EntryKindValue(EK_ENetQCO)}};
        layout.selectedRow = RowOf(rows, kind);
        break;
    case kSectionKindEthernetLink:
        rows = {{"InterfaceLabel", EntryKindValue(EK_InterfaceLabel)},
                {"InterfaceType", EntryKindValue(EK_InterfaceType)}};
        layout.selectedRow = RowOf(rows, kind);
        break;
    default:
        rows = {{"Normal", kNormal}};
        break;
    }
    return layout;
}

bool CheckEntryPropNumber(uint32_t number, Host& host)
{
    if (number != 0)
        return true;
    host.ShowMessage("Please enter a positive integer.", MB_OK);
    return false;
}

bool ApplyEntryProp(Entry& entry, uint32_t number, int kind)
{
    entry.m_nNumber = number;

    std::string prefix;
    std::string stem;
    switch (kind) {
    case kNormal:
    case EntryKindValue(EK_Variant):
        break;
    case kProxy:
        prefix = "Proxy";
        break;
    case kProxied:
        prefix = "Proxied";
        break;
    default: {
        const KindStem* found = nullptr;
        for (const KindStem& row : kKindStems)
            if (row.kind == kind)
                found = &row;
        if (!found)
            return false;
        stem = found->stem;
        break;
    }
    }
    // Normal, Proxy, Proxied and Variant arrive with an empty stem and keep the entry's own here;
    // Variant and VariantExa share one kind, so the kind alone could not tell which to write.
    if (!stem.empty())
        entry.m_strKeywordStem = stem;
    // Swaps only the bits under kEntryKindMask and keeps the other flags. The sum acts as an OR
    // because those bits were just cleared, provided kind fits in the mask.
    entry.m_dwKind = (entry.m_dwKind & ~kEntryKindMask) + static_cast<ItemKind>(kind);

    // These two sections build the stem from the prefix, replacing what was set above: Proxied
    // gives ProxiedParam here and ProxiedConnect below, while Normal gives Param and Connection.
    if (entry.GetSectionKind() == kSectionKindParams) {
        entry.m_strKeywordStem = prefix + "Param";
    } else if (entry.GetSectionKind() == kSectionKindConnectionManager) {
        if (kind == kNormal)
            entry.m_strKeywordStem = "Connection";
        else if (kind == kTest)
            entry.m_strKeywordStem = "ConnectivityTestConnect";
        else
            entry.m_strKeywordStem = prefix + "Connect";
    }
    return true;
}
