/*
 * Describes gifts as the backend returns them and the requests that list, remove and send them. A
 * returned gift carries both players, an id and a time, while a gift being sent has only its
 * content and target. The content crosses as a JSON string, so the writer escapes it without
 * parsing it.
 */
#pragma once
// Gifts between players: the content is text that only the game reads.
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/envelope.hpp"
#include "backend/shared/user_records.hpp"

namespace Quillfen::Networking {

struct QFGift {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFGift, QFNetShared";
    std::optional<std::string> category;
    int32_t id = 0;
    // When empty, the writer sends an explicit null instead of dropping the member.
    std::optional<UserIdentification::QFUser> sender;
    std::optional<UserIdentification::QFUser> recipient;
    engine::DateTime sendTime;
    std::optional<std::string> json;
    template <class V>
    void Visit(V& v) {
        v("category", category);
        v("id", id);
        v("sender", sender);
        v("recipient", recipient);
        v("sendTime", sendTime);
        v("json", json);
    }
};

struct QFGiftCollection {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFGiftCollection, QFNetShared";
    std::vector<QFGift> sent;
    std::vector<QFGift> received;
    template <class V>
    void Visit(V& v) {
        v("sent", sent);
        v("received", received);
    }
};

struct QFRequestGetGifts : RequestRecord<QFRequestGetGifts> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFRequestGetGifts, QFNetShared";
    bool removeReceivedOnGet = false;
    template <class V>
    void Visit(V& v) {
        v("removeReceivedOnGet", removeReceivedOnGet);
    }
};

struct QFRequestRemoveGifts : RequestRecord<QFRequestRemoveGifts> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFRequestRemoveGifts, QFNetShared";
    std::vector<int32_t> giftIds;
    template <class V>
    void Visit(V& v) {
        v("giftIds", giftIds);
    }
};

struct QFRequestSendGifts : RequestRecord<QFRequestSendGifts> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFRequestSendGifts, QFNetShared";
    struct Gift {
        // The plus sign is how .NET names a nested type.
        static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFRequestSendGifts+Gift, QFNetShared";
        std::optional<std::string> json;
        std::optional<UserIdentification::QFIdentifier> targetUser;
        template <class V>
        void Visit(V& v) {
            v("json", json);
            v("targetUser", targetUser);
        }
    };
    // JsonArray puts brackets before the comma of the element's type name, so this list is
    // announced as QFRequestSendGifts+Gift[], QFNetShared, with the namespace in front. A plain
    // vector would announce a generic List type instead.
    JsonArray<Gift> gifts;
    template <class V>
    void Visit(V& v) {
        v("gifts", gifts);
    }
};

struct GiftErrors {
    static constexpr const char* NO_GIFTS = "Gift list was empty.";
    static constexpr const char* NULL_USER_ID = "Request must specify a userId.";
    // Covers a whole batch; it does not tell which gifts failed.
    static constexpr const char* ONE_OR_MORE_FAILED = "Failed to post one or more of the gifts.";
};

}  // namespace Quillfen::Networking
