// A text-mode controller over files on disk with real comparisons through the compare
// worker and the stage handshake, for the merge, deletion and undo commands: a fake of
// the merge commands' window part, snapshots of the line tables and of what a slot
// saves, and a runner for commands that start a comparison.
#pragma once

#include "Config/SettingsSandbox.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "services/zdxFakeLinks.h"
#include "services/zdxTaskHost.h"
#include "services/zdxThread.h"
#include "support/ConsoleEventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CTextModes.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/TextCompareTaskHostFake.h"
#include "textcompare/TextModesHostFake.h"
#include "textcompare/zdxMergeCommandHost.h"
#include "textmodel/CTextFile.h"
#include "textmodel/LineTableItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class MergeCommandHostFake : public zdxMergeCommandHost
{
public:
    int GetWrappedBlockBorder(int pane, int item) const override
    {
        const auto found = borders.find({pane, item});
        return found == borders.end() ? -1 : found->second;
    }
    int GetWrappedLineByItem(int pane, int item) const override
    {
        const int border = GetWrappedBlockBorder(pane, item);
        return border >= 0 ? border + 1 : 0;
    }
    int GetWrappedAllCount(int pane) const override { return wrappedCount; }
    int GetEditedRow() const override { return editedRow; }
    const change_info* GetBlockByRow(int, int, bool, int&, int&) const override { return nullptr; }
    void EnableSplitButtons(int state, int leftToRight) override
    {
        splitButtons.push_back({state, leftToRight});
    }
    void SetMergeNavigation(int value) override { mergeNavigation = value; }
    void SetNavigateRequests(int first, int afterMerge) override
    {
        firstDifference = first;
        this->afterMerge = afterMerge;
    }

    // (pane, wrapped item) -> list row of its line.
    std::map<std::pair<int, int>, int> borders;
    int wrappedCount = 0;
    int editedRow = -1;
    std::vector<std::pair<int, int>> splitButtons;
    int mergeNavigation = 0;
    int firstDifference = -1;
    int afterMerge = -1;
};

// A slot's texts, each line with its own end.
using Table = std::vector<std::string>;

class CTextModesMergeFixture : public ::testing::Test
{
protected:
    // A controller with files of the given contents (nullptr: pane 3 without a file in
    // 2-way), compared once.
    void Start(const char* first, const char* second, const char* third = nullptr)
    {
        const bool threeWay = third != nullptr;
        host = CreateHost(threeWay ? 4 : 3);
        window = std::make_unique<FakeCompareWindow>(threeWay ? 4 : 3);
        host->taskHost = &tasks;
        host->windowLink = window.get();
        host->mergeCommandHost = &mergeHost;
        host->rowHost.files[2] = threeWay;
        modes = std::make_unique<CTextModes>(host.get(), threeWay ? 1 : 0);
        window->handler.Bind(zdxEVT_INIT_ALL, [this](orvCommandEvent&) {
            modes->InitAll(nullptr);
            modes->MarkStageDone();
        });
        for (const auto* type : {&zdxEVT_ENABLE_BUT, &zdxEVT_TEXT_REFRESH, &zdxEVT_ON_SYNC})
            window->handler.Bind(*type, [this](orvCommandEvent&) { modes->MarkStageDone(); });
        window->handler.Bind(zdxEVT_THREAD_COMPLETED_EVENT, [this](orvCommandEvent& event) {
            auto completion = orv::TakeClientData<stORVSendMessageParams>(event);
            result = completion ? completion->m_nInt1 : -2;
            runner.Exit();
        });
        const char* contents[3] = {first, second, third};
        for (int pane = 1; pane <= 3; ++pane)
            Pane(pane, contents[pane - 1]);
        settings.Settings().m_promptOnMerge = 4; // merges are confirmed without asking
        modes->InitUndoRedo();
        ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
        ASSERT_EQ(0, result);
        modes->m_nActiveLine12 = modes->m_nActiveLine23 = -1;
    }
    // The compare window the controller talks to; suites with real views override it.
    virtual std::unique_ptr<TextModesHostFake> CreateHost(int compareMode)
    {
        return std::make_unique<TextModesHostFake>(compareMode, wxString(dir.Path()));
    }
    // Writes a pane's file; suites whose files are too large to build in memory write
    // their own.
    virtual void WritePane(int, const std::string& path, const char* content)
    {
        TempDir::WriteFile(path, content);
    }
    void Pane(int pane, const char* content)
    {
        std::string path;
        if (content) {
            path = PanePath(pane);
            WritePane(pane, path, content);
            host->panes[pane - 1].hasFile = true;
            host->panes[pane - 1].path = wxString(path);
            (pane == 1   ? modes->m_bHasFile1
             : pane == 2 ? modes->m_bHasFile2
                         : modes->m_bHasFile3) = 1;
        }
        const wxString wide(path);
        auto* file = new CTextFile(host.get(), static_cast<unsigned char>(pane), wide.wc_str(), 1);
        (pane == 1 ? modes->m_pFile1 : pane == 2 ? modes->m_pFile2 : modes->m_pFile3) = file;
    }
    std::string PanePath(int pane) const
    {
        return dir.File("pane" + std::to_string(pane) + ".txt");
    }

