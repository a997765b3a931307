// The line engine's command-line tool as a child process: the line counts it prints
// are the files' lines as `wc -l` counts them, and one more for an unterminated last
// line; the empty row after a final line end is no line of the file.
#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// `wc -l` of a file, and one more when its last line has no line end.
long FileLines(const std::string& path, const std::string& bytes)
{
    const zdPlatform::ProcessOutput wc = zdPlatform::RunProcess({"/usr/bin/wc", "-l", path});
    EXPECT_EQ(wc.exitStatus, 0);
    long lines = -1;
    EXPECT_EQ(std::sscanf(wc.out.at(0).c_str(), "%ld", &lines), 1);
    return lines + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

std::string NumberedText(int lines, const char* end)
{
    std::string text;
    for (int i = 1; i <= lines; ++i)
        text += std::to_string(i) + end;
    return text;
}

TEST(DiffStatsTool, PrintsEachFilesLinesAsWcCountsThem)
{
    const std::string fifty = NumberedText(50000, "\n");
    const std::string pairs[][2] = {
        // A file against its copy without the final line end.
        {fifty, fifty.substr(0, fifty.size() - 1)},
        {"", "a\n"},
        {"a", "a\n"},
        {"\n", "\n\n"},
        {"a\r\nb\r\n", "a\r\nb"},
        {NumberedText(3, "\r\n") + "tail", NumberedText(3, "\n") + "\n"},
    };
    TempDir dir;
    for (const auto& pair : pairs) {
        const std::string first = dir.File("first.txt");
        const std::string second = dir.File("second.txt");
        TempDir::WriteFile(first, pair[0]);
        TempDir::WriteFile(second, pair[1]);
        const zdPlatform::ProcessOutput tool =
            zdPlatform::RunProcess({ZD_DIFF_STATS_PATH, first, second});
        ASSERT_TRUE(tool.started);
        ASSERT_FALSE(tool.out.empty());
        const std::string expected =
            "lines:          " + std::to_string(FileLines(first, pair[0])) + " " +
            std::to_string(FileLines(second, pair[1]));
        EXPECT_EQ(tool.out[0], expected) << pair[0].substr(0, 12) << " | " << pair[1].substr(0, 12);
    }
}

} // namespace
