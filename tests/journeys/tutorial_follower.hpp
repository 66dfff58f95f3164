#pragma once
// Does what the first-run tutorial asks of a child, one thing at a time: listens to Pippa, taps what the
// hand points at, plays the game that opens, takes what a panel gives.
#include <algorithm>
#include <string>

#include "driver.hpp"

namespace tutorial_follower {

inline bool InAGame(const std::string& scene) {
    return scene.rfind("Knickets_", 0) == 0 && scene.find("Street") == std::string::npos && scene != "Knickets_Cafe" &&
           scene != "Knickets_MyCollection";
}

inline int StepNow(drive::Driver& driver) {
    return std::stoi(driver.Pref("TutorialStateVersioned").value_or("-1"));
}

/// What the screen asks of the child now, done once; false when it asks nothing yet.
inline bool DoWhatIsAsked(drive::Driver& driver) {
    const drive::Look look = driver.LookNow();
    const auto tap = [&](const std::string& name) {
        if (!look.CanTap(name)) return false;
        driver.Tap(name);
        driver.Wait(1.5f);
        return true;
    };
    if (look.HasPanel("SpeechBubblePanel")) return tap("SpeechBubblePanel");
    if (look.HasPanel("GiftOpenPanel")) return tap("TapArea");
    if (look.HasPanel("KnicketDetailsPanel")) return tap("Close");
    if (look.HasPanel("BlindBoxOpenPanel")) return tap("TapArea");
    if (look.HasPanel("LevelUpPanel")) return tap("Claim");
    if (look.HasPanel("EndGamePanel")) return tap("BackToTown");
    if (look.HasPanel("UnlockShopPanel")) return tap("Open");
    if (look.HasPanel("QuestPanel")) return tap("Claim") || tap("Close");
    // The cafe: a first piece of furniture bought (and the gems agreed to), then placed.
    if (look.HasPanel("DialogPanel")) return tap("Tick");
    if (look.HasPanel("CafeItemStorePanel")) {
        const bool bought = std::stof(driver.Pref("Q_QuestSlot_Progress_0").value_or("0")) >= 1;
        return bought ? tap("CloseButton") : tap("Buy");
    }
    if (look.HasPanel("CafeCustomisationPanel")) return tap("CloseButton");
    if (InAGame(look.scene)) {
        driver.Play(drive::PlayStyle::Good);
        driver.Wait(5);  // the coins count up
        return true;
    }
    // The hand's targets, by the step it belongs to: the town's marker, the shops, the quest button.
    switch (StepNow(driver)) {
        case 4:
            return tap("MainStreet");
        case 8:
            return tap("CandyShop");
        case 11:
        case 17:
        case 23:
            return tap("QuestsButton");
        case 14:
            return tap("Glazelle");
        case 19:
            return tap("CafeButton");
        case 20:
            return tap("GetItemsButton");
        case 21:
            return tap("CustomiseButton");
        case 25:
            return tap("Gift");
        default:
            return false;
    }
}

/// Follows the tutorial until it has ended, at most `most` actions; false when it stalls.
inline bool FollowToTheEnd(drive::Driver& driver, int most = 200) {
    constexpr int MOST_IDLE_SECONDS = 30;
    int idle = 0;
    for (int action = 0; action < most; ++action) {
        if (driver.Pref("TutorialVersionCompleted").value_or("") == "5") {
            // It ends on the quest screen, perhaps under what the last claim or the gift gave: each is taken
            // and closed, and so are the boxes that the gift's coins open after it.
            const auto somethingAsks = [&driver] {
                const drive::Look look = driver.LookNow();
                for (const char* panel : {"QuestPanel", "GiftOpenPanel", "BlindBoxOpenPanel", "KnicketDetailsPanel",
                                          "LevelUpPanel", "SpeechBubblePanel"})
                    if (look.HasPanel(panel)) return true;
                return false;
            };
            constexpr int MOST_PANELS = 20;
            for (int panel = 0; panel < MOST_PANELS; ++panel) {
                if (!somethingAsks()) driver.Wait(2);  // coins still flying may open a box yet
                if (!somethingAsks()) return true;
                if (!DoWhatIsAsked(driver)) driver.Wait(1);
            }
            return !somethingAsks();
        }
        if (DoWhatIsAsked(driver)) {
            idle = 0;
        } else {
            driver.Wait(1);
            if (++idle > MOST_IDLE_SECONDS) return false;
        }
    }
    return false;
}

}  // namespace tutorial_follower
