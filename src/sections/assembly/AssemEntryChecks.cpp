// The check of an Assem entry: name and path, the descriptor, the data block size and every
// member with the entry its reference names.

#include "sections/assembly/AssemEntry.h"

#include "model/ByteScan.h"
#include "model/DataTypes.h"
#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/FieldGlance.h"
#include "model/KeywordLines.h"
#include "model/LexicalField.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/assembly/AssemSection.h"
#include "sections/assembly/AssemblyChecks.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/assembly/ParamPathIndex.h"
#include "sections/objectclass/ValueCheck.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

using AssemblyReferences::BeginsWithAny;
using AssemblyReferences::NamesParameter;

// Whether text is word in any case. Most references differ from the words asked in length,
// which is told here without the comparison's call.
bool IsWordNoCase(std::string_view text, std::string_view word)
{
    return text.size() == word.size() && EqualsNoCase(text, word);
}

// Whether text is a plain token that begins with neither white space nor a brace: one field as
// it stands (see IsOneLexicalField), without a blank.
bool IsBareToken(std::string_view text)
{
    return !text.empty() && static_cast<unsigned char>(text.front()) > ' ' && text.front() != '{' &&
           IsPlainToken(text);
}

// The slot mask keywords of a modular device, taken as member references as they are.
constexpr std::array<std::string_view, 6> kSlotMasks = {"InputSlotMask0",  "InputSlotMask1",  "OutputSlotMask0",
                                                        "OutputSlotMask1", "ConfigSlotMask0", "ConfigSlotMask1"};

constexpr uint32_t kModuleDataSize = 1u << 5;
constexpr uint32_t kModuleMaxValue = 1u << 10;

// One check of an entry: its keyword, the log and the messages.
struct AssemCheck {
    AssemEntry& entry;
    CErrorLog* log;
    EDSDocument* doc;
    std::string keyword;
    // The head of every message, made when the first message is.
    mutable std::string prefix;
    // Where members name entries: [Params] through the lookups the whole check shares, and
    // [Assembly], through the lookups of the section's check when it has them.
    AssemblyReferences::Lookups* paramTargets = nullptr;
    Section* assembly = nullptr;
    AssemblyReferences::Lookups* assemblyTargets = nullptr;
    // The size of the last member found valid: most members have the size of one before them,
    // and a size judged valid once is valid again.
    const FieldString* validSize = nullptr;

    const std::string& Prefix() const
    {
        if (prefix.empty())
            prefix = AssemblyChecks::Prefix(keyword);
        return prefix;
    }
    void Add(int severity, const std::string& text) const { log->AddMessage(severity, Prefix() + text, 0); }
    void Error(const std::string& text) const { Add(ES_Error, text); }
    void Warning(const std::string& text) const { Add(ES_Warning, text); }
    // The field check of text behind the prefix and the pieces of the field's name. Nearly
    // every text passes at a glance, before its head is made.
    template <class... Pieces>
    bool Value(std::string_view text, CheckTypeCode type, const Pieces&... field) const
    {
        return FieldGlance::Passes(text, type) || LogValueCheck(log, {Prefix(), field...}, text, type);
    }

    void NameAndPath(const ParamPathIndex* paths) const;
    void Descriptor() const;
    void Size() const;
    void Member(AssemMember& member, bool last);
    void Capacity(std::string_view size, std::string_view reference, const Entry& param, uint32_t bitOffset) const;
};

void AssemCheck::NameAndPath(const ParamPathIndex* paths) const
{
    Value(entry.m_strName, kCheckSTRING, " - Name: ");
    const std::string& path = entry.m_strPath;
    const std::string inner = KeywordLines::StripEnclosingQuotes(path);
    Value(inner, kCheckSTRING, " - Path: ");

    if (entry.m_bNotAddressable && (entry.m_dwDescriptorMask & 0x10) == 0) {
        if (!path.empty())
            Warning(" - Path: Null string or Path is entered, although the Not Addressable descriptor bit is set.");
        else if ((entry.m_dwModuleFlags & AMF_Path) != 0)
            Warning(" - Path: Module is entered, although the Not Addressable descriptor bit is set.");
    }
    if (path.empty())
        return;
    // Whole 16-bit words of hexadecimal pairs between the quotes.
    const auto blanks = static_cast<long>(std::count(path.begin(), path.end(), ' '));
    if ((static_cast<long>(path.size()) - blanks - 2) % 4 != 0)
        Error(" - Path: packed path. ");
    if (paths)
        for (const std::string& owner : paths->OwnersOf(ToUpper(path)))
            log->AddMessage(ES_Warning, Prefix() + "/" + owner + " - Duplicate Path.", 0);
}

