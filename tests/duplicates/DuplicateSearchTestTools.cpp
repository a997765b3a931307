/*
 * Brings duplicate groups from the scan and from outside programs into one form, sets of sets, so
 * that a test can compare them with plain equality. RunSearch gathers the scan's callbacks into a
 * SearchOutcome, whose groups IdGroups or TaggedGroups then reduces. On the other side
 * FdupesGroups and Sha256Groups start programs through Output, split the text they print and turn
 * each name into an id with IdOf. In the id forms hard links to one inode fall together, so a
 * group counts only with two distinct ids.
 */
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"

#include <wx/datetime.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds a reference to the outcome and owns nothing, so the outcome must outlive it.
class Recorder : public DuplicateScanListener
{
public:
    explicit Recorder(SearchOutcome& out) : m_out(out) {}
    void OnSetRange(int range) override { m_out.range = range; }
    void OnIncreaseProgress() override { ++m_out.steps; }
    void OnGroupsFound(std::vector<DuplicateGroup> groups) override
    {
        // Appending keeps the groups of earlier calls if the callback comes more than once.
        for (DuplicateGroup& group : groups)
            m_out.groups.push_back(std::move(group));
    }
    void OnSearchFinished(DuplicateScanSummary summary) override
    {
        m_out.summary = std::move(summary);
        // Set nowhere else, so a test can tell a search that reported its end from one that did
        // not.
        m_out.finished = true;
    }

private:
    SearchOutcome& m_out;
};

} // namespace

SearchOutcome RunSearch(const zdxDuplicateCriteria& criteria, DuplicateRemoteSide remote)
{
    SearchOutcome out;
    Recorder recorder(out);
    zdxFDScanThread scan(
        criteria, recorder, [](const wxDateTime& d) { return d.FormatISOCombined(' '); },
        std::move(remote));
    // Called directly, not by starting a thread, so the outcome is filled before it is returned.
    scan.ScanFolders();
    return out;
}

zdxDuplicateCriteria ContentCriteria(const std::vector<std::string>& folders)
{
    zdxDuplicateCriteria criteria;
    criteria.m_fileContentChecked = 1;
    for (const std::string& folder : folders)
        criteria.m_searchFolders.push_back(FromNativeBytes(folder));
    return criteria;
}

FileId IdOf(const std::string& path)
{
    // lstat does not follow links, so a symbolic link answers its own id and not its target's.
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        throw std::runtime_error("no file " + path);
    return {st.st_dev, st.st_ino};
}

PathGroupSet TaggedGroups(const std::vector<DuplicateGroup>& groups,
                          const std::map<wxString, std::string>& tagOfFolder)
{
    PathGroupSet out;
    for (const DuplicateGroup& group : groups) {
        std::set<std::string> paths;
        for (const stDupFileData& file : group.files) {
            // A path below none of the folders stays whole.
            std::string tagged = file.m_path.utf8_string();
            for (const auto& [folder, tag] : tagOfFolder) {
                // The added slash keeps "/t/a" from matching "/t/ab/x", so the folder keys must
                // not end in one. With nested folders the deeper one sorts later in the map and
                // its tag wins.
                if (!file.m_path.StartsWith(folder + "/"))
                    continue;
                wxString below = file.m_path.Mid(folder.length());
                // Each string is a three-character escape followed by the character it stands for.
                // "%25" comes last, so "%2523" ends as "%23" and not as "#".
                if (file.m_isRemote)
                    for (const char* escape : {"%23#", "%3F?", "%25%"})
                        below.Replace(wxString(escape).Left(3), wxString(escape).Mid(3));
                tagged = tag + below.utf8_string();
            }
            paths.insert(tagged);
        }
        out.insert(paths);
    }
    return out;
}

