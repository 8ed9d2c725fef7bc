/*
 * Asks the backend for its time, either blocking or as a task; both ways share one request and one
 * parser, so they differ only in how they wait.
 */
#include "game/services/studio/QuillatServerManager.h"

#include "engine/content/Json.h"
#include "game/services/studio/QuillatBackend.h"

namespace QuillatSpace {
namespace {

constexpr float RequestTimeout = 3;

struct QuillatServerTime {
    void Describe(Fields& fields) { fields.Optional("ts_int", ts_int); }

    int ts_int = QuillatServerManager::NoTime;
};

std::optional<WebRequest> TimeRequest() {
    return BackendRequest("/mobile/info", RequestTimeout);
}

int TimeIn(const WebResponse& response) {
    QuillatServerTime time;
    // The result of the parse can be ignored: without an answer, or without `ts_int` in it, the
    // time keeps its initial `NoTime`.
    if (IsAnswered(response)) FromJson(response.body, time);
    return time.ts_int;
}

} // namespace

int QuillatServerManager::GetServerTime() {
    const std::optional<WebRequest> request = TimeRequest();
    return request ? TimeIn(Web::GetBlocking(*request)) : NoTime;
}

Task<int> QuillatServerManager::RequestServerTime() {
    const std::optional<WebRequest> request = TimeRequest();
    co_return request ? TimeIn(co_await Web::Get(*request)) : NoTime;
}

} // namespace QuillatSpace
