// Copied lines are the files' bytes, whatever they hold, and go to the clipboard as
// wide text. Input: the copy buffer. Well-formed UTF-8 converts to text that pastes
// back as the same bytes; anything else converts to no text at all, so the clipboard
// never receives a text that differs from what was copied.
#include "common/Utf8Check.h"
#include "driver/FuzzInput.h"
#include "textcompare/ClipboardFake.h"
#include "textcompare/ClipboardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const wxString text = ClipboardText::ConvertCopyBuffer(bytes);
    if (bytes.empty() || !orv::IsWellFormedUtf8(bytes)) {
        FUZZ_CHECK(text.empty());
        return 0;
    }
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(orv::IsUnicodeText(text));

    ClipboardFake clipboard;
    ClipboardText copier(clipboard);
    FUZZ_CHECK(copier.CopyFunctionS(text) == 1);
    std::string pasted;
    FUZZ_CHECK(copier.PasteFunction(pasted));
    FUZZ_CHECK(pasted == bytes);
    return 0;
}
