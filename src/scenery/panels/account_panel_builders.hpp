#pragma once
// Builders of the account's panels: the newsletter, the codes, the name, the calendar and the promotion.
namespace engine {
class Object;
}

namespace knickets::scenery {

void BuildEnterEmailPanel(engine::Object& canvas);
void BuildEnterVerificationCodePanel(engine::Object& canvas);
void BuildEnterVIPanel(engine::Object& canvas);
void BuildVIPInfoPanel(engine::Object& canvas);
void BuildEnterSupportCodePanel(engine::Object& canvas);
void BuildEnterNamePanel(engine::Object& canvas);
void BuildAdventCalendarPanel(engine::Object& canvas);
void BuildCrossPromoAdPanel(engine::Object& canvas);

}  // namespace knickets::scenery
