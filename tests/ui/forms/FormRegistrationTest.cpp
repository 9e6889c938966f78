// Every form the window can ask for is registered in the one form registration: a form name
// nobody registers would show the empty form without a sign.

#include "ui/FormClassTable.h"
#include "ui/FormFactory.h"
#include "app/GuideTopics.h"
#include "sections/ui/FormFamilies.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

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

TEST(FormRegistrationTest, EveryFormOfTheTableIsRegistered)
{
    const FormFactory& factory = StandardForms();
    const std::set<std::string> names = FormNamesOfTheTable();
    // No form is still to come: every name the table gives is registered.
    for (const std::string& name : names)
        EXPECT_TRUE(factory.Knows(name)) << name << " is not registered";
    for (const char* built : {"FileForm", "DeviceForm", "DevClassForm", "DevClassEntryForm", "NewVendSpecEntryForm",
                              "VendSpecSecForm"})
        EXPECT_TRUE(factory.Knows(built)) << built;
}

// F1 opens the guide at the heading of the form in front, not at the top of a long page.
TEST(FormRegistrationTest, EveryRegisteredFormHasAHeadingOfTheGuide)
{
    const FormFactory& factory = StandardForms();
    const std::map<QString, QStringList> headings = GuideHeadings();
    ASSERT_FALSE(headings.empty());
    for (const std::string& name : FormNamesOfTheTable()) {
        if (!factory.Knows(name))
            continue;
        const std::string topic(factory.HelpPage(name));
        EXPECT_EQ(MissingGuideTopic(headings, QString::fromStdString(topic)), "") << name << " names " << topic;
    }
    EXPECT_EQ(factory.HelpPage("NoSuchForm"), "");
}
