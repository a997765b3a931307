#include "CompareWindowFixture.h"
#include "Net/manager/RemoteFiles.h"
#include "binary/CBinaryNavigation.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "comparewindow/model/PaneHistory.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxComboBox.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "platform/Process.h"
#include "support/AuiToolClick.h"
#include "support/Cmp.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/dnd.h>
#include <wx/filename.h>

#include <algorithm>
#include <map>
#include <memory>
#include <thread>

namespace {

// The hexadecimal column a row of 16 bytes shows.
wxString HexRow(const std::string& bytes, std::size_t row)
{
    wxString text;
    for (std::size_t i = row * 16; i < bytes.size() && i < row * 16 + 16; ++i)
        text << wxString::Format("%02X ", static_cast<unsigned char>(bytes[i]));
    return text;
}

std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 251);
    return bytes;
}

class BinaryCompareWindow : public CompareWindowFixture
{
protected:
    zdxBinaryCompareWindow& Binary() { return *window->BinarySession(); }
    zdxBinaryCtrl& View(int side) { return *window->BinaryFrame(side)->GetBinaryListCtrl(); }
    // The whole summary, as the output window shows it; the status bar's note field
    // shows its one line that tells how the comparison ended.
    wxString Summary() const { return window->DifferenceSummary(); }
    wxString NoteField() const { return frame->Status(zdxCompareWindowOwner::kStatusNote); }
    bool RowVisible(int side, std::int64_t row)
    {
        const int top = View(side).GetBinCtrlTopIndex();
        return row >= top && row <= top + View(side).GetBinCtrlCountPerPage();
    }
    // Types a path into a pane's box and presses Enter.
    void Type(int side, const std::string& path)
    {
        wxComboBox* combo = window->BinaryFrame(side)->GetFileCombo();
        combo->SetValue(wxString::FromUTF8(path));
        wxCommandEvent enter(wxEVT_TEXT_ENTER, combo->GetId());
        enter.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(enter);
    }
    // Runs the event loop until the worker's question has been put and answered.
    bool AnswerQuestion()
    {
        const std::size_t asked = prompts.boxesEx.size();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            wxYield();
            if (prompts.boxesEx.size() > asked)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void CompareAndWait()
    {
        ASSERT_TRUE(window->IsButtonGoEnabled());
        ClickGo();
        ASSERT_TRUE(WaitForComparison());
    }
};

struct FilePair
{
    const char* name;
    std::string first;
    std::string second;
};

std::string With(std::string bytes, std::size_t at, char value)
{
    bytes[at] = value;
    return bytes;
}

TEST_F(BinaryCompareWindow, SummaryRowsAndFirstDifferenceAgreeWithCmp)
{
    const std::string base = Pattern(200);
    const FilePair pairs[] = {
        {"identical", base, base},
        {"first byte", base, With(base, 0, 'x')},
        {"middle byte", base, With(base, 100, 'x')},
        {"last byte", base, With(base, 199, 'x')},
        {"longer second", base, base + "tail-bytes"},
    };
    for (const FilePair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        const std::string a = Write(std::string(pair.name) + "-a.bin", pair.first);
        const std::string b = Write(std::string(pair.name) + "-b.bin", pair.second);
        const std::vector<std::int64_t> cmp = CmpOffsets(a, b);
        zdMDIChildFrame& w = Open(5, a, b);
        ASSERT_NE(w.BinaryFrame(1), nullptr);
        EXPECT_TRUE(w.BinaryFrame(1)->IsShownOnScreen());
        EXPECT_EQ(w.BinaryFrame(2)->GetFileName(), wxString::FromUTF8(b));
        CompareAndWait();

        const bool same = pair.first == pair.second;
        EXPECT_EQ(Summary().Contains("identical"), same) << Summary();
        EXPECT_EQ(NoteField().Find('\n'), wxNOT_FOUND) << NoteField();
        EXPECT_TRUE(NoteField().Contains(same ? "identical" : "Byte(s) diff")) << NoteField();
        if (pair.first.size() == pair.second.size() && !same) {
            const wxString count = wxString::Format("%zu", cmp.size());
            EXPECT_TRUE(Summary().Contains(count + " : " + count + " Byte(s) diff")) << Summary();
            ASSERT_FALSE(cmp.empty());
            EXPECT_EQ(w.BinarySession()->GetNavigator()->DiffPosA(), cmp.front());
            EXPECT_TRUE(RowVisible(1, cmp.front() / 16));
            EXPECT_TRUE(RowVisible(2, cmp.front() / 16));
        }
        if (pair.first.size() != pair.second.size()) {
            EXPECT_TRUE(Summary().Contains(
                wxString::Format("%zu : %zu Byte(s) total", pair.first.size(), pair.second.size())))
                << Summary();
        }

        zdxBinaryResultWrapper& rows = *Binary().Session().rows;
        EXPECT_EQ(w.BinaryFrame(1)->GetRowCount(), 13);
        EXPECT_EQ(w.BinaryFrame(2)->GetRowCount(),
                  static_cast<std::int64_t>((pair.second.size() + 15) / 16));
        for (std::size_t row : {0u, 6u, 12u}) {
            EXPECT_EQ(wxString(rows.GetHexString(row, 0)).Trim(), HexRow(pair.first, row).Trim());
            EXPECT_EQ(wxString(rows.GetHexString(row, 1)).Trim(), HexRow(pair.second, row).Trim());
        }
        frame->notebook->DeletePage(static_cast<size_t>(frame->notebook->FindPage(&w)));
        wxYield();
    }
}

TEST_F(BinaryCompareWindow, NextAndPreviousWalkTheDifferencesCmpLists)
{
    std::string changed = Pattern(4096);
    for (std::size_t at : {5u, 1500u, 4000u})
        changed[at] = static_cast<char>(~changed[at]);
    const std::string a = Write("a.bin", Pattern(4096));
    const std::string b = Write("b.bin", changed);
    const std::vector<std::int64_t> cmp = CmpOffsets(a, b);
    ASSERT_EQ(cmp.size(), 3u);
    zdMDIChildFrame& w = Open(5, a, b);
    CompareAndWait();
    CBinaryNavigation& navigation = *w.BinarySession()->GetNavigator();
    EXPECT_EQ(navigation.DiffPosA(), cmp[0]);
    EXPECT_TRUE(w.NextEnabled());
    navigation.GoNext();
    EXPECT_EQ(navigation.DiffPosA(), cmp[1]);
    EXPECT_TRUE(RowVisible(1, cmp[1] / 16));
    navigation.GoNext();
    EXPECT_EQ(navigation.DiffPosA(), cmp[2]);
    EXPECT_TRUE(RowVisible(2, cmp[2] / 16));
    wxYield();
    EXPECT_FALSE(w.NextEnabled());
    navigation.GoPrev();
    EXPECT_EQ(navigation.DiffPosA(), cmp[1]);

    // A new comparison starts again from the first difference.
    CompareAndWait();
    EXPECT_EQ(navigation.DiffPosA(), cmp[0]);
}

// Stacked, pane 1 sits above the strip and pane 2, each toolbar carries Go and a
// click on it compares; side by side again, Go is back above the panes.
TEST_F(BinaryCompareWindow, StackedPanesCarryGoOnTheirToolbars)
{
    const std::string a = Write("a.bin", Pattern(100));
    std::string changed = Pattern(100);
    changed[50] = '!';
    const std::string b = Write("b.bin", changed);
    zdMDIChildFrame& w = Open(5, a, b);
    zdxBinaryCompareFrm* first = w.BinaryFrame(1);
    zdxBinaryCompareFrm* second = w.BinaryFrame(2);
    const auto goTool = [](zdxBinaryCompareFrm* pane) {
        return pane->GetToolBar()->FindTool(zdxBinaryCompareFrm::kGoTool);
    };
    EXPECT_EQ(goTool(first), nullptr);
    EXPECT_LT(first->GetRect().GetRight(), second->GetRect().GetLeft());

    w.ViewVertical(false);
    frame->Layout();
    wxYield();
    const wxRect top = first->GetRect();
    const wxRect bottom = second->GetRect();
    EXPECT_EQ(top.x, bottom.x);
    EXPECT_EQ(top.width, bottom.width);
    // Pane 1, the strip, the second pane's header, pane 2.
    const wxRect header = second->GetToolBar()->GetRect();
    EXPECT_EQ(header.y - top.GetBottom() - 1, 12) << "the strip between them";
    EXPECT_EQ(bottom.y, header.GetBottom() + 1);
    EXPECT_FALSE(w.GoButton()->IsShown());
    for (zdxBinaryCompareFrm* pane : {first, second}) {
        ASSERT_NE(goTool(pane), nullptr);
        EXPECT_TRUE(pane->GetToolBar()->GetToolEnabled(zdxBinaryCompareFrm::kGoTool));
    }
    ClickAuiTool(second->GetToolBar(), zdxBinaryCompareFrm::kGoTool);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(Binary().Session().differing[0], 1);
    EXPECT_EQ(View(2).GetItemCountl(), 7);

    w.ViewVertical(true);
    frame->Layout();
    wxYield();
    EXPECT_EQ(goTool(first), nullptr);
    EXPECT_EQ(goTool(second), nullptr);
    EXPECT_TRUE(w.GoButton()->IsShown());
    EXPECT_LT(first->GetRect().GetRight(), second->GetRect().GetLeft());
}

TEST_F(BinaryCompareWindow, TypedPathsLoadAndEnterTheBoxHistoryNewestFirst)
{
    const std::string a = Write("a.bin", "abc");
    const std::string b = Write("b.bin", "abd");
    const std::string c = Write("c.bin", "abc");
    zdMDIChildFrame& w = Open(5);
    EXPECT_FALSE(w.IsButtonGoEnabled());
    // Enter acts as Go once both sides have a file.
    Type(1, a);
    EXPECT_FALSE(w.IsCompareRunning()) << "compared with nothing";
    // Enter acts as Go once both sides hold a file.
    Type(2, b);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(frame->notebook->GetPageText(0), "a.bin | b.bin");
    EXPECT_TRUE(Summary().Contains("1 : 1 Byte(s) diff")) << Summary();
    Type(1, c);
    ASSERT_TRUE(WaitForComparison());
    auto* box = static_cast<zdxComboBox*>(w.BinaryFrame(1)->GetFileCombo());
    ASSERT_EQ(box->GetCount(), 3u);
    EXPECT_EQ(box->FullPath(0), wxString::FromUTF8(c));
    EXPECT_EQ(box->FullPath(1), wxString::FromUTF8(a));
    EXPECT_EQ(box->FullPath(2), ClearHistoryLabel());
    EXPECT_EQ(CmpOffsets(c, b).size(), 1u);
    EXPECT_TRUE(Summary().Contains("1 : 1 Byte(s) diff")) << Summary();
    EXPECT_EQ(w.BinaryFileName(1), wxString::FromUTF8(c));
    // The session string names the files the panes hold, and opens them again.
    const wxString saved = w.GetSettings();
    window = new zdMDIChildFrame(frame->notebook, frame, saved);
    AddPage();
    EXPECT_EQ(window->BinaryFileName(1), wxString::FromUTF8(c));
    EXPECT_EQ(window->BinaryFileName(2), wxString::FromUTF8(b));
}

// A file dropped on a pane's box loads into that pane and waits for Go; a folder
// dropped there is refused with the warning; a history pick loads the full path.
TEST_F(BinaryCompareWindow, FilesDroppedOnAPanesBoxLoadIntoThatPane)
{
    const std::string a = Write("a.bin", "abc");
    const std::string b = Write("b.bin", "abd");
    zdMDIChildFrame& w = Open(5);
    auto drop = [&](int side, const wxString& path) {
        auto* target =
            dynamic_cast<wxFileDropTarget*>(w.BinaryFrame(side)->GetFileCombo()->GetDropTarget());
        EXPECT_NE(target, nullptr);
        wxArrayString names;
        names.Add(path);
        return target && target->OnDropFiles(4, 4, names);
    };
    ASSERT_TRUE(drop(2, " " + wxString::FromUTF8(b) + " "));
    EXPECT_EQ(w.BinaryFileName(2), wxString::FromUTF8(b));
    EXPECT_TRUE(w.BinaryFrame(2)->IsComparisonPending());
    EXPECT_EQ(w.BinaryFrame(2)->GetRowCount(), -1);
    EXPECT_EQ(w.BinaryFileName(1), "");

    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(drop(1, wxString::FromUTF8(dir.Path())));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.StartsWith("Warning: You are trying to load a folder"));
    EXPECT_EQ(w.BinaryFileName(1), "");

