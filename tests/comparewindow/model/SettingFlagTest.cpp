// The compare window's switches read from the settings store.
#include "comparewindow/model/SettingFlag.h"

#include "Config/SettingsSandbox.h"

#include <gtest/gtest.h>

TEST(SettingFlag, ReadsTheStoresFieldsAndTheFileOnlyForKeysWithoutOne)
{
    EXPECT_TRUE(SettingFlag("ScrollableMap", true)) << "no store";
    SettingsSandbox sandbox;
    zdConfig& settings = *zdConfig::Instance();
    EXPECT_TRUE(SettingFlag("ScrollableMap", false)) << "the field's default";
    // Changed in this run, not yet written out.
    settings.m_scrollableMap = false;
    settings.m_wrapLongLines = true;
    EXPECT_FALSE(SettingFlag("ScrollableMap", true));
    EXPECT_TRUE(SettingFlag("WrapLongLines", false));
    // The file's text no longer decides a key the store has a field for.
    settings.WriteString("Settings", "ScrollableMap", "true", false);
    EXPECT_FALSE(SettingFlag("ScrollableMap", true));
    // A key without a field: the file, else the fallback.
    EXPECT_TRUE(SettingFlag("NoSuchSwitch", true));
    settings.WriteString("Settings", "NoSuchSwitch", "false", false);
    EXPECT_FALSE(SettingFlag("NoSuchSwitch", true));
}
