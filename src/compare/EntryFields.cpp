#include "compare/EntryFields.h"

#include "model/EDSDocument.h"
#include "model/Entry.h"
#include "model/Section.h"
#include "model/SectionKinds.h"
#include "model/TextUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

// The fields as the forms label them: the fields that a form shows in a text box of a row of its
// own (Replace types there, a hit goes there; a walk over every form's text boxes in the tests
// names the forms whose boxes are not reached yet). A field a form shows only in a list or a
// drop-down list is named by its position.
constexpr EntryFieldName kNames[] = {
    // [File]: each keyword is a row of the section's form.
    {"FileForm", "DescText", 1, "File Description Text"},
    {"FileForm", "CreateDate", 1, "File Creation Date"},
    {"FileForm", "CreateTime", 1, "File Creation Time"},
    {"FileForm", "ModDate", 1, "Last Modification Date"},
    {"FileForm", "ModTime", 1, "Last Modification Time"},
    {"FileForm", "Revision", 1, "EDS Revision"},
    {"FileForm", "HomeURL", 1, "Home URL"},
    {"FileForm", "Exclude", 1, "Exclude"},
    {"FileForm", "EDSFileCRC", 1, "EDS File CRC"},
    // [Device].
    {"DeviceForm", "VendCode", 1, "Vendor ID"},
    {"DeviceForm", "VendName", 1, "Vendor Name"},
    {"DeviceForm", "ProdType", 1, "Product Type"},
    {"DeviceForm", "ProdTypeStr", 1, "Product Type String"},
    {"DeviceForm", "ProdCode", 1, "Product Code"},
    {"DeviceForm", "MajRev", 1, "Major Revision"},
    {"DeviceForm", "MinRev", 1, "Minor Revision"},
    {"DeviceForm", "ProdName", 1, "Product Name"},
    {"DeviceForm", "Catalog", 1, "Catalog Number"},
    {"DeviceForm", "Icon", 1, "Icon File Name"},
    // ParamN, ProxyParamN, ProxiedParamN.
    {"ParamEntryForm", "", 1, "Reserved"},
    {"ParamEntryForm", "", 2, "Link Path Size"},
    {"ParamEntryForm", "", 3, "Link Path"},
    {"ParamEntryForm", "", 4, "Descriptor"},
    {"ParamEntryForm", "", 5, "Data Type"},
    {"ParamEntryForm", "", 6, "Data Size (in bytes)"},
    {"ParamEntryForm", "", 7, "Parameter Name"},
    {"ParamEntryForm", "", 8, "Units String"},
    {"ParamEntryForm", "", 9, "Help String"},
    {"ParamEntryForm", "", 10, "Min Value"},
    {"ParamEntryForm", "", 11, "Max Value"},
    {"ParamEntryForm", "", 12, "Default Value"},
    {"ParamEntryForm", "", 13, "Scaling Multiplier"},
    {"ParamEntryForm", "", 14, "Scaling Divisor"},
    {"ParamEntryForm", "", 15, "Scaling Base"},
    {"ParamEntryForm", "", 16, "Scaling Offset"},
    {"ParamEntryForm", "", 17, "Multiplier Link"},
    {"ParamEntryForm", "", 18, "Divisor Link"},
    {"ParamEntryForm", "", 19, "Base Link"},
    {"ParamEntryForm", "", 20, "Offset Link"},
    {"ParamEntryForm", "", 21, "Decimal Precision"},
    {"ParamEntryForm", "", 22, "International Parameter Name"},
    {"ParamEntryForm", "", 23, "International Engineering Units"},
    {"ParamEntryForm", "", 24, "International Help String"},
    // AssemN, ProxyAssemN, ProxiedAssemN: the members that follow are named by position.
    {"AssemEntryForm", "", 1, "Name"},
    {"AssemEntryForm", "", 2, "Path"},
    {"AssemEntryForm", "", 3, "Size of the Data Block"},
    {"AssemEntryForm", "", 4, "Descriptor"},
    // ConnectionN.
    {"ConnEntryForm2", "", 1, "Trigger and Transport"},
    {"ConnEntryForm2", "", 2, "Connection Parameters"},
    {"ConnEntryForm2", "", 3, "O->T RPI"},
    {"ConnEntryForm2", "", 4, "O->T Size"},
    {"ConnEntryForm2", "", 5, "O->T Format"},
    {"ConnEntryForm2", "", 6, "T->O RPI"},
    {"ConnEntryForm2", "", 7, "T->O Size"},
    {"ConnEntryForm2", "", 8, "T->O Format"},
    {"ConnEntryForm2", "", 9, "Proxy Config Size"},
    {"ConnEntryForm2", "", 10, "Proxy Config Format"},
    {"ConnEntryForm2", "", 11, "Target Config Size"},
    {"ConnEntryForm2", "", 12, "Target Config Format"},
    {"ConnEntryForm2", "", 13, "Connection Name"},
    {"ConnEntryForm2", "", 14, "Help String"},
    {"ConnEntryForm2", "", 15, "Path"},
    {"ConnEntryForm2", "", 16, "Safety ASYNC"},
    {"ConnEntryForm2", "", 17, "Max Consumer Number"},
    // ConnectionTargetN of [Connection Configuration].
    {"ConnTargetEntryForm", "", 1, "Name"},
    // GroupN: the members that follow are a list of the form.
    {"GroupEntryForm", "", 1, "Group Name"},
    // ConstructedParamN, ProxyConstructedParamN, ProxiedConstructedParamN: a member set is one
    // field, shown one member per box in a group titled as the set.
    {"ConstructedParamEntryForm", "", 1, "Link Path"},
    {"ConstructedParamEntryForm", "", 2, "Descriptor"},
    {"ConstructedParamEntryForm", "", 3, "Data Type Code"},
    {"ConstructedParamEntryForm", "", 4, "Data Size (in Bytes)"},
    {"ConstructedParamEntryForm", "", 5, "Name"},
    {"ConstructedParamEntryForm", "", 6, "Units String"},
    {"ConstructedParamEntryForm", "", 7, "Member Unit String"},
    {"ConstructedParamEntryForm", "", 8, "Help String"},
    {"ConstructedParamEntryForm", "", 9, "Member Help String"},
    {"ConstructedParamEntryForm", "", 10, "Min"},
    {"ConstructedParamEntryForm", "", 11, "Max"},
    {"ConstructedParamEntryForm", "", 12, "Default"},
    {"ConstructedParamEntryForm", "", 14, "Type Specific Field"},
    // The Quick Connect times of [TCP/IP Interface Class].
    {"ENetQCOEntryForm", "", 1, "Connection Origination Time"},
    {"ENetQCTEntryForm", "", 1, "Ready for Connection Time"},
    {"ENetQCTEntryForm", "", 2, "CIP Connection Time"},
    // TSpecN of [Capacity].
    {"TSpecEntryForm", "", 1, "TxRx"},
    {"TSpecEntryForm", "", 2, "CIP Connection Size (in bytes)"},
    {"TSpecEntryForm", "", 3, "Packets Per Second"},
    // EventN of [EventEnum].
    {"EventEnumEntryForm", "", 1, "Object Reference"},
    // The entries of [SymbolicTranslation].
    {"SymbolicEntryForm", "", 1, "Symbolic Definition"},
    // The entries of [Modbus Mapper].
    {"ModMapperEntryForm", "", 2, "Link Path Size"},
    {"ModMapperEntryForm", "", 3, "Link Path"},
    // The keywords of the section forms and the further entry forms, as their rows label them.
    {"ArrayEntryForm", "", 1, "Name"},
    {"ArrayEntryForm", "", 2, "Path"},
    {"ArrayEntryForm", "", 4, "Help String"},
    {"ArrayEntryForm", "", 8, "Array Element Size"},
    {"AssemSecForm", "MaxInst", 1, "Max Instances"},
    {"AssemSecForm", "Revision", 1, "Revision"},
    {"BitstringEntryForm", "", 1, "Name"},
    {"BitstringEntryForm", "", 2, "Help String"},
    {"CNetPLForm", "Delay1", 2, "Min Delay Per Unit"},
    {"CNetPLForm", "Delay1", 3, "Max Delay Per Unit"},
    {"CapacityForm", "ConnOverhead", 1, "Connection Overhead (in %)"},
    {"CapacityForm", "MaxConsumersPerMcast", 1, "Maximum Consumers Per Multicast Connection"},
    {"CapacityForm", "MaxIOConnections", 1, "Maximum I/O Connections"},
    {"CapacityForm", "MaxMsgConnections", 1, "Maximum Explicit Messaging Connections"},
    {"ConnConfigSectionForm", "Revision", 1, "Revision"},
    {"ConnSectionForm", "Revision", 1, "Revision"},
    {"DLRClassForm", "MaxInst", 1, "Max Instances"},
    {"DLRClassForm", "Max_Number_Of_Dynamic_Instances", 1, "Maximum number of Dynamic Instances"},
    {"DLRClassForm", "Number_Of_Static_Instances", 1, "Number of Static Instances"},
    {"DLRClassForm", "Revision", 1, "Revision"},
    {"EthernetLinkForm", "MaxInst", 1, "Max Instances"},
    {"EthernetLinkForm", "Max_Number_Of_Dynamic_Instances", 1, "Maximum number of Dynamic Instances"},
    {"EthernetLinkForm", "Number_Of_Static_Instances", 1, "Number of Static Instances"},
    {"EthernetLinkForm", "Revision", 1, "Revision"},
    {"GroupSecForm", "MaxInst", 1, "Max Instances"},
    {"GroupSecForm", "Revision", 1, "Revision"},
    {"IOInfoEntryForm", "", 1, "Size (bytes)"},
    {"IOInfoEntryForm", "", 2, "Significant Bits"},
    {"IOInfoEntryForm", "", 4, "Name"},
    {"IOInfoEntryForm", "", 5, "Connection Path Size"},
    {"IOInfoEntryForm", "", 6, "Connection Path"},
    {"IOInfoEntryForm", "", 7, "Help String"},
    {"InterfaceLabelEntryForm", "", 1, "Interface Label"},
    {"ModMapperEntryForm", "", 1, "Reference"},
    {"ObjectClassForm", "MaxInst", 1, "Max Instances"},
    {"ObjectClassForm", "Max_Number_Of_Dynamic_Instances", 1, "Maximum number of Dynamic Instances"},
    {"ObjectClassForm", "Number_Of_Static_Instances", 1, "Number of Static Instances"},
    {"ObjectClassForm", "Revision", 1, "Revision"},
    {"PRPClassForm", "MaxInst", 1, "Max Instances"},
    {"PRPClassForm", "Max_Number_Of_Dynamic_Instances", 1, "Maximum number of Dynamic Instances"},
    {"PRPClassForm", "Number_Of_Static_Instances", 1, "Number of Static Instances"},
    {"PRPClassForm", "Proxy_Table_Support", 2, "Max Table Size"},
    {"PRPClassForm", "Revision", 1, "Revision"},
    {"ParamClassEntryForm", "MaxInst", 1, "Max Instances"},
    {"ParamClassEntryForm", "Max_Number_Of_Dynamic_Instances", 1, "Maximum number of Dynamic Instances"},
    {"ParamClassEntryForm", "Number_Of_Static_Instances", 1, "Number of Static Instances"},
    {"ParamClassEntryForm", "Revision", 1, "Revision"},
    {"PortEntryForm", "", 1, "Port Type"},
    {"PortEntryForm", "", 2, "Port Name"},
    {"PortEntryForm", "", 3, "Link Object"},
    {"PortEntryForm", "", 4, "Port Number"},
    {"PortSecForm", "Revision", 1, "Revision"},
    {"TCPIPInterfaceForm", "MaxInst", 1, "Max Instances"},
    {"TCPIPInterfaceForm", "Max_Number_Of_Dynamic_Instances", 1, "Maximum number of Dynamic Instances"},
    {"TCPIPInterfaceForm", "Number_Of_Static_Instances", 1, "Number of Static Instances"},
    {"TCPIPInterfaceForm", "Revision", 1, "Revision"},
    {"VariantEntryForm", "", 1, "Name"},
    {"VariantEntryForm", "", 2, "Help String"},
    {"VariantIOInfoSecForm", "Selector", 1, "Selector"},
    // The further rows of those forms, and the custom controls their forms answer for.
    {"ArrayEntryForm", "", 3, "Descriptor"},
    {"ArrayEntryForm", "", 9, "Array Element Type"},
    {"ArrayEntryForm", "", 10, "Number of Dimensions"},
    {"BitstringEntryForm", "", 6, "Bit Switch Selector"},
    {"VariantEntryForm", "", 6, "Switch Selector"},
    {"CNetPLForm", "Delay1", 1, "Select Units from the list"},
    {"CompoNetDevSectionForm", "Device_Category", 1, "Device Category"},
    {"CompoNetDevSectionForm", "CompoNet_Input_Info", 1, "CompoNet Input: Length Unit"},
    {"CompoNetDevSectionForm", "CompoNet_Input_Info", 2, "CompoNet Input: Length"},
    {"CompoNetDevSectionForm", "CompoNet_Output_Info", 1, "CompoNet Output: Length Unit"},
    {"CompoNetDevSectionForm", "CompoNet_Output_Info", 2, "CompoNet Output: Length"},
    {"ConnTargetEntryForm", "", 2, "International Name"},
    {"DLRClassForm", "Ring_Supervisor_Capable", 1, "Device is capable of being a Ring Supervisor"},
    {"DLRClassForm", "Redunant_Gateway_Capable", 1, "Device is capable of being a Redundant Gateway"},
    {"EventEnumEntryForm", "", 2, "Reserved"},
    {"IOInfoEntryForm", "", 3, "Compatible I/O Type Mask"},
    {"IOInfoForm", "Default", 1, "Default I/O Type Mask"},
    {"InterfaceTypeEntryForm", "", 1, "Interface Type"},
    {"ModForm", "Width", 1, "Number of slots consumed by the module in the chassis"},
    {"ModForm", "Width", 2, "Slot of the module that connects to the chassis"},
    {"ModForm", "ExternalID", 1, "External ID"},
    {"ModForm", "Query", 1, "Query Path"},
    {"ModForm", "Query", 2, "Query Service"},
    {"ModForm", "Query", 3, "Module ID Length"},
    {"ModForm", "Query", 4, "Empty Slot ID"},
    {"ModMapperEntryForm", "", 5, "Array Byte Order"},
    {"ModMapperEntryForm", "", 6, "Array Word Order"},
    {"PRPClassForm", "Proxy_Table_Support", 1, "Proxy Table Support"},
    {"PRPClassForm", "Nodes_Table_Support", 1, "Nodes Table Support"},
    {"PRPClassForm", "Nodes_Table_Support", 2, "Nodes Table Support: Max Table Size"},
    {"ParamClassEntryForm", "CfgAssembly", 1, "Configuration Assembly Instance"},
    {"ParamClassEntryForm", "CfgAssemblyExa", 1, "Configuration Assembly Extension A"},
    {"ParamClassEntryForm", "Descriptor", 1, "Parameter Class Descriptor"},
    {"ParamClassEntryForm", "SafetyCfgAssembly", 1, "Safety Configuration Assembly Instance"},
    {"SymbolicEntryForm", "", 2, "Translation"},
    {"VariantIOInfoEntryForm", "", 1, "Selection Value"},
};

