// Reading [Internationalization]: each row's keyword names the item it translates by that
// item's own keyword; the item is looked up in its section, the row's fields become the
// translation's values, and translation and item are linked. The rows of a [Variant_IO_Info]
// block stand between its SelectionN and EndSelectionN rows; enumerations are read after every
// other row, so that they find the translation of their parameter; service descriptions are
// linked to their records last. Keywords the section does not know stay as vendor-specific
// entries. Every repair and refusal is told in a box at once; a refusal ends the load.
//
// Every row is read by its place in the section, so that rows of one keyword inside and
// outside blocks each keep their own fields. Rows that name one item twice (Param5 and
// Param05) are duplicates like rows of one keyword.

#include "sections/intl/InternationalizationSection.h"

#include "model/EDSComplexDataFieldSets.h"
#include "model/EDSDocument.h"
#include "document/KeywordRows.h"
#include "document/NewEDSParser.h"
#include "model/EntryWord.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/STRINGIValues.h"
#include "model/TextSet.h"
#include "model/TextUtil.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/intl/IntlEnumerateRule.h"
#include "sections/intl/ServiceDescriptionKeywords.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamEntry.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kSection = "Internationalization";
constexpr const char* kPrefix = "[Internationalization] - ";

enum class Family {
    DescText,
    DeviceText,
    Param,
    ConstructedParam,
    Enumeration,
    Group,
    Assembly,
    Variant,
    Array,
    BitStringVariant,
    ServiceDescription,
    Connection,
    Port,
    InputOutput,
    Selection,
    ConnectionTarget,
    Unknown,
};

struct FamilyRow {
    Family family;
    std::array<std::string_view, 6> prefixes;
    int fields;
    int sectionKind;  // where the item is looked up; 0 for none
};

// The numbered families in the order in which they are tried. Service descriptions and
// selection blocks are tried between them, where the table has a gap (see FindFamily).
constexpr std::array<FamilyRow, 12> kFamilies = {{
    {Family::Param, {"PARAM", "PROXYPARAM", "PROXIEDPARAM"}, 3, kSectionKindParams},
    {Family::ConstructedParam,
     {"CONSTRUCTEDPARAM", "PROXYCONSTRUCTEDPARAM", "PROXIEDCONSTRUCTEDPARAM"},
     5,
     kSectionKindParams},
    {Family::Enumeration, {"ENUM", "PROXYENUM", "PROXIEDENUM"}, 0, kSectionKindParams},
    {Family::Group, {"GROUP"}, 1, kSectionKindGroups},
    {Family::Assembly,
     {"ASSEM", "ASSEMEXA", "PROXYASSEM", "PROXYASSEMEXA", "PROXIEDASSEM", "PROXIEDASSEMEXA"},
     1,
     kSectionKindAssembly},
    {Family::Variant, {"VARIANT", "VARIANTEXA"}, 2, kSectionKindAssembly},
    {Family::Array, {"ARRAY"}, 2, kSectionKindAssembly},
    {Family::BitStringVariant, {"BITSTRINGVARIANT"}, 1, kSectionKindAssembly},
    // Service descriptions are tried here.
    {Family::Connection, {"CONNECTION", "PROXYCONNECT", "PROXIEDCONNECT"}, 2, kSectionKindConnectionManager},
    {Family::Port, {"PORT"}, 1, kSectionKindPort},
    {Family::InputOutput, {"INPUT", "INPUTEXA", "OUTPUT", "OUTPUTEXA"}, 2, kSectionKindIOInfo},
    // Selection blocks are tried here.
    {Family::ConnectionTarget, {"CONNECTIONTARGET"}, 1, kSectionKindConnectionConfiguration},
}};

constexpr std::string_view kSelection = "SELECTION";
constexpr std::string_view kEndSelection = "ENDSELECTION";

// A keyword of the family of prefix: the prefix alone or followed by a digit.
bool OfPrefix(std::string_view upper, std::string_view prefix)
{
    return !prefix.empty() && StartsWith(upper, prefix) &&
           (upper.size() == prefix.size() || IsDigit(upper[prefix.size()]));
}

