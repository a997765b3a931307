// Encodings are named in settings files by their full name "(name) - description",
// their common name or their converter name. Input: a one-byte number, then the
// name. Every lookup must answer a record of the catalogue or nothing, and a name
// found must lead back to itself.
#include "Config/EncodingCatalogue.h"
#include "driver/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const zdFileEncoding number = static_cast<std::int8_t>(input.Byte());
    const std::string bytes = input.Rest();
    const wxString name = TextOf(bytes);

    const zdFileEncoding byFull = GetEncodingIdFromFullName(name);
    if (byFull != 0)
        FUZZ_CHECK(name.Mid(1).StartsWith(GetCommonEncodingName(byFull) + ")"));

    const zdFileEncoding byName = GetEncodingIdFromCommonName(name);
    if (byName != 0) {
        FUZZ_CHECK(GetCommonEncodingName(byName) == name);
        FUZZ_CHECK(GetICUConverterName(byName) == GetICUConverterName(name));
    }

    const zdFileEncoding byConverter = GetEncodingIdFromConverter(name);
    if (byConverter != 0) {
        FUZZ_CHECK(GetICUConverterName(byConverter) == name);
        FUZZ_CHECK(GetCommonEncodingName(name) == GetCommonEncodingName(byConverter));
    }
    const zdFileEncoding system = GetSystemEncodingFor(bytes.c_str());
    FUZZ_CHECK(system >= 0 && system <= 166);

    std::vector<zdFileEncoding> group;
    GetEncodings(name, group);
    for (zdFileEncoding id : group)
        FUZZ_CHECK(id >= 2 && id <= 166);

    // A number from a settings file names a record or nothing.
    FUZZ_CHECK(number >= 2 ||
               (GetCommonEncodingName(number).empty() && GetICUConverterName(number).empty() &&
                GetEncodingDescription(number).empty()));
    FUZZ_CHECK(GetMaxCharSize(number) >= GetMinCharSize(number) && GetMinCharSize(number) >= 1);
    return 0;
}
