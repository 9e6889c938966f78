// The tools' host answers every box as Enter would: with the box's default button. A question
// whose default is No is answered No, so a tool running the editor's document code never takes
// the step the question guards against.

#include "LoadEdsText.h"
#include "ReportingHost.h"
#include "ScratchFolder.h"
#include "SilentHost.h"
#include "TinyEds.h"

#include "document/EditHistory.h"
#include "document/ItemCommandUi.h"
#include "document/ItemCommands.h"
#include "model/ItemKind.h"
#include "model/QuestionDefault.h"
#include "model/Section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BoxCase {
    const char* name;
    unsigned type;
    int answer;
};

TEST(SilentHost, AnswersEveryBoxWithItsDefaultButton)
{
    const BoxCase cases[] = {
        {"OK", MB_OK, IDOK},
        {"OK with an icon", MB_OK | MB_ICONSTOP, IDOK},
        {"Yes/No", MB_YESNO, IDYES},
        {"Yes/No, default No", MB_YESNO | MB_DEFBUTTON2, IDNO},
        {"Yes/No, default No, with an icon", MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION, IDNO},
        {"Yes/No/Cancel", MB_YESNOCANCEL, IDYES},
        {"Yes/No/Cancel, default No", MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        {"Yes/No/Cancel, default Cancel", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {"OK/Cancel", MB_OKCANCEL, IDOK},
        {"OK/Cancel, default Cancel", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        // A default past the box's buttons stands for the first.
        {"Yes/No, default third", MB_YESNO | MB_DEFBUTTON3, IDYES},
    };
    SilentHost host;
    for (const BoxCase& box : cases) {
        EXPECT_EQ(host.ShowMessage("Question?", box.type), box.answer) << box.name;
        EXPECT_EQ(host.MessageBox("Question?", "Caption", box.type, IDOK), box.answer) << box.name;
    }
}

// The host of tarno-check and tarno-diff: it reports the box and answers as the silent host.
class ListingHost : public ReportingHost {
public:
    std::vector<std::string> boxes;

protected:
    void Report(unsigned, const std::string& text) override { boxes.push_back(text); }
};

// Delete Item asks "Are you sure you want to delete this section?" with No as its default: the
// tools' host keeps the section, and the document gains no step.
TEST(SilentHost, KeepsTheSectionWhoseDeletionAsksWithDefaultNo)
{
    ScratchFolder logs("tarno-silent-host");
    ListingHost host;
    host.logDirectory = logs.String();
    const std::string text = std::string(kTinyEds) +
                             "[Params]\n"
                             "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,100,50;\n";
    auto doc = LoadEdsText(text, host);
    ASSERT_NE(doc, nullptr);
    Section* params = doc->FindSection(kSectionKindParams, 0);
    ASSERT_NE(params, nullptr);
    host.boxes.clear();
    const bool modified = doc->IsModified();

    ItemCommandUi ui;
    ItemCommands commands(*doc, host, ui);
    commands.OnDeleteItem(params);

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0], "Are you sure you want to delete this section?\nParams");
    EXPECT_EQ(doc->FindSection(kSectionKindParams, 0), params);
    EXPECT_FALSE(doc->History().CanUndo());
    EXPECT_EQ(doc->IsModified(), modified);
}

}  // namespace
