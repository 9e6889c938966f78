#pragma once
// The connection path of a connection entry as up to three application paths, one row each:
// row 0 the configuration path, row 1 the consuming I/O path (O->T), row 2 the producing I/O
// path (T->O). The path is read into the rows by the role bits of the option word, and the
// rows in use are encoded back in row order, optionally compressed (a class or instance that
// repeats the application path before is left out, and so is attribute 3 after an instance
// of the Assembly class). The connection path dialog holds these members and shows them.

#include "editors/EPathValues.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class EPathText;
class Host;
class Section;

class ConnPathModel {
public:
    static constexpr int kRows = 3;

    explicit ConnPathModel(Host& host) : m_host(&host) {}
    virtual ~ConnPathModel() = default;

    // Reads m_strPath into the rows; counter is the number of application paths read. False
    // after the reading's box (always shown) or, without a box, for a path of segments the
    // options forbid; m_bFailureShown tells which.
    bool ReadApplicationPaths(int& counter);
    // The caller's defaults for what the reading left open: a row of segments, an instance in
    // row 0 and connection points in rows 1 and 2.
    void DefaultUndecidedRows();

    // What the dialog shows when it opens: format hex, the chosen number of paths, the note,
    // the path meaning "Normal Connection" and the row labels.
    void InitDialogState();
    // The row labels from the role bits, the meaning and the chosen number of paths; each
    // row's kind list shows its label first, then "SYMBOL_ANSI".
    void DescribeApplicationPaths();
    // A row whose controls take input.
    bool RowLive(int row) const;
    // Which controls of a row are enabled.
    bool ClassEnabled(int row) const { return RowLive(row) && m_nPathKind[row] != 1; }
    bool AttributeEnabled(int row) const { return ClassEnabled(row) && m_nInstanceKind[row] == 1; }
    bool PathCountEnabled(int count) const;

    // Handlers of the dialog, on the members.
    void ChangeFormat(int newFormat);
    // A new number of paths (0 to 2): labels renewed, and every row that is now dead reset.
    void ChangePathCount(int pathCount);
    void ChangePathKind(int row, int kind);
    void ChangeInstanceKind(int row, int kind);
    // After an edit of a row's class or instance: an instance of class 4 without attribute
    // gets attribute 3.
    void CompleteAssemblyPath(int row);

    // "Encode": false when the dialog must stay open (after its box, which ExpertMode
    // silences); on true m_strPath and m_strPathSize hold the new path.
    bool Encode();

    static uint32_t TextToUInt(std::string_view text, bool& ok) { return EPathValues::TextToUInt(text, ok); }

    // Set by the caller.
    std::string m_strPath;
    uint16_t m_wPathOptions = 0;
    int m_nMaxPaths = 0;
    bool m_bCompletePath = false;
    bool m_bReconfiguration = false;
    // Set by the connection form for a safety connection; the editor works alike for both.
    bool m_bSafety = false;
    Section* m_pParamSection = nullptr;
    // Set by the reading.
    int m_nDecodedPaths = 0;
    bool m_bFailureShown = false;
    // Results and the dialog's state.
    std::string m_strPathSize;
    int m_nFormat = -1;
    bool m_bCompression = false;
    int m_nPathCount = -1;    // number of application paths minus one
    int m_nPathMeaning = -1;  // 0 "Normal Connection", 1 "Reconfiguration"
    std::string m_strNote;
    std::array<int, kRows> m_nPathKind = {-1, -1, -1};      // 0 segments, 1 "SYMBOL_ANSI"
    std::array<int, kRows> m_nInstanceKind = {-1, -1, -1};  // 0 connection point, 1 instance
    std::array<std::string, kRows> m_strClass;
    std::array<std::string, kRows> m_strInstance;
    std::array<std::string, kRows> m_strAttribute;
    // The first item of each row's kind list.
    std::array<std::string, kRows> m_strLabel;

    static constexpr const char* kSymbolAnsi = "SYMBOL_ANSI";

protected:
    Host* m_host;

private:
    bool DecodeApplicationPath(int i, uint8_t type, EPathText& text);
    void SetApplicationPath(int i, int instanceKind, const std::string& classText, const std::string& instance,
                            const std::string& attribute);
    void SetSymbolAnsiPath(int i);
    // The row application path i goes to; fillRow is the row that fills in left-out parts
    // (-1 for none). For i 2 without a configuration path the rows move up first.
    int TargetRow(int i, int& fillRow);
    void MoveRowsUp();
    void ResetRow(int row);
    struct RowValues {
        std::string classText;
        int instanceKind = -1;
        std::string instance;
        std::string attribute;
    };
    bool EncodeApplicationPath(const RowValues& row, const RowValues& previous, std::vector<std::string>& groups,
                               unsigned& count);
    void TooManyPaths(int maximum);
    int PathsChosen() const { return m_nPathCount + 1; }
    bool Has(uint16_t role) const { return (m_wPathOptions & role) != 0; }
};

// The choices of the "Select Application Paths" dialog: which connection types the two
// directions have and whether configuration data are present, for a connection entry that
// leaves them open.
class ConnPathSelection {
public:
    explicit ConnPathSelection(Host& host) : m_host(&host) {}
    virtual ~ConnPathSelection() = default;

    // True when every open question is answered; else false after its box (ExpertMode
    // silences it).
    bool Check();

    static constexpr int kNull = 1;
    static constexpr int kNotNull = 2;
    int m_nOTType = 0;
    int m_nTOType = 0;
    bool m_bOTKnown = true;
    bool m_bTOKnown = true;
    int m_nDataSegment = -1;  // 0 "Yes", 1 "No", -1 unknown

protected:
    Host* m_host;
};
