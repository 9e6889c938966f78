#pragma once
// The fields of one CIP path and their coding: a path text decoded into class, instance and
// attribute (mode "Link Path") or a symbol (mode "Symbolic"), and those fields encoded back
// into a path text and its byte count. The CIP path editor dialog holds these members and
// shows them; forms set and read them as the editor's caller contract says.

#include "editors/EPathValues.h"

#include <cstdint>
#include <string>

class EPathText;
class Host;
class Section;

class EPathCoding {
public:
    explicit EPathCoding(Host& host) : m_host(&host) {}
    virtual ~EPathCoding() = default;

    // Decodes m_strPath into the mode, symbol kind and field texts. True when the path is
    // empty (mode -1) or was decoded whole; the decoders' boxes are always shown. After false,
    // m_bFailureShown says whether a box told why (a segment the options forbid, or bytes
    // left over, are refused without one).
    bool DecodePath();

    // Encoders: on success m_strPath and m_strPathSize hold the new path and its byte count
    // (empty for an empty path). On failure the error box has been shown (unless ExpertMode
    // silences it) and both members are unchanged.
    bool EncodePacked();
    bool EncodePadded();
    bool EncodeSymbolPacked();
    bool EncodeSymbolPadded();
    bool EncodeAnsiSymbol();

    // "Encode": trims the three logical texts and runs the encoder of the mode, symbol kind
    // and options.
    enum class EncodeResult { Encoded, Failed, NothingChosen };
    EncodeResult Encode();

    // Rewrites the three logical texts for a change of m_nFormat to newFormat.
    void ChangeFormat(int newFormat);
    // Which controls a mode leaves live.
    bool LogicalEnabled() const { return m_nPathMode == 0; }
    bool AttributeEnabled() const { return LogicalEnabled() && (m_wPathOptions & EPathOptions::kAttribute); }
    bool SymbolRadioEnabled(int kind) const;
    bool SymbolEditEnabled(int kind) const { return SymbolRadioEnabled(kind) && m_nSymbolKind == kind; }
    bool ModeListEnabled() const;
    // Switching the mode empties the texts of the other mode; switching the symbol kind
    // empties the other symbol.
    void ChangeMode(int mode);
    void ChangeSymbolKind(int kind);

    static uint32_t TextToUInt(std::string_view text, bool& ok) { return EPathValues::TextToUInt(text, ok); }

    static constexpr int kMaxSymbol = 31;
    static constexpr int kMaxAnsiSymbol = 255;

    std::string m_strPath;
    std::string m_strPathSize;
    uint16_t m_wPathOptions = 0;
    Section* m_pParamSection = nullptr;
    int m_nPathMode = -1;    // -1 no path, 0 "Link Path", 1 "Symbolic"
    int m_nSymbolKind = -1;  // -1 none, 0 symbolic segment, 1 ANSI extended symbol segment
    int m_nFormat = -1;      // 0 hexadecimal, 1 decimal
    std::string m_strClass;
    std::string m_strInstance;
    std::string m_strAttribute;
    std::string m_strSymbol;      // Windows-1252 bytes, at most 31
    std::string m_strAnsiSymbol;  // at most 255
    bool m_bFailureShown = false;

protected:
    Host* m_host;

private:
    bool EncodeLogical(bool padded);
    bool EncodeSymbol(const std::string& symbol, bool ansi, bool padded);
    bool DecodeLogical(uint8_t typeByte, EPathText& text, bool padded);
    bool DecodeSymbol(uint8_t typeByte, EPathText& text, bool ansi, bool padded);
    void Fail(const std::string& text);
};
