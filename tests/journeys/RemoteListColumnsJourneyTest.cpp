// The file lists of the remote browser and of the remote file dialog, as a person sees
// them after dragging the window wider and then narrower: each time the columns are
// spread over the list's new width, the Type column in the last part of its list and
// never pushed out of sight by widths made for the size the window had before.
#include "journeys/TesseractReads.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ListsDialog
{
    const char* name;
    const char* title;
    std::vector<std::string> item; // in the FTP submenu
    bool light;                    // dark words on a light ground
    bool twoLists;                 // a local list on the left, the server's on the right
};

void PrintTo(const ListsDialog& c, std::ostream* os)
{
    *os << c.name;
}

class RemoteListColumns : public ::testing::TestWithParam<ListsDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ASSERT_TRUE(desktop.Start({}));
        ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
        // Open First, Open Second, Open Third, Find Duplicates: FTP.
        ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Right"}));
        ASSERT_TRUE(desktop.ChooseMenuItem(GetParam().item));
        ASSERT_TRUE(desktop.WaitForDialog(GetParam().title)) << desktop.ActiveTitle();
    }

    // The header line of the lists between two parts of the dialog's width.
    std::string HeaderBetween(double from, double to)
    {
        const DesktopProgram::Geometry inside = desktop.WindowInside(GetParam().title);
        if (inside.width == 0)
            return std::string();
        std::vector<std::string> operations = {"-scale", "300%", "-colorspace", "Gray"};
        // The dark theme's grey titles, made dark on light with their contrast raised.
        if (!GetParam().light)
            operations.insert(operations.end(), {"-negate", "-level", "20%,80%"});
        // Below the account row and the folder boxes.
        return TesseractReads(desktop, inside.x + static_cast<int>(from * inside.width),
                              inside.y + 85, static_cast<int>((to - from) * inside.width), 30,
                              operations, {"--psm", "7"});
    }

    // Each list's Type title stands in the last part of its list.
    bool ColumnsFit(std::string& seen)
    {
        const std::vector<std::pair<double, double>> parts =
            GetParam().twoLists ? std::vector<std::pair<double, double>>{{0.2, 0.5}, {0.8, 0.97}}
                                : std::vector<std::pair<double, double>>{{0.68, 0.96}};
        seen.clear();
        bool all = true;
        for (const auto& [from, to] : parts) {
            std::string read = HeaderBetween(from, to);
            while (!read.empty() && std::isspace(static_cast<unsigned char>(read.back())))
                read.pop_back();
            seen += "[" + read + "]";
            all = all && read.find("Type") != std::string::npos;
        }
        return all;
    }

    DesktopProgram desktop;
};

TEST_P(RemoteListColumns, FollowTheWindowsNewWidth)
{
    for (const char* size : {"1200x620", "700x500"}) {
        const std::string text = size;
        const std::string width = text.substr(0, text.find('x'));
        const std::string height = text.substr(text.find('x') + 1);
        desktop.Tool({"xdotool", "getactivewindow", "windowsize", "--sync", width, height});
        std::string seen;
        EXPECT_TRUE(
            DesktopProgram::WaitFor([&] { return ColumnsFit(seen); }, std::chrono::seconds(15)))
            << "at " << size << " the headers' last parts read " << seen;
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/remote-list-columns-" +
                         GetParam().name + "-" + size + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, RemoteListColumns,
    ::testing::Values(ListsDialog{"Browser", "Browser", {"Return"}, true, true},
                      ListsDialog{"FileDialog", "FTP Open", {"Down", "Return"}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