struct Recognised {
    Family family = Family::Unknown;
    const FamilyRow* row = nullptr;
    std::string_view prefix;
};

Recognised FindFamily(std::string_view upper, bool hasVariants)
{
    if (upper == "DESCTEXT")
        return {Family::DescText, nullptr, {}};
    if (upper == "PRODTYPESTR" || upper == "PRODNAME")
        return {Family::DeviceText, nullptr, {}};
    for (const FamilyRow& row : kFamilies) {
        if (row.family == Family::Connection && upper.find("SERVICE_DESCRIPTION") != std::string_view::npos)
            return {Family::ServiceDescription, nullptr, {}};
        if (row.family == Family::ConnectionTarget && hasVariants && StartsWith(upper, kSelection))
            return {Family::Selection, nullptr, kSelection};
        for (std::string_view prefix : row.prefixes)
            if (OfPrefix(upper, prefix))
                return {row.family, &row, prefix};
    }
    return {};
}

// The number behind prefix when only digits follow it, without leading zeros; nullopt else.
std::optional<std::string> NumberAfter(std::string_view upper, std::string_view prefix)
{
    std::string_view rest = upper.substr(std::min(prefix.size(), upper.size()));
    if (rest.empty() || !ContainsOnly(0, rest))
        return std::nullopt;
    size_t first = rest.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(rest.substr(first));
}

// What a row names: for a numbered keyword its family and number, so that Param5 and Param05
// are one; for a service description its letters and digits; else the keyword itself.
std::string RowKey(std::string_view upper, bool hasVariants)
{
    Recognised found = FindFamily(upper, hasVariants);
    if (found.family == Family::ServiceDescription)
        return "Service_Description " + ServiceDescriptionKey(upper);
    std::string_view prefix = found.prefix;
    if (hasVariants && OfPrefix(upper, kEndSelection))
        prefix = kEndSelection;
    if (!prefix.empty())
        if (std::optional<std::string> number = NumberAfter(upper, prefix))
            return std::string(prefix) + " " + *number;
    return std::string(upper);
}

// What a field that is no STRINGI at all looks like: anything but a brace group. A group of no
// language ({0,}, as the writer writes a field without strings) is a STRINGI.
bool IsNoStringi(std::string_view text)
{
    std::string_view trimmed = TrimView(text);
    return !trimmed.empty() && trimmed.front() != '{';
}

// A comment inside a brace group as the group's scanner keeps it, without the line breaks that
// only end the lines around it.
std::string WithoutOuterLineBreaks(std::string comment)
{
    while (StartsWith(comment, "\r\n"))
        comment.erase(0, 2);
    while (EndsWith(comment, "\r\n"))
        comment.resize(comment.size() - 2);
    return comment;
}

enum class Step { Go, Stop };

class IntlReader {
public:
    IntlReader(InternationalizationSection& section, NewEDSParser& parser)
        : m_section(section), m_parser(parser), m_doc(&section.GetDocument()), m_host(section.GetHost())
    {
        EDSDocument& owner = section.GetDocument();
        m_params = owner.FindSection(kSectionKindParams);
        m_groups = owner.FindSection(kSectionKindGroups);
        m_assembly = owner.FindSection(kSectionKindAssembly);
        m_port = owner.FindSection(kSectionKindPort);
        m_connConfig = owner.FindSection(kSectionKindConnectionConfiguration);
        m_ioInfo = owner.FindSection(kSectionKindIOInfo);
        m_variants = owner.FindSection(kSectionKindVariantIOInfo);
    }

    bool Read()
    {
        m_section.GetKeywordComments(&m_parser, kSection, &m_section.m_CommentBefore, &m_section.m_CommentBehind);
        m_rows = m_parser.GetKeywordRows(kSection);
        const int count = static_cast<int>(m_rows.size());
        for (int i = 1; i <= count; ++i)
            if (ReadRow(i) == Step::Stop)
                return false;
        for (int position : m_deferredEnumerations)
            if (ReadEnumerationRow(position) == Step::Stop)
                return false;
        LinkServiceDescriptions();
        return true;
    }

private:
    // ---- Boxes ----

