// The check of one connection entry: the bits of both words, the ten reference slots, name,
// help string and path, and the safety fields. Literal slot texts, MaxConsumerNumber and the
// path are trimmed in place; nothing else changes.

#include "sections/connection/ConnEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/connection/ConnReferences.h"
#include "sections/objectclass/ValueCheck.h"

#include <fmt/printf.h>

#include <array>

namespace {

// The stems a slot may name, as bits.
enum StemBit : unsigned {
    SB_Param = 1u << 0,
    SB_ProxyParam = 1u << 1,
    SB_ConstructedParam = 1u << 2,
    SB_Assem = 1u << 3,
    SB_AssemExa = 1u << 4,
    SB_ProxyAssem = 1u << 5,
    SB_ProxyAssemExa = 1u << 6,
    SB_Array = 1u << 7,
};
constexpr unsigned kParams = SB_Param | SB_ProxyParam;
constexpr unsigned kEveryStem = 0xFF;

constexpr std::array<std::pair<std::string_view, unsigned>, 8> kStemBits = {{
    {"Param", SB_Param},
    {"ProxyParam", SB_ProxyParam},
    {"ConstructedParam", SB_ConstructedParam},
    {"Assem", SB_Assem},
    {"AssemExa", SB_AssemExa},
    {"ProxyAssem", SB_ProxyAssem},
    {"ProxyAssemExa", SB_ProxyAssemExa},
    {"Array", SB_Array},
}};

unsigned StemBitOf(const Entry& entry)
{
    const std::string stem = ConnReferences::JudgedStem(entry);
    for (const auto& [name, bit] : kStemBits)
        if (stem == name)
            return bit;
    return 0;
}

// What a literal slot text must be.
enum class Literal {
    UDInt,     // a UDINT value
    UInt,      // a UINT value
    NotAllowed // empty: only a reference is a value here
};

// The rules of a slot that is no data format.
struct SlotRule {
    int slot;
    const char* label;
    unsigned stems;
    const char* wrong;
    unsigned safetyStems;
    const char* safetyWrong;
    Literal literal;
    // The text of a literal where none is allowed (without safety); null: wrong.
    const char* literalWrong;
    // With safety a literal value is refused (else it is judged as without safety).
    bool safetyRefusesLiteral;
};

constexpr const char* kParamsOnly = "Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from [Params]).";
constexpr const char* kSafetyParam = "Wrong reference (may only be referenced to a ParamN entry from [Params] in safety "
                                     "connections).";

constexpr std::array<SlotRule, 6> kValueSlots = {{
    {CRS_OTRpi, "O->T RPI", kParams, kParamsOnly, SB_Param, kSafetyParam, Literal::UDInt, nullptr, true},
    {CRS_OTSize, "O->T Size", kParams, kParamsOnly, SB_Param, kSafetyParam, Literal::UInt, nullptr, false},
    {CRS_TORpi, "T->O RPI", kParams, kParamsOnly, SB_Param, kSafetyParam, Literal::UDInt, nullptr, true},
    {CRS_TOSize, "T->O Size", kParams, kParamsOnly, SB_Param, kSafetyParam, Literal::UInt, nullptr, false},
    {CRS_ProxyConfigSize, "Proxy Config Size", kParams, kParamsOnly, SB_Param, kSafetyParam, Literal::UInt, nullptr,
     false},
    {CRS_TargetConfigSize, "Target Config Size", kParams, kParamsOnly, SB_Param, kSafetyParam, Literal::UInt, nullptr,
     false},
}};

constexpr const char* kAssemblyLiteral = "Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from "
                                         "[Params] or an Assem(Exa)N or ProxyAssem(Exa)N entry from [Assembly]).";
constexpr const char* kSafetyAssembly = "Wrong reference (may only be referenced to a ParamN entry from [Params] or an "
                                        "AssemN entry from [Assembly] in safety connections).";

constexpr std::array<SlotRule, 2> kConfigFormatSlots = {{
    {CRS_ProxyConfigFormat, "Proxy Config Format", kEveryStem, kAssemblyLiteral, SB_Param | SB_Assem | SB_Array,
     kSafetyAssembly, Literal::NotAllowed, nullptr, true},
    {CRS_TargetConfigFormat, "Target Config Format", kEveryStem,
     "Wrong reference (may only be referenced to a ParamN or ProxyParamN or ConstructedParam entry from [Params] or an "
     "Assem(Exa)N or ProxyAssem(Exa)N entry from [Assembly]).",
     SB_Param | SB_Assem, kSafetyAssembly, Literal::NotAllowed, kAssemblyLiteral, true},
}};

// The two data formats: which direction of a safety connection produces data through it.
struct FormatRule {
    int slot;
    int sizeSlot;
    const char* label;
    const char* sizeLabel;
    const char* wrong;
    // The direction (0 client, 1 server) whose safety connections name an assembly here.
    int producingDirection;
    const char* emptyFor;
    const char* indicates;
};

constexpr std::array<FormatRule, 2> kFormatSlots = {{
    {CRS_OTFormat, CRS_OTSize, "O->T Format", "O->T Size",
     "Wrong reference (may only be referenced to a ParamN, ProxyParamN or ConstructedParamN entry from [Params] or an "
     "Assem(Exa)N, ProxyAssem(Exa)N and Array entry from [Assembly]).",
     1, "This field shall be empty for safety input connections.",
     "This field shall indicate the safety output assembly for safety output connections."},
    {CRS_TOFormat, CRS_TOSize, "T->O Format", "T->O Size",
     "Wrong reference (may only be referenced to a ParamN or ProxyParamN or ConstructedParam entry from [Params] or an "
     "Assem(Exa)N, ProxyAssem(Exa)N and Array entry from [Assembly]).",
     0, "This field shall be empty for safety output connections.",
     "This field shall indicate the safety input assembly for safety input connections."},
}};

constexpr std::array<uint32_t, 2> kSafetyOutputWords = {0x22445505, 0x66445505};
constexpr std::array<uint32_t, 4> kSafetyInputWords = {0x22445505, 0x22645505, 0x66445505, 0x66645505};

bool IsReservedFormat(int format)
{
    return format == 2 || format == 6 || format == 7;
}

template <size_t N>
bool OneOf(uint32_t word, const std::array<uint32_t, N>& words)
{
    for (uint32_t w : words)
        if (w == word)
            return true;
    return false;
}

}  // namespace

void ConnEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    // Every finding starts "[Connection Manager] - ConnectionN - ", joined only when one is written.
    const std::string numberedSection =
        m_nInstance == 0 ? std::string() : fmt::sprintf("[Connection Manager%u]", m_nInstance);
    const std::string_view section = m_nInstance == 0 ? std::string_view("[Connection Manager]") : numberedSection;
    const std::string keyword = GetKeyword();
    auto add = [&](int severity, std::string_view text) {
        if (log)
            log->AddMessage(severity, MessageHead{section, " - ", keyword, " - "} + text, 0);
    };
    // A finding of the field named label.
    auto addField = [&](int severity, const char* label, std::string_view text) {
        if (log)
            log->AddMessage(severity, MessageHead{section, " - ", keyword, " - ", label, ": "} + text, 0);
    };
    auto judge = [&](const char* label, const std::string& text, CheckTypeCode type) {
        return LogValueCheck(log, {section, " - ", keyword, " - ", label, ": "}, text, type);
    };
    const int kind = GetEntryKindValue();
    const bool proxy = kind == EntryKindValue(EK_Proxy);
    const bool proxied = kind == EntryKindValue(EK_Proxied);
    const bool normal = kind == EntryKindValue(EK_Normal);
    const uint32_t tt = EncodeTriggerAndTransport();
    const uint32_t cp = EncodeConnectionParameters();
    // Reserved bits set: "might be" when every one of them is marked M.
    auto reserved = [&](uint32_t word, uint32_t marks, uint32_t bits, std::string_view what) {
        const uint32_t set = word & bits;
        if (set != 0)
            add(ES_Warning, std::string(what) +
                                ((set & ~marks) == 0 ? "Reserved bits might be set." : "Reserved bits are set."));
    };

    reserved(tt, m_dwTriggerAndTransportMarks, 0x0000FF80u, "Trigger and Transport (Class): ");
    reserved(tt, m_dwTriggerAndTransportMarks, 0x00F80000u, "Trigger and Transport (Trigger): ");
    if ((m_dwClassesAndTriggers & 0x00070000u) == 0 && m_dwClassesAndTriggers != 0 && m_dwClassesAndTriggers != 1)
        add(ES_Error, "Trigger and Transport (Trigger): at least one trigger bit must be selected.");
    reserved(tt, m_dwTriggerAndTransportMarks, 0x70000000u, "Trigger and Transport: ");
    if (IsReservedFormat(m_nOTRealTimeFormat) && (m_dwConnectionParametersMarks & 0x0700u) == 0)
        add(ES_Warning, "Connection Parameters: Selected O->T Real Time Transfer Format is reserved.");
    if (IsReservedFormat(m_nTORealTimeFormat) && (m_dwConnectionParametersMarks & 0x7000u) == 0)
        add(ES_Warning, "Connection Parameters: Selected T->O Real Time Transfer Format is reserved.");
    if (!m_bSafety) {
        if (m_nOTRealTimeFormat == 5)
            add(ES_Error, "Connection Parameters: O->T Real Time Transfer Format 'Safety' is only allowed for safety "
                          "connections.");
        if (m_nTORealTimeFormat == 5)
            add(ES_Error, "Connection Parameters: T->O Real Time Transfer Format 'Safety' is only allowed for safety "
                          "connections.");
    } else if ((tt >> 31) != 0) {
        if (!OneOf(cp, kSafetyOutputWords))
            add(ES_Error, "Only 0x22445505 or 0x66445505 is valid value in safety output connection.");
    } else if (!OneOf(cp, kSafetyInputWords)) {
        add(ES_Error, "Only 0x22445505 or 0x22645505 or 0x66445505 or 0x66645505 is valid value in safety input "
                      "connection.");
    }
    reserved(cp, m_dwConnectionParametersMarks, (1u << 19) | (1u << 23), "Connection Parameters (Connection Type): ");
    if (normal || kind == EntryKindValue(EK_Test)) {
        if ((cp & 0x000F0000u) == 0)
            add(ES_Error, "Connection Parameters: Selection of O->T Connection Type is missing.");
        if ((cp & 0x00F00000u) == 0)
            add(ES_Error, "Connection Parameters: Selection of T->O Connection Type is missing.");
        if (normal && m_nConnectionMode == CM_Normal && ((cp >> 16) & 0xFu) == 1 && ((cp >> 20) & 0xFu) == 1)
            add(ES_Error, "Connection Parameters (Connection Type): Additionally a NOT NULL type must be selected for "
                          "'Reconfiguration' connections.");
    }
    if (!m_bSafety && (m_nApplicationType == 1 || m_nApplicationType == 2) && m_nOTRealTimeFormat != 3)
        add(ES_Warning, "O->T Real Time Format must be 'heartbeat' when 'application type' is 'input only' or 'listen "
                        "only'. ");
    reserved(cp, m_dwConnectionParametersMarks, (1u << 11) | (1u << 15), "Connection Parameters: ");

    // ---- The reference slots ----
    const bool modular = doc && doc->FindSection(kSectionKindModular, 0);
    // The slot's reference, or null after its literal text was trimmed; true when the field is
    // a literal Module of a ProxyConnectN, which always passes.
    auto literalModule = [&](int slot) {
        std::string& text = m_strSlotTexts[static_cast<size_t>(slot)];
        if (m_pReferences[static_cast<size_t>(slot)])
            return false;
        TrimInPlace(text);
        return proxy && EqualsNoCase(text, "MODULE");
    };
    auto slotRule = [&](const SlotRule& rule) {
        const size_t k = static_cast<size_t>(rule.slot);
        if (normal && !modular && (rule.slot == CRS_ProxyConfigSize || rule.slot == CRS_ProxyConfigFormat) &&
            !TrimView(m_strSlotTexts[k]).empty()) {
            addField(ES_Error, rule.label,
                     rule.slot == CRS_ProxyConfigSize ? "For a non-modular device use the Target Config Size."
                                                      : "For a non-modular device use the Target Config Format.");
            return;
        }
        if (const Entry* target = m_pReferences[k]) {
            const unsigned stem = StemBitOf(*target);
            if ((stem & (m_bSafety ? rule.safetyStems : rule.stems)) == 0)
                addField(ES_Error, rule.label, m_bSafety ? rule.safetyWrong : rule.wrong);
            return;
        }
        if (literalModule(rule.slot))
            return;
        const std::string& text = m_strSlotTexts[k];
        if (m_bSafety && rule.safetyRefusesLiteral) {
            if (!text.empty())
                addField(ES_Error, rule.label, rule.safetyWrong);
            return;
        }
        if (rule.literal == Literal::NotAllowed) {
            if (!text.empty())
                addField(ES_Error, rule.label, rule.literalWrong ? rule.literalWrong : rule.wrong);
            return;
        }
        judge(rule.label, text, rule.literal == Literal::UDInt ? kCheckUDINT : kCheckUINT);
    };
    auto formatRule = [&](const FormatRule& rule) {
        const size_t k = static_cast<size_t>(rule.slot);
        const bool producing = m_nDirection == rule.producingDirection;
        if (const Entry* target = m_pReferences[k]) {
            const unsigned stem = StemBitOf(*target);
            if (!m_bSafety) {
                if ((stem & kEveryStem) == 0)
                    addField(ES_Error, rule.label, rule.wrong);
            } else if (!producing) {
                addField(ES_Error, rule.label, rule.emptyFor);
            } else if ((stem & (SB_Param | SB_Assem)) == 0) {
                addField(ES_Error, rule.label, kSafetyAssembly);
            }
            return;
        }
        if (literalModule(rule.slot))
            return;
        const std::string& text = m_strSlotTexts[k];
        if (m_bSafety) {
            if (!producing && !text.empty())
                addField(ES_Error, rule.label, rule.emptyFor);
            else if (producing && text.empty())
                addField(ES_Error, rule.label, rule.indicates);
            else if (!text.empty())
                addField(ES_Error, rule.label, kSafetyAssembly);
            return;
        }
        if (!proxied && text.empty() && TrimView(m_strSlotTexts[static_cast<size_t>(rule.sizeSlot)]).empty())
            addField(ES_Error, rule.label,
                     std::string("This conditional field is empty (it shall not be empty, if the ") + rule.sizeLabel +
                         " field is empty).");
        else if (!text.empty())
            addField(ES_Error, rule.label, kAssemblyLiteral);
    };
    slotRule(kValueSlots[0]);
    slotRule(kValueSlots[1]);
    formatRule(kFormatSlots[0]);
    slotRule(kValueSlots[2]);
    slotRule(kValueSlots[3]);
    formatRule(kFormatSlots[1]);
    slotRule(kValueSlots[4]);
    slotRule(kConfigFormatSlots[0]);
    slotRule(kValueSlots[5]);
    slotRule(kConfigFormatSlots[1]);

    // ---- Name, help string, path and the safety fields ----
    judge("Connection Name String", m_strName, kCheckSTRING);
    if (!proxied && !(m_dwModuleFields & (1u << CEF_Name)) && m_strName.empty())
        add(ES_Error, "Connection Name String: This required field is empty.");
    judge("Help String", m_strHelp, kCheckSTRING);
    judge("Path", m_strPath, kCheckSTRING);
    if (m_bSafety) {
        if (m_nDirection == 1 && !m_strAsync.empty())
            add(ES_Warning, "ASYNC: Should not be specified for consuming connections.");
        if (m_nDirection == 0 && m_strAsync.empty())
            add(ES_Warning, "ASYNC: Should be specified for producing connections.");
        TrimInPlace(m_strMaxConsumerNumber);
        std::string message;
        const int severity = CheckFieldValue(m_strMaxConsumerNumber, kCheckUSINT, message);
        bool ok = true;
        const uint32_t consumers = NumberParsing::ParseUInt32(m_strMaxConsumerNumber, ok);
        if (severity != -1)
            add(severity, "Max Consumer Number: Field value has wrong data type or is out of range (1 through 15).");
        else if (!m_strMaxConsumerNumber.empty() && (consumers > 15 || consumers == 0))
            add(ES_Error, "Max Consumer Number: Field value is out of range (1 through 15).");
    }
    TrimInPlace(m_strPath);
    if (!proxied && !(m_dwModuleFields & (1u << CEF_Path)) && m_strPath.empty())
        add(ES_Error, "Path: This required field is empty.");
}
