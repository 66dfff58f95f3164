#pragma once
// A development stand-in for the game's backend, on the loopback interface only. It answers from one
// readable JSON file: identity, configuration, events, offers, content codes, the connectivity probe
// and the newsletter, whose verification code it prints instead of mailing it.
#include <functional>
#include <memory>
#include <string>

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
