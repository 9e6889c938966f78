/*
 * Turns class, instance and attribute texts into the groups of a path, where a group is a
 * two-digit hexadecimal byte or a word standing for a value. An instance text is tried as a
 * number, then as a slot word, then as a parameter reference, and ends in an error box when none
 * fits. The group list and the byte count belong to the caller and are extended together, but they
 * can differ, because one word may stand for several bytes.
 */
#include "editors/EPathValues.h"

#include "model/Entry.h"
#include "model/Host.h"
#include "model/ItemKind.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"

#include <fmt/printf.h>

namespace {

constexpr const char* kSlot = "SLOT";
constexpr const char* kSlotMinusOne = "SLOT_MINUS_ONE";

// The type byte of a value of 1, 2 or 4 bytes, and the pad byte after it in the padded form.
void AppendTypeByte(uint8_t type8Bit, int bytes, bool padded, std::vector<std::string>& groups, unsigned& count)
{
    // The format sits in the two lowest bits, so 0, 1 or 2 is added to the 8-bit type byte: 0x24
    // becomes 25 for two bytes and 26 for four.
    groups.push_back(fmt::sprintf("%02X", type8Bit + (bytes == 1 ? 0 : bytes == 2 ? 1 : 2)));
    ++count;
    if (padded && bytes > 1) {
        groups.push_back("00");
        ++count;
    }
}

bool IsParameterKind(const Entry& entry)
{
    int kind = EntryKindValueOf(entry.m_dwKind);
    return kind == EntryKindValue(EK_Normal) || kind == EntryKindValue(EK_Proxy) ||
           kind == EntryKindValue(EK_Proxied);
}

}  // namespace

uint32_t EPathValues::TextToUInt(std::string_view text, bool& ok)
{
    return NumberParsing::ParseUInt32(text, ok);
}

uint32_t EPathValues::ReadField(std::string_view text, int format, bool& ok)
{
    // The same text gives different values by format: "10" is 16 here and 10 below. An empty
    // hexadecimal field becomes "0x", which the number rule reads as 0.
    if (format == kHex)
        return TextToUInt("0x" + std::string(text), ok);
    return TextToUInt(text, ok);
}

// Call this once per change of format, since the text does not record which format it is in: "10"
// made decimal becomes "16", and a second call would make it "22".
void EPathValues::ChangeFormat(std::string& text, int newFormat)
{
    // Trimming comes first so that no blank ends up between the "0x" prefix and the digits.
    text = Trim(text);
    if (text.empty())
        return;
    bool ok = true;
    if (newFormat == kDecimal) {
        uint32_t value = ReadField(text, kHex, ok);
        if (ok)
            text = fmt::sprintf("%u", value);
    } else if (newFormat == kHex) {
        uint32_t value = ReadField(text, kDecimal, ok);
        if (ok)
            text = fmt::sprintf("%X", value);
    }
}

std::string EPathValues::FirstWord(std::string_view text)
{
    return std::string(text.substr(0, text.find(' ')));
}

Entry* EPathValues::FindParameter(Section* params, std::string_view word)
{
    if (!params || word.empty())
        return nullptr;
    Entry* entry = params->FindEntryByKeyword(std::string(word));
    // The keyword as given has priority. The second try needs at least three characters, so that
    // something is left after the first and last are dropped.
    if (!entry && word.size() > 2)
        entry = params->FindEntryByKeyword(std::string(word.substr(1, word.size() - 2)));
    return entry && IsParameterKind(*entry) ? entry : nullptr;
}

int EPathValues::ParameterBytes(const Entry& parameter)
{
    // The type is compared as text, so blanks around the code have to go first. The result 0 is
    // what keeps other types out of the instance list and makes AppendInstance refuse them.
    std::string type = Trim(HooksOf(parameter).dataTypeText(parameter));
    if (type == "6")
        return 1;
    if (type == "7")
        return 2;
    if (type == "8")
        return 4;
    return 0;
}

