// The check of one connection entry: the bits of both words, the ten reference slots, name,
// help string and path, and the safety fields. Literal slot texts, MaxConsumerNumber and the
// path are trimmed in place; nothing else changes.

#include "sections/connection/ConnEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/FieldValueChecker.h"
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
// The size and RPI slots accept these two stems and no more. A ConstructedParam has its own bit,
// 1u << 2, so in such a slot it is reported as a wrong reference.
constexpr unsigned kParams = SB_Param | SB_ProxyParam;
// The eight bits above added together. Testing a stem against this mask fails only for 0, the
// answer for a stem that is not in the table.
constexpr unsigned kEveryStem = 0xFF;

// Names are compared whole and with their case, so "ProxyParam" cannot be taken for "Param" and
// the order of the rows does not matter. A new stem needs a bit, a row here and a wider
// kEveryStem.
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

// Turns the stem of a referenced entry into one bit that the rules test against their masks. An
// unlisted stem gives 0, which no mask contains, so the slot is then reported as a wrong
// reference.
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
    // Number literals are handed to the value check with the matching type code: the RPI slots use
    // UDInt, the size slots UInt.
    UDInt,     // a UDINT value
    UInt,      // a UINT value
    NotAllowed // empty: only a reference is a value here
};

// The rules of a slot that is no data format.
struct SlotRule {
    int slot;
    const char* label;
    // Stems accepted without safety. With safety the mask safetyStems replaces this one; the two
    // are not combined.
    unsigned stems;
    // Reported for a reference of the wrong stem without safety. It also serves refused literals
    // when literalWrong is null.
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

// ReferenceSlots picks these rows by position, not by slot number: row 4 is Proxy Config Size
// although its slot is 0. Moving a row changes which field is checked at which point. The RPI rows
// refuse literals with safety, while the size rows still accept a number there.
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

// Shared text: CheckFormat also reports it for a literal in a data format of a connection without
// safety.
constexpr const char* kAssemblyLiteral = "Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from "
                                         "[Params] or an Assem(Exa)N or ProxyAssem(Exa)N entry from [Assembly]).";
constexpr const char* kSafetyAssembly = "Wrong reference (may only be referenced to a ParamN entry from [Params] or an "
                                        "AssemN entry from [Assembly] in safety connections).";

// Neither format accepts a literal. The proxy row leaves literalWrong null and so reuses its
// reference text, while the target row has a separate text because its reference message also
// names ConstructedParam.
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
    // The size slot of the same direction. CheckFormat looks at it to decide whether an empty
    // format is acceptable.
    int sizeSlot;
    const char* label;
    const char* sizeLabel;
    const char* wrong;
    // The direction (0 client, 1 server) whose safety connections name an assembly here.
    int producingDirection;
    // Used when a safety connection fills the format of the direction in which it produces
    // nothing.
    const char* emptyFor;
    // Used when a safety connection leaves the format of its producing direction empty.
    const char* indicates;
};

// The two rows mirror each other. For a safety connection with direction 1 (server, an output
// connection) the O->T format must name an assembly or parameter and the T->O format must be
// empty; with direction 0 it is the other way round.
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

// Whole words, as only these combinations pass. In 0x22445505 the digits 55 are format 5 in both
// directions, 44 is point-to-point both ways and 22 is priority High both ways; 66 instead of 22
// is High with Scheduled.
constexpr std::array<uint32_t, 2> kSafetyOutputWords = {0x22445505, 0x66445505};
// An input connection may also have T->O types 6, multicast together with point-to-point, which
// gives the two words with 64 in the third and fourth digits.
constexpr std::array<uint32_t, 4> kSafetyInputWords = {0x22445505, 0x22645505, 0x66445505, 0x66645505};

// The format is a three-bit field, so values run from 0 to 7, and three of them are reserved.
bool IsReservedFormat(int format)
{
    return format == 2 || format == 6 || format == 7;
}

template <size_t N>
bool OneOf(uint32_t word, const std::array<uint32_t, N>& words)
{
    // Compares complete words, so one extra bit anywhere, a reserved one included, makes a safety
    // word invalid.
    for (uint32_t w : words)
        if (w == word)
            return true;
    return false;
}

