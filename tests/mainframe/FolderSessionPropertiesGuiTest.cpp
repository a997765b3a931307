// The session properties of an open folder session applied to its real folder window,
// as a person gives them from the Session menu: an ignore filter changed there compares
// again at once, listing the files as the folders hold them, less those the filter
// matches (fnmatch, as the filter matches a name).
#include "SessionCommandFixture.h"

#include "folders/directory_result_file_data.h"
#include "sessions/PropertiesDialogDriver.h"

#include <filesystem>
#include <fnmatch.h>
#include <set>
#include <sys/stat.h>

namespace {

constexpr int kSessionProperties = 30067;
constexpr int kIgnoreTypes = 10348;
constexpr int kOk = 10032;

class FolderSessionProperties : public SessionCommands
{
protected:
    void SetUp() override
    {
        SessionCommands::SetUp();
        a = files.File("A");
        b = files.File("B");
        ::mkdir(a.c_str(), 0755);
        ::mkdir(b.c_str(), 0755);
        const std::pair<const char*, const char*> pairs[] = {
            {"same.txt", "one\n"}, {"also same.c", "int x;\n"}, {"changed.txt", nullptr}};
        for (const auto& [name, text] : pairs) {
            TempDir::WriteFile(a + "/" + name, text ? text : "old\n");
            TempDir::WriteFile(b + "/" + name, text ? text : "new and longer\n");
        }
        TempDir::WriteFile(a + "/onlyA.txt", "a\n");
    }
    bool Shown(zdxFolderCompareWindow& session)
    {
        return PumpUntil(
            [&] { return !session.IsComparing() && !session.ShownRecords(1).empty(); });
    }
    static std::set<std::string> ShownNames(zdxFolderCompareWindow& session)
    {
        std::set<std::string> names;
        for (const directory_result_file_data* row : session.ShownRecords(1)) {
            const std::string name = wxString(row->name).utf8_string();
            if (name.rfind("..", 0) != 0) // the row of the parent folder
                names.insert(name);
        }
        return names;
    }
    // The names the two folders hold that no pattern matches.
    std::set<std::string> NamesOnDisk(const std::vector<const char*>& patterns) const
    {
        std::set<std::string> names;
        for (const std::string& root : {a, b})
            for (const auto& entry : std::filesystem::directory_iterator(root)) {
                const std::string name = entry.path().filename().string();
                bool matched = false;
                for (const char* pattern : patterns)
                    matched = matched || ::fnmatch(pattern, name.c_str(), 0) == 0;
                if (!matched)
                    names.insert(name);
            }
        return names;
    }
    std::string a, b;
};

TEST_F(FolderSessionProperties, AnIgnoreFilterChangedThereTakesEffectAtOnce)
{
    zdxFolderCompareWindow* session = FolderSessionOf(a, b);
    ASSERT_NE(session, nullptr);
    zdxSessionPage& page = *frame->ActiveSessionPage();
    page.FolderOptions().SetDirCompIgnoreFilter("*.svn;*.c", -1);
    Command(30046);
    ASSERT_TRUE(Shown(*session));
    const std::set<std::string> filtered = NamesOnDisk({"*.svn", "*.c"});
    ASSERT_EQ(filtered.count("also same.c"), 0u);
    EXPECT_EQ(ShownNames(*session), filtered);

    ASSERT_TRUE(Enabled(kSessionProperties));
    propertiesDriver::WhenShown([](zdxSessionProperties& dialog) {
        auto* box = propertiesDriver::Get<wxTextCtrl>(dialog, kIgnoreTypes);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetValue(), "*.svn;*.c");
        propertiesDriver::Type(dialog, kIgnoreTypes, "*.svn");
        propertiesDriver::Click(dialog, kOk);
    });
    Command(kSessionProperties);
    ASSERT_EQ(page.FolderSession(), session); // the same folder window, changed
    EXPECT_EQ(page.FolderOptions().GetDirCompIgnoreFilter(-1), "*.svn");
    ASSERT_TRUE(Finished(page));
    ASSERT_TRUE(Shown(*session));
    EXPECT_EQ(ShownNames(*session), NamesOnDisk({"*.svn"}));
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