// The fields of a list an entry writes in groups, a row of the form's list per group: named by
// the group's place and the column or box of the field ("selection 2: Selection Entry"), or
// without an item word by the field's word and place ("LPackets 2").
struct RepeatedFields {
    std::string_view form;
    std::string_view keyword;  // empty: every entry the form shows
    int first;                 // the field of the first group
    std::string_view itemWord;
    std::array<std::string_view, 5> fields;
};
constexpr RepeatedFields kRepeated[] = {
    {"ArrayEntryForm", "", 11, "dimension", {"Number of Elements"}},
    {"VariantEntryForm", "", 7, "selection", {"Selection Value", "Selection Entry"}},
    {"BitstringEntryForm", "", 7, "selection", {"Bit Selection Value", "Bit Set Selection Entry", "Bit Reset Selection Entry"}},
    {"CapacityForm", "MaxReceiveLPacketsPerNUT", 5, "", {"LPackets", "NUT"}},
    {"CapacityForm", "MaxTransmitLPacketsPerNUT", 5, "", {"LPackets", "NUT"}},
    {"EventEnumEntryForm", "", 3, "code", {"Event Code", "Additional Code", "Associated String"}},
    {"IanaPortAdminEntryForm", "", 1, "port", {"Port Name", "Port Number", "Port Protocol", "Admin State", "Admin Capability"}},
    {"ObjectClassForm", "Object_Authorization", 1, "rule", {"Object Code", "Service Code", "Roles Required"}},
};

