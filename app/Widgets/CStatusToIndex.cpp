#include "Widgets/CStatusToIndex.h"

#include "appgui/BuiltInBitmaps.h"
#include "folders/StatusImageIndex.h"

#include <wx/image.h>

#include <algorithm>

namespace {

constexpr int k_imageSize = 16;

long long CacheKey(int statusKey, bool mark, bool sync, bool loading)
{
    const int flags = (mark ? 1 : 0) | (sync ? 2 : 0) | (loading ? 4 : 0);
    return (static_cast<long long>(statusKey) << 3) | flags;
}

wxImage WithAlpha(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    return image;
}

// Copies src into dst at (x0, 0), colour and alpha, so the transparent parts of both
// pictures stay transparent in the pair.
void CopyInto(wxImage& dst, const wxImage& src, int x0)
{
    for (int y = 0; y < src.GetHeight() && y < dst.GetHeight(); ++y)
        for (int x = 0; x < src.GetWidth() && x0 + x < dst.GetWidth(); ++x) {
            dst.SetRGB(x0 + x, y, src.GetRed(x, y), src.GetGreen(x, y), src.GetBlue(x, y));
            dst.SetAlpha(x0 + x, y, src.GetAlpha(x, y));
        }
}

} // namespace

CStatusToIndex::~CStatusToIndex()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_mapIndex.clear();
    if (m_pSrcList)
        m_pSrcList->RemoveAll();
    if (m_pImageList)
        m_pImageList->RemoveAll();
}

void CStatusToIndex::InitSrcList(int imagesPerItem)
{
    if (imagesPerItem <= 0)
        return;
    m_nImagesPerItem = imagesPerItem;
    m_pImageList = std::make_unique<wxImageList>(imagesPerItem * k_imageSize, k_imageSize, true, 1);
    m_pSrcList = std::make_unique<wxImageList>(k_imageSize, k_imageSize, true, 1);
    for (int i = 0; i < zdxSTATUS_BASE_IMAGE_COUNT; ++i)
        m_pSrcList->Add(GetBitmapFromName(StatusBaseImageName(i)));
}

int CStatusToIndex::GetStatusIndex(signed char code1, signed char code2, bool mark, bool sync,
                                   bool loading)
{
    if (!m_pImageList || !m_pSrcList)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const int key = StatusKey(code1, code2);
    if (key < 0)
        return -1;
    const long long cacheKey = CacheKey(key, mark, sync, loading);
    const auto found = m_mapIndex.find(cacheKey);
    if (found != m_mapIndex.end() && found->second > 0)
        return found->second - 1;
    int index = -1;
    if (code2 < 0 || m_nImagesPerItem != 2) {
        const int src = GetSrcIndex(code1, mark, sync, loading);
        if (src < 0)
            return -1;
        index = m_pImageList->Add(m_pSrcList->GetBitmap(src));
    } else {
        index = CreateStatusImage(m_pImageList.get(), GetSrcIndex(code1, mark, sync, loading),
                                  GetSrcIndex(code2, mark, sync, loading));
    }
    if (index >= 0)
        m_mapIndex[cacheKey] = index + 1;
    return index;
}

int CStatusToIndex::CreateStatusImage(wxImageList* target, int srcA, int srcB)
{
    if (srcA < 0 || srcB < 0 || !target || !m_pSrcList)
        return -1;
    const wxBitmap a = m_pSrcList->GetBitmap(srcA);
    const wxBitmap b = m_pSrcList->GetBitmap(srcB);
    if (!a.IsOk() || !b.IsOk())
        return -1;
    const wxImage imageA = WithAlpha(a);
    const wxImage imageB = WithAlpha(b);
    wxImage pair(imageA.GetWidth() + imageB.GetWidth(),
                 std::max(imageA.GetHeight(), imageB.GetHeight()));
    pair.InitAlpha();
    std::fill_n(pair.GetAlpha(), pair.GetWidth() * pair.GetHeight(), 0);
    CopyInto(pair, imageA, 0);
    CopyInto(pair, imageB, imageA.GetWidth());
    return target->Add(wxBitmap(pair, -1, a.GetScaleFactor()));
}

int GetDirStatusBitMapID(CStatusToIndex& single, CStatusToIndex& pair, int code1, int code2,
                         int& index1, int& index2, int, int compareMode, bool mark, bool loading)
{
    CStatusToIndex& mapping = (code2 >= 0 && compareMode == 2) ? pair : single;
    const int index =
        mapping.GetStatusIndex(static_cast<signed char>(code1), static_cast<signed char>(code2),
                               mark, compareMode == 7, loading);
    index1 = index;
    index2 = index;
    return index;
}
