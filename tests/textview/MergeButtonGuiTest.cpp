// The link panes' merge buttons as a person uses them: what they paint and what a
// click merges, over a real comparison of files on disk.
#include "TextViewFixture.h"

#include "textview/CZDButtonEx.h"
#include "textview/model/MergeButtonRules.h"

#include <gtest/gtest.h>

namespace {

class MergeButtonTest : public TextViewFixture
{
protected:
    CZDButtonEx& Button(int id)
    {
        auto* button = new CZDButtonEx(frame, *group, id, 3, 13 + id - 1148, 1);
        frame->GetSizer()->Add(button, 0);
        frame->Layout();
        return *button;
    }
    static wxImage PaintedButton(CZDButtonEx& button)
    {
        const wxSize size(textview::kMergeButtonWidth, textview::kMergeButtonHeight);
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            button.PaintButton(dc, size);
        }
        return bitmap.ConvertToImage();
    }
    // Pixels that differ from the first pixel of their row (the gradient is even across).
    static int OffGradient(const wxImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 1; x < image.GetWidth(); ++x)
                count += Pixel(image, x, y) != Pixel(image, 0, y);
        return count;
    }
    bool Click(CZDButtonEx& button)
    {
        return RunCommand([&] { TextViewFixture::Click(button, 5, 5); });
    }
};

TEST_F(MergeButtonTest, PaintsTheGradientAndThePictureOfItsState)
{
    Show("a\nb\n", "a\nc\n");
    CZDButtonEx& button = Button(1149);
    const orvThemes::Gradient& gradient = button.GetBundle().gradient_;
    const wxImage plain = PaintedButton(button);
    EXPECT_EQ(0, OffGradient(plain));
    EXPECT_TRUE(Near(Col(gradient.Start), Pixel(plain, 0, 0)));
    EXPECT_TRUE(Near(Col(gradient.Finish), Pixel(plain, 0, plain.GetHeight() - 1)));

    button.SetIconNew(0);
    const wxImage enabled = PaintedButton(button);
    EXPECT_GT(OffGradient(enabled), 10);
    button.Disable();
    const wxImage disabled = PaintedButton(button);
    EXPECT_GT(OffGradient(disabled), 10);
    int differing = 0;
    for (int y = 0; y < enabled.GetHeight(); ++y)
        for (int x = 0; x < enabled.GetWidth(); ++x)
            differing += Pixel(enabled, x, y) != Pixel(disabled, x, y);
    EXPECT_GT(differing, 0) << "the disabled picture is drawn";

    button.SetIconNew(42); // no such picture: the gradient alone
    EXPECT_EQ(0, OffGradient(PaintedButton(button)));
}

TEST_F(MergeButtonTest, AClickMergesTheCurrentBlockOfItsPair)
{
    Show("same\nleft\nkept\n", "same\nright\nkept\n");
    CZDButtonEx& toRight = Button(1149);
    Activate(1, 1, 1);
    ASSERT_TRUE(Click(toRight));
    EXPECT_EQ((Table{"same\n", "left\n", "kept\n", ""}), Texts(1));
    EXPECT_EQ((Table{"same\n", "left\n", "kept\n", ""}), Texts(0));
}

TEST_F(MergeButtonTest, AClickRightToLeftMergesIntoTheLeftPane)
{
    Show("same\nleft\nkept\n", "same\nright\nkept\n");
    CZDButtonEx& toLeft = Button(1150);
    Activate(1, 2, 1);
    ASSERT_TRUE(Click(toLeft));
    EXPECT_EQ((Table{"same\n", "right\n", "kept\n", ""}), Texts(0));
}

TEST_F(MergeButtonTest, ClicksThatMergeNothing)
{
    Show("same\nleft\nkept\n", "same\nright\nkept\n");
    const Table before = Texts(1);
    // No active line.
    EXPECT_FALSE(Click(Button(1149)));
    Activate(1, 1, 1);
    // A line-style button without line-style merging.
    EXPECT_FALSE(Click(Button(1148)));
    // A button of the pair 2-3 in a 2-way comparison.
    EXPECT_FALSE(Click(Button(1153)));
    EXPECT_EQ(before, Texts(1));
    EXPECT_EQ(0, modes->m_nMerged2Of12);
}

} // namespace
