// Files edited through the object class forms and saved: each saved file holds exactly
// the change made, every other byte as a save without it writes them.

#include "sections/objectclass/ui/ObjectClassFormFixture.h"

#include "sections/ethernetip/ui/DLRClassForm.h"
#include "sections/ethernetip/ui/ENetQCTEntryForm.h"
#include "sections/ethernetip/ui/InterfaceLabelEntryForm.h"
#include "sections/ethernetip/ui/InterfaceTypeEntryForm.h"
#include "sections/ethernetip/ui/TCPIPInterfaceForm.h"
#include "sections/objectclass/ui/ObjectClassForm.h"
#include "sections/objectclass/ui/ParamClassEntryForm.h"

#include <functional>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

constexpr const char* kEtherNetIP = "SerafinTech__node-st-eds-parse__0001000E00C42000.eds";
constexpr const char* kQuickConnect = "SerafinTech__node-st-eds-parse__SIOL-EI8B_STRIDE_IO-Link_Basic_DIO8_IOL8_Rev1_6.eds";
// The one real file with [ParamClass] holds errors that refuse a save: the project's file of
// every object class section stands in.
constexpr const char* kParamClass = "object-classes.eds";

class ObjectClassFormsCorpusTest : public ObjectClassFormFixture {};

}  // namespace

TEST_F(ObjectClassFormsCorpusTest, AValueEditedInAFormIsTheOnlyChangeOfTheSavedFile)
{
    const FileEdit edits[] = {
        {kEtherNetIP, "File Class", nullptr, [](QWidget* form) { Type(form, 1846, "0xCA"); },
         {"        MaxInst = 0xCA;                 $ Embedded EDS"}},
        {kEtherNetIP, "DLR Class", nullptr, [](QWidget* form) { Click(form, DLRClassForm::kRingSupervisorNoId); },
         {"        Ring_Supervisor_Capable = No;"}},
        {kEtherNetIP, "TCP/IP Interface Class", nullptr, [](QWidget* form) { Type(form, 1846, "4"); },
         {"        MaxInst = 4;"}},
        {kEtherNetIP, "Ethernet Link Class", "InterfaceLabel2",
         [](QWidget* form) { Type(form, InterfaceLabelEntryForm::kLabelId, "Port B"); },
         {"        InterfaceLabel2 = \"Port B\";"}},
        {kEtherNetIP, "Ethernet Link Class", "InterfaceType1",
         [](QWidget* form) { Choose(form, InterfaceTypeEntryForm::kTypeId, "3 - Optical fiber"); },
         {"        InterfaceType1 = 3;             $ Twisted Pair"}},
        {kQuickConnect, "TCP/IP Interface Class", "ENetQCT1",
         [](QWidget* form) { Type(form, ENetQCTEntryForm::kReadyTimeId, "400"); }, {"                400,"}},
        {kParamClass, "ParamClass", nullptr, [](QWidget* form) { Click(form, 1356); },
         // This file carries a checksum, which follows the change.
         {"        EDSFileCRC = 0xECEF02C8;", "        Descriptor = 0x000D;            $ c16"}},
    };
    for (const FileEdit& edit : edits)
        ExpectEditIsTheOnlyChange(edit.file == kParamClass ? DataFile(edit.file) : CorpusFile(edit.file), edit);
}