void AssemCheck::Size() const
{
    TrimInPlace(entry.m_strSize);
    const std::string& size = entry.m_strSize;
    if (NamesParameter(size) && entry.IsExa()) {
        const AssemblyReferences::Target target = paramTargets->Find(size);
        if (!target.entry) {
            Error(" - Size: " + size + " cannot be referenced.");
        } else if (target.standIn) {
            // Kept whole with its section: present, not judged.
        } else if (target.entry->IsVendorSpecific()) {
            Error(" - Size: Invalid reference.");
        } else {
            const std::string type = HooksOf(*target.entry).dataTypeText(*target.entry);
            if (type != "6" && type != "7")
                Error(" - Size: " + size + " has wrong data type (it shall be UINT or USINT).");
        }
        return;
    }
    if (entry.IsProxy() && size == "Module")
        return;
    Value(size, kCheckUINT, " - Size: ");
}

void AssemCheck::Descriptor() const
{
    const uint32_t mask = entry.m_dwDescriptorMask;
    if (entry.m_nAssemType == 4 && (mask & 0x000E) == 0)
        Warning(" - Descriptor: Selected Assem Type is reserved.");
    if (entry.m_nNullIndirectHandling > 2 && (mask & 0x00E0) == 0)
        Warning(" - Descriptor: Selected NULL Indicator Parameter Handling is reserved.");
    if (entry.m_nWriteAllowed > 3 && (mask & 0x0700) == 0)
        Warning(" - Descriptor: Write Allowed choice is reserved.");
    if (entry.m_wReservedBits != 0) {
        if (entry.m_wReservedBits == (mask & 0xF000))
            Warning(" - Descriptor: Reserved bits might be set.");
        else
            Warning(" - Descriptor: Reserved bits are set.");
    }
}

void AssemCheck::Capacity(std::string_view size, std::string_view reference, const Entry& param,
                          uint32_t bitOffset) const
{
    const MessageHead pair{" - Member Size and Reference (", size, ",", reference, ")"};
    bool ok = true;
    const int type = static_cast<int>(NumberParsing::ParseUDecimal(HooksOf(param).dataTypeText(param), ok));
    const int code = ok ? type : 0;
    const uint32_t module = HooksOf(param).moduleFieldMask(param);
    // Not specified, Module, and the types without a size of their own give no capacity.
    const DataTypeRow* row = FindDataType(code);
    if (row && (row->notation == TypeNotation::None || row->sizeStaysEmpty))
        return Warning(pair + " cannot be checked because of the parameter's data type.");
    if (row && row->lengthBits != 0) {
        if (row->sizeMayBeModule && (module & kModuleDataSize) != 0)
            return Warning(pair + " cannot be checked as the parameter's Data Size is 'Module'.");
        if ((module & kModuleMaxValue) != 0)
            return Warning(pair + " cannot be checked as the parameter's Max Value is 'Module'.");
    }
    bool sizeOk = true;
    bool maxOk = true;
    const uint32_t dataSize = NumberParsing::ParseUInt32(HooksOf(param).dataSizeText(param), sizeOk);
    const uint32_t maxValue = NumberParsing::ParseUInt32(HooksOf(param).maxValueText(param), maxOk);
    if (!sizeOk || !maxOk)
        return Warning(pair + " could not be checked.");
    const uint32_t capacity = AssemblyChecks::ParameterBits(code, dataSize, maxValue);
    bool memberOk = true;
    uint32_t memberSize = NumberParsing::ParseUInt32(size, memberOk);
    if (!memberOk || memberSize == 0)
        memberSize = 1;
    if (static_cast<int32_t>(capacity - memberSize - bitOffset) < 0)
        Error(pair + " 'overflow' the parameter.");
}

