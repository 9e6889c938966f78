// The check of a constructed parameter: Name, Help String, data type and Data Size, then every
// member's minimum, maximum and default by the rules of the data type. A field or member given
// as Module holds no value of its own: it is never required, trimmed, filled or judged.

#include "sections/params/ConstructedParamEntry.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/ErrorLogMessage.h"
#include "model/FieldValueChecker.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr int kSTRING = CipType::kSTRING;
constexpr int kUINT = CipType::kUINT;

// One member as the rules see it: each value read as a number, or nothing when it does not
// read; a value given as Module is not there at all.
struct MemberValue {
    // False for a value given as Module; such a value takes no part in any comparison.
    bool present = false;
    // Empty with present set means the text is there but could not be read, which is an error.
    std::optional<int64_t> number;
};

// The limits of the decimal data types and how their values read.
struct DecimalRule {
    // Both limits are themselves allowed values.
    int64_t lowest;
    int64_t highest;
    bool unsignedReader;  // read unsigned, then compared as a signed 32-bit number
};

constexpr DecimalRule kSignedOdometer = {-999, 999, false};
constexpr DecimalRule kOdometer = {0, 999, true};

std::optional<int64_t> ReadDecimal(const std::string& text, const DecimalRule& rule)
{
    bool ok = true;
    // The cast lets a large unsigned number turn negative: 4294967295 becomes -1 and is then
    // reported as less than 0, not as larger than 999.
    int64_t value = rule.unsignedReader ? static_cast<int32_t>(NumberParsing::ParseUInt32(text, ok))
                                        : NumberParsing::ParseInt32(text, ok);
    return ok ? std::optional<int64_t>(value) : std::nullopt;
}

// A byte of ETH_MAC_ADDR: two hexadecimal digits without prefix.
std::optional<int64_t> ReadHexByte(const std::string& text)
{
    bool ok = true;
    // The prefix makes the number reader take the digits as hexadecimal, so "10" reads as 16 and
    // "FF" as 255.
    uint32_t value = NumberParsing::ParseUInt32("0X" + text, ok);
    return ok ? std::optional<int64_t>(value) : std::nullopt;
}

// Judges the three values of one member and words the messages. It changes none of the values:
// Validate has trimmed, filled and read them before.
class MemberCheck {
public:
    MemberCheck(CErrorLog* log, std::string prefix, int member) : m_log(log), m_prefix(std::move(prefix)), m_member(member)
    {
    }

    // "[Params] - ConstructedParam2" + text, every {} standing for the member's number.
    void Error(const char* text) const
    {
        // Only the text goes through the formatter; the prefix is put in front afterwards, so
        // braces in it would do no harm. A text may use {0} more than once to repeat the member's
        // number.
        if (m_log)
            m_log->AddMessage(ES_Error, m_prefix + fmt::format(fmt::runtime(text), m_member), 0);
    }

    // An unreadable bound ends the check of this member, but one out of range does not, so several
    // messages can follow from one value. For ODOMETER, Min 1200, Max 999 and Default 100 give
    // three: Min larger than 999, Min larger than Max, Default less than Min.
    void Decimal(const DecimalRule& rule, const MemberValue& minimum, const MemberValue& maximum,
                 const MemberValue& defaultValue) const
    {
        const std::string lowest = std::to_string(rule.lowest);
        if (minimum.present) {
            if (!minimum.number)
                return Error(" Min Value{0} is invalid.");
            if (*minimum.number < rule.lowest)
                Error((" Min Value{0} can't be less than " + lowest + ".").c_str());
            else if (*minimum.number > rule.highest)
                Error(" Min Value{0} can't be larger than 999.");
        }
        if (maximum.present) {
            if (!maximum.number)
                return Error(" Max Value{0} is invalid.");
            if (*maximum.number > rule.highest)
                Error(" Max Value{0} can't be larger than 999.");
            else if (*maximum.number < rule.lowest)
                Error((" Max Value{0} can't be less than " + lowest + ".").c_str());
        }
        Order(minimum, maximum, defaultValue);
    }

    // The format is judged on the texts and the order on the numbers, so "0a" and "0A" count as
    // equal. The first format error ends the check of the member.
    void MacAddress(const std::string& minimumText, const MemberValue& minimum, const MemberValue& maximum,
                    const MemberValue& defaultValue, const std::array<const std::string*, 3>& texts) const
    {
        for (const std::string* text : texts) {
            // A null pointer stands for a value given as Module. One digit is refused as well: 5
            // has to be written "05".
            if (text && text->size() != 2)
                return Error(" Min or Max or Default Value{0} : invalid format.");
        }
        // minimumText is looked at only when the minimum is present, because the caller passes the
        // member's text even when it is given as Module.
        if (minimum.present && minimumText.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
            return Error(" Min or Max or Default Value{0} : invalid format.");
        if (maximum.present && !maximum.number)
            return Error(" Max Value{0} is invalid.");
        Order(minimum, maximum, defaultValue);
    }

private:
    // Min above Max, then the Default: unreadable, below Min, above Max.
    void Order(const MemberValue& minimum, const MemberValue& maximum, const MemberValue& defaultValue) const
    {
        // A comparison needs both of its numbers. With a Module minimum, for example, the default
        // is still held against the maximum.
        const bool bothBounds = minimum.number && maximum.number;
        if (bothBounds && *minimum.number > *maximum.number)
            Error(" Min Value{0} can't be larger than Max Value{0}.");
        if (!defaultValue.present)
            return;
        if (!defaultValue.number)
            return Error(" Default Value{0} is invalid.");
        if (minimum.number && *defaultValue.number < *minimum.number)
            Error(" Defult Value{0} can't be less than Min Value{0}.");
        if (maximum.number && *defaultValue.number > *maximum.number)
            Error(" Defult Value{0} can't be larger than Max Value{0}.");
    }

    // May be null: the messages are then dropped, but the checks run the same way.
    CErrorLog* m_log;
    std::string m_prefix;
    // Counted from 1, as the messages show it.
    int m_member;
};

}  // namespace