// Fields before a list that no row of the form shows: the reserved fields.
struct ReservedFields {
    std::string_view form;
    std::string_view keyword;
    int first;
    int last;
};
constexpr ReservedFields kReserved[] = {
    {"ArrayEntryForm", "", 5, 7},
    {"VariantEntryForm", "", 3, 5},
    {"BitstringEntryForm", "", 3, 5},
    {"CapacityForm", "MaxReceiveLPacketsPerNUT", 1, 4},
    {"CapacityForm", "MaxTransmitLPacketsPerNUT", 1, 4},
    {"ModMapperEntryForm", "", 4, 4},
};

// The keywords every object class writes besides its rows, and the keywords a form edits in a
// dialog of its own: named as the dialog is titled.
constexpr std::pair<std::string_view, std::string_view> kClassKeywords[] = {
    {"Object_Name", "Object Name"},
    {"Object_Class_Code", "Object Class Code"},
    {"Maintain_Existing_Connection", "Maintain Existing Connection"},
    {"AssociatedInterfaceObjects", "Associated Interface Objects"},
};

// The lines of the connection information of [IO_Info] and [Variant_IO_Info]: a row of the
// form's grid each, of a mask and the two default connections.
constexpr std::pair<std::string_view, std::string_view> kIOInfoLines[] = {
    {"PollInfo", "Poll"}, {"StrobeInfo", "Strobe"}, {"MulticastPollInfo", "Multicast Poll"},
    {"COSInfo", "Change of State"}, {"CyclicInfo", "Cyclic"},
};
constexpr std::string_view kIOInfoLineFields[] = {"Compatible I/O Type Mask", "Default Producing", "Default Consuming"};

