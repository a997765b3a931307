// Keys pressed in the Key Mapping page's new-key field. Input: four bytes of a key code
// (any value), a byte of held modifiers. A complete capture is stored
// without blanks or separators and binds back to the pressed key with its modifiers;
// an incomplete one stores no key.
#include "driver/FuzzInput.h"
#include "menus/ShortcutCapture.h"
#include "menus/ShortcutKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int key = static_cast<int>(input.Word());
    const std::uint8_t held = input.Byte();
    const bool command = held & 1, alt = held & 2, shift = held & 4;
    const zdxCapturedShortcut captured = CaptureShortcut(key, command, alt, shift);
    for (const wxUniChar c : captured.stored)
        FUZZ_CHECK(c != ' ' && c != ':' && c != '|');
    zdxAccelList list;
    AddShortCutToAccelList(0, list, captured.stored + ":", 1);
    if (!captured.complete) {
        FUZZ_CHECK(list.empty() || list[0].keyCode == 0);
        return 0;
    }
    FUZZ_CHECK(list.size() == 1);
    const int expectedKey = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    FUZZ_CHECK(list[0].keyCode == expectedKey);
    FUZZ_CHECK(list[0].flags ==
               ((command ? kAccelCmd : 0) | (alt ? kAccelAlt : 0) | (shift ? kAccelShift : 0)));
    return 0;
}
