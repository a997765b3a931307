// libcurl, loaded when the first web address is downloaded: a text compare never
// needs it, and linking it would load it and its two dozen TLS, Kerberos and LDAP
// libraries into every run.
#pragma once

#include <curl/curl.h>

struct CurlLibrary
{
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
};

// The library, loaded and initialised on the first call from any thread; nullptr
// when it is not installed or lacks a function.
const CurlLibrary* LoadCurlLibrary();
