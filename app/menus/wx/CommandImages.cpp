/*
 * Serves command pictures as bitmaps, icons and whole image lists, cut from embedded PNG strips
 * chosen by state and size class. Single pictures go through CommandPictureCache, which calls
 * MakeStrip when it lacks a strip; GetImageList has Build call MakeStrip directly and keeps the
 * finished list in a table. Both paths read isRetinaDisplayAttached when a strip is made, so a
 * later change does not touch pictures and lists already kept until Release drops them. The
 * message-box icons are a separate list that exists between Init and DeInit.
 */
#include "menus/wx/CommandImages.h"

#include "appgui/BuiltInBitmaps.h"
#include "menus/CommandImageTable.h"
#include "menus/wx/CommandPictureCache.h"

#include <wx/image.h>

#include <array>

namespace {

#include "menus/wx/CommandStripsData.inc"

// Strip sizes 16, 32, 64 as indexes into the data table.
constexpr int kStrip16 = 0;
constexpr int kStrip32 = 1;
constexpr int kStrip64 = 2;

// The strip for a normal display, then the strip and scale factor for a high-resolution one.
// Pictures of 24 pixels come from the 32-pixel strip shrunk to 24, or from the 64-pixel strip
// shrunk to 48 real pixels and shown at scale 2.
struct StripChoice
{
    int strip;
    int retinaStrip;
    double retinaScale;
};

// Which strip serves a size class, without and with a high-resolution display.
constexpr std::array<StripChoice, 5> kStrips = {{{kStrip16, kStrip32, 2.0},
                                                 {kStrip32, kStrip64, 2.0},
                                                 {kStrip32, kStrip64, 2.0},
                                                 {kStrip64, kStrip64, 2.0},
                                                 {kStrip64, kStrip64, 1.0}}};

using Lists = std::array<std::array<std::unique_ptr<wxImageList>, 3>, 5>;

// Indexed by size class and then by state, the reverse of k_commandStrips, which takes the state
// first.
Lists& TheLists()
{
    static Lists lists;
    return lists;
}

IMAGELIST_DATA Strip(int state, int strip)
{
    const CommandStrip& data = k_commandStrips[state][strip];
    return {data.bytes, data.length};
}

// The strip of a state and size class, scaled for it and for the display.
CommandPictureCache::Strip MakeStrip(int state, int size)
{
    const int pixels = wxResImgLists::SizeTypeToSize(size);
    // The index is not checked here: size must be 0 to 4, which callers ensure by asking
    // IsKnownList before a strip is needed.
    const StripChoice& choice = kStrips[static_cast<std::size_t>(size)];
    const bool retina = wxResImgLists::isRetinaDisplayAttached;
    const wxBitmap strip = wxResImgLists::CreateBitmap(
        Strip(state, retina ? choice.retinaStrip : choice.strip), static_cast<unsigned>(pixels),
        retina ? choice.retinaScale : 1.0);
    if (!strip.IsOk())
        return {};
    // The image holds real pixels, 48 high for a 24-pixel picture at scale 2. The factor travels
    // beside it so that Cut can set it on each picture.
    return {strip.ConvertToImage(), strip.GetScaleFactor()};
}

// Lives as long as the program: the cache drops its strips through a call queued on the
// application.
CommandPictureCache& Pictures()
{
    static CommandPictureCache pictures(MakeStrip);
    return pictures;
}

// One bitmap per picture, cut from the strip's pixels: the toolkit's own split keeps a
// copy of the whole strip behind every picture.
wxImageList* Build(ImageListIconState state, ImageSizeType size)
{
    const int pixels = wxResImgLists::SizeTypeToSize(size);
    // MakeStrip is called past the cache, so the decoded strip is freed when this function
    // returns. An empty strip gives an empty list, which is kept as well.
    const CommandPictureCache::Strip strip = MakeStrip(state, size);
    auto list = std::make_unique<wxImageList>(pixels, pixels, true, 1);
    for (int position = 0; position < strip.Count(); ++position)
        list->Add(strip.Cut(position));
    // The plain pointer is taken before the move empties the local one; from then on the table
    // owns the list.
    wxImageList* result = list.get();
    TheLists()[static_cast<std::size_t>(size)][static_cast<std::size_t>(state)] = std::move(list);
    return result;
}

bool IsKnownList(ImageListIconState state, ImageSizeType size)
{
    return size >= 0 && size <= kImageSizeLarger && state >= kIconNormal && state <= kIconToggled;
}

wxBitmap Picture(ImageListIconState state, int id, ImageSizeType size)
{
    if (!IsKnownList(state, size))
        return wxBitmap();
    return Pictures().Picture(state, size, static_cast<int>(wxCmd2ImgList(id)));
}

wxIcon Icon(ImageListIconState state, int id, ImageSizeType size)
{
    const int position = static_cast<int>(wxCmd2ImgList(id));
    // The position is checked here because the cache would give the last picture for one beyond
    // the strip. IsKnownList has to come first, as counting may make a strip and index kStrips
    // with the size.
    if (!IsKnownList(state, size) || position < 0 || position >= Pictures().Count(state, size))
        return wxIcon();
    wxIcon icon;
    icon.CopyFromBitmap(Pictures().Picture(state, size, position));
    return icon;
}

// Holds null until Init and again after DeInit.
std::unique_ptr<wxImageList>& MessageIcons()
{
    static std::unique_ptr<wxImageList> icons;
    return icons;
}

bool IsCommandPicture(int id)
{
    return id > 30000 || id == 5014 || id == 5022;
}

} // namespace

