#include "game/services/studio/QuillatBackend.h"

#include "engine/content/Settings.h"
#include "game/services/studio/QuillatConfig.h"

namespace QuillatSpace {
namespace {

struct ClearTextWarning {
    bool isGiven = false;
};

} // namespace

std::optional<WebRequest> BackendRequest(std::string_view path, float timeout) {
    std::string_view base = Settings::Text("backendUrl");
    while (base.ends_with('/')) base.remove_suffix(1);
    if (base.empty()) return std::nullopt;

    WebRequest request{.url = fmt::format("{}{}", base, path), .timeout = timeout};
    const std::string token = QuillatConfig::appToken();
    if (token.empty()) return request;

    if (Web::IsConfidential(request.url)) {
        request.headers.push_back({"Authorization", "Bearer " + token});
    } else if (!std::exchange(Global<ClearTextWarning>().isGiven, true)) {
        Log::Warning("backendUrl is neither HTTPS nor on this device, so requests go without the token");
    }
    return request;
}

} // namespace QuillatSpace
