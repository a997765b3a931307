/*
 * Asks GIO whether an entry can be trashed and moves it there, turning GIO's owned pointers into
 * plain results. Both functions wrap the path in a GioFile, whose destructor gives up the
 * reference on each way out. The info and error objects are released by hand, after their contents
 * have been read.
 */
#include "platform/Trash.h"

// The few GIO entry points needed, declared here as the other toolkit calls are.
extern "C" {
struct _GFile;
struct _GFileInfo;
struct GError
{
    unsigned int domain;
    int code;
    char* message;
};
_GFile* g_file_new_for_path(const char* path);
int g_file_trash(_GFile* file, void* cancellable, GError** error);
_GFileInfo* g_file_query_info(_GFile* file, const char* attributes, int flags, void* cancellable,
                              GError** error);
int g_file_info_get_attribute_boolean(_GFileInfo* info, const char* attribute);
void g_object_unref(void* object);
void g_error_free(GError* error);
}

namespace zdPlatform {
namespace {

constexpr int kNoFollowLinks = 1; // G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS
constexpr char kCanTrash[] = "access::can-trash";

// Owns one GFile.
class GioFile
{
public:
    explicit GioFile(const std::string& path) : m_file(g_file_new_for_path(path.c_str())) {}
    ~GioFile() { g_object_unref(m_file); }
    GioFile(const GioFile&) = delete;
    GioFile& operator=(const GioFile&) = delete;
    _GFile* Get() const { return m_file; }

private:
    _GFile* m_file;
};

// Frees the error, so it must not be used afterwards; the text is copied out first.
std::string Consume(GError* error)
{
    if (!error)
        return "unknown error";
    std::string text = error->message ? error->message : "unknown error";
    g_error_free(error);
    return text;
}

} // namespace

bool TrashCanTake(const std::string& path)
{
    if (path.empty())
        return false;
    const GioFile file(path);
    // The last null says that no error details are wanted, so a failed query leaves nothing to
    // free.
    _GFileInfo* info = g_file_query_info(file.Get(), kCanTrash, kNoFollowLinks, nullptr, nullptr);
    if (!info)
        return false;
    const bool can = g_file_info_get_attribute_boolean(info, kCanTrash) != 0;
    g_object_unref(info);
    return can;
}

bool MoveToTrash(const std::string& path, std::string* reason)
{
    const GioFile file(path);
    GError* error = nullptr;
    // On success no error is set, so there is none to consume.
    if (g_file_trash(file.Get(), nullptr, &error))
        return true;
    const std::string text = Consume(error);
    if (reason)
        *reason = text;
    return false;
}

} // namespace zdPlatform