    ASSERT_TRUE(drop(1, wxString::FromUTF8(a)));
    CompareAndWait();
    EXPECT_EQ(CmpOffsets(a, b).size(), 1u);
    EXPECT_TRUE(Summary().Contains("1 : 1 Byte(s) diff")) << Summary();

    // Picking the older entry of side 2's history loads it again.
    const std::string c = Write("c.bin", "abc");
    Type(2, c);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_TRUE(Summary().Contains("identical")) << Summary();
    auto* box = static_cast<zdxComboBox*>(w.BinaryFrame(2)->GetFileCombo());
    ASSERT_EQ(box->FullPath(1), wxString::FromUTF8(b));
    wxCommandEvent pick(wxEVT_COMBOBOX, box->GetId());
    pick.SetEventObject(box);
    pick.SetInt(1);
    box->GetEventHandler()->ProcessEvent(pick);
    EXPECT_EQ(w.BinaryFileName(2), wxString::FromUTF8(b));
}

TEST_F(BinaryCompareWindow, LargeSmartComparisonAsksFirst)
{
    std::string changed = Pattern(90 * 1024);
    changed[1000] = 'x';
    const std::string a = Write("a.bin", Pattern(90 * 1024));
    const std::string b = Write("b.bin", changed);
    zdMDIChildFrame& w = Open(6, a, b);

    prompts.AnswerBoxEx(zdxANSWER_NO);
    ClickGo();
    ASSERT_TRUE(AnswerQuestion());
    ASSERT_TRUE(WaitForComparison());
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_TRUE(prompts.boxesEx[0].message.Contains("extended amount"));
    EXPECT_TRUE(Summary().Contains("Compare cancelled")) << Summary();

    prompts.AnswerBoxEx(zdxANSWER_YES, true);
    ClickGo();
    ASSERT_TRUE(AnswerQuestion());
    ASSERT_TRUE(WaitForComparison(60));
    EXPECT_TRUE(Summary().Contains("1 : 1 Byte(s) diff")) << Summary();
    EXPECT_EQ(w.BinarySession()->GetNavigator()->DiffPosA(), 1000);

    // "Do not show this message again" keeps the answer for the window's life.
    ClickGo();
    ASSERT_TRUE(WaitForComparison(60));
    EXPECT_EQ(prompts.boxesEx.size(), 2u);
}

