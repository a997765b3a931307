// The ignore options come from the settings file, which the user may edit. Input: the
// settings file, a zero byte, then the volatile file. Whatever the file holds, the
// options read are the settings' values: numbers as read, every switch 0 or 1, the
// tab switch the white-space one; a copy of them reads as changed exactly when some
// field differed, and copying again changes nothing.
#include "Config/zdConfig.h"
#include "diff/stTMSIgnoreOptions.h"
#include "driver/FuzzInput.h"
#include "driver/SettingsInput.h"

#include <wx/log.h>

namespace {

bool Same(const stTMSIgnoreOptions& a, const stTMSIgnoreOptions& b)
{
    return a.m_ignoreFirstLines == b.m_ignoreFirstLines &&
           a.m_ignoreLastLines == b.m_ignoreLastLines &&
           a.m_linesStartingWith == b.m_linesStartingWith &&
           a.m_linesEndingWith == b.m_linesEndingWith &&
           a.m_linesContaining == b.m_linesContaining &&
           a.m_ignoreBlankLines == b.m_ignoreBlankLines &&
           a.m_ignoreWhiteSpace == b.m_ignoreWhiteSpace && a.m_ignoreCase == b.m_ignoreCase &&
           a.m_ignoreTabs == b.m_ignoreTabs &&
           a.m_ignoreLineTerminators == b.m_ignoreLineTerminators &&
           a.m_ignoreFromText == b.m_ignoreFromText && a.m_ignoreToText == b.m_ignoreToText;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    FuzzInput input(data, size);
    const std::string main = input.Field('\0');
    const zdConfig& settings = settings_input::Load(main, input.Rest());

    stTMSIgnoreOptions options;
    ReadIgnoreOptions(&options, false, settings);
    FUZZ_CHECK(Same(options, stTMSIgnoreOptions()));
    ReadIgnoreOptions(nullptr, true, settings);
    ReadIgnoreOptions(&options, true, settings);
    FUZZ_CHECK(options.m_ignoreFirstLines == settings.m_ignoreFirstSpecifiedNumbersOfLines);
    FUZZ_CHECK(options.m_ignoreLastLines == settings.m_ignoreLastSpecifiedNumbersOfLines);
    FUZZ_CHECK(options.m_linesStartingWith == settings.m_ignoreLinesStartingWith);
    FUZZ_CHECK(options.m_linesEndingWith == settings.m_ignoreLinesEndingWith);
    FUZZ_CHECK(options.m_linesContaining == settings.m_ignoreLinesContaining);
    FUZZ_CHECK(options.m_ignoreFromText == settings.m_ignoreLinesStartingFrom);
    FUZZ_CHECK(options.m_ignoreToText == settings.m_ignoreLinesTo);
    for (int flag : {options.m_ignoreBlankLines, options.m_ignoreWhiteSpace, options.m_ignoreCase,
                     options.m_ignoreLineTerminators})
        FUZZ_CHECK(flag == 0 || flag == 1);
    FUZZ_CHECK(options.m_ignoreBlankLines == (settings.m_ignoreBlankLinesWhileComparing ? 1 : 0));
    FUZZ_CHECK(options.m_ignoreTabs == options.m_ignoreWhiteSpace);

    stTMSIgnoreOptions copy;
    FUZZ_CHECK(CopyIgnoreOptions(copy, options) == !Same(stTMSIgnoreOptions(), options));
    FUZZ_CHECK(Same(copy, options));
    FUZZ_CHECK(!CopyIgnoreOptions(copy, options));
    ResetIgnoreOptions(&copy);
    FUZZ_CHECK(Same(copy, stTMSIgnoreOptions()));
    settings_input::Clear();
    return 0;
}
