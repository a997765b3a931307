/*
 * Checks the size texts, date texts and column widths of a remote list's rows. SizedEntry builds
 * the entries for the size and date tests, while the width tests pass plain numbers. Only the date
 * test touches shared settings, and it does so behind a SettingsSandbox.
 */
#include "Net/wx/model/RemoteListRowTexts.h"

#include "Config/SettingsSandbox.h"
#include "Config/zdConfig.h"

#include <gtest/gtest.h>

namespace {

orv::FileItem SizedEntry(wxLongLong_t size, orv::FileItemType type = orv::FileItemTypeFile)
{
    orv::FileItem item;
    item.size = size;
    item.type = type;
    return item;
}

TEST(RemoteListRowTexts, SizesUpTo1023AreBytesAboveShortForm)
{
    EXPECT_EQ(orv::RemoteSizeText(SizedEntry(0)), "0 bytes");
    EXPECT_EQ(orv::RemoteSizeText(SizedEntry(1023)), "1023 bytes");
    // 1024 is the first size in the short form, which has one decimal: 1536 / 1024 gives "1.5 KB".
    EXPECT_EQ(orv::RemoteSizeText(SizedEntry(1024)), "1.0 KB");
    EXPECT_EQ(orv::RemoteSizeText(SizedEntry(1536)), "1.5 KB");
    EXPECT_EQ(orv::RemoteSizeText(SizedEntry(3 * 1024 * 1024)), "3.0 MB");
    // A folder shows no size even when the listing gives one.
    EXPECT_EQ(orv::RemoteSizeText(SizedEntry(4096, orv::FileItemTypeDirectory)), "");
    EXPECT_EQ(orv::RemoteSizeText(SizedEntry(-1)), "") << "a listing that gives no size";
}

TEST(RemoteListRowTexts, AnUnreadableDateShowsNoDate)
{
    orv::FileItem item = SizedEntry(1);
    EXPECT_EQ(orv::RemoteDateText(item), "");
    // The locale's texts (here the C locale's), not the user's own format.
    SettingsSandbox sandbox;
    // This format puts the day first, so a text built from it would start with 3, not with the
    // month 02.
    zdConfig::Instance()->m_setDateAndTimeFormat = "d.M.yyyy H:mm:ss";
    item.date = wxDateTime(3, wxDateTime::Feb, 2026, 14, 5, 7);
    EXPECT_EQ(orv::RemoteDateText(item), "02/03/26 14:05:07");
    // Minute grain means the listing gave no seconds, so they are left out instead of shown as
    // given.
    item.dateGrain = TimeGrain::Minute;
    EXPECT_EQ(orv::RemoteDateText(item), "02/03/26 14:05");
}

TEST(RemoteListRowTexts, NameTakesAThirdTheRestGoesInNinths)
{
    // The name gets 500 / 3 = 166. The other 334 make a ninth of 37, taken 2, 4 and 3 times: 74,
    // 148 and 111.
    EXPECT_EQ(orv::RemoteColumnWidths(500), (std::array<int, 4>{166, 74, 148, 111}));
    // The ninth is cut to a whole number before it is multiplied: 6 / 9 is 0, so these three
    // columns get nothing.
    EXPECT_EQ(orv::RemoteColumnWidths(9), (std::array<int, 4>{3, 0, 0, 0}));
    EXPECT_EQ(orv::RemoteColumnWidths(0), (std::array<int, 4>{0, 0, 0, 0}));
}

// A narrow list still shows every title: no column below its title's width, the
// ones with room keep their share.
TEST(RemoteListRowTexts, NoColumnIsNarrowerThanItsTitle)
{
    const std::array<int, 4> titles = {60, 50, 50, 50};
    EXPECT_EQ(orv::RemoteColumnWidths(500, titles), (std::array<int, 4>{166, 74, 148, 111}));
    // The shares are 80, 34, 68 and 51. Only 34 is below its title's 50 and is raised, so the sum,
    // 249, may exceed the list's 240.
    EXPECT_EQ(orv::RemoteColumnWidths(240, titles), (std::array<int, 4>{80, 50, 68, 51}));
    EXPECT_EQ(orv::RemoteColumnWidths(0, titles), titles);
}

} // namespace
