/*
 * Gives each star image the earned or the empty sprite by its index.
 */
#include "game/ui/screens/StarsUI.h"

namespace game {

void StarsUI::Describe(Fields& fields) {
    fields.Required("stars", stars);
    fields.Required("starIcon", starIcon);
    fields.Required("starBackgroundIcon", starBackgroundIcon);
}

// `std::cmp_less` compares signed with unsigned correctly, so a negative count lights none; a
// count beyond the row lights all.
void StarsUI::SetCount(int count) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetSprite(std::cmp_less(i, count) ? starIcon : starBackgroundIcon);
}

REGISTER_COMPONENT(StarsUI);

} // namespace game
