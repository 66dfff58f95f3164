#pragma once
// Local reminders: a title and a text shown at a set time, once or repeating, by id. Scheduling an id
// again replaces the earlier one. On the desktop the schedule is a file in the data folder, and a
// reminder that falls due while the game runs goes to the desktop's notifications (notify-send), or to
// the log when there is no notifier. One that fell due while the game was closed is not shown late.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Reminder {
    int id = 0;
    std::string title;
    std::string body;
    int64_t due = 0;     // seconds since 1970, UTC
    int64_t repeat = 0;  // seconds between showings; 0 for once
};

class Reminders {
public:
    virtual ~Reminders() = default;
    virtual void Schedule(int id, int64_t secondsFromNow, const std::string& title, const std::string& body,
                          int64_t repeatSeconds = 0) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Ordered by id.
    virtual std::vector<Reminder> Scheduled() const = 0;
    /// Shows what has fallen due; the device services call it every frame.
    virtual void Tick() = 0;

    /// The service in use: the desktop one, keeping its schedule in the data folder.
    static Reminders& Service();
    static void SetService(std::unique_ptr<Reminders> service);
    /// The frame's tick, for a service that is already in use (none is made for it).
    static void TickService();
};

class DesktopReminders : public Reminders {
public:
    static constexpr const char* FILE_NAME = "reminders.json";
    using Shower = std::function<void(const Reminder&)>;

    /// `file` empty keeps the schedule in memory; `show` null uses notify-send or the log.
    explicit DesktopReminders(std::string file, Shower show = nullptr);
    void Schedule(int id, int64_t secondsFromNow, const std::string& title, const std::string& body,
                  int64_t repeatSeconds = 0) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<Reminder> Scheduled() const override { return reminders_; }
    void Tick() override;

private:
    void Load();
    void Save() const;
    static void ShowOnDesktop(const Reminder& reminder);

    std::string file_;
    Shower show_;
    std::vector<Reminder> reminders_;
};

}  // namespace engine
