#pragma once
// A TLS peer on loopback with a certificate made when it starts, signed by itself, for 127.0.0.1. Nobody
// trusts it, so a client that checks certificates must hang up during the handshake; one that does not
// check gets `reply` for its request, which shows that the peer itself works.
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "support/loopback.hpp"

namespace backend_test {

class TlsPeer {
public:
    static constexpr long VALID_SECONDS = 24 * 3600;

    explicit TlsPeer(std::string reply) : reply_(std::move(reply)) {
        key_ = EVP_EC_gen("P-256");
        certificate_ = SelfSigned(key_);
        context_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(context_, certificate_);
        SSL_CTX_use_PrivateKey(context_, key_);
        listener_ = ListenOnLoopback(8, port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TlsPeer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        SSL_CTX_free(context_);
        X509_free(certificate_);
        EVP_PKEY_free(key_);
    }
    TlsPeer(const TlsPeer&) = delete;
    TlsPeer& operator=(const TlsPeer&) = delete;

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }
    /// Handshakes that completed, and requests that were read and answered after one.
    int Handshakes() const { return handshakes_; }
    int Answered() const { return answered_; }

private:
    static X509* SelfSigned(EVP_PKEY* key) {
        X509* certificate = X509_new();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_SECONDS);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        // The right address, so that only the missing trust can make a client refuse it.
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(certificate, san, -1);
            X509_EXTENSION_free(san);
        }
        X509_sign(certificate, key, EVP_sha256());
        return certificate;
    }

    void Serve() {
        for (;;) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            SSL* ssl = SSL_new(context_);
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) == 1) {
                ++handshakes_;
                char buffer[4096];
                std::string raw;
                int n;
                while (raw.find("\r\n\r\n") == std::string::npos && (n = SSL_read(ssl, buffer, sizeof buffer)) > 0)
                    raw.append(buffer, size_t(n));
                if (!raw.empty()) {
                    SSL_write(ssl, reply_.data(), int(reply_.size()));
                    ++answered_;
                }
                SSL_shutdown(ssl);
            }
            ERR_clear_error();
            SSL_free(ssl);
            ::close(fd);
        }
    }

    std::string reply_;
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> handshakes_{0};
    std::atomic<int> answered_{0};
};

/// A client that takes any certificate: sends `request` and returns what came back.
inline std::string AskWithoutChecking(int port, const std::string& request) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(uint16_t(port));
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        SSL* ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        if (SSL_connect(ssl) == 1 && SSL_write(ssl, request.data(), int(request.size())) > 0) {
            char buffer[4096];
            int n;
            while ((n = SSL_read(ssl, buffer, sizeof buffer)) > 0) reply.append(buffer, size_t(n));
        }
        SSL_free(ssl);
    }
    ::close(fd);
    SSL_CTX_free(context);
    return reply;
}

}  // namespace backend_test
