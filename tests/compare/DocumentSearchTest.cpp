// Finding text in a document: the places to look, the options, the addresses of the hits and the
// surroundings of a match, on small fixtures; over the corpus, every field value is found at its
// own address.

#include "compare/DocumentSearch.h"
#include "compare/EdsComparison.h"
#include "compare/WrittenRows.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "sections/params/ParamEntry.h"
#include "support/CorpusFiles.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string kEds = "$ Header comment of File\n"
                         "[File]\n"
                         "        DescText = \"Speed drive, rpm based\";\n"
                         "        CreateDate = 01-02-1998;\n"
                         "        CreateTime = 10:00:00;\n"
                         "        Revision = 1.0;\n"
                         "[Device]\n"
                         "        VendCode = 1;\n"
                         "        VendName = \"Vendor\";\n"
                         "        ProdType = 12;\n"
                         "        ProdTypeStr = \"Adapter\";\n"
                         "        ProdCode = 1;\n"
                         "        MajRev = 1;\n"
                         "        MinRev = 1;\n"
                         "        ProdName = \"Product\";\n"
                         "[Params]\n"
                         "        $ Motor speed in RPM\n"
                         "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"rpm\",\"Speed of the motor\",0,100,7,,,,,,,,,;\n"
                         "        Param2 = 0,,,0x0000,0xC7,2,\"Speedy_rpm\",\"rpms\",\"\",0,100,0,,,,,,,,,;\n"
                         "[Assembly]\n"
                         "        Assem1 = \"Input\",\"20 04 24 64 30 03\",,0x0000,,,\n"
                         "                 16,Param1,16,Param2,16,Param1,16,Param2,16,Param1,16,Param2;\n";

struct Found {
    SearchResult result;
    std::vector<std::string> lines;
};

// Each hit as "place: before[match]after".
Found Search(const std::string& eds, SearchOptions options)
{
    OpenedEds opened(eds);
    Found found;
    EXPECT_TRUE(opened.doc);
    if (!opened.doc)
        return found;
    found.result = SearchDocument(*opened.doc, options);
    for (const SearchHit& hit : found.result.hits) {
        HitContext c = ContextOf(hit, 8);
        found.lines.push_back(HitPlaceText(hit) + ": " + c.before + "[" + c.match + "]" + c.after);
    }
    return found;
}

SearchOptions Options(const std::string& text, unsigned places = kSearchEverywhere)
{
    SearchOptions options;
    options.text = text;
    options.places = places;
    return options;
}

TEST(DocumentSearch, FindsInEveryPlaceWithItsAddress)
{
    const std::vector<std::string> expected = {
        "[File], DescText, File Description Text: ... drive, [rpm] based\"",
        "[Params], Param1, comment: ...peed in [RPM]",
        "[Params], Param1, Units String: \"[rpm]\"",
        "[Params], Param2, Parameter Name: \"Speedy_[rpm]\"",
        "[Params], Param2, Units String: \"[rpm]s\"",
    };
    EXPECT_EQ(Search(kEds, Options("rpm")).lines, expected);
}

TEST(DocumentSearch, EachPlaceToLookAlone)
{
    EXPECT_EQ(Search(kEds, Options("Param", kSearchNames)).lines,
              (std::vector<std::string>{"[Params]: [Param]s", "[Params], Param1: [Param]1", "[Params], Param2: [Param]2"}));
    EXPECT_EQ(Search(kEds, Options("header", kSearchComments)).lines,
              (std::vector<std::string>{"[File], comment: [Header] comment..."}));
    EXPECT_EQ(Search(kEds, Options("Param2", kSearchValues)).lines.size(), 3u);
    EXPECT_EQ(Search(kEds, Options("header", kSearchNames | kSearchValues)).lines.size(), 0u);
}

TEST(DocumentSearch, Options)
{
    SearchOptions matchCase = Options("RPM");
    matchCase.matchCase = true;
    EXPECT_EQ(Search(kEds, matchCase).lines, (std::vector<std::string>{"[Params], Param1, comment: ...peed in [RPM]"}));

    // "rpm" as a word: not in "rpms", and not in "Speedy_rpm", where the underscore joins it.
    SearchOptions word = Options("rpm");
    word.wholeWord = true;
    EXPECT_EQ(Search(kEds, word).lines.size(), 3u);

    SearchOptions regex = Options("Param[0-9]+,16,Param2");
    regex.regularExpression = true;
    regex.places = kSearchValues;
    Found found = Search(kEds, regex);
    EXPECT_TRUE(found.result.error.empty());
    // A member list is one field per member: a pattern spanning two of them finds nothing.
    EXPECT_TRUE(found.lines.empty());

    regex.text = "^Param[12]$";
    found = Search(kEds, regex);
    ASSERT_EQ(found.lines.size(), 6u);
    EXPECT_EQ(found.lines[5], "[Assembly], Assem1, member 6: Member Reference: [Param2]");

    regex.text = "speed|vendor";
    regex.places = kSearchEverywhere;
    EXPECT_EQ(Search(kEds, regex).lines.size(), 6u);
    regex.matchCase = true;
    EXPECT_EQ(Search(kEds, regex).lines.size(), 1u);
}

TEST(DocumentSearch, ABadRegularExpressionSaysWhyAndFindsNothing)
{
    SearchOptions regex = Options("Param[1");
    regex.regularExpression = true;
    Found found = Search(kEds, regex);
    EXPECT_TRUE(found.result.hits.empty());
    EXPECT_EQ(found.result.error.rfind("The regular expression \"Param[1\" is not valid: ", 0), 0u) << found.result.error;
}