// Smart compare of a 4 KB file and its copy with 5 bytes inserted at offset 1000: each
// pane's rows hold its own file's bytes at the same offsets, no filler rows stand
// opposite the inserted bytes, and a difference becomes marks on the bytes it covers:
// the five inserted bytes on the second side, nothing on the first.
TEST_F(BinaryCompareWindow, SmartRowsHoldEachSidesOwnBytesWithoutFillerRows)
{
    const std::string original = Pattern(4096);
    std::string inserted = original;
    inserted.insert(1000, "\xFB\xFC\xFD\xFE\xFF"); // bytes the pattern never holds
    Open(6, Write("a.bin", original), Write("b.bin", inserted));
    CompareAndWait();
    EXPECT_TRUE(Summary().Contains("0 : 5 Byte(s) diff")) << Summary();
    zdxBinaryResultWrapper& rows = *Binary().Session().rows;
    EXPECT_EQ(View(1).GetItemCountl(), 256);
    EXPECT_EQ(View(2).GetItemCountl(), 257);
    long long marked[2] = {0, 0};
    for (std::uint64_t row = 0; row < 257; ++row)
        for (int side = 0; side < 2; ++side) {
            const std::string& bytes = side ? inserted : original;
            if (16 * row >= bytes.size()) {
                EXPECT_EQ(rows.GetHexString(row, side), nullptr) << row;
                continue;
            }
            EXPECT_EQ(wxString(rows.GetHexString(row, side)), HexRow(bytes.substr(16 * row, 16), 0))
                << "row " << row << " side " << side;
            const wxString field = rows.GetFieldString(row, side);
            marked[side] += field.Freq('!');
        }
    EXPECT_EQ(marked[0], 0);
    EXPECT_EQ(marked[1], 5);
    EXPECT_EQ(wxString(rows.GetFieldString(62, 1)), "========!!!!!===");
}

