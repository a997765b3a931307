// An error the comparison worker meets (as the decoder's refusal of a file whose text
// would pass 4 GB) is shown by the window's thread once the comparison has ended, in
// one box with the file it concerns, and the status says the comparison failed.
#include "CompareWindowFixture.h"

#include <wx/thread.h>

namespace {

const char kTooLarge[] = "The file is too large to compare: its text in UTF-8 would reach 4 GB.";

// Says what the decoder says of a file too large, on the worker, as it decodes (or,
// with outOfMemory, what the comparers say when memory runs out).
class TooLargeOnWorker : public zdMDIChildFrame
{
public:
    using zdMDIChildFrame::zdMDIChildFrame;
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        if (!wxThread::IsMain()) {
            saidOnWorker = true;
            if (outOfMemory)
                ShowOutOfVirtualMemoryMessage(kTooLarge);
            else
                ErrorMsg(kTooLarge);
        }
        return zdMDIChildFrame::CreateProgress();
    }
    std::atomic<bool> saidOnWorker{false};
    bool outOfMemory = false;
};

// A prompt service that notes whether a box was asked for off the window's thread.
class ThreadCheckedPrompts : public ScriptedPrompts
{
public:
    int ShowMessageBox(const wxString& text, int style, const wxString& title) override
    {
        if (!wxThread::IsMain())
            offThread = true;
        return ScriptedPrompts::ShowMessageBox(text, style, title);
    }
    std::atomic<bool> offThread{false};
};

// "line one\nline two\n" in UTF-16LE with a lone high surrogate before the last line end.
std::string Undecodable()
{
    std::string out = "\xFF\xFE";
    for (char c : std::string("line one\nline two"))
        out += std::string{c, '\0'};
    out += "\x3D\xD8";
    out += std::string{'\n', '\0'};
    return out;
}

class WorkerMessage : public CompareWindowFixture
{
protected:
    TooLargeOnWorker& OpenChecked(const std::string& a, const std::string& b)
    {
        const wxString paths[3] = {wxString::FromUTF8(a), wxString::FromUTF8(b), wxString()};
        auto* checked = new TooLargeOnWorker(frame->notebook, frame, 3, paths);
        window = checked;
        AddPage();
        return *checked;
    }
    ThreadCheckedPrompts checkedPrompts; // installed over the fixture's
};

TEST_F(WorkerMessage, AFailedDecodingShowsTheWorkersMessageOnceWithTheFile)
{
    for (const bool outOfMemory : {false, true}) {
        SCOPED_TRACE(outOfMemory ? "out of memory" : "error");
        checkedPrompts.boxes.clear();
        const std::string bad = Write("bad.txt", Undecodable());
        const std::string good = Write("good.txt", "line one\nline two\n");
        TooLargeOnWorker& w = OpenChecked(good, bad);
        w.outOfMemory = outOfMemory;
        checkedPrompts.AnswerBox(zdxANSWER_OK);
        ClickGo();
        ASSERT_TRUE(WaitForComparison());
        ASSERT_TRUE(w.saidOnWorker);
        EXPECT_FALSE(checkedPrompts.offThread) << "a box was made on the worker";
        ASSERT_EQ(checkedPrompts.boxes.size(), 1u);
        const wxString& text = checkedPrompts.boxes[0].text;
        EXPECT_TRUE(text.StartsWith(kTooLarge)) << text;
        EXPECT_NE(text.Find(wxString::FromUTF8(bad)), wxNOT_FOUND) << text;
        const wxString status = frame->Status(zdxCompareWindowOwner::kStatusNote);
        EXPECT_EQ(status.Find("Complete"), wxNOT_FOUND) << status;
        EXPECT_NE(status.Find("failed"), wxNOT_FOUND) << status;
    }
}

// A message left by a run that then finished is still shown, once, after it.
TEST_F(WorkerMessage, AMessageOfAFinishedRunIsShownOnceAfterIt)
{
    const std::string a = Write("one.txt", "same\nold line\n");
    const std::string b = Write("two.txt", "same\nnew line\n");
    TooLargeOnWorker& w = OpenChecked(a, b);
    checkedPrompts.AnswerBox(zdxANSWER_OK);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    ASSERT_TRUE(w.saidOnWorker);
    EXPECT_FALSE(checkedPrompts.offThread);
    ASSERT_EQ(checkedPrompts.boxes.size(), 1u);
    EXPECT_EQ(checkedPrompts.boxes[0].text, kTooLarge);
}

} // namespace
