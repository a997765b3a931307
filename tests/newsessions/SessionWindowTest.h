// The fixture of the session-window tests: private settings and themes, scripted
// prompts, a throw-away folder and a docking parent that hosts the windows.
#pragma once

#include "Config/SettingsSandbox.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "SessionWindowInput.h"
#include "TestDockingParent.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

class SessionWindowTest : public ::testing::Test
{
protected:
    void TearDown() override { parent->DestroyWithDocuments(); }

    // A session window of the kind, in mode when given, made as a page of the parent.
    template <class Frame> Frame* Make(int mode = 0)
    {
        auto* frame = new Frame;
        if (mode)
            frame->SessionSettings()->SetCompareMode(mode);
        EXPECT_TRUE(frame->Create(parent, wxID_ANY, "session"));
        sessionInput::Settle();
        return frame;
    }

    wxString At(const std::string& name) const { return wxString::FromUTF8(files.File(name)); }

    SettingsSandbox sandbox;
    themeTest::LibraryScope themes;
    ScriptedPrompts prompts;
    TempDir files;
    TestDockingParent* parent = new TestDockingParent(sandbox.Settings());
};
