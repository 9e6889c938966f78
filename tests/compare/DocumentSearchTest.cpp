// Finding text in a document: the places to look, the options, the addresses of the hits and the
// surroundings of a match, on small fixtures; over the corpus, every field value is found at its
// own address.

#include "compare/DocumentSearch.h"
#include "compare/WrittenRows.h"
#include "support/CorpusFiles.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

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