bool wxResImgLists::isRetinaDisplayAttached = false;

int wxResImgLists::SizeTypeToSize(int sizeType)
{
    static const int sizes[] = {16, 24, 32, 48};
    return sizeType >= 0 && sizeType < 4 ? sizes[sizeType] : 48;
}

// Widths round up to the next class: 17 to 24 give kImageSize24, 33 to 48 give kImageSize48, and
// zero or negative widths give kImageSize16.
ImageSizeType wxResImgLists::SizeToSizeType(int width)
{
    if (width < 17)
        return kImageSize16;
    if (width < 25)
        return kImageSize24;
    if (width < 33)
        return kImageSize32;
    if (width < 49)
        return kImageSize48;
    return kImageSizeLarger;
}

wxBitmap wxResImgLists::CreateBitmap(const IMAGELIST_DATA& strip, unsigned size, double scale)
{
    if (!strip)
        return wxBitmap();
    const wxImage image = DecodePng(strip.GetData(), strip.GetLength());
    if (!image.IsOk() || image.GetHeight() == 0)
        return wxBitmap();
    const int height = image.GetHeight();
    if (scale == 1.0 && static_cast<unsigned>(height) == size)
        return wxBitmap(image);
    // A strip of 1280 x 64 for size 24 becomes 480 x 24 points, and at scale 2 that is 960 x 48
    // pixels, or 20 pictures. Multiplying comes first because 24 / 64 in integers would be 0.
    const int logicalWidth = static_cast<int>(size) * image.GetWidth() / height;
    const int logicalHeight = static_cast<int>(size);
    const wxImage scaled =
        image.Scale(static_cast<int>(logicalWidth * scale), static_cast<int>(logicalHeight * scale),
                    wxIMAGE_QUALITY_HIGH);
    wxBitmap bitmap(scaled);
    bitmap.SetScaleFactor(scale);
    return bitmap;
}

wxBitmap wxResImgLists::CreateBitmap(const IMAGELIST_DATA& normal, const IMAGELIST_DATA& doubled,
                                     unsigned, unsigned)
{
    // The chosen strip is not rescaled: factor 2 makes a strip 64 pixels high count as 32 points.
    const IMAGELIST_DATA& strip = isRetinaDisplayAttached ? doubled : normal;
    if (!strip)
        return wxBitmap();
    const wxImage image = DecodePng(strip.GetData(), strip.GetLength());
    if (!image.IsOk())
        return wxBitmap();
    return wxBitmap(image, -1, isRetinaDisplayAttached ? 2.0 : 1.0);
}

wxImageList* wxResImgLists::GetImageList(ImageListIconState state, ImageSizeType size)
{
    if (!IsKnownList(state, size))
        return nullptr;
    wxImageList* list =
        TheLists()[static_cast<std::size_t>(size)][static_cast<std::size_t>(state)].get();
    return list ? list : Build(state, size);
}

// Pointers handed out by GetImageList are invalid after this. A later request decodes the strips
// and builds again.
void wxResImgLists::Release()
{
    Pictures().Clear();
    for (auto& lists : TheLists())
        for (auto& list : lists)
            list.reset();
}

IMAGELIST_DATA FileViewStrip(int index)
{
    if (index < 0 || index > 1)
        return {};
    return {k_fileViewStrips[index].bytes, k_fileViewStrips[index].length};
}

wxImageList* wxGetImgList(ImageListIconState state, ImageSizeType size)
{
    return wxResImgLists::GetImageList(state, size);
}

wxBitmap zdGetCmdBitmap(int id, ImageSizeType size)
{
    return Picture(kIconNormal, id, size);
}

wxBitmap zdGetCmdDisabledBitmap(int id, ImageSizeType size)
{
    return Picture(kIconDisabled, id, size);
}

wxBitmap zdGetCmdToggledBitmap(int id, ImageSizeType size)
{
    return Picture(kIconToggled, id, size);
}

wxIcon zdGetCmdIcon(int id, ImageSizeType size)
{
    return Icon(kIconNormal, id, size);
}

wxIcon zdGetCmdDisabledIcon(int id, ImageSizeType size)
{
    return Icon(kIconDisabled, id, size);
}

