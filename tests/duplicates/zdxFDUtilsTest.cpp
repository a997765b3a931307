// Name, path and value helpers, row by row.
#include "duplicates/zdxFDUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(zdxFDUtils, NamesAndParents)
{
    // The parent is the text before the last slash, which is empty for "/b"; a name without a
    // slash comes back whole.
    EXPECT_EQ(zdxFDUtils::GetParentFolderPath("/b"), "");
    EXPECT_EQ(zdxFDUtils::GetParentFolderPath("b"), "b");
    EXPECT_EQ(zdxFDUtils::GetExtensionFromName("a.tar.gz"), ".gz");
    // For a name whose only dot is the first character, the extension and the bare name are both
    // the full ".bashrc", so joining the two results doesn't rebuild such a name.
    EXPECT_EQ(zdxFDUtils::GetExtensionFromName(".bashrc"), ".bashrc");
    EXPECT_EQ(zdxFDUtils::GetFileNameWithoutExtension("/x/.bashrc"), ".bashrc");
    EXPECT_EQ(zdxFDUtils::GetFileNameWithoutExtension("/x/a.tar.gz"), "a.tar");
    // The argument is changed by the call, hence a variable: the archive's path is returned and
    // the variable keeps the rest, without its leading slash.
    wxString member = "/d/a.tar/x/y.txt";
    EXPECT_EQ(zdxFDUtils::GetParentTARPath(member), "/d/a.tar");
    EXPECT_EQ(member, "x/y.txt");
}

TEST(zdxFDUtils, ValueChecks)
{
    for (const char* valid : {"", ".", "12.5"})
        EXPECT_TRUE(zdxFDUtils::IsValidDecimal(valid)) << valid;
    for (const char* invalid : {"1.2.3", "-5", "1e3"})
        EXPECT_FALSE(zdxFDUtils::IsValidDecimal(invalid)) << invalid;
    // The limit is 2^31 bytes: 2097151 KB is 2147482624 bytes and passes, 2097152 KB is exactly
    // 2147483648 and fails. 2047 and 2048 MB lie on either side of the same limit.
    EXPECT_TRUE(zdxFDUtils::IsValidMinMaxSize("2097151", "KB"));
    EXPECT_FALSE(zdxFDUtils::IsValidMinMaxSize("2097152", "KB"));
    EXPECT_TRUE(zdxFDUtils::IsValidMinMaxSize("2047", "MB"));
    EXPECT_FALSE(zdxFDUtils::IsValidMinMaxSize("2048", "MB"));
    EXPECT_FALSE(zdxFDUtils::IsValidMinMaxSize("99999.9", "MB"));
    EXPECT_TRUE(zdxFDUtils::IsValidMinMaxSize("99999999", ""));
    // Three kinds of answer: the offending character, 0 for an accepted name, and -1 for a name
    // longer than 255 characters.
    EXPECT_EQ(zdxFDUtils::IsValidFileName("a:b"), ':');
    EXPECT_EQ(zdxFDUtils::IsValidFileName("..."), '.');
    EXPECT_EQ(zdxFDUtils::IsValidFileName("a*b?"), 0);
    EXPECT_EQ(zdxFDUtils::IsValidFileName(wxString(255, 'a')), 0);
    EXPECT_EQ(zdxFDUtils::IsValidFileName(wxString(256, 'a')), -1);
    EXPECT_EQ(zdxFDUtils::IsValidFolderName("a/b"), 0);
    EXPECT_EQ(zdxFDUtils::IsValidFolderName("a|b"), 0);
}

TEST(zdxFDUtils, PermissionsAndCopyNames)
{
    // Only the low nine bits are shown; the file type in 0100644 leaves no trace in the text.
    EXPECT_EQ(zdxFDUtils::GetFilePermissions(0100644), "rw-r--r--");
    EXPECT_EQ(zdxFDUtils::GetFilePermissions(0755), "rwxr-xr-x");
    EXPECT_EQ(zdxFDUtils::GetFilePermissions(0), "---------");
    // The octal digits come back as a decimal number: 493 is 7*64 + 5*8 + 5, hence 755.
    EXPECT_EQ(zdxFDUtils::DecimalToOctal(493), 755u);
    // The suffix depends on the last two digits: 21 takes "st", but 11 and 112 take "th".
    const struct
    {
        unsigned n;
        const char* text;
    } rows[] = {{1, " (copy)"},       {2, " (another copy)"}, {3, " (3rd copy)"},
                {11, " (11th copy)"}, {21, " (21st copy)"},   {112, " (112th copy)"}};
    for (const auto& row : rows)
        EXPECT_EQ(zdxFDUtils::GetFileCopyName(row.n), row.text);
}

TEST(zdxFDUtils, SystemAndTrashFoldersAreJudgedByComponents)
{
    zdxDuplicateCriteria criteria;
    // False from ApplyIgnoreOptions means the file is left out. A system folder counts only as a
    // whole component at the root, so neither "etcetera" nor an "etc" below a home folder matches.
    criteria.m_ignoreSystemFiles = 1;
    EXPECT_FALSE(zdxFDUtils::ApplyIgnoreOptions(criteria, "/etc/passwd", 1));
    EXPECT_TRUE(zdxFDUtils::ApplyIgnoreOptions(criteria, "/home/u/etcetera/x", 1));
    EXPECT_TRUE(zdxFDUtils::ApplyIgnoreOptions(criteria, "/home/u/etc/x", 1));
    // A folder is inside itself, and a slash at its end makes no difference.
    EXPECT_TRUE(zdxFDUtils::IsInsideFolder("/a/b", "/a/b/"));
    EXPECT_FALSE(zdxFDUtils::IsInsideFolder("/a/b2/c", "/a/b"));
    // Asked for at run time, so that no account's path is written into the test.
    const wxString trash = zdxFDUtils::TrashFolder();
    EXPECT_TRUE(zdxFDUtils::IsRecyclebinPath(trash + "/files/x"));
    EXPECT_FALSE(zdxFDUtils::IsRecyclebinPath(trash + "2/files/x"));
    EXPECT_FALSE(zdxFDUtils::IsRecyclebinPath("/elsewhere" + trash));
}

} // namespace
