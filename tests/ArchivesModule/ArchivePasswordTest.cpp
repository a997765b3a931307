// Protected zip entries: traditional encryption from Info-ZIP's zip -P (stored and
// deflated entries) and AES-256 from bsdtar, unpacked and repacked with passwords
// asked through the scripted prompt.
#include "ArchiveTestTools.h"

#include "ArchivesModule/CUnzipZip.h"
#include "Config/NativePath.h"
#include "Config/SettingsSandbox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

class ProtectedZip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_dir.File("src/d"));
        TempDir::WriteFile(m_dir.File("src/small.txt"), "small and stored\n");
        std::string big;
        for (int i = 0; i < 4000; ++i)
            big += "line " + std::to_string(i) + " of a file that deflates well\n";
        TempDir::WriteFile(m_dir.File("src/d/big.txt"), big);
        ASSERT_TRUE(
            RunOk({"zip", "-q", "-0", "-P", "secret", m_dir.File("stored.zip"), "small.txt"},
                  m_dir.File("src")));
        ASSERT_TRUE(RunOk({"zip", "-q", "-r", "-P", "secret", m_dir.File("zipcrypto.zip"), "."},
                          m_dir.File("src")));
        ASSERT_TRUE(RunOk({"bsdtar", "--format", "zip", "--options", "zip:encryption=aes256",
                           "--passphrase", "secret", "-cf", m_dir.File("aes.zip"), "."},
                          m_dir.File("src")));
    }

    std::string Folder(const std::string& name)
    {
        fs::create_directories(m_dir.File(name));
        return m_dir.File(name);
    }

    bool Unzip(CUnzipZip& unzip, const std::string& archive, const std::string& folder,
               const wxString& filter = wxString(), const wxString& remembered = wxString())
    {
        wxString out = FromNative(folder);
        return unzip.Unzip(remembered, FromNative(m_dir.File(archive)), &out, 0, filter);
    }

    SettingsSandbox m_sandbox;
    TempDir m_dir;
};

TEST_F(ProtectedZip, TheRightPasswordUnpacksWhatTheOtherToolsExtract)
{
    for (const char* archive : {"zipcrypto.zip", "aes.zip"}) {
        ScriptedPasswords passwords;
        passwords.AlwaysAnswer("secret");
        const std::string ours = Folder(std::string("ours-") + archive);
        CUnzipZip unzip(7, false);
        ASSERT_TRUE(Unzip(unzip, archive, ours)) << archive;
        EXPECT_EQ(unzip.m_password, "secret");
        EXPECT_EQ(passwords.AskedForRepack(), 0);
        const std::string theirs = Folder(std::string("bsdtar-") + archive);
        ASSERT_TRUE(
            RunOk({"bsdtar", "--passphrase", "secret", "-xf", m_dir.File(archive)}, theirs));
        EXPECT_EQ(RegularFiles(ours), RegularFiles(theirs)) << archive;
        if (std::string(archive) == "zipcrypto.zip") {
            const std::string unzipped = Folder("unzip");
            ASSERT_TRUE(RunOk({"unzip", "-q", "-P", "secret", m_dir.File(archive)}, unzipped));
            EXPECT_EQ(RegularFiles(ours), RegularFiles(unzipped));
        }
    }
}

// The remembered password is not offered for reading: one question per protected entry
// that no password given so far opens.
TEST_F(ProtectedZip, AsksOncePerEntryAndKeepsTheAnswer)
{
    ScriptedPasswords passwords;
    passwords.Answer("secret");
    const std::string out = Folder("u");
    CUnzipZip unzip(7, false);
    ASSERT_TRUE(Unzip(unzip, "zipcrypto.zip", out, "d/big.txt", "remembered"));
    EXPECT_EQ(passwords.Asked(), 1);
    EXPECT_EQ(unzip.m_password, "secret");
    EXPECT_TRUE(fs::exists(out + "/d/big.txt"));
}

TEST_F(ProtectedZip, CancelFailsTheEntryAndLeavesNoFile)
{
    for (const char* archive : {"stored.zip", "zipcrypto.zip", "aes.zip"}) {
        ScriptedPasswords passwords;
        passwords.Cancel();
        const std::string out = Folder(std::string("u-") + archive);
        CUnzipZip unzip(7, false);
        EXPECT_FALSE(Unzip(unzip, archive, out)) << archive;
        EXPECT_TRUE(RegularFiles(out).empty()) << archive;
        EXPECT_TRUE(unzip.m_password.empty());
        EXPECT_EQ(passwords.Asked(), 1) << archive;
    }
}

// Wrong passwords never unpack garbage: most fail the entry's check byte, the few that
// pass it fail on its CRC-32, and none leaves a file behind.
TEST_F(ProtectedZip, TwoThousandWrongPasswordsAllFail)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> letter('!', '~');
    int passedTheCheckByte = 0;
    const std::string out = Folder("u");
    for (int i = 0; i < 2000; ++i) {
        wxString wrong;
        for (int n = 0; n < 8; ++n)
            wrong += static_cast<wxChar>(letter(random));
        if (wrong == "secret")
            continue;
        ScriptedPasswords passwords;
        passwords.Answer(wrong);
        CUnzipZip unzip(7, false);
        ASSERT_FALSE(Unzip(unzip, "stored.zip", out)) << wrong;
        ASSERT_TRUE(RegularFiles(out).empty()) << wrong;
        ASSERT_TRUE(fs::is_empty(out)) << wrong;
        if (!unzip.Problems().empty() && !unzip.Problems().Last().Contains("ncorrect passphrase"))
            ++passedTheCheckByte;
    }
    EXPECT_GT(passedTheCheckByte, 0);
}

