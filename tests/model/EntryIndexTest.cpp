// The lookups of a section's entry list answer as a walk of the list would, through every kind
// of change of the list: entries added in and out of order, duplicates, vendor-specific entries
// of one keyword, removals, renumbering, sorting and moving, and changes made behind the
// section's back.

#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <utility>

namespace {

constexpr int kNormal = 0x200;
constexpr int kProxy = 0x300;
constexpr int kConstructedParam = 0x1D00;

// The answers a walk of the list gives.
Entry* WalkFind(const Section& section, int kind, uint32_t n)
{
    for (int i = 0; Entry* entry = section.GetEntry(i); ++i)
        if (entry->GetEntryKindValue() == kind && entry->m_nNumber == n)
            return entry;
    return nullptr;
}

Entry* WalkFindByKeyword(const Section& section, const std::string& keyword)
{
    size_t digits = keyword.size();
    while (digits > 0 && IsDigit(keyword[digits - 1]))
        --digits;
    uint32_t n = 0;
    auto [end, error] = std::from_chars(keyword.data() + digits, keyword.data() + keyword.size(), n);
    bool numbered = digits < keyword.size() && error == std::errc() && end == keyword.data() + keyword.size();
    std::string stem = keyword.substr(0, digits);
    for (int i = 0; Entry* entry = section.GetEntry(i); ++i) {
        if (EqualsNoCase(entry->GetKeyword(), keyword))
            return entry;
        if (numbered && !entry->IsVendorSpecific() && entry->m_nNumber == n &&
            EqualsNoCase(entry->m_strKeywordStem, stem))
            return entry;
    }
    return nullptr;
}

// Every lookup the section offers, for every entry of the list and for keys that are absent.
void ExpectLookupsLikeAWalk(TestSection& section, const std::string& step)
{
    SCOPED_TRACE(step);
    std::vector<std::string> keywords = {"Param99", "param007", "PROXYPARAM3", "1_a", "1_Z", "Param", "7"};
    for (int i = 0; Entry* entry = section.GetEntry(i); ++i) {
        ASSERT_EQ(section.IndexOfEntry(entry), i);
        int kind = entry->GetEntryKindValue();
        int index = -1;
        Entry* found = section.FindEntry(kind, static_cast<int>(entry->m_nNumber), &index);
        ASSERT_EQ(found, WalkFind(section, kind, entry->m_nNumber)) << entry->GetKeyword();
        ASSERT_EQ(section.GetEntry(index), found);
        keywords.push_back(entry->GetKeyword());
        keywords.push_back(ToUpper(entry->m_strKeywordStem) + "0" + std::to_string(entry->m_nNumber));
    }
    for (const std::string& keyword : keywords)
        ASSERT_EQ(section.FindEntryByKeyword(keyword), WalkFindByKeyword(section, keyword)) << keyword;
    ASSERT_EQ(section.FindEntry(kNormal, 12345), nullptr);
    TestEntry stranger("Param", kNormal);
    ASSERT_EQ(section.IndexOfEntry(&stranger), -1);
}

// Where the section put a new numbered entry: before the first entry of a greater kind value,
// or of an equal one and a greater N.
int WalkInsertPosition(const std::vector<Entry*>& list, const Entry& entry)
{
    for (size_t i = 0; i < list.size(); ++i) {
        int kind = list[i]->GetEntryKindValue();
        if (kind > entry.GetEntryKindValue() ||
            (kind == entry.GetEntryKindValue() && list[i]->m_nNumber > entry.m_nNumber))
            return static_cast<int>(i);
    }
    return static_cast<int>(list.size());
}

std::vector<Entry*> ListOf(const Section& section)
{
    std::vector<Entry*> list;
    for (int i = 0; Entry* entry = section.GetEntry(i); ++i)
        list.push_back(entry);
    return list;
}

}  // namespace

// How the entries of a run are named.
struct Stems {
    const char* name;
    // The stem of each of the three kinds.
    const char* ofKind[3];
    // Stems given to entries behind the section's back, and a removal of every vendor-specific
    // entry now and then: the list goes from keywords of one stem per kind, which the index
    // answers from its numbers, to other lists and back.
    bool changing;
};