// The check of one entry in named steps, each adding its findings in the order the user reads
// them; every finding starts "[Connection Manager] - ConnectionN - ", joined only when one is
// written.
class ConnEntryCheck {
public:
    // Both words are encoded once from the sub-fields, not taken from the words last read, so the
    // check sees unsaved edits. The steps trim texts only, which leaves these copies valid for the
    // whole run. Instance 0 is written without a number; instance 2 becomes "[Connection
    // Manager2]".
    ConnEntryCheck(ConnEntry& entry, CErrorLog* log)
        : m_entry(entry),
          m_log(log),
          m_numberedSection(entry.m_nInstance == 0 ? std::string()
                                                   : fmt::sprintf("[Connection Manager%u]", entry.m_nInstance)),
          m_section(entry.m_nInstance == 0 ? std::string_view("[Connection Manager]") : m_numberedSection),
          m_keyword(entry.GetKeyword()),
          m_kind(entry.GetEntryKindValue()),
          m_proxy(m_kind == EntryKindValue(EK_Proxy)),
          m_proxied(m_kind == EntryKindValue(EK_Proxied)),
          m_normal(m_kind == EntryKindValue(EK_Normal)),
          m_tt(entry.EncodeTriggerAndTransport()),
          m_cp(entry.EncodeConnectionParameters())
    {
    }

    // The reserved bits and the trigger of the Trigger and Transport word.
    void TriggerAndTransport();
    // The sub-fields of the Connection Parameters word: formats, safety words, connection types.
    void ConnectionParameters();
    // The ten reference slots, in the order of the written fields; modular: the document holds
    // [Modular].
    void ReferenceSlots(bool modular);
    // Name, help string and path, with the safety fields between the path's two checks.
    void NamesAndSafetyFields();

private:
    void Add(int severity, std::string_view text) const
    {
        // Without a log the finding is dropped before its text is joined, but the steps still run
        // and still trim the entry.
        if (m_log)
            m_log->AddMessage(severity, MessageHead{m_section, " - ", m_keyword, " - "} + text, 0);
    }
    // A finding of the field named label.
    void AddField(int severity, const char* label, std::string_view text) const
    {
        if (m_log)
            m_log->AddMessage(severity, MessageHead{m_section, " - ", m_keyword, " - ", label, ": "} + text, 0);
    }
    void Judge(const char* label, const std::string& text, CheckTypeCode type) const
    {
        LogValueCheck(m_log, {m_section, " - ", m_keyword, " - ", label, ": "}, text, type);
    }
    // Reserved bits set: "might be" when every one of them is marked M.
    void Reserved(uint32_t word, uint32_t marks, uint32_t bits, std::string_view what) const
    {
        // Example: with bits 11 and 15 set and only bit 11 marked, set & ~marks leaves 0x8000, so
        // the bits "are set". With both marked nothing is left and they only "might be set". Clear
        // reserved bits report nothing.
        const uint32_t set = word & bits;
        if (set != 0)
            Add(ES_Warning,
                std::string(what) + ((set & ~marks) == 0 ? "Reserved bits might be set." : "Reserved bits are set."));
    }
    // True when the slot's field is a literal Module of a ProxyConnectN, which always passes;
    // a literal text is trimmed on the way.
    bool LiteralModule(int slot) const;
    void CheckSlot(const SlotRule& rule, bool modular) const;
    void CheckFormat(const FormatRule& rule) const;
    void SafetyFields() const;

    // A reference to a changeable entry, which is why the const steps below can still trim its
    // texts.
    ConnEntry& m_entry;
    CErrorLog* m_log;
    // Must stay declared before m_section: members are initialised in this order, and for a
    // numbered section m_section is a view into this string.
    const std::string m_numberedSection;
    const std::string_view m_section;
    const std::string m_keyword;
    const int m_kind;
    const bool m_proxy;
    const bool m_proxied;
    const bool m_normal;
    const uint32_t m_tt;
    const uint32_t m_cp;
};

