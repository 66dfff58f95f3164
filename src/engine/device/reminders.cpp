/*
 * Keeps reminders in a list, mirrors it to a JSON file and shows entries as they fall due.
 * Reminders::Service makes the desktop service on demand and makes it anew when the data folder
 * changes, while TickService drives whichever service exists. Times are wall-clock seconds, so a
 * due time read from the file still holds in a later run. Schedule, Cancel, CancelAll and Tick
 * change the list and then save it; Load runs once, from the constructor.
 */
#include "engine/device/reminders.hpp"

#include <algorithm>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/device/launcher.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/whole_file.hpp"

namespace engine {

namespace {

int64_t ReminderNowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
}

std::unique_ptr<Reminders>& ReminderService() {
    static std::unique_ptr<Reminders> service;
    return service;
}

// The data folder the desktop service was made for; empty when the service was set from outside.
std::optional<std::string>& ServiceFolder() {
    static std::optional<std::string> folder;
    return folder;
}

// The next showing of a repeating reminder after `now`.
int64_t NextShowingAfter(const Reminder& r, int64_t now) {
    // Due times keep to the original rhythm however late the call comes. With due 100, repeat 60
    // and now 250, 150 / 60 is 2 whole periods, so the result is 100 + 3 * 60 = 280. At now 100 it
    // is 160, always later than `now`. `repeat` must be above zero when `due` has passed, or this
    // divides by zero.
    if (r.due > now) return r.due;
    return r.due + ((now - r.due) / r.repeat + 1) * r.repeat;
}

}  // namespace

// A reference from an earlier call dies when the service is replaced, so fetch it afresh instead
// of storing it.
Reminders& Reminders::Service() {
    auto& service = ReminderService();
    auto& folder = ServiceFolder();
    // A player's schedule lives with their data: when the data folder changes, so does the schedule.
    if (!service || (folder && *folder != DataFolder::Path())) {
        const std::string file = DataFolder::Path().empty() ? "" : DataFolder::File(DesktopReminders::FILE_NAME);
        service = std::make_unique<DesktopReminders>(file);
        folder = DataFolder::Path();
    }
    return *service;
}

void Reminders::SetService(std::unique_ptr<Reminders> service) {
    ReminderService() = std::move(service);
    // With no folder recorded, Service() leaves a service set from outside in place when the data
    // folder changes.
    ServiceFolder().reset();
}

void Reminders::TickService() {
    if (auto& service = ReminderService()) service->Tick();
}

DesktopReminders::DesktopReminders(std::string file, Shower show) : file_(std::move(file)), show_(std::move(show)) {
    if (!show_) show_ = ShowOnDesktop;
    Load();
}

// A negative delay counts as 0, so the reminder is due at once and shown by the next Tick; a
// negative repeat means once. Sorting after the insert keeps the id order that Scheduled()
// promises.
void DesktopReminders::Schedule(int id, int64_t secondsFromNow, const std::string& title, const std::string& body,
                                int64_t repeatSeconds) {
    std::erase_if(reminders_, [&](const Reminder& r) { return r.id == id; });
    reminders_.push_back({id, title, body, ReminderNowSeconds() + std::max<int64_t>(secondsFromNow, 0),
                          std::max<int64_t>(repeatSeconds, 0)});
    std::sort(reminders_.begin(), reminders_.end(), [](const Reminder& a, const Reminder& b) { return a.id < b.id; });
    Save();
}

void DesktopReminders::Cancel(int id) {
    // The file is written only if an entry was removed; an unknown id does nothing.
    if (std::erase_if(reminders_, [&](const Reminder& r) { return r.id == id; })) Save();
}

void DesktopReminders::CancelAll() {
    reminders_.clear();
    Save();
}

// Works in two passes: first it moves or removes what is due and saves, then it shows the copies.
// `show_` may therefore schedule or cancel without upsetting the loop over the list, and a
// reminder is already off the saved schedule when it appears. A repeating one that missed several
// periods is shown once.
void DesktopReminders::Tick() {
    const int64_t now = ReminderNowSeconds();
    bool changed = false;
    std::vector<Reminder> due;
    for (auto it = reminders_.begin(); it != reminders_.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        due.push_back(*it);
        changed = true;
        if (it->repeat > 0) {
            it->due = NextShowingAfter(*it, now);
            ++it;
        } else {
            it = reminders_.erase(it);
        }
    }
    if (changed) Save();
    for (const auto& r : due) show_(r);
}

// The log is used both when the notifier is not found and when starting it fails.
void DesktopReminders::ShowOnDesktop(const Reminder& reminder) {
    // "--" ends the notifier's options, so a title that starts with a dash is still a title.
    if (Launcher::OnPath("notify-send") &&
        Launcher::Start({"notify-send", "--app-name=Knickets", "--", reminder.title, reminder.body}))
        return;
    Log::Info(fmt::format("Reminder: {}: {}", reminder.title, reminder.body));
}

void DesktopReminders::Load() {
    if (file_.empty()) return;
    std::ifstream in(file_);
    if (!in) return;
    // Parsing without exceptions turns broken text into a discarded value, which is not an array
    // and so ends in the same warning as a file of the wrong shape.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_array()) {
        Log::Warning(fmt::format("The reminder schedule {} is damaged; starting with none", file_));
        return;
    }
    const int64_t now = ReminderNowSeconds();
    for (const auto& item : json) {
        if (!item.is_object()) continue;
        Reminder r{item.value("id", 0), item.value("title", ""), item.value("body", ""), item.value("due", int64_t(0)),
                   item.value("repeat", int64_t(0))};
        if (r.due <= now && r.repeat <= 0) continue;  // its moment passed while the game was closed
        // Moves a repeating reminder past the showings it missed, so the first Tick does not show
        // them late. The change reaches the file at the next Save.
        if (r.repeat > 0) r.due = NextShowingAfter(r, now);
        reminders_.push_back(r);
    }
}

void DesktopReminders::Save() const {
    if (file_.empty()) return;
    nlohmann::json json = nlohmann::json::array();
    for (const auto& r : reminders_)
        json.push_back({{"id", r.id}, {"title", r.title}, {"body", r.body}, {"due", r.due}, {"repeat", r.repeat}});
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw. If
    // writing fails, the list in memory stays in use.
    if (!WriteWholeFile(file_, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        Log::Error(fmt::format("Could not save the reminder schedule in {}", file_));
}

}  // namespace engine
