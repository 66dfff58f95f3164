#pragma once
// The places outside the rounds, registered with the scenes that build them.
namespace knickets::scenery {

/// The town, its streets and the cafe.
void RegisterHubPlaces();
/// The cafe, called by RegisterHubPlaces.
void RegisterCafePlaces();
/// The collection book.
void RegisterCollectionPlaces();

}  // namespace knickets::scenery
