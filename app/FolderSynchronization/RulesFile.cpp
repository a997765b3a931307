/*
 * Turns rule sets into the bytes of an .rlf file and back. The bytes hold a version number, then
 * for each set its kind, name, description, the byte length of its rules area and the rules
 * themselves, with integers and characters in four bytes, low byte first. Loading goes from
 * ReadRulesFile through ReadWhole and ReadRulesBytes to ReadRecord and ReadRule, which share one
 * RecordReader as their position. Saving goes from WriteRulesFile through RulesFileBytes, which
 * must put the fields down in the order the readers take them.
 */
#include "FolderSynchronization/CZD_RulesList.h"

#include "Config/NativePath.h"
#include "files/FileOperations.h"
#include "files/UserDirectories.h"
#include "platform/AtomicFile.h"
#include "services/PromptService.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/intl.h>

namespace {

constexpr int kRulesVersion = 2;

// A cursor over the file's bytes that refuses every field not wholly inside them.
class RecordReader
{
public:
    RecordReader(const std::string& bytes, size_t position) : m_bytes(bytes), m_at(position) {}

    bool AtEnd() const { return m_at >= m_bytes.size(); }
    size_t Position() const { return m_at; }

    bool Int(int& value)
    {
        if (m_bytes.size() - m_at < 4)
            return false;
        unsigned long at = m_at;
        value = CZD_RulesList::ReadIntFromRulesFile(Data(), at);
        m_at = at;
        return true;
    }
    bool Bytes4(unsigned char out[4])
    {
        if (m_bytes.size() - m_at < 4)
            return false;
        std::memcpy(out, Data() + m_at, 4);
        m_at += 4;
        return true;
    }
    // UTF-32 little-endian text of length bytes, ending early at a zero character.
    bool Text(int length, wxString& text)
    {
        text.clear();
        // A zero length is a valid empty text. A negative one is refused here, before the cast to
        // size_t below would turn it into a huge number.
        if (length <= 0)
            return length == 0;
        // A partial character is refused. The length is compared with the bytes left, a
        // subtraction that cannot wrap because m_at stays within the file while records are read.
        if (length % 4 != 0 || m_bytes.size() - m_at < static_cast<size_t>(length))
            return false;
        for (int at = 0; at < length; at += 4) {
            unsigned long position = m_at + at;
            const uint32_t unit =
                static_cast<uint32_t>(CZD_RulesList::ReadIntFromRulesFile(Data(), position));
            if (unit == 0)
                break;
            // Surrogates and values beyond the Unicode range are no characters, so the whole field
            // fails and m_at stays where it was.
            if (unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF))
                return false;
            text += static_cast<wchar_t>(unit);
        }
        // The whole field is skipped even when a zero ended the text early: a length of 12 holding
        // A, zero, B gives "A" and still moves on 12 bytes.
        m_at += length;
        return true;
    }

private:
    const unsigned char* Data() const
    {
        return reinterpret_cast<const unsigned char*>(m_bytes.data());
    }
    const std::string& m_bytes;
    size_t m_at;
};

// One rule of a rules area; false when it is cut or bad.
bool ReadRule(RecordReader& reader, size_t areaEnd, stRule*& rule)
{
    unsigned char head[4];
    int leftLength = 0;
    int rightLength = 0;
    wxString left;
    wxString right;
    // The reader checks only the end of the file, so the tests against areaEnd keep a rule from
    // running into the next record. The smallest rule takes 12 bytes: four for the head and four
    // for each of two zero lengths.
    if (reader.Position() + 8 > areaEnd || !reader.Bytes4(head) || !reader.Int(leftLength) ||
        !reader.Text(leftLength, left) || reader.Position() + 4 > areaEnd ||
        !reader.Int(rightLength) || !reader.Text(rightLength, right) || reader.Position() > areaEnd)
        return false;
    // Allocated only after every field was read, so a false return leaves the caller nothing to
    // free.
    rule = new stRule;
    rule->flags = head[0];
    rule->state = head[1];
    rule->left_action = head[2];
    rule->right_action = head[3];
    rule->left_path = left;
    rule->right_path = right;
    return true;
}

