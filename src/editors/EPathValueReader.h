#pragma once
// Reads the values of the segments of one path for a decoder and tells the user what it
// finds, in plain boxes that ExpertMode does not silence. The CIP path editor reads one path
// (application path 0); the connection path editor names the application path it reads
// (1 to 3) in its messages.

#include <cstdint>
#include <string>

class EPathText;
class Host;
class Section;

class EPathValueReader {
public:
    enum class Result { Ok, Incomplete, Failed };

    EPathValueReader(Host& host, Section* params, bool padded, int applicationPath);

    // One group as a byte; a group that is not two hexadecimal digits fails with its box.
    Result ReadByte(EPathText& text, uint8_t& byte);
    // A value of 1, 2 or 4 bytes, low byte first. In the padded form a value longer than one
    // byte follows a pad byte 00; when the pad is missing, padWarning is shown and the group
    // counts as the first value byte. The end of the text before the value is complete shows
    // the incomplete notice.
    Result ReadValue(EPathText& text, int bytes, const char* padWarning, uint32_t& value);
    // The value of an instance or connection point segment of the type byte (8-bit, 16-bit or
    // 32-bit): a number, written "%X", or one word that stands for the whole value ("SLOT",
    // "SLOT_MINUS_ONE" or a parameter keyword), kept as written.
    Result ReadInstance(EPathText& text, uint8_t type, std::string& instance);
    // The value of a class or attribute segment of the type byte, written "%X": only the
    // 8-bit and 16-bit formats are allowed.
    Result ReadClass(EPathText& text, uint8_t type, std::string& classText);
    Result ReadAttribute(EPathText& text, uint8_t type, std::string& attribute);

    // The message for a group that is not two hexadecimal digits.
    std::string GroupMessage() const;
    void Notice(const std::string& text);

    static constexpr const char* kClassPadWarning = "WARNING: Pad byte before 16 bit Class ID is missing.";
    static constexpr const char* kInstancePadWarning = "WARNING: Pad byte before Instance ID is missing.";
    static constexpr const char* kAttributePadWarning = "WARNING: Pad byte before 16 bit Attribute ID is missing.";

private:
    Result Incomplete();
    Result SkipPad(EPathText& text, int bytes, const char* padWarning);
    Result ReadBytes(EPathText& text, int bytes, uint32_t& value);
    Result ReadShortValue(EPathText& text, uint8_t type, const char* formatsMessage, const char* padWarning,
                          std::string& out);
    Result CheckWord(const std::string& word, int format);

    Host& m_host;
    Section* m_pParams;
    bool m_bPadded;
    int m_nApplicationPath;
};
