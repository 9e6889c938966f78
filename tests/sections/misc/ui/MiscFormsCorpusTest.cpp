// Real files edited through the forms of the further sections and saved: each saved file holds
// exactly the change made, every other byte as a save without it writes them.

#include "sections/misc/ui/MiscFormFixture.h"

#include "sections/misc/ui/CapacityForm.h"
#include "sections/misc/ui/GroupEntryForm.h"
#include "sections/misc/ui/ModForm.h"

#include "support/ChangedLines.h"

#include <QFile>

#include <functional>

using namespace FormDriver;

namespace {

constexpr const char* kGateway = "HilscherAutomation__netPI-nodered-fieldbus__HILSCHER NIOT-E-NPI3-51-EN-RE EIS V1.1.eds";
constexpr const char* kIOLink = "SerafinTech__node-st-eds-parse__SIOL-EI8B_STRIDE_IO-Link_Basic_DIO8_IOL8_AB_Rev1_6.eds";
constexpr const char* kModule = "SerafinTech__node-st-eds-parse__0001000E00C42000.eds";

// One edit: the file, the section (by its name) and the entry (by keyword; null for the section)
// whose form is shown, what the user does there, and the lines the save changes.
struct Edit {
    const char* file;
    const char* section;
    const char* entry;
    std::function<void(QWidget*)> edit;
    Strings changed;
};

class MiscFormsCorpusTest : public MiscFormFixture {};

}  // namespace

TEST_F(MiscFormsCorpusTest, AValueEditedInAFormIsTheOnlyChangeOfTheSavedFile)
{
    const Edit edits[] = {
        {kGateway, "Capacity", nullptr, [](QWidget* form) { Type(form, CapacityForm::kMaxIOConnectionsId, "4"); },
         {"        MaxIOConnections = 4;           $ Maximum number of Class 1 Connections"}},
        {kIOLink, "Groups", "Group1", [](QWidget* form) { Type(form, GroupEntryForm::kNameId, "Configuration"); },
         {"                \"Configuration\","}},
        {kModule, "Modular", nullptr, [](QWidget* form) { Type(form, ModForm::kSlotsConsumedId, "2"); },
         {"        Width = 2;                      $ Occupies a single slot"}},
    };
    for (const Edit& edit : edits) {
        const std::string name = std::string(edit.section) + " " + (edit.entry ? edit.entry : "");
        const std::string path = CorpusFile(edit.file);
        CChildFrame* frame = Open(path);
        ASSERT_NE(frame, nullptr) << name;
        CTARNODoc* doc = frame->GetDocument();
        Section* section = doc->FindSectionByName(edit.section);
        ASSERT_NE(section, nullptr) << name;
        EDSItem* item = edit.entry ? static_cast<EDSItem*>(section->FindEntryByKeyword(edit.entry)) : section;
        ASSERT_NE(item, nullptr) << name;
        ExpectShowingChangesNothing(frame, {item});
        const std::string before = doc->BuildSaveBytes();

        QWidget* form = Show(frame, item);
        ASSERT_NE(form, nullptr) << name;
        edit.edit(form);
        EXPECT_TRUE(doc->IsModified()) << name << " " << form->objectName().toStdString();
        ASSERT_TRUE(doc->OnFileSave()) << name << ": " << (script.seen.empty() ? "" : script.seen.back());
        QFile saved(QString::fromStdString(path));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(ChangedLines(before, saved.readAll().toStdString()), edit.changed) << name;
        frame->parentWidget()->close();
        Settle();
    }
}
