/*
 * Checks the encoding table and the look-ups built on it, in both directions between id, converter
 * name, common name and display name. Ids run without a gap from 2, and a row with id 0 ends the
 * table. A look-up that fails gives 0 for an id, an empty text for a converter name and 1 for a
 * character size. The counts hang together, so a row added to the table changes several of them.
 */
#include "Config/EncodingCatalogue.h"

#include <gtest/gtest.h>

#include <unicode/ucnv.h>

TEST(EncodingCatalogue, TableIsAscendingAndEveryConverterOpens)
{
    const EncodingRecord* table = GetEncodingLookupTable();
    int count = 0;
    for (const EncodingRecord* record = table; record->id != 0; ++record, ++count) {
        // count is the number of rows already passed, so the first id is 2 and the last of the 165
        // rows has id 166.
        EXPECT_EQ(record->id, count + 2);
        // Ids 2 and 3 have no converter that could be opened.
        if (record->id < 4)
            continue;
        UErrorCode status = U_ZERO_ERROR;
        UConverter* converter = ucnv_open(wxString(record->converter).utf8_str(), &status);
        EXPECT_TRUE(U_SUCCESS(status)) << wxString(record->converter);
        // ucnv_close takes the null that a failed ucnv_open returns, so one bad row does not stop
        // the loop.
        ucnv_close(converter);
    }
    EXPECT_EQ(count, 165);
}

struct Row
{
    zdFileEncoding id;
    const wchar_t* converter;
    const wchar_t* name;
    const wchar_t* description;
};

TEST(EncodingCatalogue, KnownRowsLookUpBothWays)
{
    // Rows 33 and 34 share a converter and differ by the option after the comma. The option is
    // part of the name, so a look-up has to compare the whole text.
    const Row rows[] = {
        {4, L"UTF-8", L"UTF-8", L""},
        {10, L"ISO-8859-1", L"ISO-8859-1", L"Western European"},
        {11, L"ibm-912_P100-1995", L"ISO-8859-2", L"Central European"},
        {24, L"gb18030", L"GB18030", L"Simplified Chinese"},
        {25, L"ibm-943_P15A-2003", L"CP932", L"Japanese Shift_JIS"},
        {33, L"ibm-37_P100-1995", L"CP37", L"EBCDIC U.S./Canada"},
        {34, L"ibm-37_P100-1995,swaplfnl", L"CP37-SW", L"EBCDIC U.S./Canada - Swapped LF/NL"},
        {119, L"ibm-1252_P100-2000", L"WIN-1252", L"Windows Latin 1"},
        {144, L"macos-0_2-10.2", L"CP10000", L"MAC Western European"},
        {149, L"ISO_2022,locale=ja,version=0", L"ISO-2022-JP", L"Japanese"},
        {158, L"ISCII,version=0", L"CP57002", L"ISCII Devanagari"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetICUConverterName(row.id), row.converter);
        EXPECT_EQ(GetCommonEncodingName(row.id), row.name);
        EXPECT_EQ(GetEncodingDescription(row.id), row.description);
        EXPECT_EQ(GetEncodingIdFromConverter(row.converter), row.id);
        EXPECT_EQ(GetEncodingIdFromCommonName(row.name), row.id);
        EXPECT_EQ(GetCommonEncodingName(wxString(row.converter)), row.name);
        EXPECT_EQ(GetICUConverterName(wxString(row.name)), row.converter);
    }
    EXPECT_EQ(GetEncodingIdFromCommonName("utf-8"), 0) << "case-sensitive";
    EXPECT_EQ(GetICUConverterName(999), "");
}

TEST(EncodingCatalogue, DisplayNamesAndGroups)
{
    std::vector<wxString> names;
    GetAvailableEncodingNames(names);
    // The 165 rows less ids 2 and 3 make 163 names. The name at index i therefore belongs to id i
    // + 4: names[6] is id 10.
    ASSERT_EQ(names.size(), 163u);
    EXPECT_EQ(names[0], "(UTF-8)");
    EXPECT_EQ(names[6], "(ISO-8859-1) - Western European");
    wxArrayString array;
    GetAvailableEncodingNames(array);
    EXPECT_EQ(array.size(), 163u);

    EXPECT_EQ(GetEncodingIdFromFullName(names[119 - 4]), 119);
    EXPECT_EQ(GetEncodingIdFromFullName("(NOPE) - Nothing"), 0);
    EXPECT_EQ(GetEncodingIdFromFullName("no parenthesis"), 0);

    std::vector<zdFileEncoding> unicode;
    GetEncodings("Unicode", unicode);
    EXPECT_EQ(unicode, (std::vector<zdFileEncoding>{4, 5, 6, 7, 8}));
    // These sizes add up to 158, and with the five Unicode ids to 163, the number of display
    // names.
    const std::pair<const char*, size_t> groups[] = {{"Western", 59},
                                                     {"East/Central European", 31},
                                                     {"East Asian", 29},
                                                     {"Middle Eastern", 20},
                                                     {"South Asian", 19}};
    for (const auto& group : groups) {
        std::vector<zdFileEncoding> ids;
        GetEncodings(group.first, ids);
        EXPECT_EQ(ids.size(), group.second) << group.first;
    }
}

TEST(EncodingCatalogue, SystemEncodingAndCharSizes)
{
    EXPECT_EQ(GetSystemEncodingFor("UTF-8"), 4);
    EXPECT_EQ(GetSystemEncodingFor("no-such-converter"), 0);
    // The default converter depends on the machine, so the result is compared with a look-up and
    // not with a fixed id.
    EXPECT_EQ(GetSystemEncoding(), GetSystemEncodingFor(ucnv_getDefaultName()));
    EXPECT_EQ(GetSystemUnicodeEncoding(), 7);
    // ICU counts bytes for each UTF-16 unit: a four-byte UTF-8 character takes two units, so the
    // most for one is 3.
    EXPECT_EQ(GetMaxCharSize(4), 3);
    EXPECT_EQ(GetMinCharSize(5), 2);
    EXPECT_EQ(GetMaxCharSize(10), 1);
    EXPECT_EQ(GetMaxCharSize(2), 1) << "no converter";
    EXPECT_EQ(GetMinCharSize(999), 1);
}