// What a translation of [Internationalization] names its fields, by the stem of the keyword of
// the item it translates (the form captions each field by what it translates).
struct TranslationCaptions {
    std::string_view stem;
    std::array<std::string_view, 3> fields;
};
constexpr TranslationCaptions kTranslations[] = {
    {"ConstructedParam", {"International Name", "International Units String", "International Help String"}},
    {"Param", {"International Parameter Name", "International Engineering Units", "International Help String"}},
    {"Input", {"International Name", "International Help String"}},
    {"Output", {"International Name", "International Help String"}},
    {"Group", {"International Group Name String"}},
    {"Variant", {"Internationalized Variant Name", "Internationalized Variant Help String"}},
    {"Array", {"Internationalized Array Name", "Internationalized Array Help String"}},
    {"Assem", {"Internationalized Assembly Name"}},
    {"BitStringVariant", {"Internationalized Assembly Name"}},
    {"ConnectionTarget", {"Internationalized Name"}},
    {"Connection", {"Internationalized Connection Name", "Internationalized Connection Help String"}},
    {"Port", {"Internationalized Port Name"}},
    {"Service_Description", {"International Name"}},
};
// The keywords of [Internationalization] that translate a keyword of [File] or [Device].
constexpr std::pair<std::string_view, std::string_view> kTranslatedKeywords[] = {
    {"DescText", "International Text"},
    {"ProdName", "International Name"},
    {"ProdTypeStr", "International Type"},
};
// A translation of a constructed parameter: its member unit strings, then its member help
// strings, after its three fields.
constexpr int kTranslationMembers = 5;

