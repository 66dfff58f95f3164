#pragma once
// The controller of the town map: it puts the camera over the street last visited and plays the
// town's ambience.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "framework/purchases/purchase_listeners.hpp"
#include "framework/round/game_controller.hpp"

namespace knickets {

class OverworldHubController : public GameController, public IPurchaseListener {
public:
    static constexpr const char* SHOWN_EVENT_INTRO_KEY = "ShownEventIntro";
    static constexpr float STARTER_OFFER_DELAY = 1;  // seconds after arriving

    engine::ClipPtr ambientSound;

    /// The running controller when it is the town's, else null.
    static OverworldHubController* Instance();
    /// The marker of that street among everything loaded, or null.
    static engine::Object* GetLocationForStreet(Scenes street);

    void InitGame() override;
    void Start() override;
    void OnPurchaseSuccess(const std::string& itemName) override;
    void OnEnable() override;
    void OnDisable() override;
    /// Opens the store on the page it last showed.
    void ShowIAPPanel();

private:
    /// Picks up a tutorial left half way, or lets the gifts and adverts come.
    void ResumeTutorial();
    /// With all three lockets found and the Hushlets street still shut, flies there and opens it.
    bool OpenHushletsStreet();
    /// The first visit while the starter pack is on offer shows the store, once.
    bool OfferStarterPack();
};

}  // namespace knickets
