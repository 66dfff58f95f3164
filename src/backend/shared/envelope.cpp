#include "backend/shared/envelope.hpp"

namespace Quillfen::Networking {

std::string QFNetMessage::Write(const QFRequestBody& body, JsonMode mode) {
    JsonWriter w(mode);
    w.BeginObject(nullptr, TYPE_NAME);
    w.BeginObject("body", body.TypeName());
    body.WriteMembers(w);
    w.EndObject();
    w.EndObject();
    return w.Text();
}

}  // namespace Quillfen::Networking
