/*
 * Carries out web requests on one thread with libcurl's multi interface. Callers queue a
 * `WebTransfer` under the mutex and wake the thread. Each round of `Run` turns queued transfers
 * into `Connection`s, lets the library advance them, finishes those it reports, drops those
 * delivered or abandoned, and sleeps until something happens. Connections belong to the thread
 * alone, and an answer passes to its waiter through `isDone`.
 */
#include "engine/platform/WebWorker.h"

#include <algorithm>
#include <list>

#include <arpa/inet.h>

namespace engine {
namespace {

// Holds for the first address and for redirects alike.
constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;
/// Any change wakes the worker, so this only bounds an idle sleep.
constexpr int IdleMilliseconds = 60'000;

/// Parsed by the library that will connect, so that the two cannot disagree about the host.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    // The result is copied into the string before the temporary owner frees the library's text.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

} // namespace

/// A transfer while the library works on it.
class WebWorker::Connection {
public:
    // A failure in here delivers an error and leaves the handle out of `multi`. `Run` then drops
    // the connection in the same round, because `IsOver` is already true.
    Connection(CURLM* multi, std::shared_ptr<WebTransfer> transfer) : multi(multi), transfer(std::move(transfer)) {
        const WebRequest& request = this->transfer->request;
        for (const auto& [name, value] : request.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // A line break inside a value would otherwise begin another header.
            if (line.find_first_of("\r\n") != std::string::npos) {
                Fail("a header holds a line break");
                return;
            }
            // Appending returns the head of the list, so ownership is let go for the call and
            // taken back after it.
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        // The parser is not told to guess a scheme, so "example.com" ends here.
        if (UrlPart(request.url, CURLUPART_SCHEME).empty()) {
            Fail("not a web address");
            return;
        }
        Configure(request);
        if (const CURLMcode code = curl_multi_add_handle(multi, easy.get())) Fail(curl_multi_strerror(code));
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // The handle must leave `multi` before the members clean it up. Removing one that was never
    // added does no harm.
    ~Connection() { curl_multi_remove_handle(multi, easy.get()); }

    bool Uses(const CURL* handle) const { return easy.get() == handle; }
    bool IsOver() const { return transfer->isDone || transfer->isAbandoned; }

    void Finish(CURLcode code) {
        // The library reports a refused body as a mere write error, so the flag supplies the real
        // reason.
        if (code != CURLE_OK) return Fail(isTooLarge ? "the answer is too large" : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        Deliver({.status = static_cast<int>(status), .body = std::move(body)});
    }

private:
    void Configure(const WebRequest& request) {
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
        // Zero would mean no time-out at all to the library, so 0.0004 seconds becomes 1
        // millisecond rather than 0.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        // Keeps the library from using signals for time-outs, which do not suit a program with
        // several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name lookup, and so would quitting.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Connection::Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // A proxy from the environment would carry a loopback request off the device in the clear.
        if (IsLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }

    // The library calls this for each piece of the body. The unnamed size is always 1, so `count`
    // is in bytes. A body of exactly `maxBodySize` still passes.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* connection) {
        Connection& self = *static_cast<Connection*>(connection);
        self.isTooLarge = self.body.size() + count > self.transfer->request.maxBodySize;
        if (self.isTooLarge) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    void Fail(std::string reason) { Deliver({.error = std::move(reason)}); }

    void Deliver(WebResponse response) {
        // The response must be complete before the flag is set, for the waiter may move it out
        // from then on. This connection's share keeps the flag alive through the notification,
        // even if the waiter has gone.
        transfer->response = std::move(response);
        transfer->isDone = true;
        transfer->isDone.notify_all();
    }

    CURLM* multi;
    std::shared_ptr<WebTransfer> transfer;
    std::string body;
    bool isTooLarge = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared last, so cleaned up first: the handle still points at the headers.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

// The library's one-time set-up takes milliseconds, so even that is left to the thread.
WebWorker::WebWorker() : multi(nullptr, curl_multi_cleanup), thread(&WebWorker::Run, this) {}

WebWorker::~WebWorker() {
    // Set before waking, so that the thread sees it when it looks again.
    isStopping = true;
    Wake();
    thread.join();
}

void WebWorker::Start(std::shared_ptr<WebTransfer> transfer) {
    {
        // The lock ends before `Wake`, which takes the same mutex and would deadlock.
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
    }
    Wake();
}

void WebWorker::Abandon(WebTransfer& transfer) {
    transfer.isAbandoned = true;
    Wake();
}

void WebWorker::Wake() {
    const std::scoped_lock lock(mutex);
    // There is no `multi` until the thread has made it. A wake-up skipped then loses nothing,
    // since `Run` looks at the flag and the queue afterwards.
    if (multi) curl_multi_wakeup(multi.get());
}

bool WebWorker::IsLoopback(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // The library keeps the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

bool WebWorker::IsHttps(const std::string& url) {
    return UrlPart(url, CURLUPART_SCHEME) == "https";
}

void WebWorker::Run() {
    // Never undone: an abandoned name lookup may outlive this thread.
    [[maybe_unused]] static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    {
        const std::scoped_lock lock(mutex);
        multi.reset(curl_multi_init());
    }

    // The library holds a pointer to each connection, so they need a container that does not move
    // its elements. Being local, they leave `multi` before the worker destroys it.
    std::list<Connection> connections;
    while (!isStopping) {
        for (auto& transfer : TakeWaiting()) connections.emplace_back(multi.get(), std::move(transfer));

        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            for (Connection& connection : connections) {
                if (connection.Uses(message->easy_handle)) connection.Finish(message->data.result);
            }
        }
        // Waits until all messages are read, because removing a handle invalidates its message.
        connections.remove_if([](const Connection& connection) { return connection.IsOver(); });

        // A wake-up that came before this call makes it return at once, so none is lost.
        curl_multi_poll(multi.get(), nullptr, 0, IdleMilliseconds, nullptr);
    }
}

std::vector<std::shared_ptr<WebTransfer>> WebWorker::TakeWaiting() {
    const std::scoped_lock lock(mutex);
    return std::exchange(waiting, {});
}

} // namespace engine
