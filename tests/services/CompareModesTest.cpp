#include "services/CompareModes.h"

#include <gtest/gtest.h>

#include <cwchar>

TEST(CompareModes, GroupsAndTitles)
{
    const struct
    {
        int mode;
        bool binary, folder, text, threeWay;
        const char* title;
    } cases[] = {
        {1, false, true, false, false, "Folder Compare"},
        {2, false, true, false, true, "3-way Folder Compare"},
        {3, false, false, true, false, "Text Compare"},
        {4, false, false, true, true, "3-way Text Compare"},
        {5, true, false, false, false, "Binary(fast) Compare"},
        {6, true, false, false, false, "Binary(smart) Compare"},
        {7, false, true, false, false, "Folder Compare"},
        {0, false, false, false, false, "Text Compare"},
        {8, false, false, false, false, "Text Compare"},
        {-3, false, false, false, false, "Text Compare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(IsBMSMode(c.mode), c.binary);
        EXPECT_EQ(IsFMSMode(c.mode), c.folder);
        EXPECT_EQ(IsTMSMode(c.mode), c.text);
        EXPECT_EQ(Is3WayMode(c.mode), c.threeWay);
        wchar_t* buffer = nullptr;
        EXPECT_EQ(GetActiveModeTitle(c.mode, buffer), c.title);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(wxString(buffer), c.title);
        delete[] buffer;
    }
}

TEST(CompareModes, TitleBufferIsReplacedNotLeaked)
{
    wchar_t* buffer = new wchar_t[3]{L'x', L'y', 0};
    GetActiveModeTitle(5, buffer);
    GetActiveModeTitle(2, buffer); // the sanitizer build reports a buffer left behind
    EXPECT_STREQ(buffer, L"3-way Folder Compare");
    delete[] buffer;
}
