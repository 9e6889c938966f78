// A real file edited through the [Params] forms and saved: the saved file holds exactly the
// change made, every other byte as a save without it writes them.

#include "sections/params/ui/ParamFormFixture.h"

#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"

#include "support/ChangedLines.h"

using namespace FormDriver;

namespace {

constexpr const char* kHilscher = "HilscherAutomation__netPI-nodered-fieldbus__HILSCHER NIOT-E-NPI3-51-EN-RE EIS V1.1.eds";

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
