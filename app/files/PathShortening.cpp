/*
 * Shortens a path for display by dropping segments from its middle. The path is split into
 * segments that are each measured once; RemoveAbbItem then takes out the middle one and sums up
 * the rest until that sum and the marker fit. Joined puts the remaining segments together again
 * around the marker.
 */
#include "files/PathShortening.h"

#include "files/PathEnds.h"
#include "services/HeapWideString.h"

#include <cwchar>
#include <string>

namespace {

const wchar_t kMarker[] = L"(...)/";
const int kSegmentBlock = 10;
const int kFewestSegments = 4;

int Width(const PathTextMeasurer& measurer, const wchar_t* text, int length)
{
    return measurer.zdxGetTextExtent(text, length).GetWidth();
}

void AddSegments(AbbriviateList& list, const std::wstring& text, const PathTextMeasurer& measurer)
{
    size_t start = 0;
    while (start < text.size()) {
        // Each "/" closes its segment, so /a/b gives "/", "a/" and "b".
        size_t end = text.find(L'/', start);
        end = end == std::wstring::npos ? text.size() : end + 1;
        stAbbriviateItem item;
        // The item points into text, which must outlive the list and stay unchanged.
        item.position = text.c_str() + start;
        item.length = static_cast<int>(end - start);
        item.width = Width(measurer, item.position, item.length);
        list.AddTail(item);
        start = end;
    }
}

std::wstring Joined(const AbbriviateList& list, int markerIndex)
{
    std::wstring text;
    int index = 0;
    for (__zdxNode node = list.HeadPosition(); node; node = list.NextPosition(node), ++index) {
        // After a removal the segment that followed the removed one has its index, so the marker
        // goes in front of that one.
        if (index == markerIndex)
            text += kMarker;
        const stAbbriviateItem& item = list.ElementAt(node);
        text.append(item.position, item.length);
    }
    return text;
}

} // namespace

int RemoveAbbItem(AbbriviateList* list, int index, int& length)
{
    length = 0;
    if (!list || list->Count() == 0)
        return 0;
    int width = 0;
    int at = 0;
    __zdxNode node = list->HeadPosition();
    while (node) {
        // The successor is fetched first, because a removed node can no longer be followed.
        const __zdxNode next = list->NextPosition(node);
        if (at == index) {
            list->RemoveAt(node);
        } else {
            width += list->ElementAt(node).width;
            length += list->ElementAt(node).length;
        }
        node = next;
        ++at;
    }
    return width;
}

void GetShortenPath(wxString& path, const wxRect* rect, const PathTextMeasurer* measurer,
                    wchar_t** fullPath)
{
    if (!rect || !measurer || path.empty())
        return;
    const int available = rect->GetWidth();
    const std::wstring whole = path.ToStdWstring();
    if (available <= 0 ||
        Width(*measurer, whole.c_str(), static_cast<int>(whole.size())) <= available)
        return;

    const std::wstring text = AddRemoveSlashes(path, 0, 0).ToStdWstring();
    AbbriviateList segments(kSegmentBlock);
    AddSegments(segments, text, *measurer);
    if (segments.Count() < kFewestSegments)
        return;
    const int markerWidth = Width(*measurer, kMarker, static_cast<int>(std::wcslen(kMarker)));
    int markerIndex = 0;
    int length = 0;
    do {
        // With at least four segments this index is 2 or more and never the last, so the root and
        // the final name survive. For /a/b/c/d (five segments) it is 2 and takes "b/", then with
        // four left again 2 and takes "c/".
        markerIndex = segments.Count() / 2; // ceil((count - 1) / 2)
        const int width = RemoveAbbItem(&segments, markerIndex, length);
        if (width + markerWidth <= available)
            break;
    } while (segments.Count() >= kFewestSegments);

    // The copy has to be made before path is overwritten below.
    if (fullPath)
        RewriteStringT(*fullPath, path, 1);
    path = Joined(segments, markerIndex);
}
