/*
 * Checks how the button bits, option bits and labels of a file dialog request become the state of
 * a main button, three extra buttons, the gauge and the dialog's modes. DialogParams builds a
 * request, OpenModeButtons or SaveAsModeButtons turns it into a FileDialogButtons, and
 * ButtonStates condenses that into a short text to compare. ApplyEnableBits changes such a state
 * in place afterwards. Whether a typed name or a selected entry enables the buttons is asked
 * separately, from the options alone.
 */
#include "Net/wx/model/FileDialogButtons.h"

#include <gtest/gtest.h>

namespace {

using orv::FileDialogButtons;
using orv::NET_SHOW_FILEDLG_PARAMS;

NET_SHOW_FILEDLG_PARAMS DialogParams(int buttons, int options)
{
    NET_SHOW_FILEDLG_PARAMS params;
    params.buttons = buttons;
    params.options = options;
    // The request names every button, so a plain "Open" or "Save" in a result must come from the
    // mode.
    params.mainButtonLabel = "Pick";
    params.firstButtonLabel = "Open First";
    params.secondButtonLabel = "Open Second";
    params.thirdButtonLabel = "Open Third";
    return params;
}

// shown/enabled of main, extra 1, 2, 3 as "se" pairs: "11" shown and enabled.
std::string ButtonStates(const FileDialogButtons& b)
{
    std::string out;
    auto add = [&](const orv::FileDialogButton& button) {
        out += button.shown ? '1' : '0';
        out += button.enabled ? '1' : '0';
        out += ' ';
    };
    add(b.main);
    for (const orv::FileDialogButton& button : b.extra)
        add(button);
    // Drops the blank after the last pair; the text is not empty here, since the main button is
    // always added.
    out.pop_back();
    return out;
}

struct ModeCase
{
    bool save;
    int buttons;
    int options;
    const char* states;
    bool gauge;
};

TEST(FileDialogButtons, RequestFlagsDecideWhatShows)
{
    // Of the bits in 0x5C only 0x08 enables, and it reaches the first extra button; 0xFC also has
    // 0x20 and 0x80 and enables all three. In open mode, option 0x02 without 0x04 holds these bits
    // back, while save-as lets them count. Option 0x20 hides the gauge only in open mode with
    // buttons requested.
    const ModeCase cases[] = {
        // open, no buttons: only Open, with the gauge even when asked to hide it
        {false, 0, 0x20, "11 00 00 00", true},
        // the main window's files-only request: extra buttons shown, none enabled
        {false, 0x5C, 0x02, "00 10 10 10", true},
        // folders may be picked: the enable bits count
        {false, 0x5C, 0x04, "00 11 10 10", true},
        {false, 0xFC, 0x06, "00 11 11 11", true},
        // the caller's own main button, enabled or not; no gauge on request
        {false, 0x03, 0x20, "11 00 00 00", false},
        {false, 0x01, 0x00, "10 00 00 00", true},
        // an enable bit alone shows nothing
        {false, 0x02, 0x00, "00 00 00 00", true},
        // save-as: Save alone, or all three extra buttons shown
        {true, 0, 0, "11 00 00 00", true},
        {true, 0x08, 0, "00 10 10 10", true},
        {true, 0x0C, 0x20, "00 11 10 10", true},
        {true, 0xFC, 0x02, "00 11 11 11", true},
    };
    for (const ModeCase& c : cases) {
        const NET_SHOW_FILEDLG_PARAMS params = DialogParams(c.buttons, c.options);
        const FileDialogButtons b =
            c.save ? orv::SaveAsModeButtons(params) : orv::OpenModeButtons(params);
        EXPECT_EQ(ButtonStates(b), c.states) << c.save << " " << c.buttons << " " << c.options;
        EXPECT_EQ(b.gaugeShown, c.gauge) << c.save << " " << c.buttons << " " << c.options;
    }
}

TEST(FileDialogButtons, LabelsComeFromTheRequestOrTheMode)
{
    const FileDialogButtons open = orv::OpenModeButtons(DialogParams(0x57, 0x02));
    EXPECT_EQ(open.extra[0].label, "Open First");
    EXPECT_EQ(open.extra[2].label, "Open Third");
    EXPECT_EQ(orv::OpenModeButtons(DialogParams(0x03, 0)).main.label, "Pick");
    EXPECT_EQ(orv::OpenModeButtons(DialogParams(0, 0)).main.label, "Open");
    // The request says "Open First", but save-as shows its own wording for the extra buttons.
    const FileDialogButtons save = orv::SaveAsModeButtons(DialogParams(0x04, 0));
    EXPECT_EQ(save.extra[0].label, "Save First");
    EXPECT_EQ(save.extra[1].label, "Save Second");
    EXPECT_EQ(orv::SaveAsModeButtons(DialogParams(0, 0)).main.label, "Save");
}

TEST(FileDialogButtons, OptionsSetSelectionCloseAndPickMode)
{
    // Both modes get the same three options. Save-as takes over single selection alone; the close
    // lock and pick mode stay with open mode.
    const FileDialogButtons modal = orv::OpenModeButtons(DialogParams(0, 0x08 | 0x10 | 0x02));
    EXPECT_TRUE(modal.closeLocked);
    EXPECT_TRUE(modal.singleSelection);
    EXPECT_TRUE(modal.pickMode);
    EXPECT_FALSE(orv::OpenModeButtons(DialogParams(0, 0)).pickMode);
    const FileDialogButtons save = orv::SaveAsModeButtons(DialogParams(0, 0x08 | 0x10 | 0x02));
    EXPECT_FALSE(save.closeLocked);
    EXPECT_FALSE(save.pickMode);
    EXPECT_TRUE(save.singleSelection);
}

TEST(FileDialogButtons, TypedNamesEnableUnlessOnlyFilesMayBePicked)
{
    // With 0x02 alone, "..", "." and "/" do not enable because they name folders, whereas "..." is
    // an ordinary name and does. Adding 0x04, or giving no option, lets ".." enable. An empty text
    // does not enable even where folders may be picked.
    struct Case
    {
        const char* text;
        int options;
        bool enables;
    } const cases[] = {
        {"", 0x02, false},  {"", 0x04, false},   {"a.txt", 0x02, true}, {"..", 0x02, false},
        {".", 0x02, false}, {"/", 0x02, false},  {"..", 0x04, true},    {"..", 0x06, true},
        {"..", 0x00, true}, {"...", 0x02, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orv::TypedNameEnables(c.text, c.options), c.enables)
            << c.text << " " << c.options;
}

TEST(FileDialogButtons, SelectedEntriesEnableByKindAndArchiveExtension)
{
    // With 0x04 alone a file needs an archive extension, compared without regard to case, so
    // pack.TGZ enables and notes.txt does not. With 0x02 alone any file will do but no folder. The
    // link enables nothing even under 0x06.
    struct Case
    {
        const char* name;
        orv::FileItemType type;
        int options;
        bool enables;
    } const cases[] = {
        {"pack.TGZ", orv::FileItemTypeFile, 0x04, true},
        {"notes.txt", orv::FileItemTypeFile, 0x04, false},
        {"src", orv::FileItemTypeDirectory, 0x04, true},
        {"src", orv::FileItemTypeDirectory, 0x02, false},
        {"notes.txt", orv::FileItemTypeFile, 0x02, true},
        {"zip", orv::FileItemTypeFile, 0x04, true}, // no dot: the whole name counts
        {"link", orv::FileItemTypeLink, 0x06, false},
    };
    for (const Case& c : cases) {
        orv::FileItem item;
        item.name = c.name;
        item.type = c.type;
        EXPECT_EQ(orv::SelectionEnables(item, c.options), c.enables) << c.name << " " << c.options;
    }
}

TEST(FileDialogButtons, EnableBitsReachOnlyTheirButtons)
{
    // The files-only request starts with all extra buttons disabled. 0x5C then enables the first
    // through 0x08, and 0xAA enables all four, the main one staying hidden: "01". Clearing 0x08
    // takes back the first button alone.
    FileDialogButtons b = orv::OpenModeButtons(DialogParams(0x5C, 0x02));
    orv::ApplyEnableBits(b, 0x5C, true);
    EXPECT_EQ(ButtonStates(b), "00 11 10 10");
    orv::ApplyEnableBits(b, 0xAA, true);
    EXPECT_EQ(ButtonStates(b), "01 11 11 11");
    orv::ApplyEnableBits(b, 0x08, false);
    EXPECT_EQ(ButtonStates(b), "01 10 11 11");
}

} // namespace
