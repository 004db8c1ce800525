/*
 * Turns the shared table of channels into one pop-up, whose value is tied to
 * MyGlobals.ChannelName.
 */
#include "shell/channel.hpp"

#include "record/my_globals.hpp"
#include "widgets/channels.hpp"

namespace kavozel {

Choice PopUpChannel_mc_6() {
    Choice choice{.name = __func__, .text = "ChannelName_txt", .value = MyGlobals.ChannelName};
    for (const Channel& channel : channels) {
        // A channel without a button gets no option here, though the table still lists it.
        if (channel.button.empty()) continue;
        choice.options.push_back({.button = std::string(channel.button),
                                  .handler = std::string(channel.handler),
                                  .shown = std::string(channel.name),
                                  .stored = std::string(channel.stored)});
    }
    return choice;
}

}  // namespace kavozel
