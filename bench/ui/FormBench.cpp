// A form of thirty rows on the form kit: making it (its controls laid out from the table) and
// showing an item in it (every row filled, the rules applied). Both happen each time the user
// selects an item of another form class, so both must stay well below what the eye notices.

#include "../SilentHost.h"

#include "ui/forms/ListSectionForm.h"
#include "ui/forms/TypedForm.h"
#include "document/CTARNODoc.h"
#include "model/Entry.h"
#include "model/Section.h"

#include <QGridLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// Also the length of every array in BenchEntry. BenchRows gives indexes 0 to 24 fixed kinds and
// makes all the rest lists, so a larger count adds lists only.
constexpr int kRowCount = 30;

// An entry with a value of every row kind for each row.
class BenchEntry : public Entry {
public:
    BenchEntry() { m_dwKind = 0x0000020A; }
    // Every row index has a slot in each array, but its row shows just one of them: row 12 shows
    // numbers[12], row 21 flags[21]. The flags are also read by the rules of other rows.
    std::array<std::string, kRowCount> texts;
    std::array<int32_t, kRowCount> numbers{};
    std::array<bool, kRowCount> flags{};
    std::array<CommentPair, kRowCount> comments;
};

// Ten text rows, ten number rows, five check boxes and five lists, each with its Comment
// button and a rule, as a parameter form has them.
std::vector<FieldRow<BenchEntry>> BenchRows()
{
    std::vector<FieldRow<BenchEntry>> rows;
    // Static because a row is given a bare c_str() pointer: the strings must still exist after
    // this function has returned its rows.
    static const std::array<std::string, kRowCount> labels = [] {
        std::array<std::string, kRowCount> made;
        for (int i = 0; i < kRowCount; ++i)
            made[static_cast<size_t>(i)] = "Field " + std::to_string(i + 1);
        return made;
    }();
    for (int i = 0; i < kRowCount; ++i) {
        const auto at = static_cast<size_t>(i);
        FieldRow<BenchEntry> row;
        row.label = labels[at].c_str();
        // Control ids run from 2000 to 2029 and the Comment buttons from 3000 to 3029, so the two
        // ranges stay apart up to 1000 rows.
        row.id = 2000 + i;
        row.commentId = 3000 + i;
        // The accessors capture the index by value, since they run long after this loop has ended.
        // The pointers in CommentRef lead into the entry itself, so they are valid only while that
        // entry lives.
        row.comments = {[at](BenchEntry& entry) { return CommentRef{&entry.comments[at].before, &entry.comments[at].behind}; },
                        [](const BenchEntry&) { return std::string("...,"); }};
        // A row is enabled while the flag of the next index is off, and the last row wraps round
        // to flag 0. With every third flag set, as in the first benchmark, rows 2, 5 and so on up
        // to 29 are disabled, ten of the thirty.
        row.enabled = [at](const BenchEntry& entry, const CTARNODoc&) { return !entry.flags[(at + 1) % kRowCount]; };
        if (i < 10) {
            row.text = {[at](const BenchEntry& entry) { return entry.texts[at]; },
                        [at](BenchEntry& entry, const std::string& text) { entry.texts[at] = text; }};
        } else if (i < 20) {
            row.kind = FieldKind::Number;
            row.text = {[at](const BenchEntry& entry) { return NumberText<int32_t>::Format(entry.numbers[at]); },
                        [at](BenchEntry& entry, const std::string& text) {
                            NumberText<int32_t>::Read(text, entry.numbers[at]);
                        }};
        } else if (i < 25) {
            row.kind = FieldKind::Check;
            row.flag = {[at](const BenchEntry& entry) { return entry.flags[at]; },
                        [at](BenchEntry& entry, bool on) { entry.flags[at] = on; }};
        } else {
            row.kind = FieldKind::Choice;
            row.items = {"BOOL", "SINT", "INT", "DINT", "USINT", "UINT", "UDINT", "REAL"};
            // The remainder keeps the index within the eight items above, so it must change with
            // their number. Row 25 holds 2500 in the first benchmark, and 2500 % 8 = 4 selects
            // USINT. A choice written back stores the plain index.
            row.choice = {[at](const BenchEntry& entry) { return entry.numbers[at] % 8; },
                          [at](BenchEntry& entry, int index) { entry.numbers[at] = index; }};
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

class BenchForm : public TypedForm<BenchEntry> {
public:
    BenchForm(CTARNODoc& doc, const std::vector<FieldRow<BenchEntry>>& rows)
        : TypedForm(doc, nullptr, FormKinds::Entries(kSectionKindParams), nullptr)
    {
        // The grid is constructed on the page, which makes it the page's layout and hands its
        // ownership to the page.
        QWidget* page = MakeScrollPage();
        AddRows(new QGridLayout(page), page, rows);
    }
};

}  // namespace

static void BM_FormOfThirtyRowsMadeAndShown(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    BenchEntry entry;
    for (int i = 0; i < kRowCount; ++i) {
        entry.texts[static_cast<size_t>(i)] = "Text of row " + std::to_string(i);
        entry.numbers[static_cast<size_t>(i)] = i * 100;
        entry.flags[static_cast<size_t>(i)] = i % 3 == 0;
    }
    const std::vector<FieldRow<BenchEntry>> rows = BenchRows();
    for (auto _ : state) {
        // The form is a local of the loop body, so its destruction is timed along with making and
        // showing it. The table of rows is built once outside.
        BenchForm form(doc, rows);
        form.OnInitialUpdate();
        form.ShowItem(&entry);
        benchmark::DoNotOptimize(form.GetItem());
    }
    state.counters["rows"] = kRowCount;
}
BENCHMARK(BM_FormOfThirtyRowsMadeAndShown)->Unit(benchmark::kMillisecond);

static void BM_FormOfThirtyRowsShowsAnotherItem(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    std::array<BenchEntry, 2> entries;
    // The entries differ in their texts alone: the first has empty ones, and numbers and flags are
    // zero and off in both, so every row's rule enables it.
    entries[1].texts.fill("Another text");
    const std::vector<FieldRow<BenchEntry>> rows = BenchRows();
    BenchForm form(doc, rows);
    form.OnInitialUpdate();
    size_t shown = 0;
    for (auto _ : state) {
        // The toggle comes before the index is used, so the order is 1, 0, 1, 0 and no iteration
        // shows the entry already in the form.
        form.ShowItem(&entries[shown ^= 1]);
        benchmark::DoNotOptimize(form.GetItem());
    }
}
BENCHMARK(BM_FormOfThirtyRowsShowsAnotherItem)->Unit(benchmark::kMicrosecond);

namespace {

// A section of many numbered entries, listed by a list-section form.
class ListedSection : public Section {
public:
    explicit ListedSection(EDSDocument& document) : Section(document)
    {
        m_dwKind = 0x0100000B;
        m_strSectionKeyword = "Groups";
    }
};

class ListForm : public ListSectionForm<ListedSection> {
public:
    explicit ListForm(CTARNODoc& doc)
        : ListSectionForm(doc, nullptr, FormKinds::Sections({kSectionKindGroups}),
                          {.listId = 100, .addId = 101, .deleteId = 102})
    {
        auto* grid = new QGridLayout(this);
        AddEntryList(grid, this, FieldGrid{.grid = grid, .columnCount = 2});
    }

protected:
    std::string DataText(const Entry& entry) const override { return entry.m_strName; }
    // Descending by number, while the benchmark adds its entries ascending, so the sorted list is
    // the full reverse: 5000 comes first. The comparison is strict, as sorting requires, and
    // answers false for equal numbers.
    bool ListedBefore(const Entry& a, const Entry& b) const override { return a.m_nNumber > b.m_nNumber; }
};

}  // namespace

static void BM_ListSectionFormShowsThousandsOfEntries(benchmark::State& state)
{
    SilentHost host;
    CTARNODoc doc(host);
    ListedSection section(doc);
    // Entries go straight into m_entries, without AddEntry, so stem, number, name and kind are all
    // set here. The section owns them from then on.
    for (int n = 1; n <= state.range(0); ++n) {
        auto entry = std::make_unique<Entry>();
        entry->m_strKeywordStem = "Group";
        entry->m_nNumber = static_cast<uint32_t>(n);
        entry->m_strName = "Group of row " + std::to_string(n);
        entry->m_dwKind = 0x0000020B;
        section.m_entries.push_back(std::move(entry));
    }
    ListForm form(doc);
    for (auto _ : state) {
        form.ShowItem(&section);
        benchmark::DoNotOptimize(form.GetItem());
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ListSectionFormShowsThousandsOfEntries)->Arg(5000)->Unit(benchmark::kMillisecond);
