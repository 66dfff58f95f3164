#pragma once
// Gifts between players. The last collection and the ids removed here but not yet on the server are
// saved, so removed gifts stay hidden and the list shows without a connection.
#include <functional>
#include <vector>

#include "backend/qf_net.hpp"
#include "backend/shared/gift_records.hpp"

namespace Quillfen::Networking {

class QFGifts {
public:
    using GiftsDelegate = std::function<void(const QFGiftCollection&)>;
    static constexpr const char* CACHED_GIFTS_KEY = "QFNet_Gifts_Cache";
    static constexpr const char* CACHED_REMOVAL_KEY = "QFNet_Gifts_Removal";

    static void SendGift(const QFRequestSendGifts::Gift& gift, SuccessFailDelegate onComplete);
    static void SendGifts(const std::vector<QFRequestSendGifts::Gift>& gifts, SuccessFailDelegate onComplete);
    static void GetGifts(bool deleteOnGet, GiftsDelegate onComplete);
    static QFGiftCollection GetCachedGifts();
    static void RemoveGift(int id, SuccessFailDelegate onComplete);
    static void RemoveGifts(const std::vector<int>& ids, SuccessFailDelegate onComplete);
    static void AddIdToRemoveCache(const std::vector<int>& ids);
    static std::vector<int> GetCachedRemovalIds();
    static void RemoveIdsFromRemovalCache(const std::vector<int>& ids);
};

}  // namespace Quillfen::Networking