TEST_F(BinaryCompareWindow, ClosingStopsARunningComparisonAndWaitsForItsWorker)
{
    const std::string a = Write("a.bin", Pattern(90 * 1024));
    const std::string b = Write("b.bin", Pattern(90 * 1024 + 7).substr(7));
    zdMDIChildFrame& w = Open(6, a, b);
    ClickGo(); // the worker waits for the large-file answer
    ASSERT_TRUE(w.IsCompareRunning());
    window->BinaryFrame(1)->LoadDroppedFile(wxString::FromUTF8(b));
    EXPECT_EQ(w.BinaryFileName(1), wxString::FromUTF8(a)) << "the worker reads it";
    EXPECT_TRUE(w.QueryClose());
    EXPECT_FALSE(w.IsCompareRunning());
    EXPECT_FALSE(Summary().Contains("identical")) << Summary();
}

} // namespace

namespace {

// What one binary session's boxes held is offered by the next one's, newest first.
TEST_F(BinaryCompareWindow, HistoriesOutliveTheirSession)
{
    PathHistories histories(settings.Settings());
    frame->histories = &histories;
    const std::string older = Write("older.bin", "1");
    const std::string newer = Write("newer.bin", "2");
    zdMDIChildFrame& first = Open(5);
    Type(1, older);
    Type(1, newer);
    ASSERT_TRUE(first.QueryClose());
    frame->notebook->DeletePage(0);

    zdMDIChildFrame& second = Open(5);
    auto* box = static_cast<zdxComboBox*>(second.BinaryFrame(1)->GetFileCombo());
    ASSERT_EQ(box->GetCount(), 3u);
    EXPECT_EQ(box->FullPath(0), wxString::FromUTF8(newer));
    EXPECT_EQ(box->FullPath(1), wxString::FromUTF8(older));
    EXPECT_EQ(box->FullPath(2), ClearHistoryLabel());
    EXPECT_EQ(second.BinaryFileName(1), ""); // offered, not loaded
    frame->notebook->DeletePage(0);
    window = nullptr;
    frame->histories = nullptr;
}

} // namespace

