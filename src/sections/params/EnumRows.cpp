/*
 * Holds the enumeration dialog's rows between the flat pair list they come from and the one
 * written back. The constructor unpacks the list, numbers the rows if a numbering is given, then
 * sorts them. SetValue, and Insert when it adds a row, pass through Sort, which reports where the
 * row ended up; row positions a caller noted earlier may then be stale. Remove renumbers without
 * sorting.
 */
#include "sections/params/EnumRows.h"

#include "model/TextUtil.h"
#include "sections/params/EnumValueOrder.h"

#include <algorithm>

EnumRows::EnumRows(const ParamPairList& list, std::string dataType, std::optional<EnumParNumbering> numbering)
    : m_strDataType(std::move(dataType)), m_numbering(std::move(numbering))
{
    const int count = PairCount(list);
    if (count > 0) {
        m_strCommentBefore = list[0];
        m_strCommentBehind = list[1];
    }
    for (int k = 1; k <= count; ++k) {
        // The list opens with the two keyword comments, then holds four entries per pair, so pair
        // 1 starts at index 2 and pair 2 at index 6.
        const size_t at = static_cast<size_t>(4 * k - 2);
        m_rows.push_back({list[at].Str(), list[at + 1].Str(), list[at + 2].Str(), list[at + 3].Str()});
    }
    Renumber();
    Sort(-1);
}

std::string EnumRows::NextValue() const
{
    // Indexes count from 0, so the row count is the index of the next row.
    return m_numbering ? m_numbering->ValueText(m_rows.size()) : std::string();
}

int EnumRows::Insert(const std::string& value, const std::string& text)
{
    const std::string trimmed = Trim(value);
    if (trimmed.empty() || text.empty())
        return -1;
    // Texts are compared, not numbers: "3" and "03" stay separate rows.
    auto same = std::find_if(m_rows.begin(), m_rows.end(), [&](const EnumRow& row) { return row.value == trimmed; });
    if (same != m_rows.end()) {
        same->text = text;
        return static_cast<int>(same - m_rows.begin());
    }
    m_rows.push_back({{}, trimmed, text, {}});
    // The new row starts last and Sort follows it from there: 3 added to 1 and 5 goes from
    // position 2 to 1.
    return Sort(Count() - 1);
}

int EnumRows::SetValue(int row, const std::string& value)
{
    if (row < 0 || row >= Count())
        return -1;
    if (value.empty())
        return row;
    At(row).value = value;
    return Sort(row);
}

void EnumRows::SetText(int row, const std::string& text)
{
    if (row >= 0 && row < Count())
        At(row).text = text;
}

void EnumRows::Remove(int row)
{
    if (row < 0 || row >= Count())
        return;
    m_rows.erase(m_rows.begin() + row);
    if (m_rows.empty()) {
        m_strCommentBefore.clear();
        m_strCommentBehind.clear();
    }
    Renumber();
}

void EnumRows::Clear()
{
    m_rows.clear();
    m_strCommentBefore.clear();
    m_strCommentBehind.clear();
}

ParamPairList EnumRows::ToList() const
{
    ParamPairList list;
    for (const EnumRow& row : m_rows)
        AppendPair(list, row.value, row.text, row.commentBefore, row.commentBehind);
    if (!list.empty()) {
        list[0] = m_strCommentBefore;
        list[1] = m_strCommentBehind;
    }
    return list;
}

int EnumRows::Sort(int from)
{
    std::vector<std::string> values;
    values.reserve(m_rows.size());
    for (const EnumRow& row : m_rows)
        values.push_back(row.value);
    const std::vector<size_t> order = EnumValueOrder(m_strDataType, values);
    std::vector<EnumRow> sorted;
    sorted.reserve(m_rows.size());
    int to = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (static_cast<int>(order[i]) == from)
            to = static_cast<int>(i);
        // Moving out of m_rows works because order names each position once.
        sorted.push_back(std::move(m_rows[order[i]]));
    }
    m_rows = std::move(sorted);
    return to;
}

void EnumRows::Renumber()
{
    if (!m_numbering)
        return;
    for (size_t j = 0; j < m_rows.size(); ++j)
        m_rows[j].value = m_numbering->ValueText(j);
}
