#include "app/game.hpp"

#include <malloc.h>

#include "app/places.hpp"
#include "backend/net_settings.hpp"
#include "backend/qf_net.hpp"
#include "backend/qf_user_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/picture_load.hpp"
#include "engine/device/device_services.hpp"
#include "engine/device/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/net/http.hpp"
#include "engine/net/tcp_client.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/storage.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/localization/localization.hpp"
#include "framework/permissions/permission_manager.hpp"
#include "framework/prefs/qf_android_prefs.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "scenery/places/tutorial_route.hpp"

namespace knickets {

namespace {
constexpr int LARGE_BLOCK_BYTES = 256 * 1024;  // and up: straight from the system, and straight back
}  // namespace

std::vector<std::pair<std::string, int>> PrefsAfterTutorial() {
    // The terms were accepted, and the tutorial ran to its end: every step done, its three quests claimed.
    return {{"TOS", 1},
            {"TutorialStateVersioned", scenery::TUTORIAL_ROUTE_LENGTH},
            {"MaxTutorialLevel", scenery::TUTORIAL_ROUTE_LENGTH},
            {"IsShortTutorial", 1},
            {"TutorialQuestIndex", 3},
            {"TutorialVersionCompleted", TutorialManager::CURRENT_TUTORIAL_VERSION}};
}

Game::~Game() {
    Close();
}

bool Game::Boot(std::string& error) {
    // Pictures and sounds are decoded into buffers of megabytes that live for a moment. glibc would raise its
    // threshold past them after the first is freed, and keep the next ones in a heap it never gives back.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    // The save first: a second copy of the game, or a folder that cannot be written, stops here
    // before anything could be lost.
    std::optional<std::string> data;
    if (!options_.dataFolder.empty()) data = options_.dataFolder;
    if (!engine::Storage::Start(data, &error)) return false;
    engine::DisplayOptions display;
    display.width = options_.width;
    display.height = options_.height;
    display.fullscreen = options_.fullscreen;
    if (!engine::Display::Open(display, &error)) {
        engine::Storage::Finish();
        return false;
    }
    engine::Renderer::Install();
    // A window shows the game at once; the driver draws only when asked.
    if (!options_.scripted) ShowBootPicture();
    // A scripted run takes its pictures on fixed frames, as it takes its sound, so that it repeats exactly.
    engine::PictureLoad::SetFrameLocked(options_.scripted);
    if (options_.scripted)
        engine::Audio::OpenFrameLocked();
    else
        engine::Audio::OpenDevice();  // none: the game runs silent
    engine::Audio::Install();
    engine::Input::Install();
    engine::EventSystem::Install();
    engine::LayoutRebuilder::Install();
    engine::Tweens::Install();
    engine::Animators::Install();
    engine::Http::Install();
    engine::TcpClient::Install();
    engine::DeviceServices::Install();
    engine::Physics::Install();
    engine::NavMesh::Install();
    // The backend only when an address was given: without one no connection is ever opened. The
    // settings are read afresh, so no address of an earlier game in this process is left over.
    Quillfen::Networking::QFNetSettings::Reload();
    if (!options_.backendUrl.empty()) Quillfen::Networking::QFNetSettings::UseAddress(options_.backendUrl);
    Quillfen::Networking::QFNet::Init();
    // Synced values read what the last run left of them before any scene can write one.
    Quillfen::Networking::UserData::QFUserData::Initialize();
    Quillfen::Networking::UserData::QFUserData::InitializeServerBits();
    // A touch that lands on no interface element goes to what the main camera sees there.
    engine::EventSystem::SetWorldPicker([](engine::Vec2 screen) -> engine::Object* {
        const engine::Camera* camera = engine::Camera::Main();
        engine::PickHit hit;
        if (!camera || !engine::Physics::PickObject(camera->ScreenPointToRay(screen), hit)) return nullptr;
        return hit.object;
    });
    // Saved values are read through the facade from the first scene on; it checks the save once, here,
    // and brings an old generation's save file over.
    QFAndroidPrefs::Install();
    QFPlayerPrefs::Init();
    // Sound is there before the first place, with the player's music and effects switches applied.
    QFAudioManager::Init();
    // Play sessions are counted from the launch's resume on.
    QFAnalytics::Init();
    // Rewarded videos start fetching at launch, so the first offer can already be made.
    QFAdManager::Init();
    // The store starts at launch; what it delivers is held until the economy is ready to grant it.
    QFIAPManager::Init();
    PermissionManager::Init();
    // Every text the player reads comes from the term table, in the player's language.
    if (!Localization::Load()) engine::Log::Error("the term table could not be read: texts will be missing");
    RegisterPlaces();
    engine::SceneManager::Load(FirstPlace());
    booted_ = true;
    engine::Engine::SendAppPause(false);  // a phone resumes the app once at launch
    return true;
}

void Game::Frame(bool draw) {
    engine::Platform::PumpEvents();
    // A minimised window shows nothing: the frames go on, the drawing does not. Asked after the events,
    // so the frame that hears of the minimising draws nothing either.
    engine::Engine::RunFrame(draw && !engine::Platform::Minimised());
}

bool Game::WantsToQuit() const {
    return engine::Engine::QuitRequested() || engine::Platform::CloseRequested();
}

void Game::Close() {
    if (!booted_ || closed_) return;
    closed_ = true;
    // Closing a phone app pauses it first; components hear the quit before anything is torn down.
    engine::Engine::SendAppPause(true);
    engine::Engine::SendAppQuit();
    engine::Engine::Shutdown();
    // Tweens outlive scenes by design; at the close none may be left to run in a game started after it.
    engine::Tweens::KillAll();
    engine::Storage::Finish();
    engine::Audio::CloseDevice();
    engine::Display::Close();
}

}  // namespace knickets
