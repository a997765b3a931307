/*
 * Cuts square pictures from strips on demand and keeps strips, counts and cut pictures in three
 * maps. Making a strip records its count and queues a call that drops the strips; counts and
 * pictures outlast that call, so a strip is made again just when a picture not yet cut is asked
 * for.
 */
#include "menus/wx/CommandPictureCache.h"

#include "platform/PageMemory.h"

#include <wx/app.h>

#include <algorithm>

// A strip of 960 x 48 holds 20 pictures; a remainder narrower than a full square is not counted.
int CommandPictureCache::Strip::Count() const
{
    const int side = image.IsOk() ? image.GetHeight() : 0;
    return side > 0 ? image.GetWidth() / side : 0;
}

wxBitmap CommandPictureCache::Strip::Cut(int position) const
{
    const int side = image.GetHeight();
    return wxBitmap(image.GetSubImage(wxRect(position * side, 0, side, side)), -1, scale);
}

int CommandPictureCache::Count(int state, int size)
{
    const Key key(state, size);
    const auto known = m_counts.find(key);
    return known != m_counts.end() ? known->second : StripOf(state, size).Count();
}

wxBitmap CommandPictureCache::Picture(int state, int size, int position)
{
    const int count = Count(state, size);
    if (position < 0 || count == 0)
        return wxBitmap();
    position = std::min(position, count - 1);
    const auto key = std::make_pair(Key(state, size), position);
    const auto cut = m_pictures.find(key);
    if (cut != m_pictures.end())
        return cut->second;
    return m_pictures[key] = StripOf(state, size).Cut(position);
}

void CommandPictureCache::Clear()
{
    m_strips.clear();
    m_counts.clear();
    m_pictures.clear();
}

const CommandPictureCache::Strip& CommandPictureCache::StripOf(int state, int size)
{
    const Key key(state, size);
    auto made = m_strips.find(key);
    if (made == m_strips.end()) {
        made = m_strips.emplace(key, m_maker(state, size)).first;
        m_counts[key] = made->second.Count();
        // The strips are dropped later rather than here, since the caller still uses the reference
        // returned below.
        DropStripsWhenIdle();
    }
    return made->second;
}

void CommandPictureCache::DropStripsWhenIdle()
{
    // Without a running application the strips stay until Clear.
    if (m_dropQueued || !wxTheApp)
        return;
    // One queued call serves a whole burst of strips. The flag falls when the call runs, so the
    // next strip made queues another.
    m_dropQueued = true;
    // The call may come after this cache is gone.
    std::weak_ptr<int> alive = m_alive;
    wxTheApp->CallAfter([this, alive] {
        if (alive.expired())
            return;
        m_dropQueued = false;
        m_strips.clear();
        // Strips are big and leave a hole in the middle of the heap.
        zdPlatform::ReturnFreeHeapPages();
    });
}
