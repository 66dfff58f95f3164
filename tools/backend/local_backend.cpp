/*
 * Answers the game's network calls from a JSON data file, on the loopback address only. Load reads
 * the file, Bind registers the routes and takes a port, and Listen then blocks and serves until
 * Stop. A POST is unzipped if needed, parsed, and handed under a lock to Route, which picks the
 * endpoint and wraps the answer in the reply envelope. Accounts, redeemed codes and newsletter
 * addresses live in memory and are gone when the process ends. LocalBackendThread runs the same
 * steps on a thread of its own.
 */
#include "local_backend.hpp"

#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/shared/envelope.hpp"
#include "backend/shared/event_records.hpp"
#include "backend/shared/iso_date.hpp"
#include "backend/shared/user_records.hpp"
#include "engine/core/date_time.hpp"
#include "engine/net/compression.hpp"

using Json = nlohmann::ordered_json;
using namespace Quillfen::Networking;

namespace {

// Binding to this address keeps the server out of reach of other machines.
constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int VERIFICATION_DIGITS = 6;
constexpr const char* NOT_FOUND_CODE = "Unable to locate matching code on server.";
constexpr const char* ALREADY_REDEEMED = "This code has already been redeemed.";
constexpr const char* BAD_BODY = "Unable to parse request body.";

/// Whole numbers in the data file become integers; other values keep their JSON shape.
JsonVariant ToVariant(const Json& j) {
    if (j.is_string()) return JsonVariant::Text(j.get<std::string>());
    if (j.is_boolean()) return JsonVariant::Bool(j.get<bool>());
    // Must come before is_number, which is true for integers as well and would turn them into
    // reals.
    if (j.is_number_integer() || j.is_number_unsigned()) return JsonVariant::Integer(j.get<int64_t>());
    if (j.is_number()) return JsonVariant::Real(j.get<double>());
    if (j.is_array()) {
        JsonVariant::List list;
        for (const auto& e : j) list.push_back(ToVariant(e));
        return JsonVariant::MakeList(std::move(list));
    }
    if (j.is_object()) {
        JsonVariant::Map map;
        for (auto it = j.begin(); it != j.end(); ++it) map.Set(it.key(), ToVariant(it.value()));
        return JsonVariant::MakeMap(std::move(map));
    }
    // Null ends up here and becomes a default variant.
    return {};
}

// Anything but an object gives an empty map, so a wrongly shaped data member costs its contents
// and not the whole reply.
JsonVariant::Map DataOf(const Json& j) {
    JsonVariant::Map map;
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) map.Set(it.key(), ToVariant(it.value()));
    return map;
}

// Negative hours give a time in the past.
engine::DateTime HoursFromNow(double hours) {
    return engine::DateTime::UtcNow().AddHours(hours);
}

int64_t NowMs() {
    return engine::DateTime::UtcNow().ToUnixMilliseconds();
}

/// The reply envelope around a payload, which travels as JSON text inside a JSON string.
std::string Envelope(const std::optional<std::string>& payload) {
    // The ordered JSON type keeps members as inserted, so $type is written first.
    Json reply = Json::object();
    reply["$type"] = QFResponseData::TYPE_NAME;
    reply["serverTimestamp"] = NowMs();
    // The payload is already JSON text and is quoted again as a string: {"a":1} travels as
    // "{\"a\":1}". No payload becomes null, which still means success.
    reply["responseData"] = payload ? Json(*payload) : Json(nullptr);
    return reply.dump();
}

std::string ErrorBody(const std::string& message) {
    return Json{{"Message", message}}.dump();
}

