/*
 * Checks what is handed to the desktop's opener for a document path or a web address. The
 * functions take a starter as a callback, so the tests catch the argument vector and start
 * nothing. Paths are passed on as one argument and made absolute when relative, while a web
 * address must pass a check before it reaches the starter at all.
 */
#include "platform/DocumentOpener.h"

#include <gtest/gtest.h>

#include <climits>
#include <unistd.h>

namespace {

std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

TEST(DocumentOpener, PassesThePathAsTheOnlyArgumentUnchanged)
{
    // A shell would split or expand several of these; as one element of the vector each arrives
    // byte for byte.
    const std::vector<std::string> paths = {"/tmp/plain.txt", "/tmp/with space.txt",
                                            "/tmp/quote\"and'apostrophe",
                                            "/tmp/semi;colon $(x) `y`", "/tmp/new\nline"};
    for (const std::string& path : paths) {
        std::vector<std::string> seen;
        const bool started = zdPlatform::OpenDocument(path, [&seen](const auto& argv) {
            seen = argv;
            return true;
        });
        EXPECT_TRUE(started);
        EXPECT_EQ(seen, (std::vector<std::string>{"xdg-open", path}));
    }
}

TEST(DocumentOpener, RelativePathsBecomeAbsoluteSoTheyReadAsNoOptionOrAddress)
{
    const std::string folder = CurrentFolder();
    ASSERT_FALSE(folder.empty());
    // In the root folder a slash is already there, and adding another would make the expected path
    // start with two.
    const std::string prefix = folder == "/" ? "/" : folder + "/";
    // In "/home" the name becomes "/home/--help", which starts with a slash and so cannot be read
    // as an option.
    EXPECT_EQ(zdPlatform::DocumentOpenerCommand("--help"),
              (std::vector<std::string>{"xdg-open", prefix + "--help"}));
    EXPECT_EQ(zdPlatform::DocumentOpenerCommand("mailto:someone"),
              (std::vector<std::string>{"xdg-open", prefix + "mailto:someone"}));
}

TEST(DocumentOpener, EmptyPathOrFailedStartIsFalse)
{
    bool called = false;
    // The assignment also yields true, so a starter called by mistake would spoil the result as
    // well as the flag.
    EXPECT_FALSE(zdPlatform::OpenDocument("", [&called](const auto&) { return called = true; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(zdPlatform::OpenDocument("/tmp/x", [](const auto&) { return false; }));
}

TEST(DocumentOpener, OnlyPlainWebAddressesGoToTheOpenerAsTheyAre)
{
    struct Row
    {
        const char* address;
        bool opened;
    } const rows[] = {
        {"https://www.wxwidgets.org/", true},
        {"http://curl.se/docs/copyright.html", true},
        {"--help", false},
        {"file:///etc/passwd", false},
        {"/tmp/x", false},
        {"https://a.example/ --x", false},
        {"https://a.example/\nx", false},
        {"", false},
    };
    for (const Row& row : rows) {
        std::vector<std::string> started;
        const bool opened = zdPlatform::OpenWebAddress(row.address, [&](const auto& argv) {
            started = argv;
            return true;
        });
        EXPECT_EQ(opened, row.opened) << row.address;
        if (row.opened)
            EXPECT_EQ(started, (std::vector<std::string>{"xdg-open", row.address}));
        else
            EXPECT_TRUE(started.empty()) << row.address;
    }
}

} // namespace
