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
#include <set>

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

// A protected entry checks a password against its own header before anything is
// decrypted: traditional protection against one byte of twelve that zip draws at random
// for every archive it makes, AES against two bytes derived with the salt. About one
// wrong password in 256 therefore passes a traditional entry's check and fails only on
// the content. Python's zipfile and the AES verifier say which candidates the checks of
// the archive as built take.
const char* kPasswordChecks = R"(
import hashlib, itertools, struct, sys, zipfile
path, passing, count = sys.argv[1], sys.argv[2] == 'passing', int(sys.argv[3])
archive = zipfile.ZipFile(path)
protected = [info for info in archive.infolist() if info.flag_bits & 1]

def aes_takes(info, password):
    extra = info.extra
    while extra[:2] != b'\x01\x99':
        extra = extra[4 + struct.unpack('<H', extra[2:4])[0]:]
    strength = extra[8]
    with open(path, 'rb') as f:
        f.seek(info.header_offset)
        local = f.read(30)
        f.seek(sum(struct.unpack('<HH', local[26:30])), 1)
        salt = f.read(4 + 4 * strength)
        verifier = f.read(2)
    key = 8 + 8 * strength
    return hashlib.pbkdf2_hmac('sha1', password, salt, 1000, 2 * key + 2)[-2:] == verifier

def takes(info, password):
    if info.compress_type == 99:
        return aes_takes(info, password)
    try:
        archive.open(info, pwd=password).close()
        return True
    except RuntimeError:
        return False

for n in itertools.count():
    candidate = 'wrong %d' % n
    if passing == takes(protected[0], candidate.encode()) and (
            passing or not any(takes(info, candidate.encode()) for info in protected)):
        print(candidate)
        count -= 1
        if not count:
            break
)";

// Wrong passwords for archive: count that no protected entry's check takes, or (passing)
// count that the check of its first protected entry takes.
std::vector<wxString> WrongPasswords(const std::string& archive, bool passing, int count)
{
    const zdPlatform::ProcessOutput output =
        Python(kPasswordChecks, {archive, passing ? "passing" : "failing", std::to_string(count)});
    EXPECT_EQ(output.exitStatus, 0) << (output.err.empty() ? "" : output.err.back());
    std::vector<wxString> passwords(output.out.begin(), output.out.end());
    EXPECT_EQ(passwords.size(), static_cast<size_t>(count));
    passwords.resize(static_cast<size_t>(count));
    return passwords;
}

// One question per entry: a wrong answer is not asked for again, the entry is left
// unread and its reason says why, apart from a refused question.
TEST_F(ProtectedZip, AWrongAnswerIsNotAskedAgainAndTheReasonSaysSo)
{
    const std::vector<wxString> wrong = WrongPasswords(m_dir.File("zipcrypto.zip"), false, 1);
    struct Case
    {
        const char* name;
        bool cancel;
        const char* reason;
    };
    for (const Case& c : {Case{"wrong", false, "The password given was wrong."},
                          Case{"refused", true, "The right password was not given."}}) {
        ScriptedPasswords passwords;
        if (c.cancel)
            passwords.Cancel();
        else
            passwords.Answer(wrong.front());
        passwords.Answer("secret"); // what a second question would get
        const std::string out = Folder(std::string("u-") + c.name);
        CUnzipZip unzip(7, false);
        EXPECT_FALSE(Unzip(unzip, "zipcrypto.zip", out, "d/big.txt")) << c.name;
        EXPECT_EQ(passwords.Asked(), 1) << c.name;
        EXPECT_FALSE(fs::exists(out + "/d/big.txt")) << c.name;
        ASSERT_FALSE(unzip.Problems().empty()) << c.name;
        EXPECT_EQ(unzip.Problems().Last(), c.reason) << c.name;
    }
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
        passwords.Answer(WrongPasswords(m_dir.File("zipcrypto.zip"), false, 1).front());
        passwords.Answer("secret");
        CUnzipZip zip(7, false);
        ASSERT_TRUE(Repack("zipcrypto.zip", wxString(), zip));
        EXPECT_EQ(passwords.AskedForRepack(), 2);
        EXPECT_EQ(zip.m_password, "secret");
    }
    const std::string before = TempDir::ReadFile(m_dir.File("aes.zip"));
    ScriptedPasswords passwords;
    for (const wxString& wrong : WrongPasswords(m_dir.File("aes.zip"), false, 2))
        passwords.Answer(wrong);
    CUnzipZip zip(7, false);
    EXPECT_FALSE(Repack("aes.zip", wxString(), zip));
    EXPECT_EQ(passwords.AskedForRepack(), 2);
    EXPECT_EQ(TempDir::ReadFile(m_dir.File("aes.zip")), before);
    EXPECT_TRUE(fs::exists(m_dir.File("staging/d/added.txt")));
}

// A wrong password that passes an entry's check decrypts garbage: the entry fails on
// its content, and the archive and the folder beside it stay as they were.
TEST_F(ProtectedRepack, AWrongPasswordPassingTheCheckFailsOnTheContentAndChangesNothing)
{
    const wxString wrong = WrongPasswords(m_dir.File("zipcrypto.zip"), true, 1).front();
    const auto names = [this]() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir.Path()))
            names.insert(entry.path().filename().string());
        return names;
    };
    fs::create_directories(m_dir.File("staging"));
    const std::set<std::string> namesBefore = names();
    const std::string before = TempDir::ReadFile(m_dir.File("zipcrypto.zip"));
    ScriptedPasswords passwords;
    passwords.Answer(wrong);
    CUnzipZip zip(7, false);
    EXPECT_FALSE(Repack("zipcrypto.zip", wxString(), zip));
    EXPECT_EQ(passwords.AskedForRepack(), 1);
    EXPECT_FALSE(zip.Problems().empty());
    EXPECT_EQ(TempDir::ReadFile(m_dir.File("zipcrypto.zip")), before);
    EXPECT_EQ(names(), namesBefore);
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
