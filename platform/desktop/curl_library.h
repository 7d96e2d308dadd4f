#pragma once

// The library is loaded when first called, so no declaration of its own may be used directly.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace lumora::curl {

/// libcurl and the TLS libraries under it take megabytes that the title does not need: they are
/// loaded at the first call below, once. False when they cannot be, and every call then fails.
bool available();

CURLcode global_init(long flags);
void global_cleanup();

CURL* easy_init();
void easy_cleanup(CURL* easy);
CURLcode easy_getinfo(CURL* easy, CURLINFO info, void* answer);
/// `value` is a long, a curl_off_t, a pointer or a function, as the option takes.
template <class Value>
CURLcode easy_setopt(CURL* easy, CURLoption option, Value value);

CURLM* multi_init();
CURLMcode multi_cleanup(CURLM* multi);
CURLMcode multi_add_handle(CURLM* multi, CURL* easy);
CURLMcode multi_remove_handle(CURLM* multi, CURL* easy);
CURLMcode multi_perform(CURLM* multi, int* running);
CURLMsg* multi_info_read(CURLM* multi, int* left);
CURLMcode multi_poll(CURLM* multi, curl_waitfd* extra, unsigned count, int timeoutMs, int* ready);
CURLMcode multi_wakeup(CURLM* multi);

CURLU* url();
void url_cleanup(CURLU* url);
CURLUcode url_set(CURLU* url, CURLUPart part, const char* content, unsigned flags);
CURLUcode url_get(CURLU* url, CURLUPart part, char** content, unsigned flags);
void free(void* memory);

namespace detail {
using SetOption = CURLcode (*)(CURL*, CURLoption, ...);
SetOption setOption();
}  // namespace detail

template <class Value>
CURLcode easy_setopt(CURL* easy, CURLoption option, Value value) {
    const detail::SetOption set = detail::setOption();
    return set ? set(easy, option, value) : CURLE_FAILED_INIT;
}

}  // namespace lumora::curl
