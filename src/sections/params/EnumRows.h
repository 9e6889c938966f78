#pragma once
// The rows of the enumeration dialog of a parameter: one (value, string) pair each with its two
// comments, kept in ascending order of the values as numbers of the parameter's data type,
// and the comments of the EnumN keyword. In the [EnumPar] form the values are not the user's:
// row j has the j-th value of the parameter's numbering. The dialog edits the rows and writes
// them back into the EnumN list only on OK.

#include "sections/params/EnumParNumbering.h"
#include "sections/params/ParamPairList.h"

#include <optional>
#include <string>
#include <vector>

struct EnumRow {
    std::string commentBefore;
    std::string value;
    std::string text;
    std::string commentBehind;
};

class EnumRows {
public:
    // dataType is the parameter's Data Type field; numbering is given in the [EnumPar] form.
    EnumRows(const ParamPairList& list, std::string dataType, std::optional<EnumParNumbering> numbering);

    const std::vector<EnumRow>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    bool EnumParForm() const { return m_numbering.has_value(); }
    // The value the next row inserted in the [EnumPar] form gets.
    std::string NextValue() const;

    // Inserts the pair: a row of the same value text (compared exactly) takes the string, else a
    // row is added in its place of the order. Nothing for an empty value or string. The row
    // the pair went to, or -1.
    int Insert(const std::string& value, const std::string& text);
    // The selected row's value (not when empty) and string; the row moves to its place of the
    // order. The row's position afterwards.
    int SetValue(int row, const std::string& value);
    void SetText(int row, const std::string& text);
    // Removes a row (in the [EnumPar] form the others are numbered again); without rows the
    // keyword comments go too.
    void Remove(int row);
    void Clear();

    // The EnumN list of the rows in their order; empty without rows.
    ParamPairList ToList() const;

    std::string m_strCommentBefore;
    std::string m_strCommentBehind;
    // Indexed like Rows(): the pair's comments, which the dialog edits in place.
    EnumRow& At(int row) { return m_rows[static_cast<size_t>(row)]; }

private:
    // Sorts the rows; answers where the row at position from went.
    int Sort(int from);
    void Renumber();

    std::vector<EnumRow> m_rows;
    std::string m_strDataType;
    std::optional<EnumParNumbering> m_numbering;
};