// The lists a parameter writes under keywords of their own, edited from its form: the keyword
// is an optional "Proxy" or "Proxied", the list's stem and the parameter's number.
struct ListKeyword {
    std::string_view section;
    std::string_view stem;
    std::string_view holderStem;
    std::string_view part;
    // The list's values are boxes of the holder's form, named by the part and their row
    // ("ProxyParamSizeAdder: Min Value"), rather than one list behind a button.
    std::array<std::string_view, 3> fields = {};
};
constexpr ListKeyword kListKeywords[] = {
    {"Params", "Enum", "Param", "Enumeration"},
    {"Params", "Ranges", "Param", "Ranges"},
    {"Params", "Fixed", "Param", "Fixed Values"},
    {"Params", "ParamSizeAdder", "Param", "ProxyParamSizeAdder", {"Min Value", "Max Value", "Default"}},
};

bool StartsNoCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

// The fields of an AssemN: Name, Path, Size, Descriptor, two reserved fields, then the members as
// pairs of size and reference.
constexpr int kAssemReservedFirst = 5;
constexpr int kAssemFirstMember = 7;
// The fields of a GroupN: Group Name, the number of members, then the members.
constexpr int kGroupCount = 2;
// The fields of a PortN after its type, name, link object and number: the routing
// capabilities, the associated objects, then the vendor's fields.
constexpr int kPortRouting = 5;
constexpr int kPortAssociated = 6;
// The field of a ConstructedParamN that counts its type specific fields.
constexpr int kConstructedTypeSpecificCount = 13;

