#pragma once
// The envelope every request travels in, and the reply every successful call gets back.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/shared/json_record.hpp"

namespace Quillfen::Networking {

/// Base of every request record. Each service derives one record per action from RequestRecord below.
struct QFRequestBody {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFRequestBody, QFNetShared";

    virtual ~QFRequestBody() = default;
    virtual std::string TypeName() const { return TYPE_NAME; }
    virtual void WriteMembers(JsonWriter&) const {}
    template <class V>
    void Visit(V&) {}
};

/// Gives a request record its type name and members without repeating them.
template <class Self>
struct RequestRecord : QFRequestBody {
    std::string TypeName() const override { return Self::TYPE_NAME; }
    void WriteMembers(JsonWriter& w) const override { const_cast<Self&>(static_cast<const Self&>(*this)).Visit(w); }
};

/// {"$type": `envelopeType`, "body": {...}}: a request in the envelope its service expects.
std::string WriteEnvelope(const char* envelopeType, const QFRequestBody& body, JsonMode mode);

/// The posted object: {"$type": ..., "body": {...}}.
class QFNetMessage {
public:
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFNetMessage, QFNetShared";
    static std::string Write(const QFRequestBody& body, JsonMode mode = JsonMode::Typed);
};

struct QFResponseData {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFResponseData, QFNetShared";
    int64_t serverTimestamp = 0;  // ms since 1970 UTC
    RawJson responseData;         // the payload, normally its JSON text as a JSON string

    template <class V>
    void Visit(V& v) {
        v("serverTimestamp", serverTimestamp);
        v("responseData", responseData);
    }
};

/// The body of an error reply.
struct QFNetBadRequest {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFNet+BadRequest, Quillfen.Networking";
    std::string Message;

    template <class V>
    void Visit(V& v) {
        v("Message", Message);
    }
};

}  // namespace Quillfen::Networking