std::vector<std::string> EPathValues::InstanceItems(Section* params)
{
    std::vector<std::string> items = {kSlot, kSlotMinusOne};
    if (!params)
        return items;
    for (int i = 0; const Entry* entry = params->GetEntry(i); ++i) {
        // Vendor-specific entries stand last in the list.
        if (IsVendorSpecificWord(entry->m_dwKind))
            break;
        std::string keyword = entry->GetKeyword();
        if (!StartsWith(keyword, "Param") || ParameterBytes(*entry) == 0)
            continue;
        std::string name = entry->GetDisplayName();
        // The bracketed item reuses the display name from its first blank on, so "Param1 - Speed"
        // gives "[Param1] - Speed".
        size_t blank = name.find(' ');
        items.push_back(name);
        items.push_back("[" + keyword + "]" + (blank == std::string::npos ? name : name.substr(blank)));
    }
    return items;
}

int EPathValues::MatchInstanceItem(const std::vector<std::string>& items, std::string_view text)
{
    if (text.empty())
        return -1;
    // Only the item's side is cut to its first word: "[param1]" finds "[Param1] - Speed", while
    // the full item text finds nothing.
    for (size_t i = 0; i < items.size(); ++i)
        if (EqualsNoCase(FirstWord(items[i]), text))
            return static_cast<int>(i);
    return -1;
}

bool EPathValues::AppendLogical(uint8_t type8Bit, uint32_t value, int maxBytes, bool padded,
                                std::vector<std::string>& groups, unsigned& count)
{
    int bytes = value < 0x100 ? 1 : value < 0x10000 ? 2 : 4;
    // The size is tested before anything is appended, so a refused value leaves groups and count
    // as they were.
    if (bytes > maxBytes)
        return false;
    AppendTypeByte(type8Bit, bytes, padded, groups, count);
    // Low byte first: 0x1234 with type byte 0x24 in the padded form gives 25 00 34 12 and adds 4
    // to the count.
    for (int k = 0; k < bytes; ++k)
        groups.push_back(fmt::sprintf("%02X", (value >> (8 * k)) & 0xFF));
    count += static_cast<unsigned>(bytes);
    return true;
}

bool EPathValues::AppendInstance(Host& host, Section* params, std::string_view text, int format, bool padded,
                                 bool connectionPoint, std::vector<std::string>& groups, unsigned& count)
{
    const uint8_t type8Bit = connectionPoint ? 0x2C : 0x24;
    bool ok = true;
    uint32_t value = ReadField(text, format, ok);
    if (ok)
        return AppendLogical(type8Bit, value, 4, padded, groups, count);

    // A slot word takes the 8-bit form, which has no pad byte even in a padded path. The count
    // grows by 2, one for the type byte and one for the value the word stands for.
    for (const char* slot : {kSlot, kSlotMinusOne}) {
        if (EqualsNoCase(text, slot)) {
            groups.push_back(fmt::sprintf("%02X", type8Bit));
            groups.push_back(slot);
            count += 2;
            return true;
        }
    }

    std::string word = FirstWord(text);
    Entry* parameter = FindParameter(params, word);
    if (!parameter) {
        EncodeError(host, kInstanceWrongType);
        return false;
    }
    int bytes = ParameterBytes(*parameter);
    if (bytes == 0) {
        EncodeError(host, parameter->GetKeyword() + " has wrong data type. It must be USINT, UINT or UDINT.");
        return false;
    }
    AppendTypeByte(type8Bit, bytes, padded, groups, count);
    groups.push_back(word);
    // The word is one group but counts as the bytes of its value: "[Param3]" of type UINT in the
    // padded form gives the groups 25, 00 and [Param3], and a count of 4.
    count += static_cast<unsigned>(bytes);
    return true;
}

std::string EPathValues::Join(const std::vector<std::string>& groups)
{
    std::string text;
    for (const std::string& group : groups) {
        if (!text.empty())
            text += ' ';
        text += group;
    }
    return text;
}

void EPathValues::EncodeError(Host& host, const std::string& text)
{
    host.MessageBox(text, "Error", MB_OK | MB_ICONSTOP, IDOK);
}
