/*
 * Reads the values that follow a type byte in a CIP path and shows a box for what is wrong. The
 * read methods take groups from the caller's EPathText in order: SkipPad, then ReadBytes or, for
 * an instance, a word checked by CheckWord. They return Ok, Incomplete when the text ends too
 * early, or Failed, and write the output text on Ok. A mere warning shows a box and still returns
 * Ok, so the result does not tell the caller about it.
 */
#include "editors/EPathValueReader.h"

#include "editors/EPathText.h"
#include "editors/EPathValues.h"
#include "model/Entry.h"
#include "model/Host.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

EPathValueReader::EPathValueReader(Host& host, Section* params, bool padded, int applicationPath)
    : m_host(host), m_pParams(params), m_bPadded(padded), m_nApplicationPath(applicationPath)
{
}

std::string EPathValueReader::GroupMessage() const
{
    if (m_nApplicationPath == 0)
        return "A CIP path shall consist of groups of two adjacent hexadecimal characters separated by spaces.";
    return fmt::sprintf("A CIP path (application path %i) shall consist of groups of two adjacent hexadecimal "
                        "characters separated by spaces.",
                        m_nApplicationPath);
}

void EPathValueReader::Notice(const std::string& text)
{
    m_host.ShowMessage(text);
}

EPathValueReader::Result EPathValueReader::Incomplete()
{
    Notice(m_nApplicationPath == 0 ? std::string("Incomplete path.")
                                   : fmt::sprintf("Application path %i is incomplete.", m_nApplicationPath));
    return Result::Incomplete;
}

EPathValueReader::Result EPathValueReader::ReadByte(EPathText& text, uint8_t& byte)
{
    // At the end of the text the group is empty and fails this test too, so callers that want
    // Incomplete test Empty() first. On failure the bad group stays in place.
    if (!text.PeekByte(byte)) {
        Notice(GroupMessage());
        return Result::Failed;
    }
    text.Drop();
    return Result::Ok;
}

EPathValueReader::Result EPathValueReader::SkipPad(EPathText& text, int bytes, const char* padWarning)
{
    // One-byte values have no pad in either form.
    if (!m_bPadded || bytes == 1)
        return Result::Ok;
    if (text.Empty())
        return Incomplete();
    // A missing pad brings a warning and the group is left for the value: in a padded path, 05 00
    // for a two-byte value still reads as 5.
    if (text.Peek() == "00")
        text.Drop();
    else
        Notice(padWarning);
    return Result::Ok;
}

EPathValueReader::Result EPathValueReader::ReadBytes(EPathText& text, int bytes, uint32_t& value)
{
    value = 0;
    for (int k = 0; k < bytes; ++k) {
        if (text.Empty())
            return Incomplete();
        uint8_t byte = 0;
        if (ReadByte(text, byte) == Result::Failed)
            return Result::Failed;
        // The low byte comes first: 34 12 gives 0x34 + 0x1200 = 0x1234.
        value |= static_cast<uint32_t>(byte) << (8 * k);
    }
    return Result::Ok;
}

EPathValueReader::Result EPathValueReader::ReadValue(EPathText& text, int bytes, const char* padWarning,
                                                     uint32_t& value)
{
    Result pad = SkipPad(text, bytes, padWarning);
    return pad == Result::Ok ? ReadBytes(text, bytes, value) : pad;
}

EPathValueReader::Result EPathValueReader::ReadInstance(EPathText& text, uint8_t type, std::string& instance)
{
    const int format = type & EPathSegment::kFormatMask;
    if (format == 3) {
        Notice(EPathValues::kInstanceFormats);
        return Result::Failed;
    }
    // Formats 0, 1 and 2 give 1, 2 and 4 bytes.
    const int bytes = 1 << format;
    // A word stands for the whole value, after the pad byte or in its place.
    if (Result pad = SkipPad(text, bytes, kInstancePadWarning); pad != Result::Ok)
        return pad;
    if (text.Empty())
        return Incomplete();
    // Length decides between word and number, so a two-character word is read as a byte and fails
    // unless both are hex digits. A word standing where a pad was due has already drawn the pad
    // warning.
    if (text.Peek().size() != 2) {
        std::string word(text.Peek());
        text.Drop();
        if (CheckWord(word, format) == Result::Failed)
            return Result::Failed;
        instance = word;
        return Result::Ok;
    }
    uint32_t value = 0;
    if (Result read = ReadBytes(text, bytes, value); read != Result::Ok)
        return read;
    instance = fmt::sprintf("%X", value);
    return Result::Ok;
}

EPathValueReader::Result EPathValueReader::ReadShortValue(EPathText& text, uint8_t type, const char* formatsMessage,
                                                          const char* padWarning, std::string& out)
{
    const int format = type & EPathSegment::kFormatMask;
    // Class and attribute are held to one or two bytes, while ReadInstance also takes four.
    if (format >= 2) {
        Notice(formatsMessage);
        return Result::Failed;
    }
    uint32_t value = 0;
    Result read = ReadValue(text, format == 0 ? 1 : 2, padWarning, value);
    if (read == Result::Ok)
        out = fmt::sprintf("%X", value);
    return read;
}

EPathValueReader::Result EPathValueReader::ReadClass(EPathText& text, uint8_t type, std::string& classText)
{
    return ReadShortValue(text, type, EPathValues::kClassFormats, kClassPadWarning, classText);
}

EPathValueReader::Result EPathValueReader::ReadAttribute(EPathText& text, uint8_t type, std::string& attribute)
{
    return ReadShortValue(text, type, EPathValues::kAttributeFormats, kAttributePadWarning, attribute);
}

EPathValueReader::Result EPathValueReader::CheckWord(const std::string& word, int format)
{
    // These two words are settled before the parameter search, so a parameter with such a keyword
    // is never looked up.
    if (EqualsNoCase(word, "SLOT") || EqualsNoCase(word, "SLOT_MINUS_ONE")) {
        if (format != 0)
            Notice("WARNING: SLOT and SLOT_MINUS_ONE shall always evaluate to a USINT.");
        return Result::Ok;
    }
    Entry* parameter = EPathValues::FindParameter(m_pParams, word);
    // An unknown word is the one case that fails; the type mismatches below just warn.
    if (!parameter) {
        Notice(GroupMessage());
        return Result::Failed;
    }
    const std::string keyword = parameter->GetKeyword();
    const int bytes = EPathValues::ParameterBytes(*parameter);
    if (bytes == 0) {
        Notice("WARNING: " + keyword +
               " must evaluate to a USINT, UINT or UDINT as only the 8-bit, 16-bit and 32-bit logical address "
               "formats are allowed for use with Instance ID.");
        return Result::Ok;
    }
    // Format 1 wants 1 << 1 = 2 bytes, so a 2-byte parameter passes without a box; with format 2
    // it draws the UDINT notice. ReadInstance has refused format 3, which keeps format within the
    // three entries of kWanted.
    if (bytes == (1 << format))
        return Result::Ok;
    // The word "applicaiton" of the USINT notice is the program's own text.
    static constexpr const char* kWanted[] = {" is not of data type USINT but UINT or UDINT.",
                                              " is not of data type UINT but USINT or UDINT.",
                                              " is not of data type UDINT but USINT or UINT."};
    std::string where;
    if (m_nApplicationPath != 0)
        where = fmt::sprintf(format == 0 ? " in applicaiton path %i" : " in application path %i", m_nApplicationPath);
    Notice("WARNING: " + keyword + where + kWanted[format]);
    return Result::Ok;
}
