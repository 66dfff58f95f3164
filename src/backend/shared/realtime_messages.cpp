/*
 * Turns realtime messages into lines of typed JSON and back. Write asks the message for its type
 * name and fields through virtual calls; Read uses the type name in the line to pick a factory,
 * then lets the new message read its own fields. Register adds to the same table that Read
 * searches, so a further type must be registered before its first line arrives.
 */
#include "backend/shared/realtime_messages.hpp"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace QFNetShared::RealtimeMessages {

using Quillfen::Networking::JsonMode;
using Quillfen::Networking::JsonReader;
using Quillfen::Networking::JsonWriter;

namespace {
using Factory = std::function<std::unique_ptr<RealtimeMessage>()>;
// The table is built on the first call, so Register also works from static initialisers in other
// source files.
std::map<std::string, Factory>& Factories() {
    static std::map<std::string, Factory> factories{
        {RealtimeMessage::TYPE_NAME, [] { return std::make_unique<RealtimeMessage>(); }},
        {RealtimeMessageCommand::TYPE_NAME, [] { return std::make_unique<RealtimeMessageCommand>(); }},
        {RealtimeMessageGeneric::TYPE_NAME, [] { return std::make_unique<RealtimeMessageGeneric>(); }},
    };
    return factories;
}
}  // namespace

// The result does not have END_MESSAGE_TAG added here.
std::string RealtimeMessage::Write() {
    JsonWriter w(JsonMode::Typed);
    w.BeginObject(nullptr, TypeName());
    Members(w);
    w.EndObject();
    return w.Text();
}

std::unique_ptr<RealtimeMessage> RealtimeMessage::Read(const std::string& line) {
    // With false as the last argument, bad JSON gives a discarded value instead of a parse
    // exception.
    const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument("not JSON");
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw std::invalid_argument("not an object");
    // Without a type name the line is the base message.
    const std::string type = json.value("$type", std::string(TYPE_NAME));
    const auto factory = Factories().find(type);
    if (factory == Factories().end()) throw std::invalid_argument("not a realtime message: " + type);
    auto message = factory->second();
    // The line is read a second time here; the first parse only checks its shape and finds the
    // type.
    JsonReader reader(line, JsonMode::Typed);
    if (!reader.Enter(nullptr, type)) throw std::invalid_argument("unreadable");
    message->Members(reader);
    reader.Leave();
    if (!reader.Ok()) throw std::invalid_argument("unreadable");
    return message;
}

void RealtimeMessage::Register(const std::string& typeName, Factory make) {
    // Registering a name again replaces its earlier factory.
    Factories()[typeName] = std::move(make);
}

}  // namespace QFNetShared::RealtimeMessages