    // Runs a command inside the event loop; when it starts a comparison, until that has
    // finished. True when the command showed a new result: a comparison ran (result is
    // its outcome), or a merge's result followed it without one (result 0).
    bool RunCommand(const std::function<void()>& command)
    {
        bool started = false;
        result = -1;
        const int updates = host->resultUpdates;
        EXPECT_TRUE(runner.Run(
            [&] {
                command();
                started = host->compareRunning;
                if (!started)
                    runner.Exit();
            },
            commandLimit));
        EXPECT_FALSE(host->compareRunning);
        compared = started;
        if (!started && host->resultUpdates != updates)
            result = 0;
        return started || host->resultUpdates != updates;
    }

    // Makes pane active with its pair's active row.
    void Activate(int pair, int pane, int row)
    {
        modes->m_nActivePair = pair;
        modes->m_nActivePane = pane;
        (pair == 1 ? modes->m_nActiveLine12 : modes->m_nActiveLine23) = row;
    }
    void Select(int pane, std::vector<int> rows)
    {
        host->lists[pane - 1].selected = std::move(rows);
    }

    // A slot's line table: each line's bytes and its line-end flags.
    Table Lines(int slot) const
    {
        Table out;
        const LineTableItem* head =
            modes->m_pTextWrapper->GetLineTable(static_cast<unsigned char>(slot));
        for (const LineTableItem* line = head ? head->next : nullptr; line; line = line->next)
            out.push_back(ItemText(*line) + "|" +
                          std::to_string(line->flags & zdxLineFlags::kLineEnd));
        return out;
    }
    // The texts only.
    Table Texts(int slot) const
    {
        Table out;
        const LineTableItem* head =
            modes->m_pTextWrapper->GetLineTable(static_cast<unsigned char>(slot));
        for (const LineTableItem* line = head ? head->next : nullptr; line; line = line->next)
            out.push_back(ItemText(*line));
        return out;
    }
    // The bytes a slot saves as the file of its pane.
    std::string Saved(int slot)
    {
        const int pane = slot == 0 ? 1 : slot == 3 ? 3 : 2;
        CTextFile* file = modes->GetFile(pane);
        const std::string target = dir.File("saved" + std::to_string(slot) + ".txt");
        file->m_nPane = static_cast<unsigned char>(slot);
        EXPECT_EQ(1, modes->m_pTextWrapper->FromUTF8_Convertor(file, wxString(target).wc_str(),
                                                               host->panes[pane - 1].encoding));
        return TempDir::ReadFile(target);
    }
    int Records() const { return modes->GetUndoStore() ? modes->GetUndoStore()->Count() : 0; }

    // The compare window's accept-all command after its confirmation.
    void AcceptAll(int fromLeft)
    {
        modes->SetMerge3Mode();
        CMerge3Mode* list = modes->GetMerge3Mode(0);
        ASSERT_NE(nullptr, list);
        list->SetLeftToRight(fromLeft);
        const unsigned char left = list->GetLeftSlot();
        const unsigned char right = list->GetRightSlot();
        ASSERT_TRUE(list->MergeAcceptAll(fromLeft ? left : right, fromLeft ? right : left,
                                         wxS("zd_"), wxS("bak")));
        list->SetToOrigin(1);
        list->reset();
        modes->m_bReconvert = 0;
        modes->Compare(0, 0, false, false);
    }

    // A comparison still running would outlive the controller it works on: let it end.
    void TearDown() override
    {
        if (!host || !host->compareRunning)
            return;
        ADD_FAILURE() << "the test left a comparison running";
        runner.Run([] {});
    }

    TempDir dir;
    SettingsSandbox settings;
    ScriptedPrompts prompts;
    TextCompareTaskHostFake tasks;
    MergeCommandHostFake mergeHost;
    std::unique_ptr<TextModesHostFake> host;
    std::unique_ptr<FakeCompareWindow> window;
    std::unique_ptr<CTextModes> modes;
    ConsoleEventLoopRunner runner;
    // How long a command's comparison may take (benchmarks compare large files).
    std::chrono::milliseconds commandLimit = std::chrono::seconds(10);
    int result = -1;
    bool compared = false; // the last command ran a comparison
};
