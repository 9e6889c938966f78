#pragma once
// The layout of the EnumN, FixedN and RangesN lists of a parameter: [0] the comment before
// the list's keyword, [1] the comment behind it, then four texts per item: the comment
// before the item, its first value, its second value and the comment behind it. An EnumN
// item is (value, string without quotes), a FixedN item (bit number, bit value), a RangesN
// item (minimum, maximum). A list without items is empty: it has no keyword comments either.
//
// A text as read is a place in the text the document keeps, like a parameter's fields (see
// FieldString); a text set by an edit, and every text of a copied list, is a string of the
// list's own, so that a copied parameter never depends on the document it came from.
//
// The lists come from files, so a list of any size is read as its whole items only and
// never indexed past its end.

#include "model/FieldString.h"

#include <vector>

using ParamPairList = std::vector<FieldString>;

// (size - 2) / 4 whole items; 0 for a list of fewer than six texts.
int PairCount(const ParamPairList& list);
// The first and second value of item k (from 1); empty text for an item the list lacks.
const FieldString& PairFirst(const ParamPairList& list, int k);
const FieldString& PairSecond(const ParamPairList& list, int k);
// Appends an item, starting the list with two empty keyword comments when it is empty.
void AppendPair(ParamPairList& list, FieldString first, FieldString second, FieldString commentBefore = {},
                FieldString commentBehind = {});
