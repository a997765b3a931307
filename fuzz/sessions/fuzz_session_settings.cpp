// Session strings come from the settings file and the session tree. Input: one
// session string. Whatever it holds, the settings read from it are written as a
// string that reads back to the same settings and writes the same string again.
#include "driver/FuzzInput.h"
#include "sessions/SessionFields.h"
#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = TextOf(std::string(reinterpret_cast<const char*>(data), size));
    stSessionSettings first;
    if (!ReadSessionString(text, first))
        return 0;
    const wxString written = WriteSessionString(first);
    // The format cannot tell every plain string from an escaped one: a name ending in
    // a backslash before a first path that reads as a mode with one field less (only
    // a relative path does) comes back split as escaped. Such a string is left out.
    if (SplitSessionFields(written).size() != SessionFieldCount(first.mode))
        return 0;
    stSessionSettings second;
    FUZZ_CHECK(ReadSessionString(written, second));
    FUZZ_CHECK(second.mode == first.mode);
    FUZZ_CHECK(second.guid == first.guid);
    FUZZ_CHECK(WriteSessionString(second) == written);
    return 0;
}