// One record; null when it is cut, bad or nameless.
stRules* ReadRecord(RecordReader& reader)
{
    int kind = 0;
    int nameLength = 0;
    int descriptionLength = 0;
    int areaLength = 0;
    wxString name;
    wxString description;
    if (!reader.Int(kind) || !reader.Int(nameLength) || !reader.Text(nameLength, name) ||
        name.empty() || !reader.Int(descriptionLength) ||
        !reader.Text(descriptionLength, description) || !reader.Int(areaLength) || areaLength < 0)
        return nullptr;
    // The area may claim to reach past the end of the file. The loop below then goes on until
    // ReadRule runs out of bytes, and the record is refused.
    const size_t areaEnd = reader.Position() + static_cast<size_t>(areaLength);
    stRules* rules = new stRules;
    rules->kind = static_cast<uint8_t>(kind & 0xFF);
    rules->name = name;
    rules->description = description;
    stRule* last = nullptr;
    int added = 0;
    while (reader.Position() < areaEnd) {
        stRule* rule = nullptr;
        if (!ReadRule(reader, areaEnd, rule)) {
            // The rules read so far already hang on this set, so they are given up together with
            // it.
            CZD_RulesList::FreeRules(rules);
            return nullptr;
        }
        if (!rules->rules)
            rules->rules = rule;
        added += CZD_RulesList::AddRule(last, rule);
    }
    // The sum of what AddRule returned must equal the stored area length, which RulesFileBytes
    // takes from GetRulesSize. An area length of 0 passes as a set without rules.
    if (added != areaLength) {
        CZD_RulesList::FreeRules(rules);
        return nullptr;
    }
    CZD_RulesList::SetRulesGUID(rules);
    return rules;
}

// The whole file, or false with the reason.
bool ReadWhole(const std::string& path, std::string& bytes, wxString& problem)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = wxString::FromUTF8(std::strerror(errno));
        return false;
    }
    bytes.clear();
    char buffer[65536];
    ssize_t got = 0;
    // A read may return less than the buffer holds, so reading goes on until 0 marks the end or a
    // negative result an error.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<size_t>(got));
    // errno is saved before close, which may overwrite it.
    const int readError = got < 0 ? errno : 0;
    ::close(fd);
    if (readError)
        problem = wxString::FromUTF8(std::strerror(readError));
    return readError == 0;
}

// Appends the length in bytes, then the characters: "ab" becomes the number 8 and two characters,
// 12 bytes in all.
void PutText(std::string& out, const wxString& text)
{
    unsigned long at = out.size();
    out.resize(out.size() + 4 + 4 * text.length());
    // Taken after the resize, which may move the string's bytes.
    auto* data = reinterpret_cast<unsigned char*>(&out[0]);
    CZD_RulesList::WriteIntToRulesFile(data, at, static_cast<int>(4 * text.length()));
    for (const wxUniChar c : text)
        CZD_RulesList::WriteIntToRulesFile(data, at, static_cast<int>(c.GetValue()));
}

void PutInt(std::string& out, int value)
{
    unsigned long at = out.size();
    out.resize(out.size() + 4);
    CZD_RulesList::WriteIntToRulesFile(reinterpret_cast<unsigned char*>(&out[0]), at, value);
}

} // namespace

void CZD_RulesList::GetRulesFileName(wxString& path, const wchar_t* name)
{
    path = GetZdxUserDirectoryPath() + "/" + (name ? wxString(name) : wxString("DefaultRules")) +
           ".rlf";
}

// Shifting an unsigned copy gives the same bytes on any machine and for negative values: 2 is
// stored as 02 00 00 00. The caller provides room for four bytes, and position ends just behind
// them.
void CZD_RulesList::WriteIntToRulesFile(unsigned char* buffer, unsigned long& position, int value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        buffer[position++] = static_cast<unsigned char>(bits >> shift);
}

// Reads four bytes without knowing the buffer's size, so callers check first that they are there,
// as RecordReader does.
int CZD_RulesList::ReadIntFromRulesFile(const unsigned char* buffer, unsigned long& position)
{
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<uint32_t>(buffer[position++]) << shift;
    return static_cast<int>(bits);
}

// ReadRule takes these four bytes as head[0] to head[3], so their order is part of the file
// format.
void CZD_RulesList::WriteRuleDataToRulesFile(unsigned char* buffer, unsigned long& position,
                                             unsigned char flags, unsigned char state,
                                             unsigned char left, unsigned char right)
{
    buffer[position++] = flags;
    buffer[position++] = state;
    buffer[position++] = left;
    buffer[position++] = right;
}

void CZD_RulesList::ReadRuleDataFromRulesFile(const unsigned char* buffer, unsigned long& position,
                                              unsigned char& flags, unsigned char& state,
                                              unsigned char& left, unsigned char& right)
{
    flags = buffer[position++];
    state = buffer[position++];
    left = buffer[position++];
    right = buffer[position++];
}

