#pragma once
// The town and its streets, registered with the scenes that build them.
namespace knickets::scenery {

void RegisterHubPlaces();

}  // namespace knickets::scenery
