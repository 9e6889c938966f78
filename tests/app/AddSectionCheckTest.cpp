// Every section that Add Section offers is made ready to save: added to a new file of each
// network type, with and without Safety, it gives the full check no error of its own.

#include "app/NewSectionRows.h"
#include "app/ShellFixtures.h"

#include "model/CErrorLog.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// What a new section needs from another item: Add Section changes no other section (the
// product type of [Device], a [Device Classification]) and makes no parameter to refer to.
const std::set<std::string> kNeedsAnotherItem = {
    "[ControlNet Physical Layer]: The Product Type in the [Device] section shall be 50.",
    "[ControlNet Physical Layer] - Delay1 - Units: This required field is empty.",
    "[Variant_IO_Info] - Selector - This required field is empty.",
    "[Device Classification] - This conditional section is missing.",
};

// The errors the full check gives the section named name, as the errors dialog lists them.
std::vector<std::string> ErrorsOf(CTARNODoc& doc, const std::string& name)
{
    CErrorLog log;
    doc.Verify(&log, false, false);
    std::vector<std::string> errors;
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        if (message->m_nSeverity == ES_Error && message->m_location.section == name &&
            !kNeedsAnotherItem.contains(message->m_strText))
            errors.push_back(message->m_strText);
    return errors;
}

}  // namespace

TEST(AddSectionCheckTest, EveryAddedSectionPassesTheCheckAsMade)
{
    for (NetworkType type : NetworkTypes::kAll) {
        for (bool safety : {false, true}) {
            for (const NewSectionRow& row : BuildNewSectionRows(NSF_All, type, safety)) {
                ShellWindow window;
                window.host->languageSettings = {"eng", "0xD0", "4"};
                window.host->connectionManagerN = 1;
                window.doc->OnNewDocument();
                window.doc->SetSafety(safety);
                window.doc->SetEDSType(type);
                // [Connection ManagerN] belongs to a port: the new file gets one first.
                if (row.sectionKind == kSectionKindAdditionalConnectionManager) {
                    window.ui.newSectionKind = kSectionKindPort;
                    Section* port = window.commands.OnAddSection();
                    ASSERT_NE(port, nullptr);
                    window.commands.OnAddEntry(port);
                }
                // A section the new file has already is greyed in the dialog.
                if (!window.doc->AddSectionRefusal(row.sectionKind).empty())
                    continue;
                window.ui.newSectionKind = row.sectionKind;
                Section* section = window.commands.OnAddSection();
                EXPECT_NE(section, nullptr) << row.text << " type " << type << " safety " << safety;
                if (!section)
                    continue;
                EXPECT_EQ(ErrorsOf(*window.doc, section->m_strSectionKeyword), std::vector<std::string>{})
                    << row.text << " type " << type << " safety " << safety;
            }
        }
    }
}
