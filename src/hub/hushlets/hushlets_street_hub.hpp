#pragma once
// The Hushlets street: a street like the others, where Sucrette says hello on the first visit.
#include "hub/streets/hub_controller.hpp"

namespace knickets {

class HushletsStreetHub : public HubController {
public:
    static constexpr const char* WELCOME_TERM = "HushletsStreet/WelcomeBody";

    void InitGame() override;
};

}  // namespace knickets
