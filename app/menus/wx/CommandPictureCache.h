// Command pictures handed out one at a time: each is cut from its strip when first
// asked for and kept. The decoded strip, as big as all its pictures together, is kept
// only until the program next goes idle: pictures are asked for in bursts (a toolbar,
// a menu), and a window shows a few dozen of a strip's pictures at most.
// User-interface thread.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class CommandPictureCache
{
public:
    // Square pictures side by side, and the scale factor they are shown at.
    struct Strip
    {
        wxImage image;
        double scale = 1.0;

        int Count() const;
        // Picture `position` (0 <= position < Count()).
        wxBitmap Cut(int position) const;
    };
    using StripMaker = std::function<Strip(int state, int size)>;

    explicit CommandPictureCache(StripMaker maker) : m_maker(std::move(maker)) {}

    // The number of pictures in the strip of state and size.
    int Count(int state, int size);
    // Picture `position` of that strip; a position beyond it gives its last picture;
    // empty for a negative position or an empty strip.
    wxBitmap Picture(int state, int size, int position);
    // Forgets the strips and the pictures cut from them.
    void Clear();

private:
    using Key = std::pair<int, int>;
    const Strip& StripOf(int state, int size);
    void DropStripsWhenIdle();

    StripMaker m_maker;
    std::map<Key, Strip> m_strips;
    std::map<Key, int> m_counts;
    std::map<std::pair<Key, int>, wxBitmap> m_pictures;
    bool m_dropQueued = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>();
};
