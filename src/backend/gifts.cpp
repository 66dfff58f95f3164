/*
 * Sends, fetches and removes gifts through one endpoint, each operation with its own request type,
 * and keeps two JSON lists in the preference store: the last collection and the ids awaiting
 * removal. RemoveGifts records its ids before posting, and GetGifts filters a fetched collection
 * through them. An id leaves the list when the server reports it deleted or when a readable
 * collection arrives for a deleteOnGet fetch. If a fetch fails, the saved collection stands in for
 * the reply. No list is held in memory between calls, so a change reads the saved text, edits it
 * and writes it back.
 */
#include "backend/gifts.hpp"

#include <algorithm>

#include "backend/net_log.hpp"
#include "backend/user_id.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking {

namespace {
constexpr const char* GIFT_ENDPOINT = "gift";

LoggingMode GiftsMode() {
    return QFNetLogSettings::Instance().Gifts();
}

/// Removes every received gift with the id; true when one went.
bool DropReceived(QFGiftCollection& gifts, int id) {
    // Comparing sizes tells whether anything was erased, which AddIdToRemoveCache uses to decide
    // if a save is needed.
    const auto before = gifts.received.size();
    std::erase_if(gifts.received, [id](const QFGift& g) { return g.id == id; });
    return gifts.received.size() != before;
}

void StoreCollection(const QFGiftCollection& gifts) {
    engine::Preferences::SetString(QFGifts::CACHED_GIFTS_KEY, ToJson(gifts, JsonMode::Plain));
}
void StoreRemovals(const std::vector<int32_t>& ids) {
    engine::Preferences::SetString(QFGifts::CACHED_REMOVAL_KEY, ToJson(ids, JsonMode::Plain));
}
}  // namespace

void QFGifts::SendGift(const QFRequestSendGifts::Gift& gift, SuccessFailDelegate onComplete) {
    SendGifts({gift}, std::move(onComplete));
}

// The whole list is checked before anything is posted, so one bad gift refuses the batch: of three
// gifts with the second lacking a targetUser, none is sent.
void QFGifts::SendGifts(const std::vector<QFRequestSendGifts::Gift>& gifts, SuccessFailDelegate onComplete) {
    // Capturing by reference works because report runs only within this call; the reply handler
    // copies onComplete instead.
    auto report = [&](bool ok) {
        if (onComplete) onComplete(ok);
    };
    if (gifts.empty()) {
        QFNetLog::Error("Must specify one or more gifts.", GiftsMode());
        return report(false);
    }
    for (const auto& gift : gifts) {
        if (!gift.json || gift.json->empty()) {
            QFNetLog::Error("Cannot post gifts with null or empty json strings.", GiftsMode());
            return report(false);
        }
        if (!gift.targetUser) {
            QFNetLog::Error("Gift targetUser cannot be null.", GiftsMode());
            return report(false);
        }
    }
    QFRequestSendGifts request;
    request.gifts.assign(gifts.begin(), gifts.end());
    QFNet::SendPostRequest(GIFT_ENDPOINT, {}, request, [onComplete](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error("Post Failed: " + *r.error, GiftsMode());
        if (onComplete) onComplete(!r.IsError());
    });
}

void QFGifts::GetGifts(bool deleteOnGet, GiftsDelegate onComplete) {
    if (!onComplete) {
        QFNetLog::Error("Must specify a gift delegate callback.", GiftsMode());
        return;
    }
    // On this path the delegate runs before GetGifts returns, with no request sent.
    if (!UserIdentification::QFUserID::CurrentUser()) {
        QFNetLog::Error("Unable to request gifts when QFUserID.CurrentUser is null, using cached response if present.",
                        GiftsMode());
        return onComplete(GetCachedGifts());
    }
    QFRequestGetGifts request;
    request.removeReceivedOnGet = deleteOnGet;
    QFNet::SendPostRequest(GIFT_ENDPOINT, {}, request, [deleteOnGet, onComplete](const QFNet::Response& r) {
        if (r.IsError()) {
            QFNetLog::Error("Error: " + *r.error, GiftsMode());
            return onComplete(GetCachedGifts());
        }
        // A reply with no content, or the text null, hands over this empty collection and leaves
        // both saved lists as they were.
        QFGiftCollection gifts;
        if (r.json && !r.json->empty() && *r.json != "null") {
            if (!FromJson(*r.json, gifts)) {
                // Not a collection: keep what is saved, as after a failed fetch.
                QFNetLog::Error("Error: unreadable gift collection", GiftsMode());
                return onComplete(GetCachedGifts());
            }
            // The pending ids must be read before the next line can delete them. If the server
            // sends gifts 3, 5 and 8 while 5 is pending, 3 and 8 are saved and delivered.
            for (int id : GetCachedRemovalIds()) DropReceived(gifts, id);
            if (deleteOnGet) engine::Preferences::Delete(CACHED_REMOVAL_KEY);
            StoreCollection(gifts);
            engine::Preferences::Flush();
        }
        onComplete(gifts);
    });
}

