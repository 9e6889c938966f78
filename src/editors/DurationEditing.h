#pragma once
// One signed duration value of type TIME, FTIME, ITIME or LTIME shown three times at once:
// in formatted notation (one field per unit), in decimal and in hexadecimal notation. An
// edit of one notation converts the value into the other two; a Fill in hands the value back
// in one notation. The four duration editor dialogs show these fields.

#include "editors/ValueNotation.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Host;

enum class DurationType { TIME, FTIME, ITIME, LTIME };

// What tells the four types apart.
struct DurationForm {
    DurationType type;
    const char* caption;
    const char* formatLabel;
    int fieldCount;
    // The letters that follow each formatted field when the fields are joined (and at which
    // a formatted value is cut into the fields), the fields' length limits, and the unit
    // labels the dialog shows behind them.
    std::array<const char*, 5> units;
    std::array<int, 5> fieldLengths;
    std::array<const char*, 5> unitLabels;
    int hexDigits;
    const char* message;

    static const DurationForm& Of(DurationType type);
};

class DurationEditing {
public:
    DurationEditing(Host& host, DurationType type);
    virtual ~DurationEditing() = default;

    const DurationForm& Form() const { return *m_pForm; }

    // Fills the fields from m_strValue: formatted notation, else a number of the type. A
    // value that reads neither way shows empty fields and is not valid.
    void Init();
    // The user changed a notation: when its value is valid, the other two are rewritten
    // (never the edited one); m_bValid takes the outcome.
    void EditedFormatted();
    void EditedDecimal();
    void EditedHex();
    // False after the type's box while the value is not valid; otherwise m_strValue holds
    // the value in the notation.
    bool FillIn(ValueNotation notation);

    // In and out, as the caller sets and reads them.
    std::string m_strValue;
    bool m_bValid = true;

    std::vector<std::string> m_fields;  // the formatted fields, first unit first
    std::string m_strDecimal;
    std::string m_strHex;

    // The value's texts in each notation.
    std::string Formatted(int64_t value) const;
    std::string DecimalText(int64_t value) const;
    std::string HexText(int64_t value) const;

protected:
    Host* m_host;

private:
    int64_t Check(const std::string& text, bool& ok) const;
    int64_t ParseDecimal(const std::string& text, bool& ok) const;
    int64_t ParseHex(const std::string& text, bool& ok) const;
    void Show(int64_t value, bool formatted, bool decimal, bool hex);

    const DurationForm* m_pForm;
};