// Many changes of every kind, each followed by every lookup. The seed keeps the run repeatable.
TEST(EntryIndexTest, LookupsFollowEveryChangeOfTheList)
{
    const Stems runs[] = {
        {"one stem for every kind", {"Param", "Param", "Param"}, false},
        {"a stem for each kind", {"Param", "ProxyParam", "ConstructedParam"}, true},
    };
    for (const Stems& stems : runs) {
        SCOPED_TRACE(stems.name);
        RecordingHost host;
        RecordingDocument doc(host);
        TestSection section(doc, kParamsWord, "Params", "Param");
        std::mt19937 random(20240611);
        auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        const int kinds[] = {kNormal, kProxy, kConstructedParam};
        const char* vendorKeywords[] = {"1_A", "1_B", "Param7", "1_a"};
        // Another kind's stem, another case, a stem ending in a digit.
        const char* otherStems[] = {"ProxyParam", "PARAM", "proxyparam", "Param1", "ConstructedParam"};

        for (int step = 0; step < 500; ++step) {
            int operation = pick(16);
            std::string name = "step " + std::to_string(step) + ", operation " + std::to_string(operation);
            std::vector<Entry*> before = ListOf(section);
            int size = section.GetEntryListSize();
            switch (operation) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5: {
                // A numbered entry, refused when its number is taken; the place it takes is the
                // place the walk finds.
                const int which = pick(3);
                int kind = kinds[which];
                int n = pick(40);
                Entry* taken = WalkFind(section, kind, static_cast<uint32_t>(n));
                TestEntry probe("Param", static_cast<ItemKind>(kind));
                probe.m_nNumber = static_cast<uint32_t>(n);
                int place = WalkInsertPosition(before, probe);
                Entry* added = section.Add(kind, n, stems.ofKind[which]);
                ASSERT_EQ(added == nullptr, taken != nullptr) << name;
                if (added) {
                    ASSERT_EQ(section.IndexOfEntry(added), place) << name;
                }
                break;
            }
            case 6:
            case 7: {
                // Without a number request there is no duplicate test: a second entry of one key
                // goes behind the first.
                const int which = pick(3);
                auto entry = std::make_unique<TestEntry>(stems.ofKind[which], static_cast<ItemKind>(kinds[which]));
                entry->m_nNumber = static_cast<uint32_t>(pick(40));
                int place = WalkInsertPosition(before, *entry);
                Entry* added = section.AddEntry(std::move(entry), nullptr);
                ASSERT_EQ(section.IndexOfEntry(added), place) << name;
                break;
            }
            case 8:
            case 9:
                if (stems.changing && operation == 9) {
                    for (int i = section.GetEntryListSize() - 1; i >= 0; --i)
                        if (section.GetEntry(i)->IsVendorSpecific()) {
                            ASSERT_TRUE(section.RemoveEntry(section.GetEntry(i))) << name;
                        }
                    break;
                }
                section.AddVendSpecEntry(std::make_unique<NewVendSpecEntry>(vendorKeywords[pick(4)]));
                break;
            case 10:
            case 11:
                if (size > 0) {
                    ASSERT_TRUE(section.RemoveEntry(section.GetEntry(pick(size)))) << name;
                }
                break;
            case 12:
                // Renumbered outside the section, then told: directly, or through the edit mark.
                if (size > 0) {
                    Entry* changed = section.GetEntry(pick(size));
                    changed->m_nNumber = static_cast<uint32_t>(pick(40));
                    if (stems.changing && !changed->IsVendorSpecific() && pick(2) == 0)
                        changed->m_strKeywordStem = otherStems[pick(5)];
                    if (pick(2) == 0)
                        section.EntriesChanged();
                    else
                        doc.SetModifiedFlag();
                }
                break;
            case 13:
                if (size > 1) {
                    ASSERT_TRUE(section.MoveEntry(pick(size), pick(size))) << name;
                }
                break;
            default:
                // Into the order of new entries (vendor-specific ones among the kinds by their kind
                // value), or out of it.
                if (pick(3) != 0) {
                    section.SortEntries([](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
                        return std::pair(a->GetEntryKindValue(), a->m_nNumber) <
                               std::pair(b->GetEntryKindValue(), b->m_nNumber);
                    });
                } else {
                    section.SortEntries([](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
                        return a->m_nNumber > b->m_nNumber;
                    });
                }
                break;
            }
            ExpectLookupsLikeAWalk(section, name);
            if (HasFatalFailure())
                return;
        }
        EXPECT_GT(section.GetEntryListSize(), 20);
    }
}

