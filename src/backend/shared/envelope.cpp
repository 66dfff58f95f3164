/*
 * Wraps a request in two nested objects: the outer one names the envelope type, while "body" takes
 * its type name and members from the request's virtual methods.
 */
#include "backend/shared/envelope.hpp"

namespace Quillfen::Networking {

std::string WriteEnvelope(const char* envelopeType, const QFRequestBody& body, JsonMode mode) {
    JsonWriter w(mode);
    w.BeginObject(nullptr, envelopeType);
    w.BeginObject("body", body.TypeName());
    body.WriteMembers(w);
    w.EndObject();
    w.EndObject();
    return w.Text();
}

std::string QFNetMessage::Write(const QFRequestBody& body, JsonMode mode) {
    return WriteEnvelope(TYPE_NAME, body, mode);
}

}  // namespace Quillfen::Networking
