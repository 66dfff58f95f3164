#pragma once
// Weighted figure draws, the VIP code count and the starter-pack offer. Kept by the master controller.
namespace knickets {

class UnlockManager {
public:
    UnlockManager();
    ~UnlockManager();
    /// Binds its preferences; reads the owned doll exclusives, so the figures must be loaded first.
    void Initialise();
    /// Once the tutorial is complete and the pack not bought, starts its two-day offer.
    void ActivateStarterPack();
};

}  // namespace knickets
