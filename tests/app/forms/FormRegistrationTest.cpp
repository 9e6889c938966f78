// Every form the window can ask for is registered in the one form registration, or is still to
// come from its family's issue: a form name nobody registers would show the empty form without
// a sign.

#include "app/FormClassTable.h"
#include "app/FormFactory.h"
#include "app/HelpWindow.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The forms whose families have not built them yet, one a line. A family's form issue takes
// its names off this list when it registers them; the list is empty at the end.
const std::set<std::string> kStillToCome = {
    "FixedEntryForm",
};

// Every form name the table gives: each section kind (both instances of the connection
// managers) and each entry kind of each section kind.
std::set<std::string> FormNamesOfTheTable()
{
    std::set<std::string> names;
    for (int section = 0; section <= 0xFF; ++section) {
        for (int instance : {0, 1})
            names.emplace(FormClassTable::FormFor(static_cast<ItemKind>(section) | kSectionFlag, instance));
        for (int entry = 1; entry <= 0xFF; ++entry)
            names.emplace(FormClassTable::FormFor(static_cast<ItemKind>(section | entry << 8), 0));
    }
    names.erase(std::string(FormClassTable::kPlaceholder));
    return names;
}

}  // namespace

TEST(FormRegistrationTest, EveryFormOfTheTableIsRegisteredOrStillToCome)
{
    const FormFactory& factory = FormFactory::Standard();
    const std::set<std::string> names = FormNamesOfTheTable();
    for (const std::string& name : names)
        EXPECT_TRUE(factory.Knows(name) || kStillToCome.count(name) != 0)
            << name << " is neither registered nor still to come";
    // The list only shrinks: a registered form leaves it, and it names no form the table lacks.
    for (const std::string& name : kStillToCome) {
        EXPECT_FALSE(factory.Knows(name)) << name << " is registered: take it off the list";
        EXPECT_TRUE(names.count(name) != 0) << name << " is no form of the table";
    }
    for (const char* built : {"FileForm", "DeviceForm", "DevClassForm", "DevClassEntryForm", "NewVendSpecEntryForm",
                              "VendSpecSecForm"})
        EXPECT_TRUE(factory.Knows(built)) << built;
}

TEST(FormRegistrationTest, EveryRegisteredFormHasAPageOfTheGuide)
{
    const FormFactory& factory = FormFactory::Standard();
    const QDir guide(HelpWindow::GuideFolder());
    for (const std::string& name : FormNamesOfTheTable()) {
        if (!factory.Knows(name))
            continue;
        const std::string page(factory.HelpPage(name));
        EXPECT_TRUE(QFileInfo(guide.filePath(QString::fromStdString(page))).isFile())
            << name << " names the page \"" << page << "\", which the guide lacks";
    }
    EXPECT_EQ(factory.HelpPage("NoSuchForm"), "");
}
