#include "ORVThemes/wx/VolumeDrives.h"

#include <wx/dirctrl.h>

#include <gtest/gtest.h>

namespace {

using zdPlatform::MountedVolume;

MountedVolume Volume(const char* path, bool removable, bool writable)
{
    MountedVolume v;
    v.path = path;
    v.name = path;
    v.removable = removable;
    v.writable = writable;
    return v;
}

TEST(VolumeDrives, IconsFollowWritableThenRemovable)
{
    const std::vector<MountedVolume> volumes = {
        Volume("/", false, true),           // drive
        Volume("/media/stick", true, true), // removable media
        Volume("/media/cd", true, false),   // read-only: CD-ROM
        Volume("/srv/ro", false, false),    // read-only fixed disk: CD-ROM as well
    };
    wxArrayString paths, names;
    paths.Add("/already");
    names.Add("already");
    wxArrayInt icons;
    icons.Add(0);
    EXPECT_EQ(orvThemes::AppendDrives(volumes, paths, names, icons), 5u);
    EXPECT_EQ(paths[0], "/already");
    EXPECT_EQ(paths[2], "/media/stick");
    EXPECT_EQ(names[3], "/media/cd");
    const int expected[] = {0, wxFileIconsTable::drive, wxFileIconsTable::removeable,
                            wxFileIconsTable::cdrom, wxFileIconsTable::cdrom};
    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(icons[i], expected[i]) << i;
    EXPECT_EQ(wxFileIconsTable::drive, 3);
    EXPECT_EQ(wxFileIconsTable::cdrom, 4);
    EXPECT_EQ(wxFileIconsTable::removeable, 6);
}

} // namespace
