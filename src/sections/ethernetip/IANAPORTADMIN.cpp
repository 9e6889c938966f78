/*
 * Checks, copies and writes the port sets of one IANA_Port_Admin keyword. The fields are kept as
 * plain texts, and Write puts them out unchanged, so Validate has to find whatever would not read
 * back. Validate also changes the entry: it trims the Admin State and trims and upper-cases the
 * Admin Capability, which IsValidAdminCapability relies on. State, comparison and copying all go
 * through IANAPortAdminValues, which holds the sets and the keyword's comments.
 */
#include "sections/ethernetip/IANAPORTADMIN.h"

#include "model/CErrorLog.h"
#include "model/KeywordLines.h"
#include "model/LexicalField.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

namespace {

// In the order of m_fields, since Validate uses the field's index to pick the text.
constexpr std::array<const char*, IANAPortAdminSet::kFields> kRequiredTexts = {
    " - Port Name: This required field is empty.",
    " - Port Number: This required field is empty.",
    " - Port Protocol: This required field is empty.",
    " - Default Admin State: This required field is empty.",
    " - Admin Capability: This required field is empty.",
};

// The digits of a number in base (2, 10 or 16) from 0 to 255; an empty text is 0.
bool IsByteInBase(std::string_view digits, int base)
{
    uint32_t value = 0;
    for (char c : digits) {
        int digit = base == 16 ? NumberParsing::HexDigitValue(c) : NumberParsing::DecimalDigitValue(c);
        // The second test turns away digits that are too large for the base, such as a 2 in a
        // binary number.
        if (digit < 0 || digit >= base)
            return false;
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
        // Leaving at once also keeps value from overflowing: it is at most 255 before each step,
        // so it reaches 4095 (255 * 16 + 15) at most. "FF" gives 15, then 255 and passes; "100" in
        // base 16 gives 256 and fails.
        if (value > 255)
            return false;
    }
    return true;
}

}  // namespace

IANAPORTADMIN::IANAPORTADMIN()
{
    m_dwKind = static_cast<ItemKind>(EntryKindValue(EK_IANAPortAdmin)) | kSectionKindTCPIPInterface;
    m_strKeywordStem = "IANA_Port_Admin";
}

void IANAPORTADMIN::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A null source or an item of another class leaves this entry unchanged, its name included.
    const auto* entry = dynamic_cast<const IANAPORTADMIN*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    IANAPortAdminValues::operator=(*entry);
}

// The prefix picks the base and is cut off before the digits are read: "0B101" is 5, "0XFF" is
// 255, and "256" fails as decimal. A lower-case prefix is not recognised, so the caller
// upper-cases first.
bool IANAPORTADMIN::IsValidAdminCapability(const std::string& text)
{
    std::string_view t = text;
    if (StartsWith(t, "0B"))
        return IsByteInBase(t.substr(2), 2);
    if (StartsWith(t, "0X"))
        return IsByteInBase(t.substr(2), 16);
    return IsByteInBase(t, 10);
}

// A null log only silences the messages; the two admin fields are normalised all the same.
void IANAPORTADMIN::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    const std::string prefix = "[TCP/IP Interface Class] - " + GetKeyword();
    auto add = [&](const std::string& text) {
        if (log)
            log->AddMessage(ES_Error, prefix + text, 0);
    };
    int firstField = 1;
    for (auto& set : m_fieldSets) {
        if (!set)
            continue;
        for (int k = 0; k < 3; ++k)
            if (set->m_fields[static_cast<size_t>(k)].empty())
                add(kRequiredTexts[static_cast<size_t>(k)]);
        std::string& state = set->AdminState();
        if (state.empty()) {
            add(kRequiredTexts[3]);
        } else {
            // Trimmed through the reference, so the set itself changes and Write puts out the
            // trimmed text.
            state = Trim(state);
            if (state != "0" && state != "1")
                add(" - Default Admin State is invalid.");
        }
        std::string& capability = set->AdminCapability();
        if (capability.empty()) {
            add(kRequiredTexts[4]);
        } else {
            capability = ToUpper(Trim(capability));
            if (!IsValidAdminCapability(capability))
                add(" - Admin Capability is invalid.");
        }
        // The fields are written as they stand.
        for (int k = 0; k < IANAPortAdminSet::kFields; ++k)
            if (!IsOneLexicalField(set->m_fields[static_cast<size_t>(k)]))
                add(fmt::sprintf(" - Field %d: Invalid Field Value. It cannot be written as read.", firstField + k));
        // Field numbers in the messages run on over the sets: the Port Protocol of the second set
        // is Field 8 (6 + 2).
        firstField += IANAPortAdminSet::kFields;
    }
}

void IANAPORTADMIN::Write(TextWriter* file) const
{
    using KeywordLines::WriteLine;
    // Without sets the keyword is still closed, so that it reads back as it stands.
    if (m_fieldSets.empty()) {
        WriteLine(file, m_keywordComments.before, "        " + GetKeyword() + " = ;", m_keywordComments.behind);
        return;
    }
    WriteLine(file, m_keywordComments.before, "        " + GetKeyword() + " =", m_keywordComments.behind);
    for (size_t i = 0; i < m_fieldSets.size(); ++i) {
        const IANAPortAdminSet& set = *m_fieldSets[i];
        const auto& f = set.m_fields;
        // Each set but the last ends with a comma and the last with the semicolon that closes the
        // keyword. No quotes or escapes are added to the fields.
        std::string line = fmt::sprintf("                %s,%s,%s,%s,%s%s", f[0], f[1], f[2], f[3], f[4],
                                        i + 1 < m_fieldSets.size() ? "," : ";");
        // The label is filled in only for the output; the set's own comment stays empty.
        WriteLine(file, set.m_comments.before, line,
                  set.m_comments.behind.empty() ? std::string(kSetLabel) : set.m_comments.behind,
                  KeywordLines::kFieldIndent);
    }
}

std::unique_ptr<ItemState> IANAPORTADMIN::SaveState() const
{
    return SaveItemState<IANAPortAdminValues>(*this);
}

void IANAPORTADMIN::RestoreState(const ItemState& state)
{
    RestoreItemState<IANAPortAdminValues>(*this, state);
}
