/*
 * Loads libcurl at run time and hands out a table of its functions, so callers use the pointers in
 * CurlLibrary instead of linking to the library. The first call to LoadCurlLibrary does all the
 * work, and later calls return the same result, including a null pointer after a failure.
 */
#include "platform/CurlLibrary.h"

#include "platform/PluginModule.h"

namespace {

// The target's own type decides the cast, so each field must be declared with the exact signature
// of the symbol named beside it; the compiler cannot check that.
template <typename Function> bool Resolve(void* module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(zdPlatform::PluginSymbol(module, name));
    return function != nullptr;
}

const CurlLibrary* Load()
{
    // Static, because the returned pointer must outlive this call. A failed load may leave it
    // partly filled, but then its address is not given out.
    static CurlLibrary curl;
    void* module = zdPlatform::LoadPluginModule("libcurl.so.4");
    CURLcode (*global_init)(long) = nullptr;
    const bool complete = Resolve(module, "curl_global_init", global_init) &&
                          Resolve(module, "curl_easy_init", curl.easy_init) &&
                          Resolve(module, "curl_easy_setopt", curl.easy_setopt) &&
                          Resolve(module, "curl_easy_perform", curl.easy_perform) &&
                          Resolve(module, "curl_easy_getinfo", curl.easy_getinfo) &&
                          Resolve(module, "curl_easy_cleanup", curl.easy_cleanup) &&
                          Resolve(module, "curl_easy_strerror", curl.easy_strerror) &&
                          Resolve(module, "curl_slist_append", curl.slist_append) &&
                          Resolve(module, "curl_slist_free_all", curl.slist_free_all) &&
                          Resolve(module, "curl_version_info", curl.version_info) &&
                          Resolve(module, "curl_multi_init", curl.multi_init) &&
                          Resolve(module, "curl_multi_cleanup", curl.multi_cleanup) &&
                          Resolve(module, "curl_multi_add_handle", curl.multi_add_handle) &&
                          Resolve(module, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                          Resolve(module, "curl_multi_perform", curl.multi_perform) &&
                          Resolve(module, "curl_multi_wait", curl.multi_wait) &&
                          Resolve(module, "curl_multi_info_read", curl.multi_info_read);
    // The order of the test matters: global_init is called only once every symbol was found, so it
    // is never null here.
    if (!complete || global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return &curl;
}

} // namespace

const CurlLibrary* LoadCurlLibrary()
{
    // A function-local static is initialised once even when threads race to it.
    static const CurlLibrary* const curl = Load();
    return curl;
}