namespace {

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    wxDir dir(wxString::FromUTF8(folder));
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
        names.push_back(name.utf8_string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Save As copies a pane's file over the chosen file (an odd name that already holds
// other bytes), cmp-equal to it and with nothing else left beside it; the pane then
// names the copy: its box, the head of its history and the next comparison.
TEST_F(BinaryCompareWindow, SaveAsCopiesThePanesFileAndThePaneNamesTheCopy)
{
    const std::string original = Pattern(5000);
    const std::string a = Write("a.bin", original);
    const std::string b = Write("b.bin", With(original, 1234, 'x'));
    const std::string folder = dir.File("saved as");
    const std::string target = folder + "/-copy 'of' \"b\" \xC3\xA9.bin";
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folder)));
    TempDir::WriteFile(target, "bytes the copy replaces");
    zdMDIChildFrame& w = Open(5, a, b);
    CompareAndWait();
    ASSERT_TRUE(Summary().Contains("1 : 1 Byte(s) diff")) << Summary();
    window->SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(target));
    w.OnFileSaveAs(2);
    EXPECT_EQ(CmpFirstDifference(b, target), -1);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"-copy 'of' \"b\" \xC3\xA9.bin"});
    EXPECT_TRUE(prompts.boxes.empty());
    const wxString saved = wxString::FromUTF8(target);
    EXPECT_EQ(Binary().Session().paths[1], saved);
    EXPECT_EQ(w.BinaryFrame(2)->GetFileName(), saved);
    auto* box = static_cast<zdxComboBox*>(w.BinaryFrame(2)->GetFileCombo());
    EXPECT_EQ(box->FullPath(0), saved);
    EXPECT_EQ(w.BinaryFileName(1), wxString::FromUTF8(a));
    // The second pane now compares the copy, whatever becomes of the file it came from.
    TempDir::WriteFile(b, original);
    CompareAndWait();
    EXPECT_TRUE(Summary().Contains("1 : 1 Byte(s) diff")) << Summary();
    EXPECT_TRUE(Summary().Contains(saved)) << Summary();
}

