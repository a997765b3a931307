// A compare window for running the line difference engine outside the program:
// the default ignore options, no progress display and no stops. Also the loading
// of a file into a line-table slot through the text model, and the counts of a
// change list.
#pragma once

#include "QuietTextHost.h"
#include "diff/CDiffHost.h"
#include "diff/stTMSIgnoreOptions.h"
#include "services/change_info.h"
#include "services/zdxResult.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextFormatDetector.h"

#include <string>

class LineDiffHost : public QuietTextHost, public CDiffHost
{
public:
    int GetPaneEncoding(int slot) const override { return encoding[slot == 0 ? 1 : 2]; }
    // The difference engine asks these too: the same quiet answers.
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return nullptr; }
    bool StopRequested() override { return false; }

    const stTMSIgnoreOptions& GetIgnoreOptions() const override { return options; }
    bool IsTextCompareIgnore() const override { return false; }
    bool GetTextCompareIgnoreLite(int) const override { return false; }
    int GetAlignmentLine(int) const override { return 0; }
    bool PaneHasFile(int) const override { return true; }
    int GetEncodingOfPane(int pane) const override { return encoding[pane]; }

    stTMSIgnoreOptions options;
    int encoding[4] = {2, 2, 2, 2};
};

// Decodes the file into the slot (0 or 1) in its detected encoding (UTF-8 when
// undecided); false when it cannot be read.
inline bool LoadLineTable(LineDiffHost& host, CText3ModeResultWrapper& store, unsigned char slot,
                          const std::string& path)
{
    CTextFile file(&host, slot, wxString::FromUTF8(path).wc_str(), 1);
    if (file.Open(nullptr) == 0)
        return false;
    CTextFormatDetector detector;
    const int detected = detector.Detect(&file);
    file.Close(0);
    file.m_nEncoding = detected >= 0 && detected < 6 ? detected : 2;
    host.encoding[slot + 1] = static_cast<int>(file.m_nEncoding);
    return store.UTF8_Convertor(slot, &file, nullptr) == 0;
}

struct LineDiffCounts
{
    long long blocks = 0;  // real differences
    long long markers = 0; // ignored-line records
    long long inserted = 0;
    long long deleted = 0;
    long long changed1 = 0; // lines of 'c' blocks on each side
    long long changed2 = 0;
    // Lines of both sides inside differences, as a line-based diff lists them.
    long long Total() const { return inserted + deleted + changed1 + changed2; }
};

inline LineDiffCounts CountChanges(zdxResult& list)
{
    LineDiffCounts counts;
    for (const change_info* r = list.GetList(0); r; r = r->m_next) {
        const long long lines1 = r->m_last0 - r->m_first0 + 1;
        const long long lines2 = r->m_last1 - r->m_first1 + 1;
        switch (r->m_kind) {
        case 'a':
            counts.inserted += lines2;
            break;
        case 'd':
            counts.deleted += lines1;
            break;
        case 'c':
            counts.changed1 += lines1;
            counts.changed2 += lines2;
            break;
        default:
            ++counts.markers;
            continue;
        }
        ++counts.blocks;
    }
    return counts;
}
