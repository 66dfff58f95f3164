#pragma once
// One figure as its sheet row describes it, checked.
#include <string>

namespace bake {

struct FigureRow {
    std::string id;  // "2-074": season digit, hyphen, three digits
    std::string name;
    std::string team;
    std::string icon;  // a name in the icon set
    float hue = 0;     // degrees to turn the icon's colours
    std::string rarity;
    int season = 0;
    std::string doll;  // for a doll's exclusive, the doll's name
    float faceX = 0;   // face offset, in hundredths of the face's size
    float faceY = 0;
    std::string mouth = "smile";
    std::string eyes = "round";
    std::string iris = "sky";
    bool actor = false;  // acts in scenes: also written as parts for the shared rig
    std::string file;    // where the row is, for messages
    int line = 0;
};

}  // namespace bake
