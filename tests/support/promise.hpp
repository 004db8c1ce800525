#pragma once

#include "host/app.hpp"

namespace kavozel {

// What is shown is what is stored is what is priced, and it is a policy that the plan's rules allow.
// Returns how the page on show breaks that promise, or the empty text.
std::string brokenPromise(App& app);

// Where the pages, built again unseen from the record and what they hold, would differ from those on
// show, which the fault net needs them never to do; or the empty text.
std::string unlikeBuiltAgain(App& app);

// What on the page is cut off, overlapping, too small to hit or unfit to read, or the empty text.
std::string blemish(App& app);
std::string blemish(Page& page);

struct Setting;
// Whether a line of a text as laid out ends in a number whose unit begins the next, or the other way.
bool partsNumberFromUnit(const Setting& setting);

// Whether the environment's PAGES, a list of labels between commas, has this page; without it, all do.
// Throws where it names a page that does not exist.
bool pageWanted(const std::string& label);

}  // namespace kavozel
