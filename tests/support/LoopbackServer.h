#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace engine {

/// A real web server on a free port of 127.0.0.1. It remembers what it was asked.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    enum class Protocol { Http, HttpsWithUnknownCertificate };

    explicit LoopbackServer(Protocol protocol = Protocol::Http);
    ~LoopbackServer();

    std::string Url(std::string_view path = {}) const { return origin + std::string(path); }
    std::vector<httplib::Request> Requests() const;

    // Each of these holds for every request from now on.
    void Handle(Handler value);
    void Answer(int status, std::string body = {});
    void AnswerEndlessly();
    void NeverAnswer();

private:
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    mutable std::mutex mutex;
    Handler handler;
    std::vector<httplib::Request> requests;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

} // namespace engine