void ConnEntryCheck::TriggerAndTransport()
{
    const ConnEntry& e = m_entry;
    // Bits 7 to 15 here and bits 19 to 23 in the next call; the three trigger bits 16 to 18
    // between them are tested separately.
    Reserved(m_tt, e.m_dwTriggerAndTransportMarks, 0x0000FF80u, "Trigger and Transport (Class): ");
    Reserved(m_tt, e.m_dwTriggerAndTransportMarks, 0x00F80000u, "Trigger and Transport (Trigger): ");
    // The whole value is compared, so an empty field (0) and class 0 alone (1) pass without a
    // trigger. Class 1 alone, the value 2 of a new entry, needs one of bits 16 to 18.
    if ((e.m_dwClassesAndTriggers & 0x00070000u) == 0 && e.m_dwClassesAndTriggers != 0 && e.m_dwClassesAndTriggers != 1)
        Add(ES_Error, "Trigger and Transport (Trigger): at least one trigger bit must be selected.");
    // Bits 28 to 30. Bit 31 above them is the direction and is not reserved.
    Reserved(m_tt, e.m_dwTriggerAndTransportMarks, 0x70000000u, "Trigger and Transport: ");
}

void ConnEntryCheck::ConnectionParameters()
{
    const ConnEntry& e = m_entry;
    // The format lies in bits 8 to 10 for O->T and 12 to 14 for T->O. One marked bit in the field
    // is enough to hold the warning back, because the value is then not settled.
    if (IsReservedFormat(e.m_nOTRealTimeFormat) && (e.m_dwConnectionParametersMarks & 0x0700u) == 0)
        Add(ES_Warning, "Connection Parameters: Selected O->T Real Time Transfer Format is reserved.");
    if (IsReservedFormat(e.m_nTORealTimeFormat) && (e.m_dwConnectionParametersMarks & 0x7000u) == 0)
        Add(ES_Warning, "Connection Parameters: Selected T->O Real Time Transfer Format is reserved.");
    // Without safety just format 5 is refused. With safety the formats need no test of their own,
    // since the whole word must match a list.
    if (!e.m_bSafety) {
        if (e.m_nOTRealTimeFormat == 5)
            Add(ES_Error, "Connection Parameters: O->T Real Time Transfer Format 'Safety' is only allowed for safety "
                          "connections.");
        if (e.m_nTORealTimeFormat == 5)
            Add(ES_Error, "Connection Parameters: T->O Real Time Transfer Format 'Safety' is only allowed for safety "
                          "connections.");
    } else if ((m_tt >> 31) != 0) {
        // Bit 31 of the trigger word is set for a server, which is a safety output connection and
        // has the shorter list.
        if (!OneOf(m_cp, kSafetyOutputWords))
            Add(ES_Error, "Only 0x22445505 or 0x66445505 is valid value in safety output connection.");
    } else if (!OneOf(m_cp, kSafetyInputWords)) {
        Add(ES_Error, "Only 0x22445505 or 0x22645505 or 0x66445505 or 0x66645505 is valid value in safety input "
                      "connection.");
    }
    // Bits 19 and 23 are the highest bit of the four type bits of each direction.
    Reserved(m_cp, e.m_dwConnectionParametersMarks, (1u << 19) | (1u << 23), "Connection Parameters (Connection Type): ");
    // Proxy and proxied entries may leave their types open. For the two kinds tested here a
    // direction must have a type, and NULL (1) counts as one.
    if (m_normal || m_kind == EntryKindValue(EK_Test)) {
        if ((m_cp & 0x000F0000u) == 0)
            Add(ES_Error, "Connection Parameters: Selection of O->T Connection Type is missing.");
        if ((m_cp & 0x00F00000u) == 0)
            Add(ES_Error, "Connection Parameters: Selection of T->O Connection Type is missing.");
        // NULL alone in both directions is right for the ping and configure-only modes, whose
        // words are cleared to exactly that, so only the normal mode is tested. Types 1 and 1 are
        // reported; 3 and 1 pass.
        if (m_normal && e.m_nConnectionMode == CM_Normal && ((m_cp >> 16) & 0xFu) == 1 && ((m_cp >> 20) & 0xFu) == 1)
            Add(ES_Error, "Connection Parameters (Connection Type): Additionally a NOT NULL type must be selected for "
                          "'Reconfiguration' connections.");
    }
    // Types 1 and 2 are listen-only and input-only, and format 3 is heartbeat. Safety is left out
    // because a safety input connection is input-only with format 5 and would otherwise always be
    // warned about.
    if (!e.m_bSafety && (e.m_nApplicationType == 1 || e.m_nApplicationType == 2) && e.m_nOTRealTimeFormat != 3)
        Add(ES_Warning, "O->T Real Time Format must be 'heartbeat' when 'application type' is 'input only' or 'listen "
                        "only'. ");
    Reserved(m_cp, e.m_dwConnectionParametersMarks, (1u << 11) | (1u << 15), "Connection Parameters: ");
}

