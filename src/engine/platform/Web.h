#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

struct WebHeader {
    std::string name;
    std::string value;
};

/// A GET over HTTP or HTTPS. Certificates are always checked. A few redirects are followed, and an "Authorization"
/// header never goes along to another host, port or protocol.
struct WebRequest {
    std::string url;
    std::vector<WebHeader> headers;
    /// Real seconds for the whole exchange, name resolution included.
    float timeout = 10;
    /// A longer body is a network error.
    std::size_t maxBodySize = std::size_t{1} << 20;
};

struct WebResponse {
    /// Why no whole answer came; empty when one did, whatever its status.
    std::string error;
    int status = 0;
    std::string body;

    bool IsNetworkError() const { return !error.empty(); }
};

/// Web requests. They run on a thread of their own, which the first request starts.
class Web {
public:
    /// Never holds up a frame. The request is abandoned when the task that awaits it ends.
    static Task<WebResponse> Get(WebRequest request);
    /// Stalls the caller for up to the request's time-out.
    static WebResponse GetBlocking(WebRequest request);

    /// The requests that somebody is still waiting for.
    static int RequestsInFlight();

    /// True when nobody on the network can read what is sent to this address: HTTPS, or this very device.
    static bool IsConfidential(const std::string& url);
};

/// Makes any text safe as one segment of a path, or as one value of a query.
std::string PercentEncode(std::string_view text);

} // namespace engine
