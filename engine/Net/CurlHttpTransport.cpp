// SPDX-License-Identifier: MIT
#include "engine/Net/CurlHttpTransport.h"

#include "base/Log.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

// Runs HTTP requests side by side on one curl multi handle without blocking the caller. Send sets
// up an exchange and starts it, and Poll moves the transfers forward and delivers the results, so
// nothing completes unless Poll is called regularly. An exchange owns all that curl points into
// during a transfer: request body, header list, error buffer and reply. It therefore has to stay
// alive until its handle has left the multi handle.
struct CurlHttpTransport::Exchange {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpCompletion completion;
    std::string received;
    std::size_t maxReplyBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // curl's write callback; `target` is the exchange.
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* target)
    {
        auto* exchange = static_cast<Exchange*>(target);
        // The check below compares with the room left rather than adding to the total, so it
        // cannot overflow. The total never passes the limit, so the subtraction cannot wrap
        // either. With a limit of 100 and 90 bytes held, a chunk of 20 is refused because 10 is
        // left.
        std::size_t length = size * count;
        // Taking fewer bytes than offered makes curl end the exchange with a write error.
        if (length > exchange->maxReplyBytes - exchange->received.size()) {
            exchange->tooLarge = true;
            return 0;
        }
        exchange->received.append(data, length);
        return length;
    }

    ~Exchange()
    {
        // curl does not copy the header list, so it is freed here, when no transfer uses it any
        // more.
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

namespace {

// A CR or LF in a header would let a caller's text add headers of its own.
bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

CurlHttpTransport::CurlHttpTransport() : CurlHttpTransport(Options{})
{
}

CurlHttpTransport::CurlHttpTransport(Options chosen) : options(chosen)
{
    // curl_global_init is process-wide, so it runs once however many transports are created.
    static std::once_flag initialized;
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
}

CurlHttpTransport::~CurlHttpTransport()
{
    // Easy handles must leave the multi handle before either is cleaned up. Exchanges still
    // running are dropped without calling their completions.
    for (auto& [easy, exchange] : running) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi), exchange->easy);
    }
    running.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

void CurlHttpTransport::Send(HttpRequest request, HttpCompletion completion)
{
    // Queues the failure for the next Poll instead of calling the completion here, so a caller
    // never gets its answer from inside Send.
    auto refuse = [&](std::string reason) {
        HttpResponse response;
        response.error = std::move(reason);
        refused.emplace_back(std::move(completion), std::move(response));
    };
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
            name.find(':') != std::string::npos) {
            refuse("malformed request header");
            return;
        }
    }
    auto exchange = std::make_unique<Exchange>();
    exchange->easy = curl_easy_init();
    if (exchange->easy == nullptr || multi == nullptr) {
        refuse("HTTP transport unavailable");
        return;
    }
    exchange->request = std::move(request);
    exchange->completion = std::move(completion);
    CURL* easy = exchange->easy;
    // The options below must point into the exchange's copy, since the parameter has been moved
    // from and ends with this call.
    const HttpRequest& sent = exchange->request;

    curl_easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
    // Keeps curl to web addresses; it would otherwise accept other schemes too, such as file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Stops curl from using signals for timeouts, which is needed in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    // Covers the whole transfer, connecting included.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    exchange->maxReplyBytes = options.maxReplyBytes;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    // The exchange lives on the heap, so this address stays valid when its unique_ptr moves into
    // the map.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, exchange.get());
    // A reply that announces its length is refused before any of it is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, exchange->errorText);
    if (sent.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // An explicit size lets the body contain zero bytes. curl keeps the pointer to the body
        // without copying it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.body.c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : sent.headers) {
        // "Name;" is curl's spelling of a header sent with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        exchange->headers = curl_slist_append(exchange->headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(multi), easy) != CURLM_OK) {
        // The completion went into the exchange earlier, and refuse takes it from the parameter,
        // so it is moved back first.
        completion = std::move(exchange->completion);
        refuse("HTTP transport unavailable");
        return;
    }
    // Keyed by the easy handle because that is what curl's finished messages carry.
    running.emplace(easy, std::move(exchange));
}

void CurlHttpTransport::Poll()
{
    std::vector<std::pair<HttpCompletion, HttpResponse>> done;
    // Swapping empties the member list, so a request refused while completions run waits for the
    // next Poll.
    done.swap(refused);

    int stillRunning = 0;
    curl_multi_perform(static_cast<CURLM*>(multi), &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        auto found = running.find(message->easy_handle);
        if (found == running.end()) {
            continue;
        }
        std::unique_ptr<Exchange> exchange = std::move(found->second);
        running.erase(found);
        curl_multi_remove_handle(static_cast<CURLM*>(multi), exchange->easy);

        HttpResponse response;
        CURLcode result = message->data.result;
        curl_easy_getinfo(exchange->easy, CURLINFO_RESPONSE_CODE, &response.status);
        // The limit can trip in two ways: Receive saw too many bytes, or curl read an announced
        // length above it. Either way the body is left out of the response.
        if (exchange->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "reply larger than " + std::to_string(options.maxReplyBytes) + " bytes";
        } else {
            if (result != CURLE_OK) {
                // The error buffer has the more detailed text but can be empty, in which case
                // curl's general text for the code is used. Whatever arrived before the failure is
                // still passed on as the body.
                response.error =
                    exchange->errorText[0] != '\0' ? exchange->errorText : curl_easy_strerror(result);
            }
            response.body = std::move(exchange->received);
        }
        done.emplace_back(std::move(exchange->completion), std::move(response));
    }

    // Completions run after the bookkeeping, so one may send new requests or poll again safely.
    for (auto& [completion, response] : done) {
        // A request may be sent with an empty completion, and its result is then discarded.
        if (completion) {
            completion(std::move(response));
        }
    }
}

} // namespace engine
