#pragma once
// The rows of the ranges dialog of a parameter: (minimum, maximum) pairs with their comments
// in the order of insertion, and the comments of the RangesN keyword. A new pair may not
// overlap a row: both are closed intervals, compared as numbers of the parameter's data type
// (64-bit integers for the integer and bit-string types, doubles for REAL and LREAL), so that
// two different UDINT pairs above 2^24 never collide and "0x10" is 16. A text that is no number
// of the type counts as 0. The dialog writes the rows back into the RangesN list only on OK.

#include "sections/params/ParamPairList.h"

#include <cstdint>
#include <string>
#include <vector>

// A range bound as the data type compares it.
struct RangeBound {
    enum class Kind { Signed, Unsigned, Real };
    Kind kind = Kind::Signed;
    int64_t s = 0;
    uint64_t u = 0;
    double d = 0;
};

// text read as a number of the type code; a code without a number type (not specified,
// Module) takes the text as whatever number it is.
RangeBound ReadRangeBound(int code, const std::string& text);
bool RangeBoundLess(const RangeBound& a, const RangeBound& b);

struct RangeRow {
    std::string commentBefore;
    std::string minimum;
    std::string maximum;
    std::string commentBehind;
};

class RangeRows {
public:
    // dataType is the parameter's Data Type field.
    RangeRows(const ParamPairList& list, const std::string& dataType);

    enum class InsertResult {
        Ignored,    // a bound is empty
        Overlaps,   // refused: "Ranges shouldn't overlap."
        Duplicate,  // a row holds exactly these texts already
        Inserted,
    };
    // The bounds are trimmed first.
    InsertResult Insert(const std::string& minimum, const std::string& maximum);
    void Remove(int row);
    // Every row and both keyword comments.
    void Clear();

    const std::vector<RangeRow>& Rows() const { return m_rows; }
    RangeRow& At(int row) { return m_rows[static_cast<size_t>(row)]; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    // The RangesN list of the rows; empty without rows.
    ParamPairList ToList() const;

    std::string m_strCommentBefore;
    std::string m_strCommentBehind;

private:
    std::vector<RangeRow> m_rows;
    int m_nCode = 0;
};

inline constexpr const char* kRangesOverlap = "Ranges shouldn't overlap.";
