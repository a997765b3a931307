// What a batch says of its items: each named below the batch's own folders (never by
// a private copy's path), one failure alone on one line, longer lists counted.
#include "Net/protocols/BatchOutcome.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchOutcome, ItemsAreNamedBelowTheBatchsFoldersAndOneFailureIsOneLine)
{
    orv::BatchOutcome batch;
    batch.Start({"/tmp/run/ZDX-1/", "/srv/tree"});
    EXPECT_EQ(batch.Text("done"), "done");
    batch.Fail("/tmp/run/ZDX-1/sub", "Unable to connect to 127.0.0.1:21.");
    EXPECT_EQ(batch.Text("done"), "sub: Unable to connect to 127.0.0.1:21.");
    batch.Fail("/srv/tree/sub/a b.txt", "gone");
    // A path outside both, and a folder's own path, stay whole.
    batch.Fail("/elsewhere/c", "refused");
    batch.Fail("/srv/tree", "not a folder");
    EXPECT_EQ(batch.Text("done"),
              "4 items failed:\nsub: Unable to connect to 127.0.0.1:21.\n"
              "sub/a b.txt: gone\n/elsewhere/c: refused\n/srv/tree: not a folder");
    EXPECT_EQ(batch.Failures(), 4u);

    // Items left out alone: the batch does not open with its success.
    batch.Start();
    batch.LeaveOut("/srv/tree/link", "a symbolic link, not followed");
    EXPECT_EQ(batch.Text("done"),
              "1 item left out:\n/srv/tree/link: a symbolic link, not followed");
    EXPECT_EQ(batch.Unfinished(), 1u);

    batch.Start();
    batch.Fail("/srv/tree/x", "gone");
    batch.LeaveOut("/srv/tree/link", "a symbolic link, not followed");
    EXPECT_EQ(batch.Text("done"), "1 item failed:\n/srv/tree/x: gone\n1 item left out:\n"
                                  "/srv/tree/link: a symbolic link, not followed");
}

} // namespace