GroupSet IdGroups(const std::vector<DuplicateGroup>& groups)
{
    GroupSet out;
    for (const DuplicateGroup& group : groups) {
        std::set<FileId> ids;
        for (const stDupFileData& file : group.files)
            if (!file.m_isArchiveMember)
                ids.insert(IdOf(file.NativePath()));
        // Two hard links to one inode leave a single id, and such a group is dropped.
        if (ids.size() > 1)
            out.insert(ids);
    }
    return out;
}

// The exit status is not passed on: a program that cannot be started gives an empty text.
std::string Output(const std::vector<std::string>& argv, const std::string& input)
{
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // A child that kept its own copy of the write end would never see the end of its input.
        close(in[1]);
        close(out[0]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        // execvp needs a null pointer after the last argument.
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit leaves alone the exit handlers and the unflushed
        // stdio buffers copied from the parent.
        _exit(127);
    }
    close(in[0]);
    // With the parent's copy closed, read answers 0 once the child's side is closed too.
    close(out[1]);
    if (!input.empty() && write(in[1], input.data(), input.size()) < 0)
        throw std::runtime_error("write");
    close(in[1]);
    std::string text;
    char buffer[65536];
    // Appending by length keeps null bytes, which the -print0 list in Sha256Groups depends on.
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

GroupSet FdupesGroups(const std::vector<std::string>& folders,
                      const std::vector<std::string>& options)
{
    std::vector<std::string> argv{"fdupes", "-r", "-q"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.insert(argv.end(), folders.begin(), folders.end());
    const std::string text = Output(argv);
    GroupSet out;
    std::set<FileId> group;
    size_t start = 0;
    // fdupes prints one path per line and a blank line after a set, so "a", "b", blank closes the
    // group {a, b}. File names must hold no newline.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line.empty()) {
            if (group.size() > 1)
                out.insert(group);
            group.clear();
        } else {
            group.insert(IdOf(line));
        }
    }
    // Takes in a last group that no blank line closed.
    if (group.size() > 1)
        out.insert(group);
    return out;
}

GroupSet Sha256Groups(const std::string& folder, bool skipHidden, bool skipEmpty)
{
    std::vector<std::string> find{"find", folder};
    if (skipHidden) {
        // -mindepth 1 spares the search folder itself when its name starts with a dot; -prune also
        // skips everything below a hidden folder.
        find.insert(find.end(), {"-mindepth", "1", "-name", ".*", "-prune", "-o"});
    }
    find.insert(find.end(), {"-type", "f"});
    if (skipEmpty)
        find.insert(find.end(), {"-size", "+0"});
    find.push_back("-print0");
    const std::string list = Output(find);
    std::map<std::string, std::set<FileId>> byDigest;
    size_t start = 0;
    for (size_t end; (end = list.find('\0', start)) != std::string::npos; start = end + 1) {
        const std::string path = list.substr(start, end - start);
        // sha256sum reads the file itself; "--" keeps a leading "-" a name.
        std::string sum = Output({"sha256sum", "-b", "--", path});
        // A name with a newline or backslash makes the line start with a backslash.
        sum = sum.substr(sum.compare(0, 1, "\\") == 0 ? 1 : 0, 64);
        // When sha256sum fails there is no digest of 64 characters, and the file is left out.
        if (sum.size() == 64)
            byDigest[sum].insert(IdOf(path));
    }
    GroupSet out;
    for (auto& entry : byDigest)
        if (entry.second.size() > 1)
            out.insert(entry.second);
    return out;
}

void Write(const std::string& path, const std::string& content)
{
    // An existing file is emptied first.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
}

std::map<std::string, std::string> TarListing(const std::string& tar)
{
    std::map<std::string, std::string> lines;
    const std::string text = Output({"tar", "--numeric-owner", "-tvf", tar});
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        // For a symbolic link the line ends in "top/link -> target"; cutting at the arrow makes
        // the key "top/link". The key is what follows the last space, so member names must hold no
        // spaces. Of two lines with the same key the later stays.
        const std::string named = line.substr(0, line.find(" -> "));
        lines[named.substr(named.rfind(' ') + 1)] = line;
    }
    return lines;
}
