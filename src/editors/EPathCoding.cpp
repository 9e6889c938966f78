/*
 * Translates between a CIP path written as byte groups and the texts of its parts. Decoding takes
 * the first type byte and uses it and m_wPathOptions to choose DecodeLogical or DecodeSymbol,
 * which consume the rest through an EPathValueReader. Encode picks an encoder from mode, symbol
 * kind and options; that one collects groups in a local vector and writes m_strPath and
 * m_strPathSize at its end. Both directions share the public members, so the mode and symbol kind
 * that DecodePath sets steer a later Encode.
 */
#include "editors/EPathCoding.h"

#include "editors/EPathText.h"
#include "editors/EPathValueReader.h"
#include "model/Host.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

#include <vector>

using Result = EPathValueReader::Result;


void EPathCoding::Fail(const std::string& text)
{
    EPathValues::EncodeError(*m_host, text);
}

// Class, instance and attribute numbers come out as hexadecimal text whatever m_nFormat holds.
// m_nSymbolKind is not reset here, so after an empty or logical path it still has its earlier
// value.
bool EPathCoding::DecodePath()
{
    m_nPathMode = -1;
    m_strClass.clear();
    m_strInstance.clear();
    m_strAttribute.clear();
    m_strSymbol.clear();
    m_strAnsiSymbol.clear();
    m_bFailureShown = false;

    EPathText text(m_strPath);
    if (text.Empty())
        return true;
    const bool padded = (m_wPathOptions & EPathOptions::kPadded) != 0;
    uint8_t type = 0;
    if (EPathValueReader(*m_host, m_pParamSection, padded, 0).ReadByte(text, type) == Result::Failed) {
        m_bFailureShown = true;
        return false;
    }

    bool decoded = false;
    // The ANSI type is compared as a whole byte because its length follows in a byte of its own; a
    // symbolic type is compared under a mask because its low bits carry the length.
    if (type == EPathSegment::kAnsiExtendedSymbol) {
        if (!(m_wPathOptions & EPathOptions::kAnsiSymbol))
            return false;
        m_nPathMode = 1;
        m_nSymbolKind = 1;
        decoded = DecodeSymbol(type, text, true, padded);
    } else if ((type & EPathSegment::kTypeMask) == EPathSegment::kSymbolic) {
        if (!(m_wPathOptions & EPathOptions::kSymbolic))
            return false;
        m_nPathMode = 1;
        m_nSymbolKind = 0;
        decoded = DecodeSymbol(type, text, false, padded);
    } else if (EPathSegment::IsLogical(type)) {
        if (!(m_wPathOptions & EPathOptions::kLogical))
            return false;
        m_nPathMode = 0;
        decoded = DecodeLogical(type, text, padded);
    } else {
        return false;
    }
    // The segment decoders say why they fail; anything left over makes the path one that this
    // editor cannot show.
    m_bFailureShown = !decoded;
    return decoded && text.Empty();
}

bool EPathCoding::DecodeLogical(uint8_t type, EPathText& text, bool padded)
{
    EPathValueReader reader(*m_host, m_pParamSection, padded, 0);
    if ((type & EPathSegment::kLogicalTypeMask) != EPathSegment::kClass) {
        reader.Notice(EPathValues::kClassMissing);
        return false;
    }
    Result read = reader.ReadClass(text, type, m_strClass);
    if (read != Result::Ok)
        return read == Result::Incomplete;

    if (text.Empty())
        return true;
    if (reader.ReadByte(text, type) == Result::Failed)
        return false;
    if (!EPathSegment::IsLogicalOf(type, EPathSegment::kInstance)) {
        reader.Notice(EPathValues::kInstanceMissing);
        return false;
    }
    read = reader.ReadInstance(text, type, m_strInstance);
    // Incomplete counts as decoded: the reader returns it when the text has run out and has
    // already shown a box, so what was read before stays usable. For 20 04 24 the class is 4, the
    // instance stays empty and DecodePath returns true.
    if (read != Result::Ok)
        return read == Result::Incomplete;

    if (text.Empty())
        return true;
    if (!(m_wPathOptions & EPathOptions::kAttribute)) {
        reader.Notice("Only encoding of object class and instance number is allowed, here.");
        return false;
    }
    if (reader.ReadByte(text, type) == Result::Failed)
        return false;
    if (!EPathSegment::IsLogicalOf(type, EPathSegment::kAttribute)) {
        reader.Notice("Attribute ID is missing.");
        return false;
    }
    read = reader.ReadAttribute(text, type, m_strAttribute);
    return read == Result::Ok || read == Result::Incomplete;
}