    Step Stop(const std::string& text)
    {
        m_host.ShowMessage(text);
        return Step::Stop;
    }
    void Tell(const std::string& text) { m_host.ShowMessage(text); }
    static std::string ReadError(const std::string& keyword, std::string_view text)
    {
        return "Error while reading\n\n[Internationalization]\n\t.\n\t.\n\t.\n\t" + keyword + " = ... " +
               std::string(text) + "...";
    }
    // "[Internationalization] - ", inside a block the block's keyword and " - ", the keyword.
    static std::string Named(const Entry* selection, const std::string& keyword)
    {
        return kPrefix + (selection ? selection->GetKeyword() + " - " : std::string()) + keyword;
    }

    // ---- Rows ----

    // The row at position (from 1): its fields and comments are places in the text read.
    const KeywordRow& RowAt(int position) const { return m_rows[static_cast<size_t>(position - 1)]; }
    const std::string& KeywordAt(int position) const { return RowAt(position).keyword; }
    const RowFields& FieldsAt(int position) const { return RowAt(position).fields; }

    bool HasVariants() const { return m_variants != nullptr; }

    // The row at position; a block moves position to its last row.
    Step ReadRow(int& position)
    {
        const std::string& keyword = KeywordAt(position);
        const std::string upper = ToUpper(keyword);
        if (!m_seen.Insert(RowKey(upper, HasVariants())))
            return Stop(kPrefix + keyword + " - Duplicate entry keyword.");
        if (!keyword.empty() && IsDigit(keyword.front())) {
            KeepVendorEntry(keyword, position);
            return Step::Go;
        }
        Recognised found = FindFamily(upper, HasVariants());
        auto entry = std::make_unique<InternationalizationEntry>();
        InternationalizationTarget target;
        Entry* item = nullptr;
        int fields = 1;
        switch (found.family) {
        case Family::DescText:
            entry->m_strKeywordStem = "DescText";
            target.m_dwKind = EntryWord(EK_KeywordEntry, kSectionKindFile);
            break;
        case Family::DeviceText:
            entry->m_strKeywordStem = upper == "PRODNAME" ? "ProdName" : "ProdTypeStr";
            target.m_dwKind = EntryWord(EK_KeywordEntry, kSectionKindDevice);
            break;
        case Family::ServiceDescription:
            entry->m_strKeywordStem = upper;
            entry->m_strName = upper;
            target.m_nServiceDescriptionMark = 1;
            target.m_nServiceDescriptionIndex = 0;
            break;
        case Family::Enumeration:
            m_deferredEnumerations.push_back(position);
            return Step::Go;
        case Family::Selection:
            return ReadBlock(position);
        case Family::Unknown:
            KeepVendorEntry(keyword, position);
            return Step::Go;
        default:
            item = FindItem(*found.row, upper);
            if (!item) {
                Tell(kPrefix + keyword + " - Corresponding entry cannot be referenced. This entry will be deleted.");
                return Step::Go;
            }
            entry->m_strKeywordStem = item->m_strKeywordStem;
            entry->m_strName = item->GetName();
            target = InternationalizationTarget::Of(*item);
            fields = found.row->fields;
            break;
        }
        entry->SetKeywordComments(RowAt(position).comments.before, RowAt(position).comments.behind);
        if (found.family == Family::ConstructedParam)
            return ReadConstructedParamFields(std::move(entry), target, keyword, item, position);
        if (found.family == Family::ServiceDescription) {
            // Placed once step by step its record is found.
            entry->m_dwTargetKind = target.m_dwKind;
            entry->m_nServiceDescriptionMark = 1;
            if (ReadFields(*entry, fields, keyword, nullptr, position) == Step::Stop)
                return Step::Stop;
            m_serviceDescriptions.push_back({std::move(entry), keyword});
            return Step::Go;
        }
        return ReadEntryFields(std::move(entry), target, fields, keyword, item, nullptr, position);
    }

