// Text pasted into the empty panes of a new comparison, as a person does it: the program
// started without files, a click on one empty pane and Ctrl+V, then a click on the other
// and Ctrl+V again. Each text goes into the pane clicked, and the two are compared: the
// fourteen lines stand in the pane first clicked, the first twelve of them in the other.
#include "journeys/TextJourney.h"

namespace {

// Inside the empty left and right panes of the main window.
constexpr int kEmptyLeftX = 480, kEmptyRightX = 960, kEmptyPaneY = 470;

struct PasteOrder
{
    const char* name;
    int firstX; // the pane the fourteen lines go to
    int secondX;
};

class PasteIntoEmptyPaneJourney : public TextJourney,
                                  public ::testing::WithParamInterface<PasteOrder>
{
protected:
    // Puts text on the clipboard, as another program copying it does.
    void Copy(const std::string& text)
    {
        const std::string file = HomeFile("copied.txt", text);
        desktop.Tool({"timeout", "10", "xclip", "-selection", "clipboard", "-i", file});
    }

    static std::string Lines(int count)
    {
        std::string text;
        for (int line = 1; line <= count; ++line)
            text += "pasted line " + std::to_string(line) + "\n";
        return text;
    }

    void PasteInto(int x, const std::string& text)
    {
        Copy(text);
        desktop.Click(x, kEmptyPaneY);
        Press("ctrl+v");
    }
};

TEST_P(PasteIntoEmptyPaneJourney, EachTextGoesIntoThePaneClicked)
{
    const PasteOrder& order = GetParam();
    ASSERT_TRUE(desktop.Start({})) << desktop.Output();
    ASSERT_NO_FATAL_FAILURE(PasteInto(order.firstX, Lines(14)));
    ASSERT_NO_FATAL_FAILURE(PasteInto(order.secondX, Lines(12)));
    const size_t first = order.firstX == kEmptyLeftX ? 0 : 1;
    DesktopProgram::WaitFor([&] { return screen.Learn(ScreenPicture(desktop), 2, first); },
                            std::chrono::seconds(20));
    const ScreenPicture picture(desktop);
    if (!screen.Learn(picture, 2, first))
        Keep(std::string("paste-") + order.name);
    ASSERT_TRUE(screen.Learn(picture, 2, first)) << "the panes do not show both texts";
    const std::vector<std::vector<PaneRow>> panes = Panes();
    ASSERT_GE(panes[first].size(), 14u);
    ASSERT_GE(panes[1 - first].size(), 14u);
    for (int row = 0; row < 14; ++row) {
        EXPECT_EQ(row + 1, panes[first][static_cast<size_t>(row)].number) << row;
        EXPECT_EQ(row < 12 ? row + 1 : 0, panes[1 - first][static_cast<size_t>(row)].number) << row;
    }
    if (HasFailure())
        Keep(std::string("paste-") + order.name);
}

const PasteOrder kOrders[] = {
    {"RightPaneFirst", kEmptyRightX, kEmptyLeftX},
    {"LeftPaneFirst", kEmptyLeftX, kEmptyRightX},
};

INSTANTIATE_TEST_SUITE_P(Panes, PasteIntoEmptyPaneJourney, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
