/*
 * Turns range texts into numbers of a parameter's data type, compares them across number kinds,
 * and keeps the pairs that the ranges dialog edits. The constructor splits the flat pair list into
 * rows, Insert checks a new pair against the rows by way of ReadRangeBound and RangeBoundLess, and
 * ToList joins the rows into a flat list again. Rows keep their texts; the numbers are read afresh
 * for each comparison.
 */
#include "sections/params/RangeRows.h"

#include "model/FieldValueChecker.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamListRules.h"

namespace {

RangeBound Signed(int64_t value)
{
    RangeBound bound;
    bound.s = value;
    return bound;
}

RangeBound Unsigned(uint64_t value)
{
    RangeBound bound;
    bound.kind = RangeBound::Kind::Unsigned;
    bound.u = value;
    return bound;
}

RangeBound Real(double value)
{
    RangeBound bound;
    bound.kind = RangeBound::Kind::Real;
    bound.d = value;
    return bound;
}

// A double holds integers exactly up to 2^53, so larger integer bounds may be rounded here.
// RangeBoundLess therefore takes this way just when one side is Real.
double AsDouble(const RangeBound& bound)
{
    switch (bound.kind) {
    case RangeBound::Kind::Signed:
        return static_cast<double>(bound.s);
    case RangeBound::Kind::Unsigned:
        return static_cast<double>(bound.u);
    case RangeBound::Kind::Real:
        return bound.d;
    }
    return 0;
}

// A text of no number type: the first reading that takes it whole.
RangeBound ReadUntyped(const std::string& text)
{
    // Signed comes first, then unsigned for values above the int64_t maximum, such as
    // 9223372036854775808, and the floating reading last. A text that none of them takes counts as
    // signed 0.
    bool ok = true;
    const int64_t s = NumberParsing::ParseInt64(text, ok);
    if (ok)
        return Signed(s);
    const uint64_t u = NumberParsing::ParseUInt64(text, ok);
    if (ok)
        return Unsigned(u);
    const double d = NumberParsing::ParseLReal(text, ok);
    return ok ? Real(d) : Signed(0);
}

}  // namespace

RangeBound ReadRangeBound(int code, const std::string& text)
{
    const std::string trimmed = Trim(text);
    const DataTypeRow& type = DataTypeOf(code);
    if (!IsRealType(code) && !IsIntegerType(code) && !IsBitStringType(code))
        return ReadUntyped(trimmed);
    std::string message;
    if (FieldValueChecker::CheckFieldValue(trimmed, CipTypeCode(code), message) != -1)
        return Signed(0);
    bool ok = true;
    if (type.family == DataTypeFamily::Real)
        return Real(type.fixedSize == 4 ? NumberParsing::ParseReal(trimmed, ok) : NumberParsing::ParseLReal(trimmed, ok));
    switch (type.reading) {
    case IntegerReading::SmallSigned: {
        // The text may be the unsigned pattern of a negative number.
        const int32_t value = NumberParsing::ParseInt32(trimmed, ok);
        // The cast to the unsigned type keeps the low bits, the cast to the signed type reads
        // their top bit as the sign: for one byte 200 becomes -56, for two bytes 0xFFFF becomes
        // -1.
        return Signed(type.fixedSize == 1 ? static_cast<int8_t>(static_cast<uint8_t>(value))
                                          : static_cast<int16_t>(static_cast<uint16_t>(value)));
    }
    case IntegerReading::Signed32:
        return Signed(NumberParsing::ParseInt32(trimmed, ok));
    case IntegerReading::Signed64:
        return Signed(NumberParsing::ParseInt64(trimmed, ok));
    case IntegerReading::Unsigned64:
        return Unsigned(NumberParsing::ParseUInt64(trimmed, ok));
    case IntegerReading::BitString:
        if (type.fixedSize == 8)
            return Unsigned(NumberParsing::ParseUInt64(trimmed, ok));
        return Unsigned(NumberParsing::ParseUInt32(trimmed, ok));
    default:
        return Unsigned(NumberParsing::ParseUInt32(trimmed, ok));
    }
}

bool RangeBoundLess(const RangeBound& a, const RangeBound& b)
{
    using Kind = RangeBound::Kind;
    if (a.kind == Kind::Real || b.kind == Kind::Real)
        return AsDouble(a) < AsDouble(b);
    if (a.kind == Kind::Signed && b.kind == Kind::Signed)
        return a.s < b.s;
    if (a.kind == Kind::Unsigned && b.kind == Kind::Unsigned)
        return a.u < b.u;
    // From here one side is signed and the other unsigned. A negative number is below every
    // unsigned one and is settled before the cast, which would turn -1 into 18446744073709551615.
    if (a.kind == Kind::Signed)
        return a.s < 0 || static_cast<uint64_t>(a.s) < b.u;
    return b.s >= 0 && a.u < static_cast<uint64_t>(b.s);
}

RangeRows::RangeRows(const ParamPairList& list, const std::string& dataType) : m_nCode(ReadDataTypeCode(dataType))
{
    const int count = PairCount(list);
    if (count > 0) {
        m_strCommentBefore = list[0];
        m_strCommentBehind = list[1];
    }
    for (int k = 1; k <= count; ++k) {
        // The two keyword comments come first, then four texts per pair: pair 1 takes the indexes
        // 2 to 5, pair 2 the indexes 6 to 9.
        const size_t at = static_cast<size_t>(4 * k - 2);
        m_rows.push_back({list[at].Str(), list[at + 1].Str(), list[at + 2].Str(), list[at + 3].Str()});
    }
}

RangeRows::InsertResult RangeRows::Insert(const std::string& minimum, const std::string& maximum)
{
    const std::string low = Trim(minimum);
    const std::string high = Trim(maximum);
    if (low.empty() || high.empty())
        return InsertResult::Ignored;
    const RangeBound newLow = ReadRangeBound(m_nCode, low);
    const RangeBound newHigh = ReadRangeBound(m_nCode, high);
    // Two intervals are apart when one ends before the other starts. Against a row 10 to 20, the
    // pair 20 to 30 overlaps since 20 is not less than 20, while 21 to 30 does not.
    for (const RangeRow& row : m_rows) {
        // Closed intervals: sharing an end value is an overlap.
        const bool overlaps = !RangeBoundLess(ReadRangeBound(m_nCode, row.maximum), newLow) &&
                              !RangeBoundLess(newHigh, ReadRangeBound(m_nCode, row.minimum));
        if (overlaps)
            return InsertResult::Overlaps;
    }
    // An ordered pair has met its own copy as an overlap above. A pair whose minimum is above its
    // maximum, such as 10 and 5, does not overlap its copy and is caught here by its texts.
    for (const RangeRow& row : m_rows)
        if (row.minimum == low && row.maximum == high)
            return InsertResult::Duplicate;
    m_rows.push_back({{}, low, high, {}});
    return InsertResult::Inserted;
}

void RangeRows::Remove(int row)
{
    if (row >= 0 && row < Count())
        m_rows.erase(m_rows.begin() + row);
}

void RangeRows::Clear()
{
    m_rows.clear();
    m_strCommentBefore.clear();
    m_strCommentBehind.clear();
}

ParamPairList RangeRows::ToList() const
{
    ParamPairList list;
    for (const RangeRow& row : m_rows)
        AppendPair(list, row.minimum, row.maximum, row.commentBefore, row.commentBehind);
    if (!list.empty()) {
        list[0] = m_strCommentBefore;
        list[1] = m_strCommentBehind;
    }
    return list;
}
