/*
 * Carries requests from the game to one global `WebWorker` and brings the answers back. `Get` and
 * `GetBlocking` both wrap the request in a `PendingRequest`, which counts it and shares a
 * `WebTransfer` with the worker. The task awaits the transfer's `isDone`, while the blocking form
 * sleeps on it. The answer is moved out only after that flag is set.
 */
#include "engine/platform/Web.h"

#include <fmt/core.h>

#include "engine/base/Global.h"
#include "engine/platform/WebWorker.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

struct WebClient {
    WebWorker worker;
    // A plain number, since the worker's thread does not touch it.
    int requestsInFlight = 0;
};

/// A request for as long as somebody waits for it.
class PendingRequest {
public:
    explicit PendingRequest(WebRequest request) {
        transfer->request = std::move(request);
        WebClient& client = Global<WebClient>();
        ++client.requestsInFlight;
        client.worker.Start(transfer);
    }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
    ~PendingRequest() {
        // When the application ends, the client may go before the tasks do.
        if (WebClient* client = FindGlobal<WebClient>()) {
            --client->requestsInFlight;
            client->worker.Abandon(*transfer);
        }
    }

    bool IsDone() const { return transfer->isDone; }

    WebResponse TakeResponse() {
        // Returns at once if the flag is already set, as it is when `Get` comes here.
        transfer->isDone.wait(false);
        return std::move(transfer->response);
    }

private:
    std::shared_ptr<WebTransfer> transfer = std::make_shared<WebTransfer>();
};

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

Task<WebResponse> Web::Get(WebRequest request) {
    PendingRequest pending(std::move(request));
    // However quick the answer, it never arrives inside the call.
    co_await NextFrame();
    co_await WaitUntil([&pending] { return pending.IsDone(); });
    co_return pending.TakeResponse();
}

WebResponse Web::GetBlocking(WebRequest request) {
    return PendingRequest(std::move(request)).TakeResponse();
}

int Web::RequestsInFlight() {
    // Looks without creating, so that merely asking does not start the worker's thread.
    const WebClient* client = FindGlobal<WebClient>();
    return client ? client->requestsInFlight : 0;
}

bool Web::IsConfidential(const std::string& url) {
    return WebWorker::IsHttps(url) || WebWorker::IsLoopback(url);
}

std::string PercentEncode(std::string_view text) {
    // Dots normally stay as they are, but these two texts would be read as steps in a path, so
    // ".." becomes "%2E%2E".
    const bool isPathStep = text == "." || text == "..";
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c) && !isPathStep) {
            encoded += c;
        } else {
            // Without the cast, a byte above 127 would be negative where `char` is signed.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

} // namespace engine
