// A line client against an echo server on the loopback interface.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/net/tcp_client.hpp"
#include "engine_fixture.hpp"
#include "support/loopback.hpp"

using namespace engine;

/// Accepts one connection and sends back what it receives, in pieces that split lines; "bye" closes it.
class TcpEchoServer {
public:
    TcpEchoServer() {
        // The port is filled in before the thread starts, so Port is valid as soon as the
        // constructor returns.
        listener_ = ListenOnLoopback(1, port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TcpEchoServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // Returns once Serve has ended. The shutdown above wakes an accept that is still waiting;
        // an open connection has to end through "bye" or through the client closing it.
        thread_.join();
    }
    int Port() const { return port_; }

private:
    void Serve() {
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        char buffer[256];
        // Collects everything received, because "bye" and its line break may come in separate
        // pieces.
        std::string seen;
        ssize_t n;
        // Zero means that the client closed the connection and a negative value is an error; both
        // end the loop.
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
            seen.append(buffer, static_cast<size_t>(n));
            // Echo one byte at a time at first, so lines arrive cut into pieces.
            for (ssize_t i = 0; i < n; ++i) {
                ::send(fd, buffer + i, 1, MSG_NOSIGNAL);
                // The pause after each of the first three bytes makes it likely that they travel
                // alone, and costs at most 6 ms for each block received.
                if (i < 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // Checked after the echo, so the client gets its "bye" back before the connection
            // closes.
            if (seen.find("bye\n") != std::string::npos) break;
        }
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class TcpClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TcpClient::Install();
    }
    // Runs frames until the condition holds. It returns without complaint when time runs out, so
    // the checks after the call have to notice that.
    static void RunUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            // Gives the server thread time to work between two frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(TcpClientTest, LinesGoOutAndComeBackWholeOnTheMainThread) {
    // Declared before the client and therefore destroyed after it; the client's callbacks refer to
    // the variables below.
    TcpEchoServer server;
    TcpClient client;
    std::vector<std::string> journal;
    const auto mainThread = std::this_thread::get_id();
    bool offMain = false;
    client.onConnected = [&] { journal.push_back("connected"); };
    client.onLine = [&](const std::string& line) {
        // Once set the flag stays set, so a single line delivered on another thread is enough to
        // fail the test.
        offMain |= std::this_thread::get_id() != mainThread;
        journal.push_back(line);
    };
    client.onClosed = [&] { journal.push_back("closed"); };
    client.onError = [&](const std::string& e) { journal.push_back("error " + e); };

    client.Connect("127.0.0.1", server.Port());
    EXPECT_TRUE(journal.empty()) << "never inside the call";
    // Being connected and having been told so are separate things, so both are waited for.
    RunUntil([&] { return client.IsConnected() && !journal.empty(); });
    ASSERT_EQ(journal, std::vector<std::string>{"connected"});
    EXPECT_TRUE(client.SendLine("hello, Pipwick"));
    // The line comes back as "second": a carriage return before the line break does not reach
    // onLine.
    EXPECT_TRUE(client.SendLine("second\r"));
    EXPECT_TRUE(client.SendLine("bye"));
    RunUntil([&] { return journal.size() >= 5; });
    // The order matters too: the last line is delivered before the closing is reported, although
    // both may be read together.
    EXPECT_EQ(journal, (std::vector<std::string>{"connected", "hello, Pipwick", "second", "bye", "closed"}));
    EXPECT_FALSE(offMain);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.SendLine("too late"));
}

TEST_F(TcpClientTest, RefusedConnectionIsAnErrorWithAText) {
    int port = 0;
    {
        // This server lives just long enough to learn a port number. Once the block ends nobody
        // listens there, so connecting is refused.
        TcpEchoServer gone;
        port = gone.Port();
    }
    TcpClient client;
    std::string error;
    bool connected = false;
    client.onConnected = [&] { connected = true; };
    client.onError = [&](const std::string& e) { error = e; };
    client.Connect("127.0.0.1", port);
    RunUntil([&] { return !error.empty(); });
    EXPECT_FALSE(connected);
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
}

TEST_F(TcpClientTest, ClosingFromACallbackStopsAtOnce) {
    TcpEchoServer server;
    TcpClient client;
    std::vector<std::string> lines;
    client.onConnected = [&] {
        client.SendLine("one");
        client.SendLine("two");
    };
    client.onLine = [&](const std::string& line) {
        lines.push_back(line);
        // Both lines may have been received already. Closing here must hold back the second one,
        // even though it is ready to be delivered.
        client.Close();
    };
    client.Connect("127.0.0.1", server.Port());
    RunUntil([&] { return !lines.empty(); });
    // Ten more frames give a line that was wrongly kept the chance to show up.
    RunFrames(10);
    EXPECT_EQ(lines, std::vector<std::string>{"one"});
    EXPECT_FALSE(client.IsConnected());
}