bool ConnEntryCheck::LiteralModule(int slot) const
{
    std::string& text = m_entry.m_strSlotTexts[static_cast<size_t>(slot)];
    // A linked slot returns before the trim: its text belongs to the reference and is not judged
    // as a literal.
    if (m_entry.m_pReferences[static_cast<size_t>(slot)])
        return false;
    TrimInPlace(text);
    return m_proxy && EqualsNoCase(text, "MODULE");
}

// Rules are tried in a fixed order, and the first that applies ends the check: proxy field on a
// non-modular device, reference, Module, literal refused by safety, literal not allowed, number. A
// slot therefore gets at most one finding from the rules before the number check.
void ConnEntryCheck::CheckSlot(const SlotRule& rule, bool modular) const
{
    const ConnEntry& e = m_entry;
    const size_t k = static_cast<size_t>(rule.slot);
    // Comes before the reference test, so even a correct reference is refused here. The text is
    // not trimmed yet, hence TrimView: a field of blanks counts as empty.
    if (m_normal && !modular && (rule.slot == CRS_ProxyConfigSize || rule.slot == CRS_ProxyConfigFormat) &&
        !TrimView(e.m_strSlotTexts[k]).empty()) {
        AddField(ES_Error, rule.label,
                 rule.slot == CRS_ProxyConfigSize ? "For a non-modular device use the Target Config Size."
                                                  : "For a non-modular device use the Target Config Format.");
        return;
    }
    // A linked slot is judged by the stem of its target alone.
    if (const Entry* target = e.m_pReferences[k]) {
        const unsigned stem = StemBitOf(*target);
        if ((stem & (e.m_bSafety ? rule.safetyStems : rule.stems)) == 0)
            AddField(ES_Error, rule.label, e.m_bSafety ? rule.safetyWrong : rule.wrong);
        return;
    }
    // The call is needed even where the text is not Module, because it trims the text in place and
    // the tests for an empty text below depend on that.
    if (LiteralModule(rule.slot))
        return;
    const std::string& text = e.m_strSlotTexts[k];
    // Applies to the RPI and configuration format slots: a literal RPI such as 1000 is refused
    // here in a safety connection, while a literal size goes on to the number check.
    if (e.m_bSafety && rule.safetyRefusesLiteral) {
        if (!text.empty())
            AddField(ES_Error, rule.label, rule.safetyWrong);
        return;
    }
    if (rule.literal == Literal::NotAllowed) {
        if (!text.empty())
            AddField(ES_Error, rule.label, rule.literalWrong ? rule.literalWrong : rule.wrong);
        return;
    }
    Judge(rule.label, text, rule.literal == Literal::UDInt ? kCheckUDINT : kCheckUINT);
}

void ConnEntryCheck::CheckFormat(const FormatRule& rule) const
{
    const ConnEntry& e = m_entry;
    const size_t k = static_cast<size_t>(rule.slot);
    // Matters for safety connections only; without safety the result is not used.
    const bool producing = e.m_nDirection == rule.producingDirection;
    if (const Entry* target = e.m_pReferences[k]) {
        const unsigned stem = StemBitOf(*target);
        if (!e.m_bSafety) {
            // Every listed stem will do here, so only a target whose stem is unknown is reported.
            if ((stem & kEveryStem) == 0)
                AddField(ES_Error, rule.label, rule.wrong);
        } else if (!producing) {
            // A reference in the direction that produces nothing is wrong whatever it names, so
            // its stem is not looked at.
            AddField(ES_Error, rule.label, rule.emptyFor);
        } else if ((stem & (SB_Param | SB_Assem)) == 0) {
            AddField(ES_Error, rule.label, kSafetyAssembly);
        }
        return;
    }
    if (LiteralModule(rule.slot))
        return;
    const std::string& text = e.m_strSlotTexts[k];
    if (e.m_bSafety) {
        // With safety a literal never passes: the consuming side must be empty, the producing side
        // must not be, and text on the producing side is wrong because it is no reference.
        if (!producing && !text.empty())
            AddField(ES_Error, rule.label, rule.emptyFor);
        else if (producing && text.empty())
            AddField(ES_Error, rule.label, rule.indicates);
        else if (!text.empty())
            AddField(ES_Error, rule.label, kSafetyAssembly);
        return;
    }
    // Without safety an empty format is accepted once the size of the same direction has text. A
    // linked size slot was not trimmed by the earlier step, so it is trimmed in a view here.
    // Proxied entries may leave both empty.
    if (!m_proxied && text.empty() && TrimView(e.m_strSlotTexts[static_cast<size_t>(rule.sizeSlot)]).empty())
        AddField(ES_Error, rule.label,
                 std::string("This conditional field is empty (it shall not be empty, if the ") + rule.sizeLabel +
                     " field is empty).");
    else if (!text.empty())
        AddField(ES_Error, rule.label, kAssemblyLiteral);
}

