// The preferred-language text from the environment names the interface language.
// Any text must map, and no script form is left.
#include "driver/FuzzInput.h"
#include "services/SystemLanguage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const wxString language = TextOf(input.Rest());
    const wxString mapped = MapPreferredLanguage(language);
    FUZZ_CHECK(mapped.Find("zh-Hans") == wxNOT_FOUND && mapped.Find("zh-Hant") == wxNOT_FOUND);
    FUZZ_CHECK(mapped.length() <= language.length());
    return 0;
}
