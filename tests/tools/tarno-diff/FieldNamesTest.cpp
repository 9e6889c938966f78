// The names of the fields in tarno-diff's report, as the comparison and the search give them:
// every field of every entry kind of the fixtures is named as its form labels it, or by its place
// in a list the form shows; and tarno-diff names no field by its position over the revisions of
// one device in the corpus.

#include "TarnoDiff.h"

#include "compare/EntryFields.h"
#include "compare/WrittenRows.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "support/CorpusFiles.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(FieldNamesTest, EveryFieldOfEveryEntryKindIsNamedAsItsFormShowsIt)
{
    std::map<std::string, std::set<std::string>> unnamed;  // form -> "[section] keyword field"
    for (const char* file : {"every-entry.eds", "every-entry-variant.eds", "intl-families.eds", "object-classes.eds"}) {
        SCOPED_TRACE(file);
        OpenedEds eds(ReadBytes(std::string(TARNO_TEST_DATA_DIR "/") + file), file);
        ASSERT_TRUE(eds.doc);
        WrittenRows written;
        ASSERT_TRUE(written.Read(*eds.doc));
        ForEachEntry(written.Rows(), [&](const WrittenEntry& entry) {
            const std::string name(entry.section);
            const std::string keyword(entry.keyword);
            const std::string form(EntryFields::FormOf(*eds.doc, name, keyword));
            // A vendor's own keyword has one value and no form of its kind.
            if (form == "NewVendSpecEntryForm" || form.empty())
                return;
            for (int index = 1; index <= static_cast<int>(entry.fields.size()); ++index) {
                if (!EntryFields::FieldName(form, keyword, index).empty())
                    continue;
                unnamed[form].insert("[" + name + "] " + keyword + " " + std::to_string(index));
            }
        });
    }
    EXPECT_TRUE(unnamed.empty()) << testing::PrintToString(unnamed);
}

// The vendor and product codes of a file's [Device], as written.
std::string DeviceOf(const std::string& text)
{
    static const std::regex vendor(R"((^|\n)\s*VendCode\s*=\s*([^;\s]*)\s*;)", std::regex::icase);
    static const std::regex product(R"((^|\n)\s*ProdCode\s*=\s*([^;\s]*)\s*;)", std::regex::icase);
    std::smatch v, p;
    if (!std::regex_search(text, v, vendor) || !std::regex_search(text, p, product))
        return {};
    return v[2].str() + "/" + p[2].str();
}

TEST(FieldNamesTest, TarnoDiffNamesNoFieldByItsPositionOverTheRevisionsOfOneDevice)
{
    std::map<std::string, std::vector<std::filesystem::path>> devices;
    for (const auto& file : CorpusFiles())
        if (const std::string device = DeviceOf(ReadBytes(file.string())); !device.empty())
            devices[device].push_back(file);
    // A line of the report that names a field by its position: "[Params] Enum1: field 3: ...".
    const std::regex byPosition(R"(^\[[^\]]*\] [^: ]+: field [0-9]+: )");
    int pairs = 0;
    std::vector<std::string> named;
    for (const auto& [device, files] : devices)
        for (size_t a = 0; a < files.size(); ++a)
            for (size_t b = a + 1; b < files.size(); ++b) {
                std::istringstream in;
                std::ostringstream out;
                std::ostringstream err;
                if (RunTarnoDiff({files[a].string(), files[b].string()}, in, out, err) != 1)
                    continue;
                ++pairs;
                std::istringstream lines(out.str());
                for (std::string line; std::getline(lines, line);)
                    if (std::regex_search(line, byPosition))
                        named.push_back(files[b].filename().string() + ": " + line);
            }
    EXPECT_GE(pairs, 4);
    EXPECT_EQ(named, std::vector<std::string>{});
}

}  // namespace
