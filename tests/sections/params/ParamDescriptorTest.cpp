// The descriptor texts the parameter forms show and write, without widgets.

#include "ParamSectionFixtures.h"

#include "sections/params/ConstructedDescriptor.h"
#include "sections/params/ParamDescriptorText.h"

#include <gtest/gtest.h>

TEST(ParamDescriptorTest, ConstructedDescriptorKeepsItsFiveSettableBits)
{
    EXPECT_EQ(ConstructedDescriptorBits("0x0011"), (DescriptorBits{1, 0, 0, 0, 0}));
    EXPECT_EQ(ConstructedDescriptorValue(ConstructedDescriptorBits("0x0011")), "0x0010");
    EXPECT_EQ(ConstructedDescriptorValue(ConstructedDescriptorBits("0b0100000000000000")), "0x4000");
    EXPECT_EQ(ConstructedDescriptorValue({1, 1, 1, 1, 1}), "0x4A30");
    EXPECT_EQ(ConstructedDescriptorBits("junk"), (DescriptorBits{}));

    // A ProxyConstructedParamN writes only the five places of its "0b" text.
    std::string text = "0b0000000000M10000";
    WriteDescriptorPlaces(text, {1, 1, 0, 0, 1}, {0, 1, 0, 0, 0});
    EXPECT_EQ(text, "0b0100000000M10000");
    WriteDescriptorPlaces(text, {1, 1, 0, 0, 1}, {0, 0, 0, 1, 0});
    EXPECT_EQ(text, "0b0100M00000110000");
    // A text of another form is taken as its number first.
    text = "0x0010";
    WriteDescriptorPlaces(text, {0, 1, 0, 0, 0}, {});
    EXPECT_EQ(text, "0b0000000000100000");
    EXPECT_EQ(ProxyDescriptorForm("Module"), "0b0000000000000000");
    EXPECT_EQ(ProxyDescriptorForm("0b1111111111111111"), "0b1111111111111111");
}

TEST(ParamDescriptorTest, ParameterDescriptorWithModuleDefinedBits)
{
    EXPECT_EQ(DescriptorValue("0b10000"), 16u);
    EXPECT_EQ(DescriptorField(DescriptorValue("0b10000")), "0x0010");
    EXPECT_EQ(DescriptorValue("0x12345"), 0x2345u);
    EXPECT_EQ(DescriptorValue("nothing"), 0u);
    EXPECT_EQ(DescriptorBitsText(1, 1), "0b000000000000000M");
    EXPECT_EQ(DescriptorBitsText(0x8010, 0x10), "0b10000000000M0000");
    // Marking bit 4 makes it 1; removing the mark makes it 0; other bits stay.
    EXPECT_EQ(DescriptorAfterMarks(0x0001, 0, 0x10), 0x0011u);
    EXPECT_EQ(DescriptorAfterMarks(0x0011, 0x10, 0), 0x0001u);
    EXPECT_EQ(DescriptorAfterMarks(0x0003, 0x02, 0x02), 0x0003u);
}
