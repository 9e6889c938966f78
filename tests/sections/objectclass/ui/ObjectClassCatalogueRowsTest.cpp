// The catalogue and the rows of the Add Section dialog name the same object classes: every
// catalogue kind but the Parameter Group Class, which the dialog never offers, can be added to
// a document of some network type.

#include "app/NewSectionRows.h"
#include "sections/objectclass/ObjectClassCatalogue.h"

#include <gtest/gtest.h>

#include <set>

TEST(ObjectClassCatalogueRowsTest, EveryCatalogueKindIsOffered)
{
    std::set<int> offered;
    for (NetworkType type : NetworkTypes::kAll)
        for (bool safety : {false, true})
            for (const NewSectionRow& row : BuildNewSectionRows(NSF_All, type, safety))
                offered.insert(row.sectionKind);
    for (const ObjectClassRow& row : ObjectClassCatalogue::Rows())
        EXPECT_EQ(offered.count(row.kind), row.kind == 37 ? 0u : 1u) << row.kind;
    for (int kind : {9, 23, 24, 25})
        EXPECT_EQ(offered.count(kind), 1u) << kind;
}
