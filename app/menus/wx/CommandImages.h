// The command pictures: strips of square pictures (16, 32 and 64 pixels high; normal,
// disabled and toggled) per size class and state. Single pictures are cut as they are
// asked for; a whole list of a size class and state is built only when asked for. Both
// are kept until Release. On a high-resolution display a picture is cut from the strip
// of twice the size and carries scale factor 2. User-interface thread.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/imaglist.h>

#include <cstddef>
#include <memory>

enum ImageListIconState : int
{
    kIconNormal = 0,
    kIconDisabled = 1,
    kIconToggled = 2,
};

// 16, 24, 32 and 48 pixels; larger requests are served at 48.
enum ImageSizeType : int
{
    kImageSize16 = 0,
    kImageSize24 = 1,
    kImageSize32 = 2,
    kImageSize48 = 3,
    kImageSizeLarger = 4,
};

// One strip's PNG bytes.
struct IMAGELIST_DATA
{
    const unsigned char* data = nullptr;
    std::size_t length = 0;
    const unsigned char* GetData() const { return data; }
    std::size_t GetLength() const { return length; }
    bool operator!() const { return !data || length == 0; }
    explicit operator bool() const { return !!*this; }
};

class wxResImgLists
{
public:
    static bool isRetinaDisplayAttached;

    static int SizeTypeToSize(int sizeType);
    static ImageSizeType SizeToSizeType(int width);

    // The command list of that state and size class, built on first request; null for
    // a size class above 4 or another state. Not owned by the caller.
    static wxImageList* GetImageList(ImageListIconState state, ImageSizeType size);

    // One strip prepared for pictures of size points at the scale factor.
    static wxBitmap CreateBitmap(const IMAGELIST_DATA& strip, unsigned size, double scale);
    // The normal strip, or on a high-resolution display the double one at scale 2.
    static wxBitmap CreateBitmap(const IMAGELIST_DATA& normal, const IMAGELIST_DATA& doubled,
                                 unsigned, unsigned);

    // Frees the lists and pictures (at program end, before the toolkit shuts down).
    static void Release();
};

wxImageList* wxGetImgList(ImageListIconState state, ImageSizeType size);

// The file-view strips of the art provider: 0 at 16 pixels, 1 at 32.
IMAGELIST_DATA FileViewStrip(int index);

// The command's picture (by the id commands name as their bitmap) from the list of the
// size class; a position beyond the list gives its last picture.
wxBitmap zdGetCmdBitmap(int id, ImageSizeType size);
wxBitmap zdGetCmdDisabledBitmap(int id, ImageSizeType size);
wxBitmap zdGetCmdToggledBitmap(int id, ImageSizeType size);
// The same as icons; a position beyond the list gives an empty icon.
wxIcon zdGetCmdIcon(int id, ImageSizeType size);
wxIcon zdGetCmdDisabledIcon(int id, ImageSizeType size);
wxIcon zdGetCmdToggledIcon(int id, ImageSizeType size);

// The provider's own pictures, by their historical numbers.
enum ZDBMP_ID : int
{
    // The preferences pages, 32 pixels, in page order.
    ZDBMP_PAGE_COMPARE = 0,
    ZDBMP_PAGE_FIND_DUPLICATES = 11,
    ZDBMP_MOVE_LEFT = 15,
    ZDBMP_MOVE_RIGHT = 16,
    // The preferences tree button while the tree is shown and while it is hidden.
    ZDBMP_TREE_SHOWN = 28,
    ZDBMP_TREE_HIDDEN = 29,
    ZDBMP_SEPARATOR = 43,
};

// Command pictures by command id and state (ids above 30000, and 5014 and 5022 for
// bitmaps); empty for anything else. And the message-box icons.
class zdBmpProvider
{
public:
    // Builds the message icons (error, hand, exclamation, question, information twice);
    // DeInit frees them. The command pictures are served with or without them.
    static void Init();
    static void DeInit();
    // Icon n of the message icons; empty when they are not built or n is beyond them.
    static wxIcon GetMessagesIcon(int n);

    static wxBitmap GetBmp(int commandId, ImageSizeType size, ImageListIconState state);
    static wxIcon GetIcon(int commandId, ImageSizeType size, ImageListIconState state);
    static wxBitmap GetBmp16(int commandId, ImageListIconState state);
    // One of the provider's own pictures; the null bitmap for a state other than normal
    // or an id without a picture of that size.
    static wxBitmap GetBmp16(ZDBMP_ID id, ImageListIconState state);
    static wxBitmap GetBmp24(int commandId, ImageListIconState state);
    static wxBitmap GetBmp32(int commandId, ImageListIconState state);
    static wxBitmap GetBmp32(ZDBMP_ID id, ImageListIconState state);
    static wxBitmap GetBmp48(int commandId, ImageListIconState state);
    static wxIcon GetIcon16(int commandId, ImageListIconState state);
    static wxIcon GetIcon24(int commandId, ImageListIconState state);
    static wxIcon GetIcon32(int commandId, ImageListIconState state);
    static wxIcon GetIcon48(int commandId, ImageListIconState state);
};
