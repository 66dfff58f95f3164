#pragma once
// What each area hangs on the master scene, whose objects last the whole run: its services on the
// persistent root, and its panels under the interface canvas. The master scene calls them in this order.
namespace engine {
class Object;
}

namespace knickets::scenery {

void AddEconomyServices(engine::Object& root);
void AddProgressionServices(engine::Object& root);
void AddAccountServices(engine::Object& root);

void BuildSharedPanels(engine::Object& canvas);
void BuildRoundPanels(engine::Object& canvas);
void BuildStorePanels(engine::Object& canvas);
void BuildEconomyPanels(engine::Object& canvas);
void BuildProgressionPanels(engine::Object& canvas);
void BuildAccountPanels(engine::Object& canvas);
void BuildHubPanels(engine::Object& canvas);

}  // namespace knickets::scenery