void ConnEntryCheck::ReferenceSlots(bool modular)
{
    // Literal positions in the rule tables give the order of the findings: RPI, size and format
    // for O->T, the same for T->O, then size and format of the proxy and of the target
    // configuration.
    CheckSlot(kValueSlots[0], modular);
    CheckSlot(kValueSlots[1], modular);
    CheckFormat(kFormatSlots[0]);
    CheckSlot(kValueSlots[2], modular);
    CheckSlot(kValueSlots[3], modular);
    CheckFormat(kFormatSlots[1]);
    CheckSlot(kValueSlots[4], modular);
    CheckSlot(kConfigFormatSlots[0], modular);
    CheckSlot(kValueSlots[5], modular);
    CheckSlot(kConfigFormatSlots[1], modular);
}

void ConnEntryCheck::SafetyFields() const
{
    ConnEntry& e = m_entry;
    // Direction 1 consumes and direction 0 produces, so one of these two warnings at most can
    // appear.
    if (e.m_nDirection == 1 && !e.m_strAsync.empty())
        Add(ES_Warning, "ASYNC: Should not be specified for consuming connections.");
    if (e.m_nDirection == 0 && e.m_strAsync.empty())
        Add(ES_Warning, "ASYNC: Should be specified for producing connections.");
    // Trimmed first, so that the type check and the parser read the same text.
    TrimInPlace(e.m_strMaxConsumerNumber);
    std::string message;
    // A result of -1 means the type check found nothing. Its own message is dropped in favour of a
    // text that names the range.
    const int severity = FieldValueChecker::CheckFieldValue(e.m_strMaxConsumerNumber, kCheckUSINT, message);
    bool ok = true;
    const uint32_t consumers = NumberParsing::ParseUInt32(e.m_strMaxConsumerNumber, ok);
    if (severity != -1)
        Add(severity, "Max Consumer Number: Field value has wrong data type or is out of range (1 through 15).");
    else if (!e.m_strMaxConsumerNumber.empty() && (consumers > 15 || consumers == 0))
        Add(ES_Error, "Max Consumer Number: Field value is out of range (1 through 15).");
}

void ConnEntryCheck::NamesAndSafetyFields()
{
    ConnEntry& e = m_entry;
    Judge("Connection Name String", e.m_strName, kCheckSTRING);
    // A name given as Module is held as an empty string with its field bit set, so the bit must be
    // asked before the name is called missing. Proxied entries may omit it.
    if (!m_proxied && !(e.m_dwModuleFields & (1u << CEF_Name)) && e.m_strName.empty())
        Add(ES_Error, "Connection Name String: This required field is empty.");
    Judge("Help String", e.m_strHelp, kCheckSTRING);
    Judge("Path", e.m_strPath, kCheckSTRING);
    if (e.m_bSafety)
        SafetyFields();
    // Trimmed after the string check has seen the text as entered, and before the test for empty:
    // a path of blanks is reported as missing.
    TrimInPlace(e.m_strPath);
    if (!m_proxied && !(e.m_dwModuleFields & (1u << CEF_Path)) && e.m_strPath.empty())
        Add(ES_Error, "Path: This required field is empty.");
}

}  // namespace

void ConnEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    ConnEntryCheck check(*this, log);
    // The check object encodes the words when it is made, so it has to be built anew for each run
    // and not kept across edits.
    check.TriggerAndTransport();
    check.ConnectionParameters();
    // Without a document the device counts as non-modular, and proxy configuration texts of a
    // normal connection are then refused.
    check.ReferenceSlots(doc && doc->FindSection(kSectionKindModular, 0));
    check.NamesAndSafetyFields();
}