    void KeepVendorEntry(const std::string& keyword, int position)
    {
        m_section.AddVendSpecEntryFromParser(&m_parser, keyword, std::string(), position);
    }

    static Entry* Usable(Entry* entry) { return entry && !entry->IsVendorSpecific() ? entry : nullptr; }

    Entry* FindItem(const FamilyRow& row, const std::string& upper) const
    {
        switch (row.sectionKind) {
        case kSectionKindParams:
            return m_params ? Usable(m_params->FindEntryByKeyword(upper)) : nullptr;
        case kSectionKindGroups:
            return m_groups ? Usable(m_groups->FindEntryByKeyword(upper)) : nullptr;
        case kSectionKindAssembly:
            return m_assembly ? Usable(m_assembly->FindEntryByKeyword(upper)) : nullptr;
        case kSectionKindPort:
            return m_port ? Usable(m_port->FindEntryByKeyword(upper)) : nullptr;
        case kSectionKindConnectionConfiguration:
            return m_connConfig ? Usable(m_connConfig->FindEntryByKeyword(upper)) : nullptr;
        case kSectionKindIOInfo:
            return m_ioInfo ? Usable(m_ioInfo->FindEntryByKeyword(upper)) : nullptr;
        case kSectionKindConnectionManager:
            // The first section of the kind that has it.
            for (const auto& manager : m_section.GetDocument().SectionsOfKind(kSectionKindConnectionManager))
                if (Entry* found = Usable(manager->FindEntryByKeyword(upper)))
                    return found;
            return nullptr;
        default:
            return nullptr;
        }
    }

    // ---- Fields ----

    // One value from text into entry's field list; false after the box when it cannot be made.
    bool ReadValue(InternationalizationEntry& entry, std::string_view text, const std::string& keyword,
                   const Entry* selection)
    {
        // The head of Named(selection, keyword) and " - ", joined only for a message.
        const std::string block = selection ? selection->GetKeyword() : std::string();
        std::unique_ptr<EDSSTRINGIData> value =
            m_values.Read(text, MessageHead(kPrefix, block, selection ? " - " : "", keyword, " - "), m_host);
        if (!value) {
            Tell(ReadError(keyword, text));
            return false;
        }
        if (IsNoStringi(text) && ComplexValues::STRINGIDisplayText(*value).empty())
            Tell(Named(selection, keyword) + " - Field value (" + std::string(text) +
                 ") was not of data type STRINGI. It has been deleted.");
        entry.m_Fields.push_back(std::move(value));
        return true;
    }

    // An item that its section gave another number while the file was read is not the item
    // the row names: the row goes, with a warning.
    bool Renumbered(const InternationalizationEntry& entry, const InternationalizationTarget& target, const Entry* item)
    {
        if (!item || !item->m_bRenumbered)
            return false;
        Tell("WARNING: " + std::string(kPrefix) + entry.m_strKeywordStem + std::to_string(target.m_nNumber) +
             " - Corresponding entry has been renumered on file open and so is not the actual corresponding entry. "
             "This entry will be deleted.");
        return true;
    }

    Step ReadFields(InternationalizationEntry& entry, int count, const std::string& keyword, const Entry* selection,
                    int position)
    {
        const RowFields& fields = FieldsAt(position);
        if (fields.GetCount() > count)
            Tell(Named(selection, keyword) + " - Too many fields. They will be removed.");
        entry.m_Fields.reserve(entry.m_Fields.size() + static_cast<size_t>(std::max(count, 0)));
        for (int i = 1; i <= count; ++i) {
            const auto slot = static_cast<size_t>(i - 1);
            entry.m_FieldCommentsBefore.Set(slot, fields.GetCommentBefore(i));
            entry.m_FieldCommentsBehind.Set(slot, fields.GetCommentAfter(i));
            if (!ReadValue(entry, fields.GetText(i), keyword, selection))
                return Step::Stop;
        }
        return Step::Go;
    }

