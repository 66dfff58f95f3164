#pragma once
// Messages of the realtime channel: one JSON object per line, "$type" first. A reader turns a line
// into a message only for types derived from RealtimeMessage that are registered.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/shared/json_record.hpp"

namespace QFNetShared::RealtimeMessages {

struct RealtimeMessage {
    static constexpr const char* TYPE_NAME = "QFNetShared.RealtimeMessages.RealtimeMessage, QFNetShared";
    static constexpr const char* END_MESSAGE_TAG = "\r\n";
    std::optional<std::string> userId;

    virtual ~RealtimeMessage() = default;
    virtual std::string TypeName() const { return TYPE_NAME; }
    virtual void Members(Quillfen::Networking::JsonWriter& w) { Visit(w); }
    virtual void Members(Quillfen::Networking::JsonReader& r) { Visit(r); }
    template <class V>
    void Visit(V& v) {
        v("userId", userId);
    }

    /// The message as one compact line of typed JSON.
    std::string Write();
    /// A registered message from a line; null for JSON null; throws for anything else.
    static std::unique_ptr<RealtimeMessage> Read(const std::string& line);
    /// Lets a reader make messages of another derived type.
    static void Register(const std::string& typeName, std::function<std::unique_ptr<RealtimeMessage>()> make);
};

/// Gives a derived message its type name and members once.
template <class Self>
struct RealtimeRecord : RealtimeMessage {
    std::string TypeName() const override { return Self::TYPE_NAME; }
    void Members(Quillfen::Networking::JsonWriter& w) override { static_cast<Self&>(*this).Visit(w); }
    void Members(Quillfen::Networking::JsonReader& r) override { static_cast<Self&>(*this).Visit(r); }
};

struct RealtimeMessageCommand : RealtimeRecord<RealtimeMessageCommand> {
    static constexpr const char* TYPE_NAME = "QFNetShared.RealtimeMessages.RealtimeMessageCommand, QFNetShared";
    static constexpr const char* Join = "JOIN";
    static constexpr const char* Leave = "LEAVE";
    static constexpr const char* Ping = "PING";
    static constexpr const char* Pong = "PONG";
    static constexpr const char* Disconnect = "DISCONNECT";
    std::optional<std::string> command, data;

    RealtimeMessageCommand() = default;
    RealtimeMessageCommand(std::string c, std::optional<std::string> d) : command(std::move(c)), data(std::move(d)) {}
    template <class V>
    void Visit(V& v) {
        v("userId", userId);
        v("command", command);
        v("data", data);
    }
};

struct RealtimeMessageGeneric : RealtimeRecord<RealtimeMessageGeneric> {
    static constexpr const char* TYPE_NAME = "QFNetShared.RealtimeMessages.RealtimeMessageGeneric, QFNetShared";
    int32_t clientFrom = 0;
    std::optional<std::string> message;
    template <class V>
    void Visit(V& v) {
        v("userId", userId);
        v("clientFrom", clientFrom);
        v("message", message);
    }
};

}  // namespace QFNetShared::RealtimeMessages
