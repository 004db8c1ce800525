/*
 * Lays out a single card with a channel choice and a button that leads on to the solutions page
 * once a channel is set.
 */
#include "host/shell/pages.hpp"
#include "shell/channel.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {

void channelPage(Form& form) {
    constexpr Rect card{340, 150, 600, 372};
    // Placed from the card's edges, so that it moves with the card: x is 380, y is 350 and the
    // width is 520.
    constexpr Rect box{card.x + 40, card.y + 200, card.width - 80, targetSize};
    form.layOut(card, [box](int) { return Slot{box.moved(0, -40), box, {}}; });
    form.body().add({box.x, card.y + 36, box.width, 48}, theme::display, "Sales illustration");
    form.body().add({box.x, card.y + 92, box.width, 52}, theme::prose,
                    "Pick a plan with your customer, and see its premium and benefits change as you talk.");

    form.choice("Your selling channel", PopUpChannel_mc_6())
        .opens(MyGlobals.ChannelName)
        .optional("Choose a channel");

    Element& onward = addButton(form.body(), "", {box.x, box.bottom() + 36, box.width, 52}, "Continue",
                                theme::primaryButton);
    form.leadTo(onward, "Master02");
    // The button is captured by reference, so it has to live as long as the rule does.
    form.rule([&onward] { onward.enabled = !MyGlobals.ChannelName.text().empty(); });
}

}  // namespace kavozel