TEST(EntryIndexTest, MoveAndSortKeepEveryEntry)
{
    RecordingHost host;
    RecordingDocument doc(host);
    TestSection section(doc, kParamsWord, "Params", "Param");
    for (int n = 1; n <= 4; ++n)
        section.Add(kNormal, n);
    auto keywords = [&] {
        std::vector<std::string> list;
        for (Entry* entry : ListOf(section))
            list.push_back(entry->GetKeyword());
        return list;
    };
    EXPECT_TRUE(section.MoveEntry(0, 2));
    EXPECT_EQ(keywords(), (std::vector<std::string>{"Param2", "Param3", "Param1", "Param4"}));
    EXPECT_TRUE(section.MoveEntry(3, 0));
    EXPECT_EQ(keywords(), (std::vector<std::string>{"Param4", "Param2", "Param3", "Param1"}));
    EXPECT_FALSE(section.MoveEntry(0, 4));
    EXPECT_FALSE(section.MoveEntry(-1, 0));
    section.SortEntries([](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
        return a->m_nNumber % 2 < b->m_nNumber % 2;
    });
    // Equal entries keep their order.
    EXPECT_EQ(keywords(), (std::vector<std::string>{"Param4", "Param2", "Param3", "Param1"}));
    EXPECT_EQ(section.IndexOfEntry(section.FindEntryByKeyword("Param1")), 3);
}

// Code that changes the list itself without telling the section: a new length is noticed, and
// an entry that moved or took another number is never answered for its old place or number.
TEST(EntryIndexTest, ChangesBehindTheSectionsBackAreNoticed)
{
    RecordingHost host;
    RecordingDocument doc(host);
    TestSection section(doc, kParamsWord, "Params", "Param");
    Entry* param1 = section.Add(kNormal, 1);
    Entry* param2 = section.Add(kNormal, 2);
    ASSERT_EQ(section.FindEntry(kNormal, 2), param2);

    auto pushed = std::make_unique<TestEntry>("Param", kNormal);
    pushed->m_nNumber = 3;
    Entry* param3 = pushed.get();
    section.m_entries.push_back(std::move(pushed));
    EXPECT_EQ(section.FindEntry(kNormal, 3), param3);
    EXPECT_EQ(section.FindEntryByKeyword("Param03"), param3);

    std::swap(section.m_entries[0], section.m_entries[2]);
    EXPECT_EQ(section.IndexOfEntry(param3), 0);
    EXPECT_EQ(section.IndexOfEntry(param1), 2);

    param2->m_nNumber = 5;
    EXPECT_EQ(section.FindEntry(kNormal, 2), nullptr);
    EXPECT_EQ(section.FindEntryByKeyword("Param2"), nullptr);
}

// A keyword's number is read whole: the largest N is found under any number of leading zeros,
// a number that does not fit finds no entry by its stem, and a vendor-specific keyword ending
// in such a number is found by its keyword alone.
TEST(EntryIndexTest, KeywordNumbersAtTheEndOfTheirRange)
{
    RecordingHost host;
    RecordingDocument doc(host);
    TestSection section(doc, kParamsWord, "Params", "Param");
    Entry* largest = section.Add(kNormal, 7);
    largest->m_nNumber = 4294967295u;
    section.EntriesChanged();
    Entry* ten = section.Add(kNormal, 10);
    Entry* vendor = section.AddVendSpecEntry(std::make_unique<NewVendSpecEntry>("Param42949672950"));
    ASSERT_NE(vendor, nullptr);

    const std::pair<const char*, Entry*> cases[] = {
        {"Param4294967295", largest},  {"PARAM0004294967295", largest}, {"Param4294967296", nullptr},
        {"Param42949672950", vendor},  {"param042949672950", nullptr},  {"Param18446744073709551626", nullptr},
        {"Param0000000000010", ten},   {"Param", nullptr},
    };
    for (const auto& [keyword, expected] : cases) {
        EXPECT_EQ(section.FindEntryByKeyword(keyword), expected) << keyword;
        EXPECT_EQ(WalkFindByKeyword(section, keyword), expected) << keyword;
    }
}