// The lists of a parameter that are pairs: an enumeration's value and its text, a range's bounds.
struct PairList {
    std::string_view stem;
    std::string_view itemWord;  // empty: each field is named by its own word and place
    std::string_view first;
    std::string_view second;
};
constexpr PairList kPairLists[] = {
    {"Enum", "", "value", "text"},
    {"Ranges", "range", "Min Value", "Max Value"},
    {"Fixed", "fixed bit", "Bit Number", "Value"},
};

// A RackN of [Modular] is a row of the module's Rack list, edited in its dialog: five fields of
// the chassis's identity, three reserved ones, then the legal slots (one box there).
constexpr std::string_view kRackFields[] = {"Vendor ID", "Product Type", "Product Code", "Major Revision",
                                            "Minor Revision"};
constexpr int kRackLegalSlots = 9;
// A Service_DescriptionN of an object class is a row of its list, edited in its dialog.
constexpr std::string_view kServiceFields[] = {"Service Code", "Name", "Service Application Path",
                                               "Service Request Data", "Service Response Data"};

// The lists of an object class, a row per value, named by the label above the box that adds one.
constexpr std::pair<std::string_view, std::string_view> kClassLists[] = {
    {"Class_Attributes", "Class Attribute ID"},
    {"Instance_Attributes", "Instance Attribute ID"},
    {"Class_Services", "Class Service ID"},
    {"Instance_Services", "Instance Service ID"},
};

// Whether keyword is stem and a number, after an optional "Proxy" or "Proxied".
bool IsListKeyword(std::string_view keyword, std::string_view stem)
{
    for (std::string_view proxy : {std::string_view("Proxied"), std::string_view("Proxy")})
        if (StartsNoCase(keyword, proxy) && StartsNoCase(keyword.substr(proxy.size()), stem)) {
            keyword.remove_prefix(proxy.size());
            break;
        }
    if (!StartsNoCase(keyword, stem))
        return false;
    const std::string_view number = keyword.substr(stem.size());
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
}

bool RowHolds(const EntryFieldName& row, std::string_view form, std::string_view keyword)
{
    return row.form == form && (row.keyword.empty() || EqualsNoCase(row.keyword, keyword));
}

std::string_view EntryFormOf(const SectionKindInfo& info, int entryKind)
{
    for (const EntryFormRow& row : info.entryForms)
        if (row.entryKind == kAnyEntryKind || row.entryKind == entryKind)
            return row.form;
    return {};
}

}  // namespace

