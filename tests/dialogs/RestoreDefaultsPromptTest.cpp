// The two restore-defaults prompts: their texts, the boxes as ticked, and the codes
// OK, Return, Cancel and the close box end them with.
#include "dialogs/RestoreDefaultsPrompt.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>

namespace {

struct Kind
{
    const char* name;
    std::function<std::unique_ptr<zdxRestoreDefaultsPrompt>()> make;
    int restoreId, removeId;
    const char* question;
};

const Kind kKinds[] = {
    {"toolbars", [] { return std::make_unique<RestoreDefTB>(nullptr, nullptr); }, 10037, 10038,
     "Are you sure you want to restore default toolbar configuration?"},
    {"menus", [] { return std::make_unique<ResDefMenubars>(nullptr, nullptr); },
     ResDefMenubars::ID_RESTORE_CHECK, ResDefMenubars::ID_DELETE_USER_CHECK,
     "Are you sure you want to restore menus?"},
};

TEST(RestoreDefaultsPrompt, BoxesStartClearAndAreReadAfterOk)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        for (int ticks = 0; ticks < 4; ++ticks) {
            auto prompt = kind.make();
            auto* restore = dynamic_cast<wxCheckBox*>(prompt->FindWindow(kind.restoreId));
            auto* remove = dynamic_cast<wxCheckBox*>(prompt->FindWindow(kind.removeId));
            ASSERT_NE(restore, nullptr);
            ASSERT_NE(remove, nullptr);
            EXPECT_FALSE(restore->GetValue());
            EXPECT_FALSE(remove->GetValue());
            const int code = RunModal(*prompt, [&] {
                if (ticks & 1)
                    Click(*prompt, kind.restoreId);
                if (ticks & 2)
                    Click(*prompt, kind.removeId);
                Click(*prompt, wxID_OK);
            });
            EXPECT_EQ(code, wxID_OK);
            EXPECT_EQ(prompt->RestoreDefaults(), (ticks & 1) != 0);
            EXPECT_EQ(prompt->RemoveUser(), (ticks & 2) != 0);
        }
    }
}

TEST(RestoreDefaultsPrompt, ReturnIsOkAndCancelOrCloseIsCancel)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::function<void(wxDialog&)> ends[] = {
            [](wxDialog& d) { PressKey(d, WXK_RETURN); },
            [](wxDialog& d) { Click(d, wxID_CANCEL); },
            [](wxDialog& d) { d.Close(); },
        };
        const int codes[] = {wxID_OK, wxID_CANCEL, wxID_CANCEL};
        for (int i = 0; i < 3; ++i) {
            auto prompt = kind.make();
            EXPECT_EQ(RunModal(*prompt, [&] { ends[i](*prompt); }), codes[i]) << i;
        }
    }
}

TEST(RestoreDefaultsPrompt, TheQuestionIsShown)
{
    for (const Kind& kind : kKinds) {
        auto prompt = kind.make();
        bool found = false;
        for (const wxWindow* child : prompt->GetChildren())
            if (const auto* text = dynamic_cast<const wxStaticText*>(child)) {
                wxString label = text->GetLabel(); // wrapped at 300 pixels for the toolbars
                label.Replace("\n", " ");
                found |= label == kind.question;
            }
        EXPECT_TRUE(found) << kind.name;
    }
}

} // namespace