// A missing member and one that is not a string both read as empty text, so callers need only test
// for empty.
std::string Member(const Json& body, const char* name) {
    auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Everything the request handlers share. The handlers lock the mutex before they call into it, so
// the methods here take no lock themselves.
struct LocalBackend::State {
    httplib::Server server;
    Json data;
    // Flushed after each line, so a program reading through a pipe sees it at once.
    std::function<void(const std::string&)> print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    // Not recursive: a method called from Route that locked it again would deadlock. The printer
    // also runs while it is held, so it must not wait on a request to this same backend.
    std::mutex mutex;  // the server answers on several threads

    // Accounts: user id -> device id, and the codes each has redeemed.
    int nextUser = 1;
    // The device id is empty for a user created without one.
    std::map<std::string, std::string> deviceOfUser;
    // Holds pairs of user id and code, so one code can be redeemed once by each user.
    std::set<std::pair<std::string, std::string>> redeemed;
    // Newsletter: address -> code mailed (printed), and the verified addresses.
    std::map<std::string, std::string> pendingCodes;
    std::set<std::string> registered, verified;
    std::mt19937 random{std::random_device{}()};

    void Route(const std::string& endpoint, httplib::Response& rs, const Json& message, const std::string& userId);
    // An empty optional is a success without a payload, not an error.
    std::optional<std::string> Users(const Json& body);
    std::string Newsletter(const Json& body);
    std::optional<std::string> Config(const Json& body);
    std::string Events();
    std::string Offers();
    std::string UserPayload(const std::string& id) const;
    std::string Sheet() const;
};

LocalBackend::LocalBackend() : state_(std::make_unique<State>()) {}
// Defined here, below State, because a unique_ptr can delete only a complete type.
LocalBackend::~LocalBackend() = default;

// Takes no lock, so it belongs before Listen. An empty function must not be passed, since calling
// it would throw.
void LocalBackend::SetPrinter(std::function<void(const std::string&)> print) {
    state_->print = std::move(print);
}

// Returns false with the reason in error, which may be null. An unreadable file leaves the earlier
// data in place; a file that is not a JSON object has already replaced it.
bool LocalBackend::Load(const std::string& dataFile, std::string* error) {
    std::ifstream in(dataFile);
    if (!in) {
        if (error) *error = "cannot read " + dataFile;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, bad JSON gives a discarded value, which the object test below
    // refuses.
    state_->data = Json::parse(text.str(), nullptr, false);
    if (!state_->data.is_object()) {
        if (error) *error = dataFile + " is not a JSON object";
        return false;
    }
    return true;
}

// Registers the routes and takes the port without serving yet. Port 0 lets the system choose; the
// result is the port in use, or negative when none could be bound. Meant to be called once, before
// Listen.
int LocalBackend::Bind(int port) {
    State& s = *state_;
    // Short keep-alives, so that stopping never waits long on an idle game connection.
    s.server.set_keep_alive_timeout(1);
    // The path must be a single word, and that word is the endpoint's name.
    s.server.Post(R"(/(\w+))", [&s](const httplib::Request& rq, httplib::Response& rs) {
        std::string text = rq.body;
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        // Plain and gzipped bodies are both accepted. A body that fails to unzip becomes empty
        // text, which does not parse and so ends as a 400 in Route.
        if (engine::Compression::LooksGzipped(bytes)) text = engine::Compression::GunzipToString(bytes).value_or("");
        const Json message = Json::parse(text, nullptr, false);
        // Unzipping and parsing touch only the request, so they stay outside the lock.
        std::lock_guard lock(s.mutex);
        // A request without the UserId header passes an empty user id.
        s.Route(rq.matches[1], rs, message, rq.get_header_value("UserId"));
    });
    // The online term sheet, in the shipped table's own layout: the announcements' words.
    s.server.Get("/sheet", [&s](const httplib::Request&, httplib::Response& rs) {
        std::lock_guard lock(s.mutex);
        rs.set_content(s.Sheet(), "text/tab-separated-values; charset=utf-8");
    });
    if (port == 0) return s.server.bind_to_any_port(LOOPBACK);
    return s.server.bind_to_port(LOOPBACK, port) ? port : -1;
}

void LocalBackend::Listen() {
    // Blocks the calling thread until Stop is called from another one.
    state_->server.listen_after_bind();
}
void LocalBackend::Stop() {
    state_->server.stop();
}

// Picks the answer by endpoint and writes it into rs. Called with the mutex held.
void LocalBackend::State::Route(const std::string& endpoint, httplib::Response& rs, const Json& message,
                                const std::string& userId) {
    const auto reply = [&](const std::optional<std::string>& payload) {
        rs.set_content(Envelope(payload), "application/json");
    };
    const auto fail = [&](int status, const std::string& text) {
        rs.status = status;
        rs.set_content(ErrorBody(text), "application/json");
    };
    // Catches bodies that did not parse as well as arrays and bare values.
    if (!message.is_object()) return fail(400, BAD_BODY);
    // The newsletter speaks its own envelope on the same endpoint, and reads a bare number back.
    if (endpoint == "users" && message.contains("Body")) {
        // The capital B tells the two apart: a newsletter message has "Body", the others "body".
        // Indexing a const object needs the key to exist, which the test above ensures.
        rs.set_content(Newsletter(message["Body"]), "text/plain");
        return;
    }
    const Json body = message.value("body", Json::object());
    if (endpoint == "connect") return reply(std::nullopt);
    if (endpoint == "users") return reply(Users(body));
    if (endpoint == "config") return reply(Config(body));
    if (endpoint == "events") return reply(Events());
    if (endpoint == "targetedoffers") return reply(Offers());
    if (endpoint == "contentcode") {
        const std::string code = Member(body, "code");
        const Json codes = data.value("codes", Json::object());
        if (!codes.contains(code)) return fail(400, NOT_FOUND_CODE);
        // The insert both tests and records: it reports false when this user already has the code.
        // It comes after the lookup, so an unknown code is never recorded.
        if (!redeemed.insert({userId, code}).second) return fail(400, ALREADY_REDEEMED);
        // The content is text inside the payload, which Envelope quotes once more: {"coins":5}
        // becomes {"json":"{\"coins\":5}"} here.
        return reply(Json{{"json", codes[code].value("content", Json::object()).dump()}}.dump());
    }
    fail(404, "Request had some invalid data.");
}

std::string LocalBackend::State::UserPayload(const std::string& id) const {
    return Json{{"userId", id},
                {"name", "Player " + id},
                {"facebookId", nullptr},
                {"teamId", nullptr},
                {"sharedPrefs", nullptr}}
        .dump();
}

std::optional<std::string> LocalBackend::State::Users(const Json& body) {
    using UserIdentification::UserDataSyncServiceAction;
    using UserIdentification::UserDataSyncServiceIdType;
    // A missing action reads as -1, which no case below handles, so it gets the default answer.
    const auto action = UserDataSyncServiceAction(body.value("action", -1));
    const Json identifier = body.value("identifier", Json());
    // Without an identifier the type stays -1 and matches neither a user nor a device.
    const int type = identifier.is_object() ? identifier.value("type", -1) : -1;
    const std::string id = identifier.is_object() ? Member(identifier, "id") : "";
    switch (action) {
        case UserDataSyncServiceAction::GetUserById:
            // Walks the users in text order of their ids, so if a device belongs to several, the
            // first in that order wins: local-10 comes before local-2.
            for (const auto& [user, device] : deviceOfUser) {
                if (type == int(UserDataSyncServiceIdType::User) && user == id) return UserPayload(user);
                if (type == int(UserDataSyncServiceIdType::Device) && device == id) return UserPayload(user);
            }
            return std::nullopt;  // no such user: a success without a payload
        case UserDataSyncServiceAction::NewIdentifiedUser:
        case UserDataSyncServiceAction::NewUnidentifiedUser: {
            // Counts up from local-1 and starts over with each new State.
            const std::string user = "local-" + std::to_string(nextUser++);
            deviceOfUser[user] = action == UserDataSyncServiceAction::NewIdentifiedUser ? id : "";
            return UserPayload(user);
        }
        default:
            // Other actions are acknowledged and nothing is stored.
            return "true";
    }
}

// Answers with a bare number as text: "1" for yes or done, "0" for no or unknown, and "2" when the
// address was already registered.
std::string LocalBackend::State::Newsletter(const Json& body) {
    const std::string action = Member(body, "Action");
    const std::string email = Member(body, "Email");
    // Comes first because the maps below are keyed by address; without one, every action answers
    // "0".
    if (email.empty()) return "0";
    if (action == "MailChimpRegistrationCheck") return verified.count(email) ? "1" : "0";
    if (action == "RegisterNewUser") return registered.insert(email).second ? "1" : "2";
    if (action == "SendVerificationEmail") {
        std::uniform_int_distribution<int> digit(0, 9);
        std::string code;
        // Built as text, digit by digit, so leading zeros survive.
        for (int i = 0; i < VERIFICATION_DIGITS; ++i) code += char('0' + digit(random));
        // A second request replaces the first code, and only the latest one is accepted.
        pendingCodes[email] = code;
        // Printed in place of a mail; the address itself stays out of the output.
        print("Newsletter verification code: " + code);
        return "1";
    }
    if (action == "ValidateEmail") {
        auto it = pendingCodes.find(email);
        // A wrong code leaves the pending one in place, so the player can try again.
        if (it == pendingCodes.end() || it->second != Member(body, "Code")) return "0";
        verified.insert(email);
        // Once used, the code is gone; sending it again answers "0".
        pendingCodes.erase(it);
        return "1";
    }
    if (action == "SubscribeUser") return "1";
    if (action == "ValidationStatus") return verified.count(email) ? "1" : "0";
    if (action == "RegistrationStatus") return registered.count(email) ? "1" : "0";
    return "0";
}

// Writes one row per term after a header row and a fallback row. Columns follow LANGUAGES,
// whatever order the data file uses.
std::string LocalBackend::State::Sheet() const {
    static const char* const LANGUAGES[] = {"English", "Spanish", "Japanese", "Chinese"};
    // Tabs and line breaks would break the rows; the table writes a break as a backslash and an n.
    const auto cell = [](std::string text) {
        std::string out;
        for (const char c : text) {
            if (c == '\n')
                out += "\\n";
            else if (c != '\t' && c != '\r')
                out += c;
        }
        return out;
    };
    std::string text = "languages";
    for (const char* language : LANGUAGES) text += std::string("\t") + language;
    text += "\nmissing\tFallback\n";
    // Kept in a named variable: items() only refers to its object, so calling it on the temporary
    // would leave the loop reading freed memory.
    const Json sheet = data.value("sheet", Json::object());
    for (const auto& [key, texts] : sheet.items()) {
        text += cell(key);
        // A missing language still writes its tab, so later texts stay in their columns.
        for (const char* language : LANGUAGES) text += "\t" + cell(texts.is_object() ? Member(texts, language) : "");
        text += "\n";
    }
    return text;
}

std::optional<std::string> LocalBackend::State::Config(const Json& body) {
    const Json config = data.value("config", Json::object());
    const int version = config.value("version", 0);
    // Nothing newer than what the game holds: the version number alone.
    if (body.value("clientVersion", -1) == version) return std::to_string(version);
    Json values = Json::object();
    const Json given = config.value("values", Json::object());
    // Strings are kept as they are and other values become their JSON text, 5 as "5" and true as
    // "true". Dumping strings too would add a second pair of quotes.
    for (const auto& [key, value] : given.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // The values go in as JSON text, not as a nested object.
    return Json{{"version", version}, {"config", values.dump()}}.dump();
}

// Builds the events anew for each request. Their times are relative to now, so an event with
// endsInHours 2 has two hours left whenever the game asks.
std::string LocalBackend::State::Events() {
    std::vector<Events::QFEvent> events;
    for (const Json& e : data.value("events", Json::array())) {
        Events::QFEvent event;
        event.id = e.value("id", 0);
        event.name = e.value("name", "");
        // The minus turns hours ago into an offset: 3 becomes a start three hours before now.
        event.start = HoursFromNow(-e.value("startedHoursAgo", 0.0));
        event.end = HoursFromNow(e.value("endsInHours", 0.0));
        // An event that names no leaderboard gets -1.
        event.leaderboardId = e.value("leaderboardId", -1);
        event.isLocalTime = e.value("isLocalTime", false);
        event.data = DataOf(e.value("data", Json::object()));
        events.push_back(std::move(event));
    }
    return ToJson(events, JsonMode::Typed);
}

// Works as Events does, with times relative to the moment of the request, but an offer has no id
// and no leaderboard.
std::string LocalBackend::State::Offers() {
    std::vector<TargetedOffers::QFTargetedOffer> offers;
    for (const Json& o : data.value("offers", Json::array())) {
        TargetedOffers::QFTargetedOffer offer;
        offer.name = o.value("name", "");
        offer.start = HoursFromNow(-o.value("startedHoursAgo", 0.0));
        offer.end = HoursFromNow(o.value("endsInHours", 0.0));
        offer.isLocalTime = o.value("isLocalTime", false);
        offer.data = DataOf(o.value("data", Json::object()));
        offers.push_back(std::move(offer));
    }
    return ToJson(offers, JsonMode::Typed);
}

// Throws when the data cannot be loaded or no port is found. Both happen before the thread starts,
// so a failed construction leaves no thread to join.
LocalBackendThread::LocalBackendThread(const std::string& dataFile, std::function<void(const std::string&)> print) {
    std::string error;
    if (!backend_.Load(dataFile, &error)) throw std::runtime_error(error);
    // Without a printer the backend is silent instead of writing to standard output, and State
    // never holds an empty function it would throw on calling.
    backend_.SetPrinter(print ? std::move(print) : [](const std::string&) {});
    // Binding on this thread means the port is known, and Address is usable, as soon as the
    // constructor returns.
    port_ = backend_.Bind(0);
    if (port_ < 0) throw std::runtime_error("the local backend finds no port on 127.0.0.1");
    // The thread keeps a pointer to this object, which must therefore stay where it is until the
    // destructor has joined.
    serving_ = std::thread([this] { backend_.Listen(); });
}

LocalBackendThread::~LocalBackendThread() {
    // Has to come before the join: Listen returns only once the server stops, so joining first
    // would wait forever.
    backend_.Stop();
    serving_.join();
}

std::string LocalBackendThread::Address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}
