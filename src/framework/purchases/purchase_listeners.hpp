#pragma once
// Who hears about purchases: the side that grants what was bought, and the screens that show progress.
#include <string>

namespace knickets {

class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnPurchaseSuccess(const std::string& itemName) = 0;
};

class IPurchaseEventsListener {
public:
    virtual ~IPurchaseEventsListener() = default;
    virtual void OnPurchasesInitialized() {}
    virtual void OnPurchaseStart(const std::string& /*itemName*/) {}
    virtual void OnPurchaseSuccess(const std::string& /*itemName*/) {}
    virtual void OnPurchaseFailure(const std::string& /*itemName*/, const std::string& /*error*/) {}
    virtual void OnRestoreStart() {}
    virtual void OnPurchasesRestored(bool /*success*/, int /*restoreCount*/) {}
};

}  // namespace knickets
