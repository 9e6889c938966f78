/*
 * Turns typed codes into their stored form, orders code rows and replaces a row's string. Sorting
 * reads the codes as numbers, so rows typed in different notations still fall into numeric order.
 * SetRowString changes value and text together, which keeps them in agreement.
 */
#include "sections/misc/EventEntryEditing.h"

#include "model/ComplexValues.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/misc/EventEntry.h"

#include <fmt/printf.h>

#include <algorithm>

namespace EventEntryEditing {

namespace {

uint32_t CodeValue(const std::string& code)
{
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(code, ok);
    return ok ? value : 0;
}

}  // namespace

std::string CodeText(const std::string& typed, bool trimmed)
{
    const std::string text = Trim(typed);
    if (text.empty())
        return {};
    bool ok = true;
    // "16" and "0x10" both become "0x00000010"; a text that does not parse is kept for the user to
    // correct.
    const uint32_t value = NumberParsing::ParseUInt32(text, ok);
    if (ok)
        return fmt::sprintf("0x%08X", value);
    return trimmed ? text : typed;
}

std::string ShownCode(const std::string& code)
{
    return code.empty() ? "<none>" : code;
}

bool RowBefore(const EventCodeRow& a, const EventCodeRow& b)
{
    const uint32_t codeA = CodeValue(a.code), codeB = CodeValue(b.code);
    if (codeA != codeB)
        return codeA < codeB;
    return CodeValue(a.additionalCode) < CodeValue(b.additionalCode);
}

bool SortCodeRows(EventEntry& entry)
{
    // Rows already in order would not be moved by a stable sort, so this test alone answers
    // whether anything changes.
    if (std::is_sorted(entry.m_rows.begin(), entry.m_rows.end(), RowBefore))
        return false;
    std::stable_sort(entry.m_rows.begin(), entry.m_rows.end(), RowBefore);
    return true;
}

void SetRowString(EventCodeRow& row, std::unique_ptr<EDSSTRINGIData> value)
{
    if (!value)
        return;
    row.value = std::move(value);
    row.stringText = ComplexValues::STRINGIDisplayText(*row.value);
}

}  // namespace EventEntryEditing
