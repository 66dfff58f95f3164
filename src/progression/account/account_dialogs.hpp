#pragma once
// The small messages the account screens give: a plain dialog with one tick, and the loading pop-up
// while the backend is asked.
#include <functional>
#include <string>

namespace knickets::account {

/// The modal dialog with no title, the term's words centred, the tick only, and `onTick` on it.
void ShowMessage(const std::string& term, std::function<void()> onTick = {});
/// The same with a title term.
void ShowTitledMessage(const std::string& titleTerm, const std::string& bodyTerm, std::function<void()> onTick = {});
/// The same, but the back key does not close it: the tick is the only way on.
void ShowBindingMessage(const std::string& titleTerm, const std::string& bodyTerm, std::function<void()> onTick);
/// The loading pop-up with these words (already translated); Hide takes it away.
void ShowLoading(const std::string& words);
void HideLoading();

}  // namespace knickets::account