// A copy that cannot be made (the target's folder is a file) says so and leaves the
// pane on its file; a cancelled Save As does nothing.
TEST_F(BinaryCompareWindow, SaveAsThatFailsSaysSoAndKeepsThePanesFile)
{
    const std::string a = Write("a.bin", Pattern(300));
    const std::string b = Write("b.bin", Pattern(301));
    const std::string notAFolder = Write("plain", "a file");
    zdMDIChildFrame& w = Open(5, a, b);
    CompareAndWait();
    window->SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(std::string()));
    w.OnFileSaveAs(1);
    EXPECT_TRUE(prompts.boxes.empty());
    window->SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(notAFolder + "/copy.bin"));
    prompts.AnswerBox(zdxANSWER_OK);
    w.OnFileSaveAs(1);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.Contains("could not be written")) << prompts.boxes[0].text;
    EXPECT_EQ(Binary().Session().paths[0], wxString::FromUTF8(a));
    EXPECT_EQ(TempDir::ReadFile(notAFolder), "a file");
}

namespace {

// A server whose files are local ones: each address downloads the file it names.
class ServedFromDisk : public orv::RemoteFiles
{
public:
    bool Resolve(const wxString& url, orv::RemoteAddress& address) override
    {
        if (!files.count(url.ToStdString()))
            return false;
        address.accountId = "disk";
        address.path = url;
        return true;
    }
    bool Download(const orv::RemoteAddress& file, const wxString& localPath, wxString& error,
                  const orv::RemoteStop&) override
    {
        ++downloads;
        TempDir::WriteFile(localPath.ToStdString(),
                           TempDir::ReadFile(files.at(file.path.ToStdString())));
        error.clear();
        return true;
    }
    bool Upload(const wxString&, const orv::RemoteAddress&, wxString& error,
                const orv::RemoteStop&) override
    {
        error = "no uploads here";
        return false;
    }
    bool Stat(const orv::RemoteAddress&, orv::FileItem&, wxString& error,
              const orv::RemoteStop&) override
    {
        error = "no listings here";
        return false;
    }
    bool List(const orv::RemoteAddress&, const orv::RemoteListingRequest&, orv::FileItemList&,
              wxString& error, const orv::RemoteStop&) override
    {
        error = "no listings here";
        return false;
    }
    bool UploadItems(const wxString&, const orv::RemoteAddress&, const orv::FileItemList&,
                     wxString& error, const orv::RemoteStop&) override
    {
        error = "no uploads here";
        return false;
    }
    bool DeleteItems(const orv::RemoteAddress&, const orv::FileItemList&, wxString& error,
                     const orv::RemoteStop&) override
    {
        error = "no deletes here";
        return false;
    }
    int Features(const wxString&, wxString&, const orv::RemoteStop&) override { return 0; }

    std::map<std::string, std::string> files; // address -> local file
    int downloads = 0;
};

} // namespace

// A remote side's Save As writes the bytes it was compared with, its downloaded copy;
// before any download there is nothing to save, and the user is told. The copy goes
// when the session closes.
TEST_F(BinaryCompareWindow, SaveAsOfARemoteSideWritesItsDownloadedCopy)
{
    const std::string original = Pattern(3000);
    const std::string a = Write("a.bin", original);
    const std::string served = Write("served.bin", With(original, 2000, 'q'));
    const std::string address = "sftp://127.0.0.1:2222/srv/served.bin";
    auto server = std::make_shared<ServedFromDisk>();
    server->files[address] = served;
    orv::SetProgramRemoteFiles(server);
    zdMDIChildFrame& w = Open(5, a, address);
    prompts.AnswerBox(zdxANSWER_OK);
    w.OnFileSaveAs(2);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "The remote file has not been downloaded yet: compare it first.");

    CompareAndWait();
    EXPECT_EQ(server->downloads, 1);
    EXPECT_TRUE(Summary().Contains("1 : 1 Byte(s) diff")) << Summary();
    const std::string target = dir.File("kept copy.bin");
    window->SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(target));
    w.OnFileSaveAs(2);
    orv::SetProgramRemoteFiles(nullptr);
    EXPECT_EQ(CmpFirstDifference(served, target), -1);
    EXPECT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(Binary().Session().paths[1], wxString::FromUTF8(target));
    // The copy is the session's own and goes with it.
    const std::string copy = Binary().Session().localCopies[1].ToStdString();
    EXPECT_TRUE(TempDir::Exists(copy)) << copy;
    frame->notebook->DeletePage(0);
    wxYield();
    EXPECT_FALSE(TempDir::Exists(copy)) << copy;
}