bool EPathCoding::DecodeSymbol(uint8_t type, EPathText& text, bool ansi, bool padded)
{
    EPathValueReader reader(*m_host, m_pParamSection, padded, 0);
    std::string& symbol = ansi ? m_strAnsiSymbol : m_strSymbol;
    const char* segment = ansi ? "ANSI Extended Symbol Segment" : "Symbolic Segment";
    symbol.clear();

    int length = type & EPathSegment::kSymbolLengthMask;
    if (ansi) {
        uint8_t byte = 0;
        if (reader.ReadByte(text, byte) == Result::Failed)
            return false;
        length = byte;
    } else if (length == 0) {
        reader.Notice("Extended String cannot be decoded by this version of TARNO.");
        return false;
    }

    for (int k = 0; k < length; ++k) {
        // Running out of characters ends the loop without failing, so a count of 5 with three
        // characters left gives a three-character symbol and a box. If a pad is due as well, the
        // test below adds its own box.
        if (text.Empty()) {
            reader.Notice(fmt::format("Incomplete {}.", segment));
            break;
        }
        uint8_t byte = 0;
        if (reader.ReadByte(text, byte) == Result::Failed)
            return false;
        if (byte == 0) {
            reader.Notice("00 cannot be decoded.");
            return false;
        }
        symbol += static_cast<char>(byte);
    }

    // An ANSI extended symbol of odd length always ends with a pad; a symbolic segment of
    // even length only in the padded form.
    const bool pad = ansi ? (length % 2 == 1) : (padded && length % 2 == 0);
    // Whatever group stands in the pad's place is dropped: 01 there brings the box but does not
    // fail the decoding.
    if (pad) {
        if (text.Peek() != "00")
            reader.Notice(fmt::format("Pad Byte is missing at the end of the {} or not 00.", segment));
        text.Drop();
    }
    if (!text.Empty()) {
        reader.Notice(fmt::format("{} contains too many characters.", segment));
        return false;
    }
    return true;
}

bool EPathCoding::EncodeLogical(bool padded)
{
    const std::string classText = Trim(m_strClass);
    const std::string instanceText = Trim(m_strInstance);
    const std::string attributeText = Trim(m_strAttribute);
    std::vector<std::string> groups;
    // Bytes are counted beside the groups because an instance word is one group yet can stand for
    // a value of several bytes.
    unsigned count = 0;
    bool ok = true;

    if (!classText.empty()) {
        uint32_t value = EPathValues::ReadField(classText, m_nFormat, ok);
        if (!ok) {
            Fail(EPathValues::kClassWrongType);
            return false;
        }
        if (!EPathValues::AppendLogical(0x20, value, 2, padded, groups, count)) {
            Fail(EPathValues::kClassOutOfRange);
            return false;
        }
    }
    if (!instanceText.empty()) {
        // Decoding expects class, then instance, then attribute, so an instance without a class is
        // refused here and an attribute without an instance below.
        if (classText.empty()) {
            Fail(EPathValues::kClassMissing);
            return false;
        }
        if (!EPathValues::AppendInstance(*m_host, m_pParamSection, instanceText, m_nFormat, padded, false, groups,
                                         count))
            return false;
    }
    if (!attributeText.empty()) {
        if (instanceText.empty()) {
            Fail(EPathValues::kInstanceMissing);
            return false;
        }
        uint32_t value = EPathValues::ReadField(attributeText, m_nFormat, ok);
        if (!ok) {
            Fail(EPathValues::kAttributeWrongType);
            return false;
        }
        if (!EPathValues::AppendLogical(0x30, value, 2, padded, groups, count)) {
            Fail(EPathValues::kAttributeOutOfRange);
            return false;
        }
    }
    m_strPath = EPathValues::Join(groups);
    m_strPathSize = m_strPath.empty() ? std::string() : fmt::sprintf("%u", count);
    return true;
}