// Works from the general fields to the members and stops where the data type leaves nothing more
// to judge. It also changes the entry, by trimming texts and filling empty member values, and does
// so without a log too.
void ConstructedParamEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    const std::string keyword = GetKeyword();
    const std::string prefix = "[Params] - " + keyword;
    auto add = [log](int severity, const std::string& text) {
        if (log)
            log->AddMessage(severity, text, 0);
    };
    auto checkText = [&](std::string& text, int field, const char* required, const char* label) {
        if (IsModule(field))
            return;
        text = Trim(text);
        if (text.empty())
            add(ES_Error, required);
        std::string message;
        // An empty text goes to the field checker too, after the message that it is required. The
        // verdict serves as the severity of the message when it is not kValid.
        int verdict = FieldValueChecker::CheckFieldValue(text, kSTRING, message);
        if (verdict != kValid)
            add(verdict, prefix + label + message);
    };
    checkText(m_strName, CF_Name, "[Params] - ContructedParamN: Name is required.", " - Parameter Name: ");
    checkText(m_strHelp, CF_HelpString, "[Params] - ContructedParamN: Help String is required.", " - Help String: ");

    // Without a known data type neither the Data Size nor the members have rules to be held
    // against, so both are passed over.
    if (IsModule(CF_DataType))
        return;
    // The reader also stores 0 for a data type it cannot read, so such a text ends here as well.
    if (m_nDataType == CDT_Reserved) {
        add(ES_Error, prefix + " - Data Type is not specified.");
        return;
    }
    if (!IsModule(CF_DataSize)) {
        m_strDataSize = Trim(m_strDataSize);
        if (m_strDataSize.empty())
            add(ES_Error, prefix + " - Data Size: This required field is empty.");
        std::string message;
        int verdict = FieldValueChecker::CheckFieldValue(m_strDataSize, kUINT, message);
        if (verdict != kValid)
            add(verdict, prefix + " - Data Size: " + message);
    }
    // The member rules exist for these three types only. A code above 3 has had its name, help and
    // Data Size judged, but its members stay untouched.
    if (m_nDataType != CDT_SignedOdometer && m_nDataType != CDT_Odometer && m_nDataType != CDT_EthMacAddr)
        return;

    ConstructedParamEntry defaults;
    // The type has to be set before SetMemberDefaults, since the constructor has already filled in
    // the values of SIGNED_ODOMETER. Otherwise an empty ODOMETER minimum would become -999 instead
    // of 0.
    defaults.m_nDataType = m_nDataType;
    defaults.SetMemberDefaults();
    for (int j = 0; j < MemberCount(); ++j) {
        const auto slot = static_cast<size_t>(j);
        // Both arrays run minimum, maximum, default. A slot left untouched, null or not present,
        // marks a value given as Module.
        std::array<const std::string*, 3> texts{};
        std::array<MemberValue, 3> values{};
        for (MemberSet set : {MS_Min, MS_Max, MS_Default}) {
            if (IsMemberModule(set, j))
                continue;
            // A reference into the entry, so trimming and filling change the stored member itself.
            // The pointer kept in texts refers to the same string.
            std::string& text = Members(set)[slot];
            text = Trim(text);
            if (text.empty())
                text = defaults.Members(set)[slot];
            // MS_Min is the third of the sets, so subtracting it brings the minimum to 0, the
            // maximum to 1 and the default to 2.
            const auto index = static_cast<size_t>(set - MS_Min);
            texts[index] = &text;
            values[index].present = true;
            values[index].number = m_nDataType == CDT_EthMacAddr ? ReadHexByte(text)
                                   : ReadDecimal(text, m_nDataType == CDT_Odometer ? kOdometer : kSignedOdometer);
        }
        MemberCheck check(log, prefix, j + 1);
        if (m_nDataType == CDT_EthMacAddr)
            check.MacAddress(Members(MS_Min)[slot], values[0], values[1], values[2], texts);
        else
            check.Decimal(m_nDataType == CDT_Odometer ? kOdometer : kSignedOdometer, values[0], values[1], values[2]);
    }
}
