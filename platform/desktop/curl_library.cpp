/*
 * Loads libcurl at the first call and forwards each call to the function pointer found for it. The
 * wrappers ask `available` first, which builds the one `Library`; if the library cannot be opened
 * or a function is missing, they return an error code or null, or do nothing. The outcome is kept
 * for the rest of the process, so a failed load is not tried again. `easy_setopt` is a template in
 * the header and gets its pointer through `detail::setOption`.
 */
#include "platform/desktop/curl_library.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "platform/services/log.h"

namespace lumora::curl {
namespace {

/// The functions of the loaded library; all null when it could not be loaded.
struct Library {
    Library() {
        // Never closed: the TLS libraries keep threads' state until the end.
        handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            log::warning(std::string("No network: ") + dlerror());
            return;
        }
        // Takes the type to cast to from the field itself, so each pointer keeps its own
        // signature. `auto&` makes `decltype` a reference, which has to be removed before the
        // cast.
        const auto find = [this](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            return function != nullptr;
        };
        // The chain stops at the first missing name. Without `curl_multi_wakeup`, for example, the
        // thirteen pointers before it are set and the rest stay null.
        const bool whole =
            find(globalInit, "curl_global_init") && find(globalCleanup, "curl_global_cleanup") &&
            find(easyInit, "curl_easy_init") && find(easyCleanup, "curl_easy_cleanup") &&
            find(easyGetinfo, "curl_easy_getinfo") && find(easySetopt, "curl_easy_setopt") &&
            find(multiInit, "curl_multi_init") && find(multiCleanup, "curl_multi_cleanup") &&
            find(multiAdd, "curl_multi_add_handle") &&
            find(multiRemove, "curl_multi_remove_handle") &&
            find(multiPerform, "curl_multi_perform") &&
            find(multiInfoRead, "curl_multi_info_read") && find(multiPoll, "curl_multi_poll") &&
            find(multiWakeup, "curl_multi_wakeup") && find(urlNew, "curl_url") &&
            find(urlCleanup, "curl_url_cleanup") && find(urlSet, "curl_url_set") &&
            find(urlGet, "curl_url_get") && find(freeMemory, "curl_free");
        // A half-filled table must not remain, so an empty object is assigned over this one, which
        // clears the pointers already found.
        if (!whole) {
            log::warning("No network: the network library is too old");
            *this = Library(nullptr);
        }
    }

    // `freeMemory` is looked up last, so it is set only when all the others are. A new function
    // has to be looked up before it, or this test no longer covers it.
    bool loaded() const { return freeMemory != nullptr; }

    void* handle = nullptr;
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    detail::SetOption easySetopt = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_url) urlNew = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_free) freeMemory = nullptr;

private:
    // Makes an empty table without loading anything; the unused parameter tells it from the
    // default constructor.
    explicit Library(std::nullptr_t) {}
};

// The static is initialised once even if several threads come here first: the others wait until
// the load is over.
const Library& library() {
    static const Library loaded;
    return loaded;
}

}  // namespace

bool available() {
    return library().loaded();
}

CURLcode global_init(long flags) {
    return available() ? library().globalInit(flags) : CURLE_FAILED_INIT;
}

void global_cleanup() {
    if (available()) library().globalCleanup();
}

CURL* easy_init() {
    return available() ? library().easyInit() : nullptr;
}

void easy_cleanup(CURL* easy) {
    if (available()) library().easyCleanup(easy);
}

// `answer` must point to the type that `info` writes, such as a long for the response code or a
// curl_off_t for the content length. The compiler cannot check it through a `void*`.
CURLcode easy_getinfo(CURL* easy, CURLINFO info, void* answer) {
    return available() ? library().easyGetinfo(easy, info, answer) : CURLE_FAILED_INIT;
}

CURLM* multi_init() {
    return available() ? library().multiInit() : nullptr;
}

CURLMcode multi_cleanup(CURLM* multi) {
    return available() ? library().multiCleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode multi_add_handle(CURLM* multi, CURL* easy) {
    return available() ? library().multiAdd(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode multi_remove_handle(CURLM* multi, CURL* easy) {
    return available() ? library().multiRemove(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode multi_perform(CURLM* multi, int* running) {
    return available() ? library().multiPerform(multi, running) : CURLM_BAD_HANDLE;
}

// The message belongs to curl and is valid only until its easy handle is removed, so callers must
// read what they need before that. Null ends their loop, also without the library.
CURLMsg* multi_info_read(CURLM* multi, int* left) {
    return available() ? library().multiInfoRead(multi, left) : nullptr;
}

CURLMcode multi_poll(CURLM* multi, curl_waitfd* extra, unsigned count, int timeoutMs, int* ready) {
    return available() ? library().multiPoll(multi, extra, count, timeoutMs, ready)
                       : CURLM_BAD_HANDLE;
}

// Curl lets this be called from another thread while one waits in `multi_poll`. A wakeup that
// comes before the wait makes the next one return at once.
CURLMcode multi_wakeup(CURLM* multi) {
    return available() ? library().multiWakeup(multi) : CURLM_BAD_HANDLE;
}

CURLU* url() {
    return available() ? library().urlNew() : nullptr;
}

void url_cleanup(CURLU* url) {
    if (available()) library().urlCleanup(url);
}

CURLUcode url_set(CURLU* url, CURLUPart part, const char* content, unsigned flags) {
    return available() ? library().urlSet(url, part, content, flags) : CURLUE_BAD_HANDLE;
}

// On success `*content` is memory allocated by curl, which the caller gives back through `free`
// below and not through the C library's.
CURLUcode url_get(CURLU* url, CURLUPart part, char** content, unsigned flags) {
    return available() ? library().urlGet(url, part, content, flags) : CURLUE_BAD_HANDLE;
}

void free(void* memory) {
    if (available()) library().freeMemory(memory);
}

namespace detail {

// Hands out the pointer itself, so that the header's template can pass a value with its own type
// through the variadic call.
SetOption setOption() {
    return available() ? library().easySetopt : nullptr;
}

}  // namespace detail
}  // namespace lumora::curl