wxIcon zdGetCmdToggledIcon(int id, ImageSizeType size)
{
    return Icon(kIconToggled, id, size);
}

void zdBmpProvider::Init()
{
    // The order of the names sets the numbers GetMessagesIcon takes, from 0 for the error icon to
    // 5 for the second information icon. A repeated Init replaces the list and frees the former
    // one.
    auto icons = std::make_unique<wxImageList>(32, 32, true, 1);
    for (const char* name : {"ICON_ERROR", "ICON_HAND", "ICON_EXCLAMATION", "ICON_QUESTION",
                             "ICON_INFORMATION", "ICON_INFORMATION"})
        icons->Add(GetBitmapFromName(name));
    MessageIcons() = std::move(icons);
}

void zdBmpProvider::DeInit()
{
    MessageIcons().reset();
}

wxIcon zdBmpProvider::GetMessagesIcon(int n)
{
    const std::unique_ptr<wxImageList>& icons = MessageIcons();
    if (!icons || n < 0 || n >= icons->GetImageCount())
        return wxIcon();
    return icons->GetIcon(n);
}

wxBitmap zdBmpProvider::GetBmp(int commandId, ImageSizeType size, ImageListIconState state)
{
    // The size is left to Picture, which answers an unknown class with an empty bitmap.
    if (!IsCommandPicture(commandId) || state < kIconNormal || state > kIconToggled)
        return wxBitmap();
    return Picture(state, commandId, size);
}

wxIcon zdBmpProvider::GetIcon(int commandId, ImageSizeType size, ImageListIconState state)
{
    if (commandId <= 30000 || state < kIconNormal || state > kIconToggled)
        return wxIcon();
    return Icon(state, commandId, size);
}

namespace {

struct OwnPicture
{
    int id;
    const char* name;
};

constexpr OwnPicture kOwn16[] = {{ZDBMP_MOVE_LEFT, "move_left"},
                                 {ZDBMP_MOVE_RIGHT, "move_right"},
                                 {ZDBMP_SEPARATOR, "separator_item"},
                                 {ZDBMP_TREE_SHOWN, "tree_shown"},
                                 {ZDBMP_TREE_HIDDEN, "tree_hidden"}};

constexpr OwnPicture kOwn32[] = {
    {0, "page_compare"},       {1, "page_ignore_options"}, {2, "page_sessions"},
    {3, "page_display"},       {4, "page_layout"},         {5, "page_date_time"},
    {6, "page_file_handling"}, {7, "page_backup_save"},    {8, "page_toolbars_menus"},
    {9, "page_key_mapping"},   {10, "page_ftp"},           {11, "page_find_duplicates"}};

// The table's length is deduced from the array, so both tables share this search and a new row
// needs no count. An id is sought in the one table passed: ZDBMP_MOVE_LEFT has a picture at 16
// pixels and none at 32.
template <std::size_t N>
wxBitmap OwnBitmap(const OwnPicture (&table)[N], ZDBMP_ID id, ImageListIconState state)
{
    if (state != kIconNormal)
        return wxNullBitmap;
    for (const OwnPicture& picture : table)
        if (picture.id == id)
            return GetBitmapFromName(wxString::FromAscii(picture.name));
    return wxNullBitmap;
}

} // namespace

wxBitmap zdBmpProvider::GetBmp16(ZDBMP_ID id, ImageListIconState state)
{
    return OwnBitmap(kOwn16, id, state);
}

wxBitmap zdBmpProvider::GetBmp32(ZDBMP_ID id, ImageListIconState state)
{
    return OwnBitmap(kOwn32, id, state);
}

// A plain int of 15 is a command id here and gives an empty bitmap; the enumerator
// ZDBMP_MOVE_LEFT, also 15, selects the overload that searches kOwn16.
wxBitmap zdBmpProvider::GetBmp16(int id, ImageListIconState state)
{
    return GetBmp(id, kImageSize16, state);
}
wxBitmap zdBmpProvider::GetBmp24(int id, ImageListIconState state)
{
    return GetBmp(id, kImageSize24, state);
}
wxBitmap zdBmpProvider::GetBmp32(int id, ImageListIconState state)
{
    return GetBmp(id, kImageSize32, state);
}
wxBitmap zdBmpProvider::GetBmp48(int id, ImageListIconState state)
{
    return GetBmp(id, kImageSize48, state);
}
wxIcon zdBmpProvider::GetIcon16(int id, ImageListIconState state)
{
    return GetIcon(id, kImageSize16, state);
}
wxIcon zdBmpProvider::GetIcon24(int id, ImageListIconState state)
{
    return GetIcon(id, kImageSize24, state);
}
wxIcon zdBmpProvider::GetIcon32(int id, ImageListIconState state)
{
    return GetIcon(id, kImageSize32, state);
}
wxIcon zdBmpProvider::GetIcon48(int id, ImageListIconState state)
{
    return GetIcon(id, kImageSize48, state);
}