    static void Link(InternationalizationEntry& entry, Entry* item)
    {
        if (!item)
            return;
        entry.AddLink(item);
        item->AddLink(&entry);
    }

    Step ReadEntryFields(std::unique_ptr<InternationalizationEntry> entry, const InternationalizationTarget& target,
                         int count, const std::string& keyword, Entry* item, Entry* selection, int position)
    {
        if (Renumbered(*entry, target, item))
            return Step::Go;
        if (ReadFields(*entry, count, keyword, selection, position) == Step::Stop)
            return Step::Stop;
        Link(*entry, item);
        m_section.InsertEntry(std::move(entry), &target, selection);
        return Step::Go;
    }

    // One value that does not end the reading: a value that cannot be made is told and left
    // without language.
    void ReadLenient(InternationalizationEntry& entry, std::string_view text, const std::string& keyword)
    {
        if (!ReadValue(entry, text, keyword, nullptr))
            entry.m_Fields.push_back(std::make_unique<EDSSTRINGIData>());
    }

    // The five fields of the line are name, units string, the member unit strings, help
    // string and the member help strings; each member group is a brace group of five values.
    Step ReadConstructedParamFields(std::unique_ptr<InternationalizationEntry> entry,
                                    const InternationalizationTarget& target, const std::string& keyword, Entry* item,
                                    int position)
    {
        constexpr int kLineFields = 5;
        constexpr int kMembers = 5;
        if (Renumbered(*entry, target, item))
            return Step::Go;
        const RowFields& fields = FieldsAt(position);
        if (fields.GetCount() > kLineFields)
            Tell(Named(nullptr, keyword) + " - Too many fields. They will be removed.");
        InternationalizationEntry& e = *entry;
        e.m_Fields.reserve(InternationalizationEntry::kMaxFields);
        // Name, units string and help string are fields 1 to 3 (help from line field 4).
        for (int line : {1, 2, 4}) {
            const size_t slot = line == 4 ? 2 : static_cast<size_t>(line - 1);
            e.m_FieldCommentsBefore.Set(slot, fields.GetCommentBefore(line));
            e.m_FieldCommentsBehind.Set(slot, fields.GetCommentAfter(line));
            ReadLenient(e, fields.GetText(line), keyword);
        }
        for (int group = 0; group < 2; ++group) {
            const int line = group == 0 ? 3 : 5;
            if (CommentPair comments = fields.TakeComments(line); comments != CommentPair() || e.m_MemberGroupComments.IsMade())
                e.m_MemberGroupComments[static_cast<size_t>(group)] = std::move(comments);
            const std::string_view text = fields.GetText(line);
            std::unique_ptr<EDSComplexDataFieldSets> members;
            if (!TrimView(text).empty()) {
                members = ComplexValues::ParseComplexData(text, false, m_host);
                if (!members)
                    Tell(ReadError(keyword, text));
            }
            if (members && members->GetCount() > kMembers)
                Tell(Named(nullptr, keyword) + " - Too many fields. They will be removed.");
            for (int m = 1; m <= kMembers; ++m) {
                const auto slot = static_cast<size_t>(3 + group * kMembers + m - 1);
                e.m_FieldCommentsBefore.Set(slot, members ? WithoutOuterLineBreaks(members->GetCommentBefore(m)) : std::string());
                e.m_FieldCommentsBehind.Set(slot, members ? WithoutOuterLineBreaks(members->GetCommentAfter(m)) : std::string());
                ReadLenient(e, members ? std::string_view(members->GetText(m)) : std::string_view(), keyword);
            }
        }
        Link(e, item);
        m_section.InsertEntry(std::move(entry), &target, nullptr);
        return Step::Go;
    }

    // ---- Selection blocks ----

    // The N of a SelectionN or EndSelectionN keyword as a key (its digits without leading
    // zeros), or the rest of the keyword when it is no number.
    static std::string BlockNumber(std::string_view upper, std::string_view prefix)
    {
        return NumberAfter(upper, prefix).value_or(std::string(upper.substr(std::min(prefix.size(), upper.size()))));
    }

