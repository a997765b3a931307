// The journal of entries a run places in users' folders: what it lists as placed and
// not gone is removed later, each only while it is still the entry that was made.
#include "platform/PlacedEntries.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

TEST(PlacedEntries, OnlyWhatWasMadeAndIsStillThereIsRemoved)
{
    TempDir run;
    TempDir users;
    const std::string journal = run.File("placed-entries");
    ASSERT_TRUE(zdPlatform::OpenPlacedJournal(journal));
    const int folder = ::open(users.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const auto place = [&](const std::string& name) {
        TempDir::WriteFile(users.File(name), "staged\n");
        zdPlatform::NotePlaced(folder, name);
    };
    // Left behind: a file with a name of any bytes, an empty folder, a link.
    place("left\n\xFF");
    ASSERT_EQ(::mkdir(users.File("empty").c_str(), 0700), 0);
    zdPlatform::NotePlaced(users.File("empty"));
    ASSERT_EQ(::symlink("/nowhere", users.File("link").c_str()), 0);
    zdPlatform::NotePlaced(folder, "link");
    // Renamed into place, and the user's file took the name since.
    place("gone");
    zdPlatform::NoteGone(users.File("gone"));
    // Replaced by a file of the user's under the same name; a folder given contents.
    place("replaced");
    ASSERT_EQ(::unlink(users.File("replaced").c_str()), 0);
    TempDir::WriteFile(users.File("replaced"), "mine\n");
    ASSERT_EQ(::mkdir(users.File("filled").c_str(), 0700), 0);
    zdPlatform::NotePlaced(folder, "filled");
    TempDir::WriteFile(users.File("filled/inside"), "mine\n");
    ::close(folder);
    zdPlatform::ClosePlacedJournal();

    EXPECT_EQ(zdPlatform::RemoveLeftPlacedEntries(journal), 3);
    EXPECT_EQ(TempDir::Names(users.Path()), (std::set<std::string>{"gone", "replaced", "filled"}));
    EXPECT_EQ(TempDir::ReadFile(users.File("replaced")), "mine\n");
    EXPECT_EQ(zdPlatform::RemoveLeftPlacedEntries(journal), 0) << "nothing is removed twice";
    EXPECT_EQ(zdPlatform::RemoveLeftPlacedEntries(run.File("none")), 0);
}

// Without a journal nothing is noted.
TEST(PlacedEntries, NothingIsNotedBeforeTheJournalIsOpened)
{
    TempDir users;
    TempDir::WriteFile(users.File("staged"), "x");
    zdPlatform::NotePlaced(users.File("staged"));
    EXPECT_TRUE(TempDir::Exists(users.File("staged")));
}
