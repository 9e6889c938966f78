// The corpus files with the class of [Params]: what its check finds in each, and that a
// [Params] already in the normalised layout is written back byte for byte.

#include "ParamSectionFixtures.h"

#include "document/DocumentFixtures.h"
#include "support/CorpusFiles.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The text of the section from its header to the next header.
std::string SectionText(const std::string& bytes, const std::string& header)
{
    size_t start = bytes.find(header);
    if (start == std::string::npos)
        return {};
    size_t end = bytes.find("\r\n[", start + header.size());
    return bytes.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
}

}  // namespace

TEST(ParamsCorpusTest, FindingsOfTheSectionCheck)
{
    // Files not named find nothing in [Params]. This one repeats parameter names (a warning).
    const std::map<std::string, Lines> findings = {
        {"SerafinTech__node-st-eds-parse__00010003012C0100.eds",
         {Warn("[Params] - Param26 - Duplicate Parameter Name."), Warn("[Params] - Param27 - Duplicate Parameter Name."),
          Warn("[Params] - Param28 - Duplicate Parameter Name."), Warn("[Params] - Param29 - Duplicate Parameter Name."),
          Warn("[Params] - Param30 - Duplicate Parameter Name."), Warn("[Params] - Param31 - Duplicate Parameter Name."),
          Warn("[Params] - Param32 - Duplicate Parameter Name."),
          Warn("[Params] - Param33 - Duplicate Parameter Name.")}},
    };
    int files = 0;
    for (const auto& path : CorpusFiles()) {
        const std::string name = path.filename().string();
        if (name == "omidbimo__eds_pie__t.eds")
            continue;  // the reader refuses the file before any section is read
        ++files;
        ParamsDoc d;
        ASSERT_TRUE(d.Read(ReadBytes(path.string()))) << name;
        auto expected = findings.find(name);
        EXPECT_EQ(d.Check(), expected == findings.end() ? Lines{} : expected->second) << name;
    }
    EXPECT_EQ(files, 11);
}

TEST(ParamsCorpusTest, TheNormalisedLayoutOfAFileIsKept)
{
    const std::string name = "HilscherAutomation__netPI-nodered-fieldbus__HILSCHER NIOT-E-NPI3-51-EN-RE EIS V1.1.eds";
    const std::string bytes = ReadBytes(CorpusPath(name));
    ParamsDoc d;
    ASSERT_TRUE(d.Read(bytes));
    EXPECT_EQ(d.Boxes(), Strings{});
    const std::string section = SectionText(bytes, "[Params]");
    ASSERT_FALSE(section.empty());
    // The blank line before the header is its comment.
    EXPECT_EQ(d.Write(), "\r\n" + section);
}
