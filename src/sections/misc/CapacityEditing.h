#pragma once
// The edits of the [Capacity] forms that need no widget: the counting model with the Max...
// keywords it closes, the two ControlNet lists of LPackets/NUT pairs kept in NUT order, and
// the TSpecN entries shown in the order of their connection sizes.

#include "sections/misc/CapacityEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CapacitySection;
class TSpecEntry;

namespace CapacityEditing {

// model becomes the entry's counting model; every Max... keyword it does not allow loses its
// value and its comments.
void ApplyCountingModel(CapacityEntry& entry, int model);
// The question asked before model is applied, naming each Max... keyword it would empty with
// its value and comments; empty when model empties nothing.
std::string CountingModelQuestion(const CapacityEntry& entry, int model);

// Switches MaxReceiveLPacketsPerNUT or MaxTransmitLPacketsPerNUT on or off; off drops every pair
// of the list and every comment of the keyword.
void SetListPresent(CapacityEntry& entry, CapacityKeyword list, bool present);

// The NUT of a pair as the order of a list reads it: its leading real number, 0 when it has none.
double NutValue(const std::string& nut);
// Puts the pairs in ascending NUT order; pairs of equal NUT keep their order. Whether any moved.
bool SortPairs(LPacketsNutList& list);
// Puts the list in NUT order and adds pair where its NUT puts it, behind pairs of the same NUT;
// answers its position.
size_t InsertPair(LPacketsNutList& list, LPacketsNutPair pair);
// The same for a pair without comments.
size_t AddPair(LPacketsNutList& list, const std::string& lpackets, const std::string& nut);
// The pair at index, whose NUT changed, goes to the place its NUT gives it in the list put in NUT
// order; answers its new position.
size_t ReplacePair(LPacketsNutList& list, size_t index);

// The caption of a pair's Comment button: "Comment\n(%s,\n%s)" of its LPackets and NUT.
std::string PairCommentCaption(const LPacketsNutPair& pair);

// The direction of a TSpecN as the form's list holds it: 0 none, 1 "Tx", 2 "Rx", 3 "TxRx"; and
// the text of an index (empty for 0 or another index).
int TxRxIndex(const std::string& txRx);
std::string TxRxText(int index);
// Every TSpecN of section takes the direction txRx; each one it changes is told to the open step.
void SetTxRxOfAll(CapacitySection& section, const std::string& txRx);

// The ConnSize of a TSpecN as the order of the TSpecN reads it: 0 for a text that is no number.
uint32_t ConnSizeValue(const std::string& connSize);

// The TSpecN entries of section in the order the lists show them: by ConnSize, equal sizes in
// the order of the section.
std::vector<TSpecEntry*> TSpecsBySize(const CapacitySection& section);
// The texts of a TSpecN's row after its keyword: TxRx (or "<Not Specified>"), ConnSize and
// PacketsPerSecond.
std::vector<std::string> TSpecTexts(const TSpecEntry& tspec);

}  // namespace CapacityEditing
