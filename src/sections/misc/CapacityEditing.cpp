/*
 * Changes the values of a CapacityEntry, its LPackets/NUT lists and the TSpecEntry objects of a
 * section on behalf of the forms. A change of counting model takes two calls:
 * CountingModelQuestion reports what would be lost and changes nothing, ApplyCountingModel then
 * empties it without asking. The list functions meet in InsertPair, which sorts before it
 * searches, so the position it answers fits the list in ascending NUT order. NUT and ConnSize are
 * kept as text and become numbers only while they are compared.
 */
#include "sections/misc/CapacityEditing.h"

#include "model/EDSDocument.h"
#include "model/ItemChanges.h"
#include "model/NumberParsing.h"
#include "sections/misc/CapacitySection.h"
#include "sections/misc/TSpecEntry.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::array<const char*, 4> kTxRx = {"", "Tx", "Rx", "TxRx"};

}  // namespace

namespace CapacityEditing {

void ApplyCountingModel(CapacityEntry& entry, int model)
{
    entry.m_nCountingModel = model;
    // ConnOverhead and the two lists stand before CK_MaxCIPConnections in the enum, so starting
    // here leaves them untouched under every model.
    for (int k = CK_MaxCIPConnections; k < CK_Count; ++k) {
        const auto keyword = static_cast<CapacityKeyword>(k);
        if (CapacityEntry::IsAllowed(keyword, model))
            continue;
        entry.m_values[keyword].clear();
        entry.m_comments[keyword] = CommentPair();
    }
}

std::string CountingModelQuestion(const CapacityEntry& entry, int model)
{
    std::string named;
    for (int k = CK_MaxCIPConnections; k < CK_Count; ++k) {
        const auto keyword = static_cast<CapacityKeyword>(k);
        const CommentPair& comments = entry.m_comments[keyword];
        // A keyword with comments but no value is still named, because ApplyCountingModel would
        // delete those comments too.
        if (CapacityEntry::IsAllowed(keyword, model) ||
            (entry.m_values[keyword].empty() && comments.before.empty() && comments.behind.empty()))
            continue;
        named += std::string("\n") + CapacityEntry::KeywordName(keyword) + " = " + entry.m_values[keyword];
        for (const std::string* text : {&comments.before, &comments.behind})
            for (size_t at = 0; at < text->size();) {
                // Without a further line break, find gives npos and min cuts it to the end of the
                // text. For "a\r\nb" the pieces are 0 to 1 and 3 to 4; then at becomes 6, past the
                // size of 4, and the loop ends.
                const size_t end = std::min(text->find("\r\n", at), text->size());
                named += "  $ " + text->substr(at, end - at);
                at = end + 2;
            }
    }
    if (named.empty())
        return {};
    return "WARNING: The selected counting model does not allow these values.\nThey will be deleted with their "
           "comments:" +
           named + "\n\nDo you want to continue?";
}

void SetListPresent(CapacityEntry& entry, CapacityKeyword list, bool present)
{
    LPacketsNutList& pairs = entry.List(list);
    pairs.present = present;
    if (present)
        return;
    // Only switching off reaches this point; switching on keeps whatever pairs and comments the
    // list holds.
    pairs.pairs.clear();
    pairs.keywordCommentBehind.clear();
    pairs.reservedCommentBefore.clear();
    entry.m_comments[list] = CommentPair();
}

double NutValue(const std::string& nut)
{
    // As the C library reads a number: blanks first, then as many characters as make one.
    std::string_view text = nut;
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return 0;
    text.remove_prefix(first);
    // std::from_chars takes a minus sign but no plus sign, so "+5" would otherwise count as 0.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

bool SortPairs(LPacketsNutList& list)
{
    auto byNut = [](const LPacketsNutPair& a, const LPacketsNutPair& b) { return NutValue(a.nut) < NutValue(b.nut); };
    if (std::is_sorted(list.pairs.begin(), list.pairs.end(), byNut))
        return false;
    std::stable_sort(list.pairs.begin(), list.pairs.end(), byNut);
    return true;
}

size_t InsertPair(LPacketsNutList& list, LPacketsNutPair pair)
{
    // The search below stops at the first greater NUT, which is the right place only in an
    // ascending list. With NUTs 2, 5, 5, 10 a new 5 goes to index 3, behind its equals.
    SortPairs(list);
    const double value = NutValue(pair.nut);
    auto at = std::find_if(list.pairs.begin(), list.pairs.end(),
                           [value](const LPacketsNutPair& other) { return value < NutValue(other.nut); });
    at = list.pairs.insert(at, std::move(pair));
    return static_cast<size_t>(at - list.pairs.begin());
}

size_t AddPair(LPacketsNutList& list, const std::string& lpackets, const std::string& nut)
{
    return InsertPair(list, LPacketsNutPair{lpackets, nut, CommentPair()});
}

size_t ReplacePair(LPacketsNutList& list, size_t index)
{
    if (index >= list.pairs.size())
        return index;
    // The pair is taken out before InsertPair sorts, since sorting may move other pairs and make
    // index point to a different one.
    LPacketsNutPair pair = std::move(list.pairs[index]);
    list.pairs.erase(list.pairs.begin() + static_cast<std::ptrdiff_t>(index));
    return InsertPair(list, std::move(pair));
}

std::string PairCommentCaption(const LPacketsNutPair& pair)
{
    return fmt::sprintf("Comment\n(%s,\n%s)", pair.lpackets, pair.nut);
}

int TxRxIndex(const std::string& txRx)
{
    // Slot 0 is the empty text and is also the answer for no match, so the search starts at 1. The
    // comparison is case-sensitive.
    for (size_t i = 1; i < kTxRx.size(); ++i)
        if (txRx == kTxRx[i])
            return static_cast<int>(i);
    return 0;
}

std::string TxRxText(int index)
{
    return index > 0 && static_cast<size_t>(index) < kTxRx.size() ? kTxRx[static_cast<size_t>(index)] : "";
}

void SetTxRxOfAll(CapacitySection& section, const std::string& txRx)
{
    for (const auto& entry : section.m_entries)
        if (auto* tspec = dynamic_cast<TSpecEntry*>(entry.get()); tspec && tspec->m_strTxRx != txRx)
            ChangeItem(section.GetDocument(), *tspec, [&](TSpecEntry& changed) { changed.m_strTxRx = txRx; });
}

uint32_t ConnSizeValue(const std::string& connSize)
{
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUInt32(connSize, ok);
    return ok ? value : 0;
}

std::vector<TSpecEntry*> TSpecsBySize(const CapacitySection& section)
{
    std::vector<TSpecEntry*> tspecs;
    for (const auto& entry : section.m_entries)
        if (auto* tspec = dynamic_cast<TSpecEntry*>(entry.get()); tspec && !entry->IsVendorSpecific())
            tspecs.push_back(tspec);
    // Sizes compare as numbers, so "20" comes before "100"; a text that does not parse counts as 0
    // and sorts to the front. The section itself keeps its order.
    std::stable_sort(tspecs.begin(), tspecs.end(), [](const TSpecEntry* a, const TSpecEntry* b) {
        return ConnSizeValue(a->m_strConnSize) < ConnSizeValue(b->m_strConnSize);
    });
    return tspecs;
}

std::vector<std::string> TSpecTexts(const TSpecEntry& tspec)
{
    return {tspec.m_strTxRx.empty() ? "<Not Specified>" : tspec.m_strTxRx, tspec.m_strConnSize,
            tspec.m_strPacketsPerSecond};
}

}  // namespace CapacityEditing