class ProtectedRepack : public ProtectedZip
{
protected:
    bool Repack(const std::string& archive, const wxString& remembered, CUnzipZip& zip,
                const std::string& deleted = std::string())
    {
        fs::create_directories(m_dir.File("staging/d"));
        TempDir::WriteFile(m_dir.File("staging/d/added.txt"), "added under protection\n");
        zdxList<stMergeOperations> operations;
        if (!deleted.empty()) {
            stMergeOperations deletion;
            deletion.path = FromNative(m_dir.File(archive));
            deletion.name = FromNative(deleted);
            deletion.kind = ZD_MERGE_OP_DELETE;
            operations.AddTail(deletion);
        }
        const wxString staging = FromNative(m_dir.File("staging"));
        return zip.UpdateZip(staging, FromNative(m_dir.File(archive)), staging + "/", remembered, 0,
                             23, operations, false);
    }

    std::vector<ArchiveEntry> Entries(const std::string& archive)
    {
        std::vector<ArchiveEntry> entries;
        ArchiveReader reader;
        EXPECT_TRUE(reader.Open(FromNative(m_dir.File(archive)), ArchiveKind::Zip));
        ArchiveEntry entry;
        while (reader.Next(entry) == ArchiveReader::Step::Entry)
            entries.push_back(entry);
        return entries;
    }
};

// Traditional stays traditional and AES stays AES, for the kept entries and the added
// one; the other tools open every entry with the password.
TEST_F(ProtectedRepack, EveryEntryKeepsItsProtection)
{
    for (const auto& [archive, protection] :
         {std::pair<const char*, EntryProtection>{"zipcrypto.zip", EntryProtection::Traditional},
          {"aes.zip", EntryProtection::Aes}}) {
        ScriptedPasswords passwords;
        CUnzipZip zip(7, false);
        ASSERT_TRUE(Repack(archive, "secret", zip))
            << archive << ": " << (zip.Problems().empty() ? "" : zip.Problems().Last());
        EXPECT_EQ(passwords.Asked(), 0);
        size_t files = 0;
        for (const ArchiveEntry& entry : Entries(archive))
            if (entry.type == ArchiveEntryType::File) {
                ++files;
                EXPECT_EQ(entry.protection, protection) << archive << " " << entry.name;
            }
        EXPECT_EQ(files, 3u) << archive;
        const std::string out = Folder(std::string("x-") + archive);
        EXPECT_TRUE(RunOk({"bsdtar", "--passphrase", "secret", "-xf", m_dir.File(archive)}, out));
        EXPECT_EQ(TempDir::ReadFile(out + "/d/added.txt"), "added under protection\n");
        if (protection == EntryProtection::Traditional) {
            EXPECT_TRUE(RunOk({"unzip", "-tq", "-P", "secret", m_dir.File(archive)}));
        }
    }
}

// Without a remembered password the repack asks (for repacking); a wrong answer brings a
// second question; two wrong answers fail the repack and the archive stays as it was.
TEST_F(ProtectedRepack, AsksToRepackAndGivesUpAfterTwoWrongAnswers)
{
    {
        ScriptedPasswords passwords;
        passwords.Answer("wrong");
        passwords.Answer("secret");
        CUnzipZip zip(7, false);
        ASSERT_TRUE(Repack("zipcrypto.zip", wxString(), zip));
        EXPECT_EQ(passwords.AskedForRepack(), 2);
        EXPECT_EQ(zip.m_password, "secret");
    }
    const std::string before = TempDir::ReadFile(m_dir.File("aes.zip"));
    ScriptedPasswords passwords;
    passwords.Answer("wrong");
    passwords.Answer("also wrong");
    CUnzipZip zip(7, false);
    EXPECT_FALSE(Repack("aes.zip", wxString(), zip));
    EXPECT_EQ(passwords.AskedForRepack(), 2);
    EXPECT_EQ(TempDir::ReadFile(m_dir.File("aes.zip")), before);
    EXPECT_TRUE(fs::exists(m_dir.File("staging/d/added.txt")));
}

// An archive whose kept entries are protected in different ways cannot be written by
// the library without weakening one: it is not rewritten.
TEST_F(ProtectedRepack, MixedProtectionIsRefusedRatherThanWeakened)
{
    ASSERT_TRUE(RunOk({"zip", "-q", m_dir.File("mixed.zip"), "small.txt"}, m_dir.File("src")));
    ASSERT_TRUE(RunOk({"zip", "-q", "-P", "secret", m_dir.File("mixed.zip"), "d/big.txt"},
                      m_dir.File("src")));
    const std::string before = TempDir::ReadFile(m_dir.File("mixed.zip"));
    ScriptedPasswords passwords;
    passwords.AlwaysAnswer("secret");
    CUnzipZip zip(7, false);
    EXPECT_FALSE(Repack("mixed.zip", "secret", zip));
    EXPECT_FALSE(zip.Problems().empty());
    EXPECT_EQ(TempDir::ReadFile(m_dir.File("mixed.zip")), before);
    // With the protected entry deleted, what is left is plain and stays plain.
    CUnzipZip again(7, false);
    ASSERT_TRUE(Repack("mixed.zip", "secret", again, "d/big.txt"));
    for (const ArchiveEntry& entry : Entries("mixed.zip"))
        EXPECT_EQ(entry.protection, EntryProtection::None) << entry.name;
}

} // namespace