QFGiftCollection QFGifts::GetCachedGifts() {
    QFGiftCollection gifts;
    const std::string text = engine::Preferences::GetString(CACHED_GIFTS_KEY);
    // Text that cannot be read counts as no gifts, and the reset drops whatever the parse had
    // filled in.
    if (!text.empty() && !FromJson(text, gifts)) gifts = QFGiftCollection{};
    return gifts;
}

std::vector<int> QFGifts::GetCachedRemovalIds() {
    std::vector<int32_t> ids;
    const std::string text = engine::Preferences::GetString(CACHED_REMOVAL_KEY);
    if (!text.empty() && !FromJson(text, ids)) ids.clear();
    return ids;
}

void QFGifts::RemoveGift(int id, SuccessFailDelegate onComplete) {
    RemoveGifts({id}, std::move(onComplete));
}

void QFGifts::RemoveGifts(const std::vector<int>& ids, SuccessFailDelegate onComplete) {
    if (ids.empty()) {
        QFNetLog::Error("Must specify one or more id values.", GiftsMode());
        if (onComplete) onComplete(false);
        return;
    }
    // Recorded before the post, so the gifts are hidden at once and stay hidden if the request
    // fails.
    AddIdToRemoveCache(ids);
    QFRequestRemoveGifts request;
    request.giftIds = ids;
    QFNet::SendPostRequest(GIFT_ENDPOINT, {}, request, [onComplete](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error("Delete Failed: " + *r.error, GiftsMode());
        std::vector<int32_t> deleted;
        // Only ids the server lists as deleted stop being pending: after asking for 4 and 9 and
        // getting [4], 9 stays. The callback reports just that the request had no error, not that
        // each id went.
        if (!r.IsError() && r.json && !r.json->empty() && FromJson(*r.json, deleted))
            RemoveIdsFromRemovalCache(deleted);
        if (onComplete) onComplete(!r.IsError());
    });
}

void QFGifts::AddIdToRemoveCache(const std::vector<int>& ids) {
    if (ids.empty()) return;
    std::vector<int> pending = GetCachedRemovalIds();
    QFGiftCollection gifts = GetCachedGifts();
    bool changed = false;
    for (int id : ids) {
        if (std::find(pending.begin(), pending.end(), id) == pending.end()) {
            pending.push_back(id);
            changed = true;
        }
        // The compound assignment runs DropReceived even when changed is already true; a
        // short-circuiting || would leave the gift in the saved collection.
        changed |= DropReceived(gifts, id);
    }
    if (!changed) return;
    StoreCollection(gifts);
    StoreRemovals(pending);
    engine::Preferences::Flush();
}

void QFGifts::RemoveIdsFromRemovalCache(const std::vector<int>& ids) {
    if (ids.empty()) return;
    std::vector<int> pending = GetCachedRemovalIds();
    bool changed = false;
    for (int id : ids) {
        if (auto it = std::find(pending.begin(), pending.end(), id); it != pending.end()) {
            // Erasing one entry is enough, since AddIdToRemoveCache does not add an id that is
            // already pending.
            pending.erase(it);
            changed = true;
        }
    }
    if (!changed) return;
    StoreRemovals(pending);
    engine::Preferences::Flush();
}

}  // namespace Quillfen::Networking
