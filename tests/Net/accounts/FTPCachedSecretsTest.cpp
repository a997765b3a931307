/*
 * Checks the in-memory secrets kept for the run: the password and key phrase caches behind free
 * functions, and the Cached class used directly, also from two threads. The free functions share
 * state across the process, so the fixture empties both caches after each test.
 */
#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/accounts/Cached.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace orv;

class FTPCachedSecrets : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ClearFTPCachedPassword();
        ClearFTPCachedKeyPhrase();
    }
};

TEST_F(FTPCachedSecrets, ASecondSetReplacesTheFirstAndClearForgets)
{
    EXPECT_EQ(GetFTPCachedPassword("never"), "");
    SetFTPCachedPassword("a", "one");
    SetFTPCachedPassword("a", "two");
    EXPECT_EQ(GetFTPCachedPassword("a"), "two");
    ClearFTPCachedPassword("a");
    EXPECT_EQ(GetFTPCachedPassword("a"), "");
}

TEST_F(FTPCachedSecrets, AnEmptyIdIsAPasswordKeyButNeverAPhraseKey)
{
    SetFTPCachedPassword("", "p");
    SetFTPCachedPassword("b", "q");
    // An empty id given explicitly forgets nothing, not even the entry stored under "". Only the
    // call without an argument empties the cache.
    ClearFTPCachedPassword(wxString());
    EXPECT_EQ(GetFTPCachedPassword(""), "p");
    EXPECT_EQ(GetFTPCachedPassword("b"), "q");
    ClearFTPCachedPassword();
    EXPECT_EQ(GetFTPCachedPassword(""), "");
    EXPECT_EQ(GetFTPCachedPassword("b"), "");

    SetFTPCachedKeyPhrase("", "phrase");
    EXPECT_EQ(GetFTPCachedKeyPhrase(""), "");
}

TEST_F(FTPCachedSecrets, TheTwoCachesAreApart)
{
    SetFTPCachedPassword("a", "password");
    SetFTPCachedKeyPhrase("a", "phrase");
    ClearFTPCachedPassword();
    EXPECT_EQ(GetFTPCachedKeyPhrase("a"), "phrase");
    // Set again because the call above cleared it.
    SetFTPCachedPassword("a", "password");
    ClearFTPCachedKeyPhrase("a");
    EXPECT_EQ(GetFTPCachedPassword("a"), "password");
    EXPECT_EQ(GetFTPCachedKeyPhrase("a"), "");
}

TEST(Cached, TheWorkerDispatchesByOperation)
{
    Cached cache;
    wxString secret = "s";
    cache.UpdateMap("a", secret, Cached::OperationSet);
    secret = "t";
    cache.UpdateMap("b", secret, Cached::OperationSet);
    wxString read;
    cache.UpdateMap("a", read, Cached::OperationGet);
    EXPECT_EQ(read, "s");
    // An unknown operation must leave the map alone: b still reads "t" below.
    cache.UpdateMap("a", read, 99);
    cache.UpdateMap("a", read, Cached::OperationRemove);
    EXPECT_EQ(cache.Get("a"), "");
    EXPECT_EQ(cache.Get("b"), "t");
    // Here an empty id removes everything, b included.
    cache.UpdateMap("", read, Cached::OperationRemove);
    EXPECT_EQ(cache.Get("b"), "");
}

TEST(Cached, AReaderSeesTheOldOrTheNewSecretWhileAnotherThreadWrites)
{
    Cached cache;
    // The two secrets differ in letter and length, so a mixture of them equals neither.
    const wxString secrets[] = {wxString('a', 200), wxString('b', 300)};
    // Set before the writer starts, or the first reads could find nothing.
    cache.Set("id", secrets[0]);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop; ++i)
            cache.Set("id", secrets[i % 2]);
    });
    bool whole = true;
    for (int i = 0; i < 20000 && whole; ++i) {
        const wxString read = cache.Get("id");
        whole = read == secrets[0] || read == secrets[1];
    }
    // The writer loops until it sees this, so it must come before join.
    stop = true;
    writer.join();
    EXPECT_TRUE(whole);
}

} // namespace
