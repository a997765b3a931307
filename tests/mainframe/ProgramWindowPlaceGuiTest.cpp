// Where the real program's main window opens on a desktop whose window manager places
// windows by itself (openbox, a 1600x1000 screen): at the first start wholly on the
// screen and centred, and at the next start where it was left.
#include "Config/SettingsSandbox.h"
#include "ProgramChild.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/PrivateDesktop.h" // last: the X headers define common words as macros

namespace {

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;

class ProgramWindowPlace : public ::testing::Test
{
protected:
    // Starts the program on the desktop; the outer rectangle of its main window.
    std::optional<PrivateDesktop::Rect> Open(PrivateDesktop& desktop)
    {
        std::unique_ptr<ProgramChild> program;
        {
            const ScopedEnv display("DISPLAY", desktop.Name().c_str());
            program = std::make_unique<ProgramChild>(
                std::vector<std::string>{files.File("a.txt"), files.File("b.txt")});
        }
        EXPECT_TRUE(program->WaitReady());
        const std::optional<PrivateDesktop::Rect> window =
            desktop.WindowOf("ZandolinX", std::chrono::seconds(10));
        program->Terminate();
        EXPECT_EQ(program->Wait(), 0);
        return window;
    }

    SettingsSandbox sandbox;
    TempDir files;
};

TEST_F(ProgramWindowPlace, TheFirstWindowOpensWhollyOnTheScreenCentredAndComesBackThere)
{
    TempDir::WriteFile(files.File("a.txt"), "one\ntwo\n");
    TempDir::WriteFile(files.File("b.txt"), "one\nthree\n");
    PrivateDesktop desktop(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(desktop.Ready()) << "Xvfb and openbox are needed (scripts/install-deps.sh)";

    const std::optional<PrivateDesktop::Rect> first = Open(desktop);
    ASSERT_TRUE(first.has_value());
    const auto text = [](const PrivateDesktop::Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) +
               "x" + std::to_string(r.height);
    };
    SCOPED_TRACE(text(*first));
    EXPECT_GE(first->x, 0);
    EXPECT_GE(first->y, 0);
    EXPECT_LE(first->x + first->width, kScreenWidth);
    EXPECT_LE(first->y + first->height, kScreenHeight);
    // Centred within the decorations the manager adds around the window.
    EXPECT_LE(std::abs(first->x + first->width / 2 - kScreenWidth / 2), 16);
    EXPECT_LE(std::abs(first->y + first->height / 2 - kScreenHeight / 2), 32);

    const std::optional<PrivateDesktop::Rect> second = Open(desktop);
    ASSERT_TRUE(second.has_value());
    EXPECT_LE(std::abs(second->x - first->x), 2) << text(*second);
    EXPECT_LE(std::abs(second->y - first->y), 32) << text(*second);
}

} // namespace