void AssemCheck::Member(AssemMember& member, bool last)
{
    const FieldString& size = member.m_strSize;
    const bool sizeValid =
        (validSize && size == *validSize) || Value(size, kCheckUINT, " - Member Size (", size, "): ");
    if (sizeValid)
        validSize = &size;

    // Nearly every reference is trimmed already: its ends tell, both above the blank as every
    // white space character is not.
    FieldString& stored = member.m_strReference;
    if (!stored.empty() && (static_cast<unsigned char>(stored.front()) <= ' ' ||
                            static_cast<unsigned char>(stored.back()) <= ' ') &&
        (IsWhiteSpace(stored.front()) || IsWhiteSpace(stored.back())))
        stored.Trim();
    const std::string_view reference = stored;
    // The head of most messages about the reference, made for a message only.
    const auto quoted = [reference] { return MessageHead{" - Member Reference (", reference, ")"}; };
    if (reference.starts_with("ConstructedParam"))
        return;
    if (ByteScan::HoldsAny<' '>(reference)) {
        Value(reference, kCheckSTRING, " - Member Reference (\"", reference, "\"): ");
        return;
    }
    if (IsWordNoCase(reference, "SYMBOL_ANSI"))
        return;
    if (reference.empty() || std::string_view(reference) == "<None>") {
        if (TrimView(size).empty())
            Error(" - A Member Reference and its corresponding Member Size shall not both be empty.");
        return;
    }
    if (reference.size() >= 10 && StartsWithNoCase(reference, "ExternalID")) {
        const std::string number(reference.substr(10));
        if (number.empty())
            return;
        bool ok = true;
        NumberParsing::ParseUDecimal(number, ok);
        std::string message;
        if (!ok || !ContainsOnly(2, number))
            Error(quoted() + " has wrong data type (ExternalIDN).");
        else if (int severity = FieldValueChecker::CheckFieldValue(number, kCheckUINT, message); severity != -1)
            Add(severity, quoted() + ": N of ExternalIDN is out of range (0-65535).");
        return;
    }
    if (entry.IsProxy() && IsWordNoCase(reference, "ModuleMemberList")) {
        if (!last)
            Error(" - ModuleMemberList shall be the last Member Reference.");
        return;
    }
    const bool param = NamesParameter(reference);
    const bool assem = !param && BeginsWithAny(reference, {"ASSEM", "PROXYASSEM"});
    const bool variant = !param && !assem && BeginsWithAny(reference, {"VARIANT"});
    if (!param && !assem && !variant) {
        // A slot mask names no entry of a family and is taken as it is.
        const bool slotMask = std::any_of(kSlotMasks.begin(), kSlotMasks.end(),
                                          [&](std::string_view m) { return IsWordNoCase(reference, m); });
        if (!slotMask && !BeginsWithAny(reference, {"ARRAY", "BITSTRING"}))
            Value(reference, kCheckUDINT, " - Member Reference (", reference, "): ");
        return;
    }
    // Most references hold no colon: one look tells.
    const bool anyColon = ByteScan::HoldsAny<':'>(reference);
    const size_t colon = anyColon ? reference.find(':') : std::string::npos;
    const auto colons = anyColon ? std::count(reference.begin() + static_cast<long>(colon), reference.end(), ':') : 0;
    // Keywords are looked up without regard to case.
    const std::string_view key = std::string_view(reference).substr(0, colon);
    const AssemblyReferences::Target target = param             ? paramTargets->Find(key)
                                              : assemblyTargets ? assemblyTargets->Find(key)
                                                                : AssemblyReferences::FindIn(assembly, std::string(key));

    if (assem) {
        if (const auto* named = dynamic_cast<const AssemEntry*>(target.entry)) {
            if (named == &entry)
                Error(" - An assembly shall not reference itself in the Member Reference list.");
            if (entry.m_nWriteAllowed == 1 && named->m_nWriteAllowed > 1)
                Error(" - Write Allowed value of member reference " + named->GetKeyword() + " must be set to 0 or 1.");
            if (entry.m_nWriteAllowed == 2 && named->m_nWriteAllowed > 2)
                Error(" - Write Allowed value of member reference " + named->GetKeyword() +
                      " must be set to 0,1 or 2.");
        }
    }
    if (!param && !entry.IsExa() && BeginsWithAny(reference, {"ASSEMEXA", "PROXYASSEMEXA", "VARIANT"})) {
        Error(quoted() + " is invalid.");
        return;
    }
    if (colons >= 2) {
        Error(quoted() + " has wrong data type ((Proxy)ParamN:b).");
        return;
    }
    bool bitValid = true;
    uint32_t bitOffset = 0;
    if (colons == 1) {
        const std::string_view bits = std::string_view(reference).substr(colon + 1);
        bool ok = true;
        bitOffset = NumberParsing::ParseUDecimal(bits, ok);
        bitValid = !bits.empty() && ok && ContainsOnly(2, bits);
    }
    if (colons == 1 && bitValid && sizeValid && param && target.entry && !target.standIn)
        Capacity(size, reference, *target.entry, bitOffset);
    if (!target.entry)
        Error(quoted() + " cannot be referenced.");
    else if (!param && colons == 1)
        Error(quoted() + " has wrong data type ((Proxy)ParamN:b).");
    else if (target.entry->IsVendorSpecific() && !target.standIn)
        Error(quoted() + " is invalid.");
    else if (!bitValid)
        Error(quoted() + " has wrong data type (symbolic:b).");
}

}  // namespace

void AssemEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const std::string keyword = GetKeyword();
    AssemCheck check{*this, log, doc, keyword, {}};
    if (doc)
        check.assembly = doc->FindSection(kSectionKindAssembly, 0);

    // A verification indexes the recorded parameter paths once for the whole section, and
    // looks up each parameter keyword once.
    const auto* section = dynamic_cast<const AssemSection*>(check.assembly);
    const ParamPathIndex* paths = section ? section->VerifiedParamPaths() : nullptr;
    std::optional<ParamPathIndex> own;
    if (!paths && doc)
        paths = &own.emplace(*doc);
    check.paramTargets = section ? section->VerifiedParamTargets() : nullptr;
    check.assemblyTargets = section ? section->VerifiedAssemblyTargets() : nullptr;
    std::optional<AssemblyReferences::Lookups> ownTargets;
    if (!check.paramTargets)
        check.paramTargets = &ownTargets.emplace(doc ? doc->FindSection(kSectionKindParams, 0) : nullptr);

    check.NameAndPath(paths);
    check.Size();
    check.Descriptor();
    if (m_members.empty()) {
        check.Warning(" - Entry does not contain any members.");
    } else {
        for (size_t i = 0; i < m_members.size(); ++i)
            check.Member(m_members[i], i + 1 == m_members.size());
    }
    CheckWrittenTexts(log, keyword);
}

void AssemEntry::CheckWrittenTexts(CErrorLog* log, const std::string& keyword) const
{
    // Fields as the writer lays them out: six leading fields, then each member as its size and
    // reference (a ModuleMemberList alone), then each nested reference as an empty size and it.
    // A member size is judged as a UINT value, so it is one field when it passes.
    int field = 7;
    for (const AssemMember& member : m_members) {
        const bool offset = !member.BitOffset().empty();
        // Only a reference of sixteen bytes or more can be the ModuleMemberList.
        if (member.m_strReference.size() >= 16 && WritesAlone(member)) {
            // Written alone, it keeps neither a size nor a bit offset.
            if (!member.m_strSize.empty() || offset)
                AssemblyChecks::ReportNotWritable(log, keyword, field);
            ++field;
            continue;
        }
        // A reference with a blank is written in quotes, which no bit offset can follow.
        // Without a bit offset "<None>" is written as an empty field and SYMBOL_ANSI in quotes;
        // with one every reference is written as it stands, the bit offset after a colon. Nearly
        // every reference is a bare token, which is one field in each case.
        if (!IsBareToken(member.m_strReference)) {
            const std::string_view reference = TrimView(member.m_strReference);
            if (ByteScan::HoldsAny<' '>(reference)) {
                if (offset)
                    AssemblyChecks::ReportNotWritable(log, keyword, field + 1);
            } else if (offset || (std::string_view(member.m_strReference) != "<None>" &&
                                  !IsWordNoCase(reference, "SYMBOL_ANSI"))) {
                AssemblyChecks::CheckWritable(log, keyword, field + 1, member.m_strReference);
            }
        }
        if (offset)
            AssemblyChecks::CheckWritable(log, keyword, field + 1, member.BitOffset());
        field += 2;
    }
    for (const auto& nested : m_nestedRefs) {
        if (nested)
            AssemblyChecks::CheckWritable(log, keyword, field + 1, nested->m_strReference);
        field += 2;
    }
}
