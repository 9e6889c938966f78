// The services of a form without a window keep every request in order and change nothing.

#include "ui/forms/RecordingFormServices.h"

#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

TEST(RecordingFormServicesTest, KeepsEveryRequestAndChangesNothing)
{
    RecordingHost host;
    RecordingDocument doc(host);
    TestSection section(doc, kDevClassWord, "Device Classification", "Class");
    // The stem "Class" and the number 2 make the keyword Class2, by which the requests below name
    // this entry.
    Entry* entry = section.Add(EntryKindValue(EK_Normal), 2);
    ASSERT_NE(entry, nullptr);

    RecordingFormServices services;
    EXPECT_TRUE(services.ShowItem(*entry));
    // Null and false tell the caller that nothing was added or removed, though both calls are
    // recorded.
    EXPECT_EQ(services.AddEntries(section, ""), nullptr);
    EXPECT_FALSE(services.RemoveEntry(section, *entry));
    services.RelabelSection(section, true);
    services.RelabelEntry(*entry);
    services.SyncInternationalization();
    services.SetLastIconPath("/icons/a.ico");
    // Seven calls leave six requests: the icon path is kept as a value and not listed. The flag
    // true given to RelabelSection appears as "with entries".
    EXPECT_EQ(services.requests,
              (std::vector<std::string>{"ShowItem Class2", "AddEntries [Device Classification]",
                                        "RemoveEntry [Device Classification] Class2",
                                        "RelabelSection [Device Classification] with entries", "RelabelEntry Class2",
                                        "SyncInternationalization"}));
    EXPECT_EQ(services.LastIconPath(), "/icons/a.ico");
    // Still the one entry added above, after both an add and a remove were asked for.
    EXPECT_EQ(section.GetEntryListSize(), 1);
}