TEST(DocumentSearch, EmptyTextAndEmptyDocumentFindNothing)
{
    EXPECT_TRUE(Search(kEds, Options("")).result.hits.empty());
    // A new document holds nothing.
    RecordingHost host;
    CTARNODoc doc(host);
    ASSERT_TRUE(doc.OnNewDocument());
    SearchResult empty = SearchDocument(doc, Options("File"));
    EXPECT_TRUE(empty.error.empty());
    EXPECT_TRUE(empty.hits.empty());
    EXPECT_TRUE(DocumentSearchText().Find(Options("File")).hits.empty());
}

// The rows a search walks are kept while the document stays as it is: every way it changes is
// seen by the next search and the next comparison, and two documents never share theirs.
TEST(DocumentSearch, EachChangeIsSeenByTheNextSearch)
{
    OpenedEds opened(kEds);
    OpenedEds other(kEds);
    ASSERT_TRUE(opened.doc && other.doc);
    CTARNODoc& doc = *opened.doc;
    auto param = [&](int n) {
        return dynamic_cast<ParamEntry*>(opened.Get(kSectionKindParams)->FindEntry(EntryKindValue(EK_Normal), n));
    };
    ASSERT_TRUE(param(1) && param(2));
    auto rename = [&](int n, const std::string& name) {
        EditStep step(doc, "Parameter Name");
        step.Touch(*param(n));
        param(n)->SetField(PF_ParameterName, name);
        return step.Commit();
    };
    auto hits = [](CTARNODoc& searched, const std::string& text) {
        return SearchDocument(searched, Options(text, kSearchValues)).hits.size();
    };
    const std::vector<std::pair<std::string, std::function<bool()>>> acts = {
        {"an edit", [&] { return rename(1, "Quick"); }},
        {"its undo", [&] { return doc.History().Undo(); }},
        {"its redo", [&] { return doc.History().Redo(); }},
        // A form's edit under way changes the item at each key, with no step yet.
        {"a pending edit", [&] {
             doc.History().NotePendingEdit();
             param(2)->SetField(PF_ParameterName, "Quicker");
             return true;
         }},
        {"a further key of it", [&] {
             param(2)->SetField(PF_ParameterName, "Speedy_rpm");
             return true;
         }},
    };
    // Hits of "Speedy" and of "Quick", and differences from the other document, after each act.
    const std::vector<std::array<size_t, 3>> expected = {{1, 1, 1}, {1, 0, 0}, {1, 1, 1}, {0, 2, 2}, {1, 1, 1}};
    ASSERT_EQ(hits(doc, "Speedy"), 1u);
    ASSERT_EQ(hits(doc, "Quick"), 0u);
    for (size_t i = 0; i < acts.size(); ++i) {
        SCOPED_TRACE(acts[i].first);
        ASSERT_TRUE(acts[i].second());
        EXPECT_EQ(hits(doc, "Speedy"), expected[i][0]);
        EXPECT_EQ(hits(doc, "Quick"), expected[i][1]);
        EXPECT_EQ(CompareWrittenRows(*CurrentWrittenRows(*other.doc), *CurrentWrittenRows(doc)).size(), expected[i][2]);
        // The other document, alike at first, stays as it was.
        EXPECT_EQ(hits(*other.doc, "Speedy"), 1u);
        EXPECT_EQ(hits(*other.doc, "Quick"), 0u);
    }
}

TEST(DocumentSearch, HitsKeepTheWholeTextAndTheMatchInIt)
{
    Found found = Search(kEds, Options("motor"));
    ASSERT_EQ(found.result.hits.size(), 2u);
    const SearchHit& help = found.result.hits[1];
    EXPECT_EQ(help.part, HitPart::Value);
    EXPECT_EQ(help.text, "\"Speed of the motor\"");
    EXPECT_EQ(help.Match(), "motor");
    EXPECT_EQ(help.place.field, 9);
    EXPECT_EQ(help.place.name, "Help String");
}

// Every field value of every entry of every corpus file, searched for with its own text (case
// and all), is found at its own address. Each text is searched once for all the fields it stands in.
TEST(DocumentSearch, CorpusEveryValueIsFoundAtItsAddress)
{
    for (const auto& path : CorpusFiles()) {
        // The reader refuses this one (an unquoted port path with blanks); its tests say so.
        if (path.filename() == "omidbimo__eds_pie__t.eds")
            continue;
        SCOPED_TRACE(path.filename().string());
        OpenedEds opened(ReadBytes(path.string()), "corpus.eds");
        ASSERT_TRUE(opened.doc);
        CTARNODoc* doc = opened.doc.get();
        WrittenRows written;
        ASSERT_TRUE(written.Read(*doc));
        const EDSRows& rows = written.Rows();
        using Address = std::tuple<std::string, std::string, int>;
        std::map<std::string, std::set<Address>> wanted;
        ForEachEntry(rows, [&](const WrittenEntry& entry) {
            int index = 0;
            for (const auto& field : entry.fields) {
                ++index;
                std::string text(rows.Text(field.text));
                if (!text.empty())
                    wanted[text].insert({std::string(entry.section), std::string(entry.keyword), index});
            }
        });
        DocumentSearchText search;
        ASSERT_TRUE(search.Read(*doc));
        SearchOptions options;
        options.matchCase = true;
        options.places = kSearchValues;
        for (const auto& [text, addresses] : wanted) {
            options.text = text;
            std::set<Address> found;
            for (const SearchHit& hit : search.Find(options).hits)
                if (hit.start == 0 && hit.length == hit.text.size())
                    found.insert({hit.place.section, hit.place.keyword, hit.place.field});
            for (const Address& address : addresses)
                EXPECT_TRUE(found.count(address)) << text << " at " << std::get<0>(address) << ", "
                                                  << std::get<1>(address) << ", " << std::get<2>(address);
        }
    }
}

}  // namespace
