// The screen as the tests read it in their own process, held against windows of known
// colours and against ImageMagick's own reading of the same screen, which the screen
// readings stood on before.
#include "support/ProgramOutput.h"
#include "support/ScopedEnv.h"
#include "support/ScreenImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PrivateDesktop.h" // last: the X headers define common words as macros

namespace {

constexpr int kWidth = 640, kHeight = 480;

struct Painted
{
    int x, y, width, height;
    unsigned long rgb;
};

// Side by side at the top left corner, and one at the bottom right corner.
const Painted kPainted[] = {{0, 0, 40, 30, 0x123456},
                            {40, 0, 40, 30, 0xFEDCBA},
                            {kWidth - 40, kHeight - 30, 40, 30, 0x00FF7F}};

class ScreenGrab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        painter = XOpenDisplay(desktop.Name().c_str());
        ASSERT_NE(painter, nullptr);
        for (const Painted& painted : kPainted)
            Paint(painted);
        XSync(painter, False);
    }
    void TearDown() override
    {
        if (painter)
            XCloseDisplay(painter);
    }

    // A window the manager leaves alone, filled by the server with the colour.
    void Paint(const Painted& painted)
    {
        XColor colour{};
        colour.red = static_cast<unsigned short>((painted.rgb >> 16) * 257);
        colour.green = static_cast<unsigned short>(((painted.rgb >> 8) & 0xff) * 257);
        colour.blue = static_cast<unsigned short>((painted.rgb & 0xff) * 257);
        ASSERT_TRUE(
            XAllocColor(painter, DefaultColormap(painter, DefaultScreen(painter)), &colour));
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = colour.pixel;
        const Window window =
            XCreateWindow(painter, DefaultRootWindow(painter), painted.x, painted.y,
                          static_cast<unsigned>(painted.width),
                          static_cast<unsigned>(painted.height), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapWindow(painter, window);
    }

    static std::string RawRgb(const ScreenImage& image)
    {
        std::string raw;
        for (int y = image.Y(); y < image.Y() + image.Height(); ++y)
            for (int x = image.X(); x < image.X() + image.Width(); ++x) {
                const unsigned long rgb = image.At(x, y);
                raw += static_cast<char>(rgb >> 16);
                raw += static_cast<char>(rgb >> 8);
                raw += static_cast<char>(rgb);
            }
        return raw;
    }

    PrivateDesktop desktop{kWidth, kHeight};
    ::Display* painter = nullptr;
};

TEST_F(ScreenGrab, ReadsTheColoursShown)
{
    for (const Painted& painted : kPainted) {
        const ScreenImage image =
            desktop.Grab({painted.x, painted.y, painted.width, painted.height});
        ASSERT_EQ(image.Width(), painted.width);
        ASSERT_EQ(image.Height(), painted.height);
        for (int y = painted.y; y < painted.y + painted.height; ++y)
            for (int x = painted.x; x < painted.x + painted.width; ++x)
                ASSERT_EQ(image.At(x, y), painted.rgb) << x << "," << y;
    }
    // Across the border of the two at the top, at its place on the screen.
    const ScreenImage across = desktop.Grab({38, 10, 4, 2});
    EXPECT_EQ(across.At(39, 11), 0x123456u);
    EXPECT_EQ(across.At(40, 11), 0xFEDCBAu);
    const ScreenImage part = across.Part(40, 0, 100, 11);
    EXPECT_EQ(part.X(), 40);
    EXPECT_EQ(part.Y(), 10);
    EXPECT_EQ(part.Width(), 2);
    EXPECT_EQ(part.Height(), 1);
    EXPECT_EQ(part.At(41, 10), 0xFEDCBAu);
}

TEST_F(ScreenGrab, KeepsToTheScreen)
{
    const ScreenImage corner = desktop.Grab({kWidth - 10, kHeight - 5, 30, 30});
    EXPECT_EQ(corner.X(), kWidth - 10);
    EXPECT_EQ(corner.Y(), kHeight - 5);
    EXPECT_EQ(corner.Width(), 10);
    EXPECT_EQ(corner.Height(), 5);
    EXPECT_EQ(corner.At(kWidth - 1, kHeight - 1), 0x00FF7Fu);
    const ScreenImage above = desktop.Grab({-5, -10, 10, 20});
    EXPECT_EQ(above.X(), 0);
    EXPECT_EQ(above.Y(), 0);
    EXPECT_EQ(above.Width(), 5);
    EXPECT_EQ(above.Height(), 10);
    for (const PrivateDesktop::Rect& off :
         {PrivateDesktop::Rect{kWidth, 0, 10, 10}, PrivateDesktop::Rect{0, -10, 10, 10},
          PrivateDesktop::Rect{10, 10, 0, 10}, PrivateDesktop::Rect{10, 10, 10, -1}})
        EXPECT_TRUE(desktop.Grab(off).Empty()) << off.x << "," << off.y;
    EXPECT_FALSE(ScreenImage().WritePpm(TempDir().File("none.ppm")));
}

// The pixels, and the PPM file made of them, are the ones ImageMagick reads off the
// screen, so the readings that go on to convert and tesseract see what they saw.
TEST_F(ScreenGrab, ReadsWhatImageMagickReads)
{
    const ScopedEnv display("DISPLAY", desktop.Name().c_str());
    const PrivateDesktop::Rect area{20, 10, 60, 30};
    const ScreenImage image = desktop.Grab(area);
    const std::string imported = ProgramOutput(
        {"import", "-window", "root", "-crop", "60x30+20+10", "-depth", "8", "rgb:-"});
    EXPECT_EQ(imported, RawRgb(image));
    const TempDir dir;
    const std::string ppm = dir.File("area.ppm");
    ASSERT_TRUE(image.WritePpm(ppm));
    EXPECT_EQ(ProgramOutput({"convert", ppm, "-depth", "8", "rgb:-"}), imported);
}

} // namespace
