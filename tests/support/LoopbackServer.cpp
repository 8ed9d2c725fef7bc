/*
 * Runs a web server on its own thread, with one catch-all GET route that records each request and
 * passes it to the current handler. The answer functions only replace that handler, so a test can
 * change the behaviour while the server runs. The mutex guards the handler and the request list,
 * which the server's threads and the test share.
 */
#include "support/LoopbackServer.h"

#include <openssl/ec.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr const char* Address = "127.0.0.1";

/// Its certificate is right in every way, but signed by nobody that a client trusts.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above. Issuer and subject are
    // equal and the key signs its own certificate, which makes it self-signed.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

LoopbackServer::LoopbackServer(Protocol protocol)
    : server(protocol == Protocol::Http ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
    // A handler must be in place before the server listens, since calling an empty one would
    // throw.
    Answer(404);
    server->set_keep_alive_max_count(1);
    server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // The handler is copied and called without the lock. One that blocks, as NeverAnswer's
        // does, would otherwise hold up Requests, Handle and every other request.
        const Handler current = handler;
        lock.unlock();
        current(request, response);
    });
    // Binding before the thread starts makes the chosen port known, so the origin is complete when
    // the constructor returns.
    origin = fmt::format("{}://{}:{}", protocol == Protocol::Http ? "http" : "https", Address,
                         server->bind_to_any_port(Address));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // Waiting handlers are released before the join, because the listening thread ends only after
    // its running requests have finished.
    isStopping = true;
    isStopping.notify_all();
    server->stop();
    thread.join();
}

std::vector<httplib::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Handle(Handler value) {
    const std::scoped_lock lock(mutex);
    handler = std::move(value);
}

void LoopbackServer::Answer(int status, std::string body) {
    Handle([status, body](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/json");
    });
}

void LoopbackServer::AnswerEndlessly() {
    Handle([](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
            const std::string blanks(16'384, ' ');
            // The provider is called again as long as the write succeeds. It never marks the body
            // as done, so the response ends when the client leaves or the server stops.
            return sink.write(blanks.data(), blanks.size());
        });
    });
}

void LoopbackServer::NeverAnswer() {
    Handle([this](const httplib::Request&, httplib::Response&) { isStopping.wait(false); });
}

} // namespace engine