bool EPathCoding::EncodeSymbol(const std::string& symbol, bool ansi, bool padded)
{
    // The lengths are in bytes. 31 is the most that the low bits of the symbolic type byte can
    // carry, and 255 the most for the ANSI length byte.
    const size_t limit = ansi ? kMaxAnsiSymbol : kMaxSymbol;
    if (symbol.size() > limit) {
        m_host->ShowMessage(fmt::format("Enter no more than {} characters.", limit));
        return false;
    }
    std::vector<std::string> groups;
    const size_t length = symbol.size();
    if (length > 0) {
        if (ansi) {
            groups.push_back(fmt::sprintf("%02X", EPathSegment::kAnsiExtendedSymbol));
            groups.push_back(fmt::sprintf("%02X", length));
        } else {
            groups.push_back(fmt::sprintf("%02X", EPathSegment::kSymbolic | length));
        }
        // The cast matters for bytes above 7F, which can be negative as plain char: E9 has to
        // print as two digits.
        for (char c : symbol)
            groups.push_back(fmt::sprintf("%02X", static_cast<unsigned char>(c)));
        // The pad makes the byte count even: an ANSI symbol of 3 characters has 2 + 3 + 1 = 6
        // bytes, a padded symbolic one of 4 has 1 + 4 + 1 = 6.
        if (ansi ? length % 2 == 1 : padded && length % 2 == 0)
            groups.push_back("00");
    }
    m_strPath = EPathValues::Join(groups);
    m_strPathSize = groups.empty() ? std::string() : fmt::sprintf("%u", groups.size());
    return true;
}

bool EPathCoding::EncodePacked()
{
    return EncodeLogical(false);
}

bool EPathCoding::EncodePadded()
{
    return EncodeLogical(true);
}

bool EPathCoding::EncodeSymbolPacked()
{
    return EncodeSymbol(m_strSymbol, false, false);
}

bool EPathCoding::EncodeSymbolPadded()
{
    return EncodeSymbol(m_strSymbol, false, true);
}

bool EPathCoding::EncodeAnsiSymbol()
{
    return EncodeSymbol(m_strAnsiSymbol, true, false);
}

EPathCoding::EncodeResult EPathCoding::Encode()
{
    // The trimmed texts go back into the members. The symbols are left alone, since a blank in
    // them is a character and is encoded as 20.
    m_strClass = Trim(m_strClass);
    m_strInstance = Trim(m_strInstance);
    m_strAttribute = Trim(m_strAttribute);
    const bool padded = (m_wPathOptions & EPathOptions::kPadded) != 0;
    bool encoded = false;
    // Mode -1, or mode 1 with symbol kind -1, falls through to NothingChosen and leaves the path
    // alone.
    if (m_nPathMode == 0)
        encoded = padded ? EncodePadded() : EncodePacked();
    else if (m_nPathMode == 1 && m_nSymbolKind == 0)
        encoded = padded ? EncodeSymbolPadded() : EncodeSymbolPacked();
    else if (m_nPathMode == 1 && m_nSymbolKind == 1)
        encoded = EncodeAnsiSymbol();
    else
        return EncodeResult::NothingChosen;
    return encoded ? EncodeResult::Encoded : EncodeResult::Failed;
}

void EPathCoding::ChangeFormat(int newFormat)
{
    // EPathValues::ChangeFormat is told just the new format, so a call without a change would have
    // it convert texts that are already in that format.
    if (newFormat == m_nFormat)
        return;
    m_nFormat = newFormat;
    for (std::string* text : {&m_strClass, &m_strInstance, &m_strAttribute})
        EPathValues::ChangeFormat(*text, newFormat);
}

bool EPathCoding::SymbolRadioEnabled(int kind) const
{
    const uint16_t option = kind == 0 ? EPathOptions::kSymbolic : EPathOptions::kAnsiSymbol;
    return m_nPathMode == 1 && (m_wPathOptions & option);
}

// The list is a choice between modes, so it is live when the options allow the logical mode and at
// least one kind of symbol.
bool EPathCoding::ModeListEnabled() const
{
    return (m_wPathOptions & EPathOptions::kLogical) &&
           (m_wPathOptions & (EPathOptions::kSymbolic | EPathOptions::kAnsiSymbol));
}

// Mode -1 clears neither side. m_strPath keeps its text until the next successful encoding.
void EPathCoding::ChangeMode(int mode)
{
    m_nPathMode = mode;
    if (mode == 0) {
        m_strSymbol.clear();
        m_strAnsiSymbol.clear();
    } else if (mode == 1) {
        m_strClass.clear();
        m_strInstance.clear();
        m_strAttribute.clear();
    }
}

void EPathCoding::ChangeSymbolKind(int kind)
{
    m_nSymbolKind = kind;
    if (kind == 0)
        m_strAnsiSymbol.clear();
    else if (kind == 1)
        m_strSymbol.clear();
}
