#pragma once
// Runtime permissions, as a phone asks for them: Request shows the system's prompt, which pauses the
// app; the answer is known when it resumes. On the desktop every permission is granted, unless a test
// says otherwise, and a request still sends the pause and the resume.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/ref.hpp"

namespace engine {

class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool Check(const std::string& permission) = 0;
    virtual bool HasRequested(const std::string& permission) = 0;
    virtual void Request(const std::string& permission) = 0;

    static Permissions& Service();
    static void SetService(std::unique_ptr<Permissions> service);
};

class DesktopPermissions : public Permissions, public Tracked {
public:
    enum class Answer {
        Granted,     // already granted: no prompt is needed
        GrantOnAsk,  // not yet; the prompt grants it
        DenyOnAsk,   // not yet; the prompt refuses it
    };
    /// Frames the prompt stays up between the pause and the resume.
    static constexpr int PROMPT_FRAMES = 2;

    bool Check(const std::string& permission) override;
    bool HasRequested(const std::string& permission) override;
    void Request(const std::string& permission) override;

    /// How a permission behaves from now on (tests).
    void Set(const std::string& permission, Answer answer);

private:
    std::map<std::string, Answer> answers_;
    std::set<std::string> granted_;
    std::set<std::string> requested_;
};

}  // namespace engine
