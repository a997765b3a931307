// The text comparison of a folder pair's two (or three) files without panes: the
// folder view loads the files (LoadFile_Lite), compares them (Compare) and asks
// whether they differ (init_Lite). Nothing here touches a window. They could live
// on a private text-mode controller; here they are a class of
// their own over the same line store and line difference engine.
//
// Panes 1-3; pair 1 = panes 1-2 (slots 0 and 1), pair 2 = panes 3-2 (slots 3 and 2,
// slot 2 a copy of the middle file). One thread at a time; no lock.
#pragma once

#include <wx/string.h>

#include <memory>

class CText3ModeResultWrapper;
class CTextFile;
class TextPairCompareHost;
class zdxResult;
class zdxTextHost;

class TextPairCompare
{
public:
    // init_Lite's answer for files without differing lines.
    static constexpr int kSame = 3;
    // init_Lite's answer when a pair could not be compared.
    static constexpr int kNotCompared = -1;

    TextPairCompare(zdxTextHost* frame, TextPairCompareHost* session, int threeWay);
    ~TextPairCompare();
    TextPairCompare(const TextPairCompare&) = delete;
    TextPairCompare& operator=(const TextPairCompare&) = delete;

    // Loads a file into pane 1-3 and detects its encoding; 1 when loaded (or taken as
    // a non-text document), 0 for a missing or unreadable file. flag set keeps the
    // pane's remote and non-text records also outside a folder comparison.
    int LoadFile_Lite(int pane, const wxString& path, int flag);
    // Decodes the loaded files and compares pair 1 (and pair 2): 0 done, -1 when a
    // file is missing or unreadable, decoding failed or the comparison was stopped
    // (there is no result then).
    int Compare();
    // kSame when no pair has a differing line, kNotCompared when a pair has no
    // change list (never compared, or its comparison failed), else 0. The arguments
    // have no effect.
    int init_Lite(int, int, int);
    // Counts the pair's difference blocks into the session and gives the differing
    // lines of the larger side; -1 without a change list or session. The cursor of the
    // list is left where it was. The last three arguments have no effect.
    int CountBlocks3Mode_Lite(int pair, zdxResult* result, int, int, int);

    zdxResult* GetPairResult(int pair) const;
    CTextFile* GetFile(int pane) const;
    bool HasFile(int pane) const;
    int GetActivePane() const { return m_nActivePane; }

private:
    static int SlotOfPane(int pane) { return pane == 1 ? 0 : pane == 2 ? 1 : 3; }
    void CloseFiles();
    // Opens the files of the other panes with the large-mode flag; once it is set,
    // every loaded file is read through a window.
    void OpenOthers(int pane, int& largeFlag);
    void DiscardSlots(int pane);
    zdxResult* ComparePair(unsigned char slot1, unsigned char slot2);

    zdxTextHost* m_pFrame;
    TextPairCompareHost* m_pSession;
    int m_b3Way;
    std::unique_ptr<CText3ModeResultWrapper> m_pTextWrapper;
    std::unique_ptr<CTextFile> m_pFile[3];
    std::unique_ptr<zdxResult> m_pResult12;
    std::unique_ptr<zdxResult> m_pResult23;
    bool m_bHasFile[3] = {};
    bool m_bNewFile[3] = {};
    int m_nActivePane = 1;
};