// Starts behind the four bytes of the version, which it does not judge. Sets read before a bad
// record are already in the list and stay there when this returns false.
bool CZD_RulesList::ReadRulesBytes(RulesList& list, const std::string& bytes)
{
    RecordReader reader(bytes, 4);
    while (!reader.AtEnd()) {
        stRules* rules = ReadRecord(reader);
        if (!rules)
            return false;
        list.AddTail(rules);
    }
    return true;
}

// The return value is 0 on every path; callers learn the result from the list, defaultsNeeded and
// outcome.
int CZD_RulesList::ReadRulesFile(RulesList& list, const wchar_t* path, int* defaultsNeeded, int ask,
                                 RulesFileOutcome* outcome)
{
    RulesFileOutcome local;
    RulesFileOutcome& result = outcome ? *outcome : local;
    if (!path || !*path)
        return 0;
    const std::string native = NativeBytes(std::wstring(path));
    struct stat info;
    // Only a path that does not exist counts as a missing file. Other failures fall through to
    // ReadWhole, which gives the reason. As lstat does not follow links, a link to nothing also
    // goes on and fails there.
    if (::lstat(native.c_str(), &info) != 0 && errno == ENOENT) {
        if (defaultsNeeded)
            *defaultsNeeded = 1;
        return 0;
    }
    std::string bytes;
    if (!ReadWhole(native, bytes, result.problem)) {
        // The sets in a file that cannot be read now are not to be lost at exit.
        result.keepFile = true;
        if (defaultsNeeded)
            *defaultsNeeded = 1;
        return 0;
    }
    // Four bytes hold no more than the version, so there is no set to read, and defaults are not
    // asked for.
    if (bytes.size() <= 4)
        return 0;
    unsigned long at = 0;
    const int version =
        ReadIntFromRulesFile(reinterpret_cast<const unsigned char*>(bytes.data()), at);
    // With ask 0 an older version is read without a question.
    if (ask && version != kRulesVersion) {
        const wxString question =
            wxGetTranslation("The Default Rules for Folder Sync are out-of-date. Do you wish to "
                             "update at this time?");
        // Yes renews the built-in sets; the user's own sets are read on and kept.
        if (ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion) ==
                zdxANSWER_YES &&
            defaultsNeeded)
            *defaultsNeeded = 1;
    }
    if (!ReadRulesBytes(list, bytes)) {
        result.keepFile = true;
        result.problem = wxGetTranslation("a rule set in it is damaged");
    }
    return 0;
}

// The result is empty both for an empty list and for one whose sets are all marked deleted;
// allDeleted tells the two apart.
std::string CZD_RulesList::RulesFileBytes(RulesList& list, bool* allDeleted)
{
    std::string out;
    if (allDeleted)
        *allDeleted = false;
    if (list.Count() == 0)
        return out;
    PutInt(out, kRulesVersion);
    for (__zdxNode node = list.HeadPosition(); node; node = list.NextPosition(node)) {
        const stRules* rules = list.ElementAt(node);
        if (!rules || (rules->flags & ZD_RULES_DELETED))
            continue;
        PutInt(out, rules->kind);
        PutText(out, rules->name);
        PutText(out, rules->description);
        // Must equal the number of bytes the loop below appends, since ReadRecord finds the end of
        // the rules by it.
        PutInt(out, GetRulesSize(rules));
        for (const stRule* rule = rules->rules; rule; rule = rule->next) {
            unsigned long at = out.size();
            out.resize(out.size() + 4);
            WriteRuleDataToRulesFile(reinterpret_cast<unsigned char*>(&out[0]), at, rule->flags,
                                     rule->state, rule->left_action, rule->right_action);
            PutText(out, rule->left_path);
            PutText(out, rule->right_path);
        }
    }
    // Only the version was written, so every set was skipped.
    if (out.size() == 4) {
        if (allDeleted)
            *allDeleted = true;
        out.clear();
    }
    return out;
}

bool CZD_RulesList::WriteRulesFile(RulesList& list, const wchar_t* path, wxString* error)
{
    if (!path || !*path)
        return false;
    bool allDeleted = false;
    const std::string bytes = RulesFileBytes(list, &allDeleted);
    // The file on disk is left untouched here, while an empty list replaces its contents with
    // nothing.
    if (allDeleted)
        return true;
    std::string why;
    if (zdPlatform::ReplaceFileContents(NativeBytes(std::wstring(path)), bytes, &why))
        return true;
    if (error)
        *error = wxString::FromUTF8(why);
    return false;
}
