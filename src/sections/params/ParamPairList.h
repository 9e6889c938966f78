#pragma once
// The layout of the EnumN, FixedN and RangesN lists of a parameter: [0] the comment before
// the list's keyword, [1] the comment behind it, then four strings per item: the comment
// before the item, its first value, its second value and the comment behind it. An EnumN
// item is (value, string without quotes), a FixedN item (bit number, bit value), a RangesN
// item (minimum, maximum). A list without items is empty: it has no keyword comments either.
//
// The lists come from files, so a list of any size is read as its whole items only and
// never indexed past its end.

#include <string>
#include <vector>

using ParamPairList = std::vector<std::string>;

// (size - 2) / 4 whole items; 0 for a list of fewer than six strings.
int PairCount(const ParamPairList& list);
// The first and second value of item k (from 1); empty text for an item the list lacks.
const std::string& PairFirst(const ParamPairList& list, int k);
const std::string& PairSecond(const ParamPairList& list, int k);
// Appends an item, starting the list with two empty keyword comments when it is empty.
void AppendPair(ParamPairList& list, const std::string& first, const std::string& second,
                const std::string& commentBefore = {}, const std::string& commentBehind = {});
