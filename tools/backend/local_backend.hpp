#pragma once
// A development stand-in for the game's backend, on the loopback interface only. It answers from one
// readable JSON file: identity, configuration, events, offers, content codes, the connectivity probe
// and the newsletter, whose verification code it prints instead of mailing it.
#include <functional>
#include <memory>
#include <string>
#include <thread>

class LocalBackend {
public:
    /// Reads the data file; false (and a reason) when it cannot be read.
    bool Load(const std::string& dataFile, std::string* error);
    /// Binds 127.0.0.1; port 0 lets the system pick. The port, or -1.
    int Bind(int port);
    /// Serves until Stop; blocks.
    void Listen();
    void Stop();
    /// Where printed lines (the verification codes) go; standard output by default.
    void SetPrinter(std::function<void(const std::string&)> print);

    LocalBackend();
    ~LocalBackend();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A local backend serving from a thread of its own for as long as this lives, on a port the system picks.
class LocalBackendThread {
public:
    /// Throws std::runtime_error when the data file cannot be read or no port is free. Printed lines go to
    /// `print`, or nowhere.
    explicit LocalBackendThread(const std::string& dataFile, std::function<void(const std::string&)> print = {});
    ~LocalBackendThread();
    LocalBackendThread(const LocalBackendThread&) = delete;
    LocalBackendThread& operator=(const LocalBackendThread&) = delete;

    int Port() const { return port_; }
    /// "http://127.0.0.1:PORT", as the game is given it.
    std::string Address() const;

private:
    LocalBackend backend_;
    int port_ = -1;
    std::thread serving_;
};
