#include "app/OpenDocumentList.h"

#include <gtest/gtest.h>

TEST(OpenDocumentListTest, NamesCompareExactlyAndFollowTheDocument)
{
    OpenDocumentList list;
    std::string first = "Device.eds";
    std::string second = "Device.eds";
    int a = 0, b = 0;
    list.AddOpenDocument(&a, first);
    EXPECT_TRUE(list.IsDocumentOpen("Device.eds"));
    EXPECT_FALSE(list.IsDocumentOpen("device.eds"));
    // A second document of the same name is not listed.
    list.AddOpenDocument(&b, second);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_FALSE(list.Contains(&b));

    // Saved under another name: the list finds it under the new one.
    first = "Other.eds";
    EXPECT_TRUE(list.IsDocumentOpen("Other.eds"));
    EXPECT_FALSE(list.IsDocumentOpen("Device.eds"));
    list.AddOpenDocument(&b, second);
    EXPECT_EQ(list.GetCount(), 2);

    list.RemoveOpenDocument("Missing.eds");
    EXPECT_EQ(list.GetCount(), 2);
    list.RemoveOpenDocument("Other.eds");
    EXPECT_FALSE(list.Contains(&a));
    list.RemoveOwner(&b);
    EXPECT_EQ(list.GetCount(), 0);
}
