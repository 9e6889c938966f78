/*
 * Checks which form class name the table gives for an item kind and an instance number, for
 * sections and for entries, including the kinds that fall back to CTARNOView.
 */
#include "ui/FormClassTable.h"

#include <gtest/gtest.h>

TEST(FormClassTableTest, FormsBySectionAndEntryKind)
{
    struct Case {
        ItemKind kind;
        int instance;
        const char* form;
    };
    // In these rows a section and its entries share the low byte of the kind, and the byte above
    // it tells the entries apart: 0x0101000A is the section, 0x0000020A an entry in it. The same
    // entry byte gives another form under another section, as 0x0000020C does. The instance
    // matters too: 0x0105000D gives ConnSectionForm for 0 and ConnNSectionForm for 2.
    const Case cases[] = {
        {0x010E0001, 0, "FileForm"},
        {0x0101000A, 0, "ParamSectionForm"},
        {0x0000020A, 0, "ParamEntryForm"},
        {0x00001C0A, 0, "CTARNOView"},  // no FixedN entry exists: its bits live in their parameter
        {0x00001E0A, 0, "ConstructedParamEntryForm"},
        {0x0105000D, 0, "ConnSectionForm"},
        {0x0105000D, 2, "ConnNSectionForm"},
        {0x0000030D, 0, "ConnEntryForm2"},
        {0x01060013, 0, "ObjectClassForm"},  // [Keeper]
        {0x01060014, 0, "ObjectClassForm"},  // [Scheduling]
        {0x00001901, 0, "NewVendSpecEntryForm"},  // a vendor-specific entry of [File]
        {0x00000201, 0, "CTARNOView"},            // [File] has no entry forms
        {0x00000B0C, 0, "VariantEntryForm"},
        {0x00001B0C, 0, "BitstringEntryForm"},
        {0x0000020C, 0, "AssemEntryForm"},
        {0x00002418, 0, "IanaPortAdminEntryForm"},
        {0x00001219, 0, "InterfaceTypeEntryForm"},
        {0x0100000E, 0, "CTARNOView"},
        {0x01000077, 0, "VendSpecSecForm"},
        {0x00000277, 0, "NewVendSpecEntryForm"},  // whatever entry a vendor-specific section holds
        {0x010E0078, 0, "EndCommentForm"},
        {0x01060061, 0, "PRPClassForm"},
        {0x01000066, 0, "ModMapperClassForm"},
        {0x00000000, 0, "CTARNOView"},
        {0x0100007F, 0, "CTARNOView"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormClassTable::FormFor(c.kind, c.instance), c.form) << std::hex << c.kind;
}
