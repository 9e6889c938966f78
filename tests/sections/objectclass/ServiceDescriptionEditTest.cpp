// The rules by which the service description dialog's edit of a Service_DescriptionN record is
// accepted, and the entries it offers as request and response data.

#include "model/ServiceDescription.h"
#include "sections/objectclass/ServiceDescriptionEdit.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Builds a record from the three texts the dialog requires. Request and response data and all
// comments stay empty, which no refusal depends on here.
ServiceDescription Edited(const std::string& code, const std::string& name, const std::string& path)
{
    ServiceDescription record;
    record.m_strServiceCode = code;
    record.m_strServiceName = name;
    record.m_strServicePath = path;
    return record;
}

}  // namespace

// The result is what Refusal takes as its second argument, so a record does not collide with its
// own name.
TEST(ServiceDescriptionEditTest, TheNamesToDifferFromLeaveOutEveryOneEqualToTheRecordsOwn)
{
    // Both entries equal to "Run" go, not just one, and "run" stays because case counts. An empty
    // own name removes nothing from the list.
    EXPECT_EQ(ServiceDescriptionEdit::OtherNames({"Run", "Stop", "Run", "run"}, "Run"), (Strings{"Stop", "run"}));
    EXPECT_EQ(ServiceDescriptionEdit::OtherNames({"Run", "Stop"}, ""), (Strings{"Run", "Stop"}));
}

// An empty refusal means that the edit is accepted. Several cases break two rules at once to fix
// which message comes first.
TEST(ServiceDescriptionEditTest, AnEditIsRefusedForTheFirstRuleItBreaks)
{
    const Strings others = {"Run", "Stop"};
    struct Case {
        ServiceDescription edited;
        std::string refusal;
    };
    // Empty fields come first, then the name, then the code: 256 with the taken name "Run" is
    // refused for the name, and with "Go" for the range. Binary text such as 0b1 is not accepted
    // as a code, but spaces around 75 are. The name "run" passes because it differs from "Run" in
    // case.
    const Case cases[] = {
        {Edited("0x4B", "", ""), "Code/Name/Path can not be empty."},
        {Edited("0x4B", "Go", ""), "Code/Name/Path can not be empty."},
        {Edited("", "Run", "20 01"), "Code/Name/Path can not be empty."},
        {Edited("256", "Run", "20 01"), "Name must be unique."},
        {Edited("256", "Go", "20 01"), "Field value is out of range (0-255)."},
        {Edited("0b1", "Go", "20 01"), "Field value has wrong data type (0 to 255 or 0x0 to 0xFF)."},
        {Edited("0x0E", "run", "20 01"), ""},
        {Edited("0x0E", "Go", "20 01"), ""},
        {Edited(" 75 ", "Go", "20 01"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceDescriptionEdit::Refusal(c.edited, others), c.refusal)
            << c.edited.m_strServiceCode << "/" << c.edited.m_strServiceName;
}

// The fields' comments before them are not taken over from the edit, while the keyword's comments
// are stored on both sides.
TEST(ServiceDescriptionEditTest, AnAcceptedEditStoresTheTextsAndTheCommentsBehind)
{
    ServiceDescription record;
    // This text must survive, although the edited record carries another one in the same place.
    record.m_serviceCodeComments.before = "kept before";
    ServiceDescription edited = Edited("0x4B", "Go", "20 01");
    edited.m_strRequestData = "Param1";
    edited.m_strResponseData = "AssemExa2";
    edited.m_serviceCodeComments.before = "not stored here";
    edited.m_serviceCodeComments.behind = "c";
    edited.m_serviceNameComments.behind = "n";
    edited.m_servicePathComments.behind = "p";
    edited.m_requestDataComments.behind = "q";
    edited.m_responseDataComments.behind = "r";
    edited.m_keywordComments.before = "kb";
    edited.m_keywordComments.behind = "ka";

    ServiceDescriptionEdit::Store(record, edited);
    EXPECT_EQ(record.m_serviceCodeComments.before, "kept before");
    // The texts differ from each other, so joining them in field order also reveals two that were
    // swapped. The comments below use a different letter each for the same reason.
    EXPECT_EQ(record.m_strServiceCode + record.m_strServiceName + record.m_strServicePath + record.m_strRequestData +
                  record.m_strResponseData,
              "0x4BGo20 01Param1AssemExa2");
    EXPECT_EQ(record.m_serviceCodeComments.behind + record.m_serviceNameComments.behind +
                  record.m_servicePathComments.behind + record.m_requestDataComments.behind +
                  record.m_responseDataComments.behind + record.m_keywordComments.before +
                  record.m_keywordComments.behind,
              "cnpqrkbka");
}

// Runs the rule over two sections, since what is offered depends on the kind of section as well as
// on the entry.
TEST(ServiceDescriptionEditTest, TheDataListsOfferAssemExaAndParameterEntries)
{
    const std::string assem = "\"In\", \"20 04 24 64 30 03\", 4, 0x0000, , , 8, 0;\n";
    OpenedEds eds(std::string(kMinimalEds) +
                  "[Params]\n"
                  "        Param3 = 0,,,0x0000,0xC7,2,\"p\",\"\",\"\",0,1,0;\n"
                  "        ProxyParam4 = 0,,,0x0000,0xC7,2,\"q\",\"\",\"\",0,1,0;\n"
                  "        1Vendor = 1;\n"
                  "[Assembly]\n"
                  "        Revision = 2;\n"
                  "        AssemExa1 = " + assem +
                  "        Assem2 = " + assem +
                  "        1AssemExa = 1;\n");
    ASSERT_TRUE(eds.doc);
    Strings offered;
    // [Assembly] is walked first although the file has [Params] first, so the order of the result
    // comes from this loop.
    for (int kind : {kSectionKindAssembly, kSectionKindParams}) {
        Section* section = eds.Get(kind);
        ASSERT_TRUE(section) << kind;
        // No entry is filtered out beforehand, so the rule itself has to turn down vendor keywords
        // and Revision.
        for (int i = 0; Entry* entry = section->GetEntry(i); ++i)
            if (ServiceDescriptionEdit::OffersAsData(*entry, kind))
                offered.push_back(entry->GetKeyword());
    }
    // A plain Assem and a ProxyParam are not offered, and 1AssemExa does not pass for an AssemExa
    // because its keyword begins with a digit.
    EXPECT_EQ(offered, (Strings{"AssemExa1", "Param3"}));
}
