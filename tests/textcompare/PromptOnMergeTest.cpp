/*
 * Feeds values to the prompt setting's setter and reads back what was stored: 5, 1 and 17 stay,
 * while 16, 0 and 8 become 4.
 */
#include "textcompare/PromptOnMerge.h"

#include "Config/SettingsSandbox.h"
#include "Config/zdConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(PromptOnMergeTest, SilencedWordsAreStoredAsYes)
{
    SettingsSandbox sandbox;
    const int cases[][2] = {{5, 5}, {1, 1}, {17, 17}, {16, 4}, {0, 4}, {8, 4}};
    for (const auto& c : cases) {
        UpdatePromptOnMerge(c[0]);
        EXPECT_EQ(zdConfig::Instance()->m_promptOnMerge, c[1]) << c[0];
    }
}

} // namespace
