#pragma once
// The figure catalogue and what the player owns of it. A plain object that the master controller keeps.
namespace knickets {

class KnicketManager {
public:
    KnicketManager();
    ~KnicketManager();
    /// Catalogue, owned counts, favourites, seen flags and doll names, in that order.
    void Load();
    void LoadOwnedKnickets();
    /// How many different figures the player owns.
    int GetKnicketUnlockCount() const;
};

}  // namespace knickets