// A new numbered entry goes before the first entry of a greater kind value, or of an equal
// one and a greater N; vendor-specific entries (kind value 0x1900) stand among the kinds and
// can leave the list out of that order, which a new entry must not be misplaced by.
TEST(EntryIndexTest, NewEntriesTakeThePlaceOfTheirKindAndNumber)
{
    struct Case {
        std::vector<std::string> steps;
        std::vector<std::string> keywords;
    };
    const std::vector<Case> cases = {
        {{"N2", "N1", "C5", "C1", "N3"}, {"Param1", "Param2", "Param3", "ConstructedParam1", "ConstructedParam5"}},
        {{"N1", "V:1_A", "C1", "C5", "V:1_B", "C3"},
         {"Param1", "1_A", "ConstructedParam1", "ConstructedParam3", "ConstructedParam5", "1_B"}},
        {{"N1", "V:1_A", "C1", "C5", "V:1_B", "N2", "C7", "C0"},
         {"Param1", "Param2", "1_A", "ConstructedParam0", "ConstructedParam1", "ConstructedParam5", "1_B",
          "ConstructedParam7"}},
        {{"C4", "V:1_A", "C9", "C2", "V:1_B", "C6", "C3", "C8", "C1"},
         {"ConstructedParam1", "ConstructedParam2", "ConstructedParam3", "ConstructedParam4", "1_A",
          "ConstructedParam6", "ConstructedParam8", "ConstructedParam9", "1_B"}},
        // Moved out of order: the place is still the first greater entry.
        {{"N1", "N2", "N3", "N4", "move 0 3", "N5", "N0"}, {"Param0", "Param2", "Param3", "Param4", "Param1", "Param5"}},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        RecordingDocument doc(host);
        TestSection section(doc, kParamsWord, "Params", "Param");
        for (const std::string& step : c.steps) {
            if (step.starts_with("V:")) {
                section.AddVendSpecEntry(std::make_unique<NewVendSpecEntry>(step.substr(2)));
            } else if (step.starts_with("move ")) {
                section.MoveEntry(step[5] - '0', step[7] - '0');
            } else {
                bool normal = step[0] == 'N';
                section.Add(normal ? kNormal : kConstructedParam, std::stoi(step.substr(1)),
                            normal ? "Param" : "ConstructedParam");
            }
        }
        std::vector<std::string> keywords;
        for (Entry* entry : ListOf(section))
            keywords.push_back(entry->GetKeyword());
        EXPECT_EQ(keywords, c.keywords) << c.steps.size();
    }
}

// Room taken ahead for a count of entries (as a reader does from its rows) changes no answer:
// the list filled short of the count and past it, with keyword lookups while it fills, entries
// removed, renumbered behind the section's back, and the list emptied and filled again.
TEST(EntryIndexTest, RoomTakenAheadServesAListShorterOrLongerThanItsCount)
{
    RecordingHost host;
    RecordingDocument doc(host);
    TestSection section(doc, kParamsWord, "Params", "Param");
    for (int round = 0; round < 2; ++round) {
        const std::string name = "round " + std::to_string(round);
        section.ReserveEntries(24);
        for (int n = 40; n >= 1; --n) {
            ASSERT_NE(section.Add(n % 3 == 0 ? kProxy : kNormal, n), nullptr) << name;
            if (n == 39 || n == 20) {
                // The keyword tables are built here, before the list has its reserved length.
                ExpectLookupsLikeAWalk(section, name + ", at " + std::to_string(n));
                if (HasFatalFailure())
                    return;
            }
            if (n % 7 == 0)
                section.AddVendSpecEntry(std::make_unique<NewVendSpecEntry>("1_A"));
        }
        ExpectLookupsLikeAWalk(section, name + ", filled");
        for (int i = section.GetEntryListSize() - 1; i >= 0; i -= 3)
            ASSERT_TRUE(section.RemoveEntry(section.GetEntry(i))) << name;
        section.GetEntry(2)->m_nNumber = 77;
        doc.SetModifiedFlag();
        ExpectLookupsLikeAWalk(section, name + ", thinned");
        if (HasFatalFailure())
            return;
        section.DeleteAllEntries();
        ExpectLookupsLikeAWalk(section, name + ", emptied");
    }
}