    // The comments of a SelectionN or EndSelectionN row as the block keeps them: of the
    // line (comment before the keyword and behind it) and of its one field.
    Step ReadBlockLine(int position, const std::string& keyword, std::string& lineComments, std::string& fieldComments)
    {
        // A row without field reads as one empty field.
        const RowFields& fields = FieldsAt(position);
        if (fields.GetCount() > 1)
            Tell(kPrefix + keyword + " - Too many fields. They will be removed.");
        lineComments = KeywordLines::JoinComments(RowAt(position).comments.before, RowAt(position).comments.behind);
        fieldComments = KeywordLines::JoinComments(fields.GetCommentBefore(1), fields.GetCommentAfter(1));
        if (!fields.GetText(1).empty())
            Tell(kPrefix + keyword + " - Field value (" + std::string(fields.GetText(1)) +
                 ") has been deleted, as no fields are defined per Spec.");
        return Step::Go;
    }

    Step ReadBlock(int& position)
    {
        const std::string& selectionKeyword = KeywordAt(position);
        const std::string upper = ToUpper(selectionKeyword);
        auto* block = dynamic_cast<VariantIOInfoEntry*>(Usable(m_variants->FindEntryByKeyword(upper)));
        if (!block)
            return Stop(kPrefix + selectionKeyword + " - Corresponding selection cannot be referenced.");
        ReadBlockLine(position, selectionKeyword, block->m_intlLineComments[0], block->m_intlLineComments[1]);
        m_selections.Insert(RowKey(upper, true));
        TextSet blockKeys = m_selections;

        const std::string prefix = kPrefix + selectionKeyword + " - ";
        const int count = static_cast<int>(m_rows.size());
        const int opening = position;
        bool closed = false;
        int next = position + 1;
        for (; next <= count && !closed; ++next) {
            const std::string& keyword = KeywordAt(next);
            const std::string rowUpper = ToUpper(keyword);
            const std::string key = RowKey(rowUpper, true);
            if (!blockKeys.Insert(key))
                return Stop(prefix + keyword + " - Duplicate entry keyword.");
            if (OfPrefix(rowUpper, kEndSelection)) {
                if (rowUpper == kEndSelection)
                    return Stop(kPrefix + keyword + " - N of EndSelectionN is missing.");
                if (BlockNumber(rowUpper, kEndSelection) != BlockNumber(upper, kSelection))
                    return Stop(kPrefix + keyword + " - N of EndSelectionN does not match N of preceeding SelectionN (" +
                                selectionKeyword + ").");
                ReadBlockLine(next, keyword, block->m_intlLineComments[2], block->m_intlLineComments[3]);
                m_seen.Insert(key);
                closed = true;
                continue;
            }
            if (!keyword.empty() && IsDigit(keyword.front()))
                return Stop(prefix + keyword +
                            " - Vendor Specific Entry Keyword. In a selection in this section it cannot be handled by "
                            "this version of TARNO.");
            Recognised found = FindFamily(rowUpper, true);
            if (found.family != Family::InputOutput)
                return Stop(prefix + keyword +
                            " - Unknown Entry Keyword. In a selection in this section it cannot be handled by this "
                            "version of TARNO.");
            Entry* item = Usable(block->GetBody().FindEntryByKeyword(rowUpper));
            if (!item) {
                Tell(prefix + keyword + " - Corresponding entry cannot be referenced. This entry will be deleted.");
                continue;
            }
            auto entry = std::make_unique<InternationalizationEntry>();
            InternationalizationTarget target;
            target = InternationalizationTarget::Of(*item);
            entry->m_strKeywordStem = block->GetKeyword() + " - " + item->m_strKeywordStem;
            entry->m_strName = item->GetName();
            entry->SetKeywordComments(RowAt(next).comments.before, RowAt(next).comments.behind);
            if (ReadEntryFields(std::move(entry), target, found.row->fields, keyword, item, block, next) == Step::Stop)
                return Step::Stop;
        }
        // The main walk goes on behind the last row of the block.
        position = next - 1;
        const bool empty = (closed && position == opening + 1) || opening == count;
        if (empty) {
            Tell(prefix + "This selection does not contain any entries. It will be removed from the EDS.");
            block->m_intlLineComments = {};
        }
        return Step::Go;
    }

