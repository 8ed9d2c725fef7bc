#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/platform/Web.h"

namespace engine {

/// One request, shared between whoever waits for it and the worker.
struct WebTransfer {
    WebRequest request;
    /// The worker's until `isDone`.
    WebResponse response;
    std::atomic<bool> isDone = false;
    std::atomic<bool> isAbandoned = false;
};

/// The thread that carries out all web requests side by side. Private to `Web`.
class WebWorker {
public:
    WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;
    ~WebWorker();

    void Start(std::shared_ptr<WebTransfer> transfer);
    void Abandon(WebTransfer& transfer);

    static bool IsLoopback(const std::string& url);
    static bool IsHttps(const std::string& url);

private:
    class Connection;

    void Run();
    void Wake();
    std::vector<std::shared_ptr<WebTransfer>> TakeWaiting();

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi;
    std::mutex mutex;
    std::vector<std::shared_ptr<WebTransfer>> waiting;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

} // namespace engine
