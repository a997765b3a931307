/*
 * Checks the table that gives each file extension its image number: the callback adds an image at
 * the first request, and later requests repeat that number.
 */
#include "Net/wx/model/ExtensionImageIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ExtensionImageIds, EachExtensionAddsOneImageAndCaseCounts)
{
    orv::ExtensionImageIds ids;
    std::vector<wxString> added;
    const auto add = [&](const wxString& extension) {
        added.push_back(extension);
        // The first image added gets 17, as 17 + 1 - 1.
        return orv::ExtensionImageIds::firstExtensionImage + static_cast<int>(added.size()) - 1;
    };
    EXPECT_EQ(ids.GetImageId("txt", add), 17);
    EXPECT_EQ(ids.GetImageId("TXT", add), 18);
    EXPECT_EQ(ids.GetImageId("txt", add), 17);
    EXPECT_EQ(added, (std::vector<wxString>{"txt", "TXT"}));
}

} // namespace
