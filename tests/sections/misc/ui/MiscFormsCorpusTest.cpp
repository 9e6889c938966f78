// Real files edited through the forms of the further sections and saved: each saved file holds
// exactly the change made, every other byte as a save without it writes them.

#include "sections/misc/ui/MiscFormFixture.h"

#include "sections/misc/ui/CapacityForm.h"
#include "sections/misc/ui/GroupEntryForm.h"
#include "sections/misc/ui/ModForm.h"

#include <functional>

using namespace FormDriver;

namespace {

constexpr const char* kGateway = "HilscherAutomation__netPI-nodered-fieldbus__HILSCHER NIOT-E-NPI3-51-EN-RE EIS V1.1.eds";
constexpr const char* kIOLink = "SerafinTech__node-st-eds-parse__SIOL-EI8B_STRIDE_IO-Link_Basic_DIO8_IOL8_AB_Rev1_6.eds";
constexpr const char* kModule = "SerafinTech__node-st-eds-parse__0001000E00C42000.eds";

class MiscFormsCorpusTest : public MiscFormFixture {};

}  // namespace

TEST_F(MiscFormsCorpusTest, AValueEditedInAFormIsTheOnlyChangeOfTheSavedFile)
{
    const FileEdit edits[] = {
        {kGateway, "Capacity", nullptr, [](QWidget* form) { Type(form, CapacityForm::kMaxIOConnectionsId, "4"); },
         {"        MaxIOConnections = 4;           $ Maximum number of Class 1 Connections"}},
        {kIOLink, "Groups", "Group1", [](QWidget* form) { Type(form, GroupEntryForm::kNameId, "Configuration"); },
         {"                \"Configuration\","}},
        {kModule, "Modular", nullptr, [](QWidget* form) { Type(form, ModForm::kSlotsConsumedId, "2"); },
         {"        Width = 2;                      $ Occupies a single slot"}},
    };
    for (const FileEdit& edit : edits)
        ExpectEditIsTheOnlyChange(CorpusFile(edit.file), edit);
}
