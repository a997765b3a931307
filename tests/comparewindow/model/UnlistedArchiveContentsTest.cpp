// The contents of an archive's folder the comparison did not list, read from real
// archives: what the folder's unpack writes, folders before their contents, and never
// an entry whose name leads out of the archive.
#include "comparewindow/model/UnlistedArchiveContents.h"

#include "Config/NativePath.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::string Listed(const UnlistedContents& contents)
{
    std::string text;
    for (const UnlistedEntry& item : contents.entries) {
        const bool folder = item.entry.kind == zdPlatform::EntryKind::Folder;
        text += (item.folder.empty() ? "" : item.folder + "/") + item.entry.name +
                (folder ? "/" : " " + std::to_string(item.entry.size)) + "\n";
    }
    return text;
}

TEST(UnlistedArchiveContents, AFolderOfAZipIsListedAsItsUnpackWritesIt)
{
    TempDir dir;
    const std::string archive = dir.File("pack.zip");
    // Stored out of order, one entry twice (the later one stands), a folder implied by
    // its file only, and names that lead out of the archive.
    ASSERT_NE(ProgramOutput({"/usr/bin/python3", "-c",
                             "import sys,warnings,zipfile\n"
                             "warnings.simplefilter('ignore')\n"
                             "with zipfile.ZipFile(sys.argv[1],'w') as z:\n"
                             "  z.writestr('nest/z.txt','zz')\n"
                             "  z.writestr('nest/deeper/b.txt','b')\n"
                             "  z.writestr('nest/a b.txt','old')\n"
                             "  z.writestr('nest/a b.txt','newer')\n"
                             "  z.writestr('nest/empty/','')\n"
                             "  z.writestr('nest/../../out.txt','x')\n"
                             "  z.writestr('nestling/c.txt','c')\n"
                             "  z.writestr('top.txt','t')\n",
                             archive}),
              "<failed>");
    const UnlistedContents contents = ListUnlistedArchiveFolder(FromNativeBytes(archive), L"nest");
    EXPECT_EQ(contents.error, 0);
    EXPECT_EQ(Listed(contents), "a b.txt 5\ndeeper/\ndeeper/b.txt 1\nempty/\nz.txt 2\n");
    EXPECT_EQ(contents.files, 3u);
    EXPECT_EQ(contents.folders, 2u);
    EXPECT_EQ(contents.bytes, 8u);
}

TEST(UnlistedArchiveContents, AnArchiveThatCannotBeReadWholeIsAnErrorNamingIt)
{
    TempDir dir;
    const std::string source = dir.File("src");
    BuildTree(source, {TreeFile("nest/a.txt", std::string(65536, 'a'))});
    const std::string archive = dir.File("pack.tar.gz");
    ASSERT_NE(ProgramOutput({"bsdtar", "-czf", archive, "-C", source, "nest"}), "<failed>");
    const std::string whole = TempDir::ReadFile(archive);
    TempDir::WriteFile(archive, whole.substr(0, whole.size() / 2));
    const UnlistedContents contents = ListUnlistedArchiveFolder(FromNativeBytes(archive), L"nest");
    EXPECT_NE(contents.error, 0);
    EXPECT_EQ(contents.errorPath, archive);
}

} // namespace
