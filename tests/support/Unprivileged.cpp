#include "Unprivileged.h"

#include "ProcessFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const uid_t kNobody = 65534;

// The thread checker writes its reports where its options say, a folder of the private
// checkout the ordinary user cannot write in: the checker would then end the program.
// Such a child's reports go to its standard error instead.
void SendThreadReportsWhereThisUserWrites()
{
    const char* options = std::getenv("TSAN_OPTIONS");
    const std::string key = "log_path=";
    std::string text = options ? options : "";
    const size_t start = text.find(key);
    if (start == std::string::npos)
        return;
    const size_t from = start + key.size();
    const size_t end = text.find(' ', from);
    const size_t length = end == std::string::npos ? std::string::npos : end - from;
    const std::filesystem::path reports = text.substr(from, length);
    if (::access(reports.parent_path().c_str(), W_OK | X_OK) == 0)
        return;
    text.replace(from, length, "stderr");
    ::setenv("TSAN_OPTIONS", text.c_str(), 1);
}

} // namespace

void HandOverToUnprivileged(const std::string& root)
{
    if (root.empty() || ::geteuid() != 0)
        return;
    ::chown(root.c_str(), kNobody, kNobody);
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
        ::lchown(entry.path().c_str(), kNobody, kNobody);
}

bool DropToUnprivileged()
{
    // Root's own groups go too: a file of group root must not stay readable.
    if (::geteuid() != 0)
        return true;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return false;
    SendThreadReportsWhereThisUserWrites();
    return true;
}

bool RunUnprivileged(const std::function<bool()>& body, const std::string& owned)
{
    if (::geteuid() != 0)
        return body();
    HandOverToUnprivileged(owned);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(DropToUnprivileged() && body() ? 0 : 1);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool OthersCanReach(const std::string& path)
{
    const std::filesystem::path target = std::filesystem::absolute(path);
    for (std::filesystem::path folder = target.parent_path();; folder = folder.parent_path()) {
        struct stat info;
        if (::stat(folder.c_str(), &info) != 0 || !(info.st_mode & S_IXOTH))
            return false;
        if (folder == folder.root_path())
            return true;
    }
}

const std::string& FolderOthersReach()
{
    static std::mutex making;
    static std::unique_ptr<ProcessFolder> folder;
    const std::lock_guard<std::mutex> lock(making);
    if (folder)
        return folder->Path();
    std::string tried;
    for (const std::string& base :
         {std::filesystem::temp_directory_path().string(), std::string("/tmp")}) {
        struct stat info;
        if (OthersCanReach(base + "/x") && ::stat(base.c_str(), &info) == 0 &&
            S_ISDIR(info.st_mode)) {
            folder = std::make_unique<ProcessFolder>(base, "zdreach", 0755);
            return folder->Path();
        }
        tried += " " + base;
    }
    throw std::runtime_error("no folder that other users can reach to put the test's files in "
                             "(tried" +
                             tried + "): let others pass through /tmp (mode 1777)");
}

namespace {

// A hard link where it keeps the file's mode usable by others, else a copy they may run.
void PlaceForOthers(const std::filesystem::path& from, const std::filesystem::path& to)
{
    struct stat info;
    if (::stat(from.c_str(), &info) != 0)
        throw std::runtime_error("cannot read " + from.string());
    const mode_t others = S_IROTH | S_IXOTH;
    if ((info.st_mode & others) == others && ::link(from.c_str(), to.c_str()) == 0)
        return;
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec || ::chmod(to.c_str(), 0755) != 0)
        throw std::runtime_error("cannot copy " + from.string() + " to " + to.string() + ": " +
                                 ec.message());
}

// A built program checked for leaks reads the suppressions its options name at start: in
// a private checkout the ordinary user cannot, and the checker stops the program. The
// copy of it in a folder they reach gets a copy of them, which the options then name.
void PlaceLeakSuppressionsForOthers(const std::filesystem::path& folder)
{
    const char* options = std::getenv("LSAN_OPTIONS");
    const std::string key = "suppressions=";
    std::string text = options ? options : "";
    const size_t start = text.find(key);
    if (start == std::string::npos)
        return;
    const size_t from = start + key.size();
    const size_t length = text.find(':', from) - from; // npos - from: to the end
    const std::filesystem::path suppressions = text.substr(from, length);
    if (OthersCanReach(suppressions.string()))
        return;
    const std::filesystem::path copy = folder / suppressions.filename();
    PlaceForOthers(suppressions, copy);
    text.replace(from, length, copy.string());
    ::setenv("LSAN_OPTIONS", text.c_str(), 1);
}

} // namespace

std::string ProgramForUnprivileged(const std::string& program)
{
    static std::mutex copying;
    static std::map<std::string, std::string> copies;
    const std::string& reached = FolderOthersReach();
    const std::lock_guard<std::mutex> lock(copying);
    const auto known = copies.find(program);
    if (known != copies.end())
        return known->second;
    const std::filesystem::path source(program);
    const std::filesystem::path folder = reached + "/program-" + std::to_string(copies.size());
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot make " + folder.string());
    PlaceForOthers(source, folder / source.filename());
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(source.parent_path(), ec)) {
        std::error_code kind;
        if (entry.path().extension() == ".so" && entry.is_regular_file(kind))
            PlaceForOthers(entry.path(), folder / entry.path().filename());
    }
    if (ec)
        throw std::runtime_error("cannot list " + source.parent_path().string() + ": " +
                                 ec.message());
    PlaceLeakSuppressionsForOthers(folder);
    return copies[program] = (folder / source.filename()).string();
}
