// The object class forms in a maximized document window, on the screen the test runs on (the fit
// runs give it the screens users have): every form (and entry form) of a real file's object class
// and EtherNet/IP sections fits its pane without a horizontal scroll, and showing each one changes
// nothing.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include <set>

namespace {

class ObjectClassFormsFitTest : public ObjectClassFormFixture {};

// Real files with the EtherNet/IP object sections, with ENetQCT1, and with [ParamClass].
constexpr const char* kCorpusFiles[] = {
    "SerafinTech__node-st-eds-parse__0001000E00C42000.eds",
    "SerafinTech__node-st-eds-parse__SIOL-EI8B_STRIDE_IO-Link_Basic_DIO8_IOL8_Rev1_6.eds",
    "SerafinTech__node-st-eds-parse__00010003012C0100.eds"};
// The project's file of every object class section, with ENetQCON, IANA_Port_AdminN and
// [PRP Class] as well.
constexpr const char* kEverySectionFile = "object-classes.eds";

// The forms of these sections and of their entries.
const std::set<std::string> kForms = {
    "ObjectClassForm",         "ParamClassEntryForm",     "DLRClassForm",        "EthernetLinkForm",
    "InterfaceLabelEntryForm", "InterfaceTypeEntryForm", "TCPIPInterfaceForm",  "ENetQCTEntryForm",
    "ENetQCOEntryForm",        "IanaPortAdminEntryForm", "PRPClassForm",
};

}  // namespace

TEST_F(ObjectClassFormsFitTest, EveryFormFitsAMaximizedWindow)
{
    std::vector<std::string> files;
    for (const char* name : kCorpusFiles)
        files.push_back(CorpusFile(name));
    files.push_back(DataFile(kEverySectionFile));
    const std::set<std::string> seen = ShowEveryForm(files, kForms);
    EXPECT_EQ(seen, kForms);
}
