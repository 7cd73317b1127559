/*
 * Runs one blocking libcurl transfer and returns its body or a worded error. The header and body
 * callbacks share a Transfer on the caller's stack: they note whether the final response has
 * arrived and collect the body up to the limit. Once the transfer ends, those notes and curl's
 * code decide which of the two error messages applies.
 */
#include "update/http_get.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "update/build_options.hpp"

namespace vornix {

namespace {

struct Transfer {
    CURL* handle = nullptr;
    std::size_t limit = 0;
    std::string body;
    bool too_long = false;
    bool response_arrived = false;  // the final response's headers are complete
};

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // curl hands over one header line per call, and the bare CRLF closes a header block. With
    // redirects there are several blocks: a 301 leaves the flag unset, the 200 after it sets it.
    if (n == 2 && data[0] == '\r' && data[1] == '\n') {
        long code = 0;
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &code);
        // Informational answers and redirects that are followed are not the response yet.
        if (code >= 200 && !(code >= 300 && code < 400)) transfer.response_arrived = true;
    }
    // Any other count would make curl abort the transfer.
    return n;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    transfer.response_arrived = true;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, a chunk of 10 fits and one of 11 is refused whole.
    if (n > transfer.limit - transfer.body.size()) {
        transfer.too_long = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (transfer.body.empty()) {
        // One allocation for a body of announced size; the cap keeps it within the limit.
        curl_off_t announced = -1;
        curl_easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0 && static_cast<std::size_t>(announced) <= transfer.limit) {
            transfer.body.reserve(static_cast<std::size_t>(announced));
        }
    }
    transfer.body.append(data, n);
    return n;
}

struct HandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

const std::string& user_agent() {
    static const std::string text = "Vornix/" + std::string(CURRENT_VERSION);
    return text;
}

}  // namespace

Result<std::string> http_get(const std::string& address, std::size_t limit,
                             std::chrono::milliseconds timeout) {
    static std::once_flag global_init;
    // The global set-up must run once per process; threads making their first call together wait
    // here until it is done.
    std::call_once(global_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, HandleDeleter> handle(curl_easy_init());
    if (!handle) return Error{"Couldn't check for updates (the HTTP client could not start)."};
    CURL* h = handle.get();

    Transfer transfer;
    transfer.handle = h;
    transfer.limit = limit;
    char error_text[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same protocols, so a server cannot send the request on to a file:
    // address.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    // Keeps curl from using signals for time-outs, which would not suit calls from several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Turns a status from 400 up into an error code; otherwise the server's error page would be
    // returned as the body.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, user_agent().c_str());
    // Refuses an announced body over the limit before any of it is read.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_text);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);

    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK) return std::move(transfer.body);

    std::string reason = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
    // curl only knows that the write callback failed, so its own text would hide the real reason.
    if (transfer.too_long) {
        reason = "the response is longer than " + std::to_string(limit) + " bytes";
    }
    // A time-out while connecting counts as a failed check, one in the middle of the body as a
    // failed download. A 404 also completes its headers and sets response_arrived, hence the
    // exclusion of CURLE_HTTP_RETURNED_ERROR.
    const bool reading_body = transfer.too_long || code == CURLE_FILESIZE_EXCEEDED ||
                              (transfer.response_arrived && code != CURLE_HTTP_RETURNED_ERROR);
    if (reading_body) return Error{"The download failed (" + reason + ")."};
    return Error{"Couldn't check for updates (" + reason + ")."};
}

}  // namespace vornix
