// Turns one display status code, or a pair of them, with the mark, synchronisation and
// loading flags into an index of the image list that folder trees show. Pair images
// (the middle pane of a 3-way folder comparison) are composed on first use and kept.
// The application holds two: one with single images, one with pairs.
//
// Lock: m_mutex guards m_mapIndex and the append to m_pImageList.
#pragma once

#include <wx/imaglist.h>

#include <map>
#include <memory>
#include <mutex>

class CStatusToIndex
{
public:
    CStatusToIndex() = default;
    virtual ~CStatusToIndex();
    CStatusToIndex(const CStatusToIndex&) = delete;
    CStatusToIndex& operator=(const CStatusToIndex&) = delete;

    // Once, at start-up: 1 for single images, 2 for pairs; 0 or less does nothing.
    void InitSrcList(int imagesPerItem);

    // Composed-list index, -1 when the code (or pair) has no image or nothing is set up.
    int GetStatusIndex(signed char code1, signed char code2, bool mark, bool sync, bool loading);

    // Appends srcA and srcB of the base list side by side to target; -1 on failure.
    int CreateStatusImage(wxImageList* target, int srcA, int srcB);

    // The list the folder trees show (null before InitSrcList).
    wxImageList* GetImageList() const { return m_pImageList.get(); }
    int GetImagesPerItem() const { return m_nImagesPerItem; }

private:
    std::unique_ptr<wxImageList> m_pImageList;
    std::recursive_mutex m_mutex;
    std::map<long long, int> m_mapIndex; // key and flags -> composed index + 1
    std::unique_ptr<wxImageList> m_pSrcList;
    int m_nImagesPerItem = 1;
};

// The image of a folder row side (application-wide helper): the pair instance when
// code2 is not negative and the compare mode is 2 (3-way folders), the single one
// otherwise; mode 7 (synchronisation) sets the sync flag. Both indices receive the
// result. The fifth argument is unused.
int GetDirStatusBitMapID(CStatusToIndex& single, CStatusToIndex& pair, int code1, int code2,
                         int& index1, int& index2, int unused, int compareMode, bool mark,
                         bool loading);
