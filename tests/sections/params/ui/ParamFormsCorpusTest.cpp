// A real file edited through the [Params] forms and saved: the saved file holds exactly the
// change made, every other byte as a save without it writes them.

#include "sections/params/ui/ParamFormFixture.h"

#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"

using namespace FormDriver;

namespace {

constexpr const char* kHilscher = "HilscherAutomation__netPI-nodered-fieldbus__HILSCHER NIOT-E-NPI3-51-EN-RE EIS V1.1.eds";

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at <= bytes.size();) {
        size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return lines;
}

// The lines of after that differ from before, as "line: text" (both files have as many lines).
std::vector<std::string> ChangedLines(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = Lines(before);
    const std::vector<std::string> b = Lines(after);
    std::vector<std::string> changed;
    if (a.size() != b.size())
        return {"line counts " + std::to_string(a.size()) + " and " + std::to_string(b.size())};
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            changed.push_back(b[i]);
    return changed;
}

class ParamFormsCorpusTest : public ParamFormFixture {};

}  // namespace

TEST_F(ParamFormsCorpusTest, AValueEditedInTheFormIsTheOnlyChangeOfTheSavedFile)
{
    const std::string path = CorpusFile(kHilscher);
    m_frame = Open(path);
    ASSERT_NE(m_frame, nullptr);
    // Every form shown, nothing edited: nothing to save.
    ExpectShowingChangesNothing(m_frame, {Params(), Param(kParamN, 1), Param(kParamN, 2)});
    const std::string before = Doc()->BuildSaveBytes();

    auto* form = ShowItem<ParamEntryForm>(Param(kParamN, 2));
    ASSERT_NE(form, nullptr);
    Type(form, ParamEntryForm::kDefaultId, "64");
    ASSERT_TRUE(Doc()->OnFileSave());
    QFile saved(QString::fromStdString(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(ChangedLines(before, saved.readAll().toStdString()),
              std::vector<std::string>{"                0,504,64,"});
}