    // ---- Enumerations ----

    Step ReadEnumerationRow(int position)
    {
        const std::string& keyword = KeywordAt(position);
        const std::string upper = ToUpper(keyword);
        std::string paramKeyword;
        if (StartsWith(upper, "PROXYENUM"))
            paramKeyword = "ProxyParam" + upper.substr(9);
        else if (StartsWith(upper, "PROXIEDENUM"))
            paramKeyword = "ProxiedParam" + upper.substr(11);
        else
            paramKeyword = "Param" + upper.substr(4);
        auto* param = m_params ? dynamic_cast<ParamEntry*>(Usable(m_params->FindEntryByKeyword(paramKeyword))) : nullptr;
        if (!param) {
            Tell(kPrefix + keyword + " - Corresponding parameter cannot be referenced. This entry will be deleted.");
            return Step::Go;
        }
        return ReadEnumeration(*param, keyword, position);
    }

    Step ReadEnumeration(ParamEntry& param, const std::string& keyword, int position)
    {
        const int code = ReadDataTypeCode(param.GetField(PF_DataType));
        const int kind = param.GetEntryKindValue();
        const bool allowed = EnumerationAllowed(code, kind);
        const std::string removed = "\nThis entry (with its comments) has been removed from the EDS.";
        if (!allowed) {
            std::string types = "Only Bit String and Integer Data Types allow enumeration.";
            if (kind == EntryKindValue(EK_Proxy))
                types = "Only Bit String and Integer Data Types or Data Type Module allow enumeration.";
            else if (kind == EntryKindValue(EK_Proxied))
                types = "Only Bit String and Integer Data Types or a not specified Data Type allow enumeration.";
            Tell("WARNING: " + std::string(kPrefix) + keyword + " - " + types + removed);
            return Step::Go;
        }
        if (AccessEnumParFlag(m_doc, false, false)) {
            Tell("WARNING: " + std::string(kPrefix) + keyword +
                 " - In this EDS enumeration is NOT supported in the [Params] section but in the [EnumPar] section." +
                 removed);
            return Step::Go;
        }
        const RowFields& fields = FieldsAt(position);
        if (fields.GetCount() % 2 != 0)
            return Stop(kPrefix + keyword +
                        " - 1 field is missing (the entry shall consist of pairs of integers and STRINGIs).");

        IntlEnumeration enumeration;
        enumeration.SetKeywordComments(RowAt(position).comments.before, RowAt(position).comments.behind);
        for (int k = 1; 2 * k <= fields.GetCount(); ++k) {
            IntlEnumPair pair;
            pair.m_strValue = fields.GetText(2 * k - 1);
            const std::string_view text = fields.GetText(2 * k);
            pair.m_pString = m_values.Read(text, MessageHead(kPrefix, keyword, " - "), m_host);
            if (!pair.m_pString)
                return Stop(ReadError(keyword, text));
            if (IsNoStringi(text) && ComplexValues::STRINGIDisplayText(*pair.m_pString).empty())
                Tell(kPrefix + keyword + " - International Enumeration associated with value " + pair.m_strValue +
                     " was not of data type STRINGI. It has been deleted.");
            pair.m_strCommentBefore =
                KeywordLines::JoinComments(fields.GetCommentBefore(2 * k - 1), fields.GetCommentBefore(2 * k));
            pair.m_strCommentBehind =
                KeywordLines::JoinComments(fields.GetCommentAfter(2 * k - 1), fields.GetCommentAfter(2 * k));
            enumeration.m_pairs.push_back(std::move(pair));
        }

        InternationalizationEntry* translation = m_section.FindTranslationOf(param);
        if (!translation) {
            // The parameter's texts are not translated: a translation of empty fields carries
            // its enumeration.
            auto entry = std::make_unique<InternationalizationEntry>();
            const InternationalizationTarget target = InternationalizationTarget::Of(param);
            entry->m_strKeywordStem = param.m_strKeywordStem;
            entry->m_strName = param.GetName();
            entry->MakeEmptyFields(3);
            Link(*entry, &param);
            translation = m_section.InsertEntry(std::move(entry), &target, nullptr);
        }
        if (translation)
            translation->m_Enumeration = std::move(enumeration);
        return Step::Go;
    }

