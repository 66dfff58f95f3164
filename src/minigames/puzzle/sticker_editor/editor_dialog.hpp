#pragma once
// The editor's messages, through the game's one dialog. A message that comes while the dialog is still
// on its way out (a question just answered) waits for it to go, rather than being lost with it.
#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace knickets::stationery_shop {

/// Shows the words of `term`, centred, with a tick (and a cross when `onClose` is given); `owner` carries
/// the wait, so a message for an editor that has gone is dropped.
void ShowEditorDialog(engine::Component& owner, const std::string& term, std::function<void()> onTick,
                      std::function<void()> onClose = nullptr);

}  // namespace knickets::stationery_shop
