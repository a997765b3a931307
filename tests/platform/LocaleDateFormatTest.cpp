/*
 * Checks that a medium date is written the way the given locale writes it, that leaving the locale
 * out still gives text, and that an impossible date gives an empty string.
 */
#include "platform/LocaleDateFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleDateFormat, MediumDateFollowsTheLocale)
{
    const struct
    {
        const char* locale;
        const char* text;
    } cases[] = {{"en_US", "Oct 1, 2024"}, {"de_DE", "01.10.2024"}, {"en_GB", "1 Oct 2024"}};
    for (const auto& c : cases)
        EXPECT_EQ(zdPlatform::FormatMediumDate(2024, 10, 1, c.locale), wxString::FromUTF8(c.text))
            << c.locale;
}

TEST(LocaleDateFormat, UsersLocaleGivesSomeDate)
{
    EXPECT_FALSE(zdPlatform::FormatMediumDate(2024, 10, 1).empty());
}

TEST(LocaleDateFormat, ImpossibleDateGivesNoText)
{
    // February 2024 has 29 days, so day 30 must not roll over into March.
    EXPECT_TRUE(zdPlatform::FormatMediumDate(2024, 2, 30, "en_US").empty());
    EXPECT_TRUE(zdPlatform::FormatMediumDate(2024, 13, 1, "en_US").empty());
}

} // namespace