namespace EntryFields {

std::string_view NameOf(std::string_view form, std::string_view keyword, int index)
{
    for (const EntryFieldName& row : kNames)
        if (row.index == index && RowHolds(row, form, keyword))
            return row.name;
    return {};
}

int IndexOf(std::string_view form, std::string_view keyword, std::string_view name)
{
    for (const EntryFieldName& row : kNames)
        if (RowHolds(row, form, keyword) && EqualsNoCase(row.name, name))
            return row.index;
    return 0;
}

std::string FieldName(std::string_view form, std::string_view keyword, int index)
{
    if (std::string_view name = NameOf(form, keyword, index); !name.empty())
        return std::string(name);
    if (index < 1)
        return {};
    // An assembly's two reserved fields share one row; its members follow in pairs, each a row
    // of the member list.
    if (form == "AssemEntryForm") {
        if (index == kAssemReservedFirst || index == kAssemReservedFirst + 1)
            return "Reserved";
        if (index < kAssemFirstMember)
            return {};
        const int offset = index - kAssemFirstMember;
        return fmt::format("member {}: {}", offset / 2 + 1, offset % 2 == 0 ? "Member Size" : "Member Reference");
    }
    // A group's count of members stands in a row of its own; the members are its list.
    if (form == "GroupEntryForm") {
        if (index == kGroupCount)
            return "Number of Members";
        return index > kGroupCount ? fmt::format("member {}", index - kGroupCount) : std::string();
    }
    // The count of a ConstructedParamN's type specific fields heads their rows.
    if (form == "ConstructedParamEntryForm" && index == kConstructedTypeSpecificCount)
        return "Type Specific Field Count";
    for (const ReservedFields& reserved : kReserved)
        if (RowHolds({reserved.form, reserved.keyword, 0, {}}, form, keyword) && index >= reserved.first &&
            index <= reserved.last)
            return "Reserved";
    for (const RepeatedFields& list : kRepeated) {
        if (!RowHolds({list.form, list.keyword, 0, {}}, form, keyword) || index < list.first)
            continue;
        const auto width = static_cast<int>(std::count_if(list.fields.begin(), list.fields.end(),
                                                          [](std::string_view field) { return !field.empty(); }));
        const int place = (index - list.first) / width + 1;
        const std::string_view field = list.fields[static_cast<size_t>((index - list.first) % width)];
        return list.itemWord.empty() ? fmt::format("{} {}", field, place)
                                     : fmt::format("{} {}: {}", list.itemWord, place, field);
    }
    for (const auto& [classKeyword, name] : kClassKeywords)
        if (EqualsNoCase(keyword, classKeyword) && index == 1)
            return std::string(name);
    // [IO_Info] and [Variant_IO_Info]: the lines of the connection information, the default
    // mask, the end of a selection, and the entries of a selection, named as the entry's form.
    if (form == "IOInfoForm" || form == "VariantIOInfoSecForm") {
        for (const auto& [line, caption] : kIOInfoLines)
            for (const bool exa : {false, true})
                if (EqualsNoCase(keyword, exa ? std::string(line) + "Exa" : std::string(line)) && index >= 1 &&
                    index <= static_cast<int>(std::size(kIOInfoLineFields)))
                    return fmt::format("{}{}: {}", caption, exa ? " (Exa)" : "",
                                       kIOInfoLineFields[static_cast<size_t>(index - 1)]);
        if (EqualsNoCase(keyword, "Default") && index == 1)
            return "Default I/O Type Mask";
        if (IsListKeyword(keyword, "EndSelection") && index == 1)
            return "EndSelection Value";
        for (std::string_view stem : {"Input", "Output", "InputExa", "OutputExa"})
            if (IsListKeyword(keyword, stem))
                return std::string(NameOf("IOInfoEntryForm", "", index));
    }
    // A translation: its fields as the form captions them by what it translates.
    if (form == "InternationalizationEntryForm") {
        std::string_view stem = keyword;
        while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9')
            stem.remove_suffix(1);
        for (std::string_view proxy : {std::string_view("Proxied"), std::string_view("Proxy")})
            if (StartsNoCase(stem, proxy) && stem.size() > proxy.size()) {
                stem.remove_prefix(proxy.size());
                break;
            }
        const bool constructed = EqualsNoCase(stem, "ConstructedParam");
        if (constructed && index > 3 && index <= 3 + 2 * kTranslationMembers)
            return fmt::format("{} {}", index <= 3 + kTranslationMembers ? "International Member Unit String"
                                                                         : "International Member Help String",
                               (index - 4) % kTranslationMembers + 1);
        for (const TranslationCaptions& captions : kTranslations)
            if (EqualsNoCase(stem, captions.stem) && index >= 1 && index <= 3)
                if (std::string_view caption = captions.fields[static_cast<size_t>(index - 1)]; !caption.empty())
                    return std::string(caption);
        return index >= 1 && index <= 3 ? fmt::format("International Field {}", index) : std::string();
    }
    if (form == "InternationalizationSecForm") {
        for (const auto& [translated, caption] : kTranslatedKeywords)
            if (EqualsNoCase(keyword, translated) && index == 1)
                return std::string(caption);
        // The translation of an enumeration: its values and their texts in pairs.
        if (IsListKeyword(keyword, "Enum"))
            return fmt::format("{} {}", index % 2 == 1 ? "value" : "text", (index + 1) / 2);
    }
    // A ClassN of [Device Classification]: its list numbers the fields as the file does.
    if (form == "DevClassEntryForm")
        return fmt::format("Field Value {}", index);
    // A PortN: the routing bits are the check boxes under their heading, the associated objects
    // a list, and what follows is the vendor's list, numbered as the file does.
    if (form == "PortEntryForm") {
        if (index == kPortRouting)
            return "Routing Capabilities";
        if (index == kPortAssociated)
            return "Associated Communication Objects";
        return index > kPortAssociated ? fmt::format("Vendor Specific Port Information {}", index) : std::string();
    }
    for (const auto& [listKeyword, label] : kClassLists)
        if (EqualsNoCase(keyword, listKeyword))
            return fmt::format("{} {}", label, index);
    if (form == "ModForm" && IsListKeyword(keyword, "Rack")) {
        if (index <= static_cast<int>(std::size(kRackFields)))
            return std::string(kRackFields[static_cast<size_t>(index - 1)]);
        return index < kRackLegalSlots ? "Reserved" : "Legal Slots";
    }
    if (IsListKeyword(keyword, "Service_Description") && index <= static_cast<int>(std::size(kServiceFields)))
        return std::string(kServiceFields[static_cast<size_t>(index - 1)]);
    // A parameter's values written under a keyword of their own, shown in boxes of its form.
    for (const ListKeyword& list : kListKeywords)
        if (!list.fields[0].empty() && IsListKeyword(keyword, list.stem) &&
            index <= static_cast<int>(list.fields.size()) && !list.fields[static_cast<size_t>(index - 1)].empty())
            return fmt::format("{}: {}", list.part, list.fields[static_cast<size_t>(index - 1)]);
    // A parameter's lists, written under keywords of their own, in pairs as their dialogs list them.
    if (form.starts_with("Param")) {
        const int place = (index + 1) / 2;
        const bool first = index % 2 == 1;
        for (const PairList& list : kPairLists)
            if (IsListKeyword(keyword, list.stem))
                return list.itemWord.empty() ? fmt::format("{} {}", first ? list.first : list.second, place)
                                             : fmt::format("{} {}: {}", list.itemWord, place,
                                                           first ? list.first : list.second);
    }
    return {};
}

int NameFieldOf(std::string_view form, std::string_view keyword)
{
    int first = 0;
    for (const EntryFieldName& row : kNames)
        if (RowHolds(row, form, keyword) && row.name.ends_with("Name") && !row.name.starts_with("International") &&
            (first == 0 || row.index < first))
            first = row.index;
    return first;
}

std::string LabelOf(std::string_view form, std::string_view keyword, int index)
{
    std::string name = FieldName(form, keyword, index);
    return name.empty() ? fmt::format("field {}", index) : name;
}

std::string_view FormOf(const EDSDocument& doc, std::string_view section, std::string_view keyword)
{
    Section* found = doc.FindSectionByName(section);
    if (!found)
        return {};
    const SectionKindInfo* info = SectionKindRegistry::Standard().Find(found->GetSectionKind());
    if (!info)
        return {};
    std::string_view sectionForm =
        found->m_nInstance != 0 && !info->numberedSectionForm.empty() ? info->numberedSectionForm : info->sectionForm;
    if (keyword.empty())
        return sectionForm;
    const Entry* entry = found->FindEntryByKeyword(std::string(keyword));
    if (!entry || entry->IsVendorSpecific())
        return entry ? std::string_view("NewVendSpecEntryForm") : sectionForm;
    const int kind = entry->GetEntryKindValue() >> 8;
    if (kind == EK_KeywordEntry)
        return sectionForm;
    std::string_view form = EntryFormOf(*info, kind);
    return form.empty() ? sectionForm : form;
}

FieldAddress ShownPlace(const EDSDocument& doc, const FieldAddress& place)
{
    if (place.keyword.empty())
        return place;
    Section* section = doc.FindSectionByName(place.section);
    if (!section || section->FindEntryByKeyword(place.keyword))
        return place;
    for (const ListKeyword& list : kListKeywords) {
        if (!EqualsNoCase(list.section, place.section))
            continue;
        std::string_view keyword = place.keyword;
        std::string_view prefix;
        for (std::string_view proxy : {std::string_view("Proxied"), std::string_view("Proxy")})
            if (StartsNoCase(keyword, proxy) && StartsNoCase(keyword.substr(proxy.size()), list.stem)) {
                prefix = keyword.substr(0, proxy.size());
                break;
            }
        keyword.remove_prefix(prefix.size());
        if (!StartsNoCase(keyword, list.stem))
            continue;
        const std::string_view number = keyword.substr(list.stem.size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        const std::string holder = std::string(prefix) + std::string(list.holderStem) + std::string(number);
        if (!section->FindEntryByKeyword(holder))
            return place;
        if (!list.fields[0].empty()) {
            if (place.field < 1 || place.field > static_cast<int>(list.fields.size()))
                return FieldAddress{place.section, holder, 0, {}};
            return FieldAddress{place.section, holder, place.field,
                                fmt::format("{}: {}", list.part, list.fields[static_cast<size_t>(place.field - 1)])};
        }
        // A field of the list is named by its place in the list ("text 3"), as the comparison
        // names it; the list as a whole by its part.
        std::string name = place.field > 0
                               ? FieldName(FormOf(doc, place.section, place.keyword), place.keyword, place.field)
                               : std::string();
        return FieldAddress{place.section, holder, 0, name.empty() ? std::string(list.part) : std::move(name)};
    }
    return place;
}

}  // namespace EntryFields
