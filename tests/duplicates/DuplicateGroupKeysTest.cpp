// Group labels back to sizes, row texts and the groups list's order.
#include "duplicates/DuplicateGroupKeys.h"
#include "duplicates/DuplicateGrouping.h"

#include <gtest/gtest.h>

namespace {

TEST(DuplicateGroupKeys, SizeLabelsAndTheirBytes)
{
    // Labels cut off after two decimals instead of rounding: 1000 / 1024 = 0.9766 gives 0.97. The
    // way back gives 0.97 * 1024 = 993, not 1000, so a label is good for ordering but not for
    // telling exact sizes. Exactly 1048576 bytes still reads in KB; MB begins above that.
    const struct
    {
        std::uint64_t bytes;
        const char* label;
        std::uint64_t back;
    } rows[] = {{1000, "Size<0.97 KB>", 993},
                {1003, "Size<0.97 KB>", 993},
                {1010, "Size<0.98 KB>", 1003},
                {1048576, "Size<1024.00 KB>", 1048576},
                {1049600, "Size<1.00 MB>", 1048576},
                {1572864, "Size<1.50 MB>", 1572864},
                {0, "Size<0.00 KB>", 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(DuplicateGrouping::SizeLabel(row.bytes), row.label) << row.bytes;
        EXPECT_EQ(ConvertFromKeyToSize(row.label), row.back) << row.label;
    }
}

TEST(DuplicateGroupKeys, RowsSortBySizeOrNameAndContentRowsStay)
{
    // The size part of a name-and-size label is dropped and the number of files put in its place.
    EXPECT_EQ(GroupRowText("photo.jpg/Size<1.00 KB>", 3), "photo.jpg (3)");
    // Sorted as text, "1.00 MB" would come before "900.00 KB"; the unit has to count.
    std::vector<wxString> sizes{"Size<1.00 MB> (2)", "Size<900.00 KB> (2)", "Size<0.50 KB> (3)"};
    SortGroupRows(sizes);
    EXPECT_EQ(sizes, (std::vector<wxString>{"Size<0.50 KB> (3)", "Size<900.00 KB> (2)",
                                            "Size<1.00 MB> (2)"}));
    std::vector<wxString> names{"b.txt (2)", "A.txt (2)", "c (2)"};
    SortGroupRows(names);
    EXPECT_EQ(names, (std::vector<wxString>{"A.txt (2)", "b.txt (2)", "c (2)"}));
    // Given in falling order on purpose, so any sorting would show.
    std::vector<wxString> content{"<Content> Group2 (2)", "<Content> Group1 (2)"};
    SortGroupRows(content);
    EXPECT_EQ(content[0], "<Content> Group2 (2)");
}

} // namespace