    // ---- Service descriptions ----

    // Links each translation of a service description to its record, by the letters and
    // digits of its keyword, and places it; one that no record matches goes, with its box.
    void LinkServiceDescriptions()
    {
        std::unordered_map<std::string, InternationalizationEntry*> byKey;
        std::unordered_map<const InternationalizationEntry*, size_t> positions;
        for (size_t i = 0; i < m_serviceDescriptions.size(); ++i) {
            InternationalizationEntry* entry = m_serviceDescriptions[i].entry.get();
            byKey.emplace(ServiceDescriptionKey(entry->m_strKeywordStem), entry);
            positions.emplace(entry, i);
        }
        // In the order of the records.
        std::vector<InternationalizationEntry*> linked;
        ForEachServiceDescriptionOwner(m_section.GetDocument(), [&](const Section& owner, Entry& classEntry) {
            for (size_t j = 0; j < classEntry.m_serviceDescriptions.size(); ++j) {
                const std::string keyword = ServiceDescriptionKeyword(owner.m_strSectionKeyword, static_cast<int>(j) + 1);
                auto found = byKey.find(ServiceDescriptionKey(keyword));
                if (found == byKey.end() || !found->second)
                    continue;
                InternationalizationEntry& entry = *found->second;
                entry.m_strKeywordStem = keyword;
                entry.m_strName = keyword;
                entry.m_nServiceDescriptionIndex = static_cast<int>(j);
                entry.m_dwTargetKind = InternationalizationTarget::Of(classEntry).m_dwKind;
                Link(entry, &classEntry);
                linked.push_back(&entry);
                found->second = nullptr;
            }
        });
        for (const auto& pending : m_serviceDescriptions)
            if (pending.entry->m_links.empty())
                Tell(kPrefix + pending.keyword + " - Corresponding entry cannot be referenced. This entry will be deleted.");
        for (InternationalizationEntry* entry : linked) {
            std::unique_ptr<InternationalizationEntry>& owned = m_serviceDescriptions[positions[entry]].entry;
            InternationalizationTarget target;
            target.m_dwKind = entry->m_dwTargetKind;
            target.m_nServiceDescriptionMark = 1;
            target.m_nServiceDescriptionIndex = entry->m_nServiceDescriptionIndex;
            m_section.m_ServiceDescriptionKeywords.push_back(entry->m_strKeywordStem);
            m_section.InsertEntry(std::move(owned), &target, nullptr);
        }
    }

    struct PendingServiceDescription {
        std::unique_ptr<InternationalizationEntry> entry;
        std::string keyword;  // as written
    };

    InternationalizationSection& m_section;
    NewEDSParser& m_parser;
    EDSDocument* m_doc;
    Host& m_host;
    std::vector<KeywordRow> m_rows;
    // What the rows read at the top level named (RowKey), and the SelectionN rows.
    TextSet m_seen;
    TextSet m_selections;
    std::vector<int> m_deferredEnumerations;
    std::vector<PendingServiceDescription> m_serviceDescriptions;
    STRINGIValueReader m_values;
    Section* m_params = nullptr;
    Section* m_groups = nullptr;
    Section* m_assembly = nullptr;
    Section* m_port = nullptr;
    Section* m_connConfig = nullptr;
    Section* m_ioInfo = nullptr;
    Section* m_variants = nullptr;
};

}  // namespace

bool InternationalizationSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    return IntlReader(*this, *parser).Read();
}
