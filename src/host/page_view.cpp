/*
 * Takes the state of a page as a PageView, gives it to another page of the same shape, and tells
 * where two views or pages differ. Nothing in a view names its element: states and tape entries
 * are matched by the order of the visit alone. That is why show first remakes the pop-ups, then
 * replays the tape, and only then counts and fills the elements. Where show answers with a text it
 * has stopped midway, and what it gave back until then stays on the page.
 */
#include "host/page_view.hpp"

namespace kavozel {
namespace {

// Serves both recording and replaying, which keeps the two in the same order. The page goes first,
// so elements that it adds while replaying are visited too.
void keepAll(Page& page, Tape& tape) {
    page.keeps(tape);
    page.root().visit([&tape](Element& element) { element.keeps(tape); });
}

// Each member of an element by its name, with its digest.
std::vector<std::pair<const char*, std::size_t>> membersOf(const Element::State& state) {
    // Digests let members of different types be compared in one list; equal digests count as equal
    // members.
    std::vector<std::pair<const char*, std::size_t>> members;
    state.eachMember([&members](const char* name, const auto& member) {
        Digest digest;
        addTo(digest, member);
        members.emplace_back(name, digest.value());
    });
    return members;
}

}  // namespace

PageView viewOf(Page& page) {
    PageView view;
    std::vector<std::pair<std::size_t, std::size_t>> layered;  // where its panel lies, and its place
    std::size_t place = 0;
    for (const Popup& popup : page.popups()) {
        if (popup.remade()) {
            const auto& layer = popup.panel()->parent()->children();
            // The position among the layer's children tells the order in which the panels lie,
            // which the order of the pop-ups does not.
            const auto lies = std::ranges::find(layer, popup.panel(), &std::unique_ptr<Element>::get);
            layered.emplace_back(lies - layer.begin(), place);
        }
        // Counts the pop-ups that were not remade as well, so that place stays an index into
        // page.popups().
        ++place;
    }
    // Sorts by where the panel lies: pop-up 0 at position 6 and pop-up 2 at position 4 are stored
    // as 2, then 0, and show remakes them in that order.
    std::ranges::sort(layered);
    for (const auto& [lies, remade] : layered)
        view.remade.push_back(
            {remade, std::next(page.popups().begin(), static_cast<std::ptrdiff_t>(remade))->madeFrom()});
    page.root().visit([&view](const Element& element) { view.elements.push_back(element.state()); });
    keepAll(page, view.kept);
    return view;
}

std::string show(const PageView& view, Page& page) {
    for (const auto& [place, madeFrom] : view.remade) {
        if (place >= page.popups().size()) return "its pop-ups";
        std::next(page.popups().begin(), static_cast<std::ptrdiff_t>(place))->remakeFrom(madeFrom);
    }
    // First what it keeps of its own, which may add elements, as a table turned to later years does.
    Tape kept = view.kept.replay();
    keepAll(page, kept);
    // Entries left over mean that this page keeps less than the one the view came from.
    if (!kept.usedUp()) return "what it keeps of its own";
    page.givenBack();
    std::size_t count = 0;
    page.root().visit([&count](const Element&) { ++count; });
    // The walk below moves through view.elements without a check of its own, so the counts must
    // agree first.
    if (count != view.elements.size())
        return std::to_string(count) + " elements against " + std::to_string(view.elements.size());
    std::string unlike;
    auto next = view.elements.begin();
    page.root().visit([&](Element& element) {
        // After the first mismatch no further element takes its state, and the text names that
        // first one.
        if (unlike.empty() && !element.take(*next)) unlike = element.path() + " where " + next->name + " was";
        ++next;
    });
    return unlike;
}

std::vector<std::string> wiringOf(Page& page) {
    std::vector<std::string> wiring;
    // An element without handlers still gets its line, so the lines of two pages of one shape pair
    // up.
    page.root().visit([&wiring](const Element& element) {
        std::string line = element.path() + ":";
        for (const std::string& handler : element.handlers()) line += " " + handler;
        wiring.push_back(std::move(line));
    });
    return wiring;
}

std::string firstDifference(const PageView& one, const PageView& other) {
    const auto placeOf = [](const PageView::Remade& remade) { return remade.place; };
    // Compares only which pop-ups were remade and in what order, not the records they were made
    // from.
    if (!std::ranges::equal(one.remade, other.remade, {}, placeOf, placeOf)) return "the pop-ups made anew";
    const std::size_t count = std::min(one.elements.size(), other.elements.size());
    for (std::size_t each = 0; each < count; ++each) {
        const auto mine = membersOf(one.elements[each]);
        const auto theirs = membersOf(other.elements[each]);
        // Relies on eachMember giving the same members in the same order for both states.
        for (std::size_t member = 0; member < mine.size(); ++member) {
            if (mine[member].second != theirs[member].second)
                return "element " + std::to_string(each) + " \"" + one.elements[each].name + "\", its " +
                       mine[member].first;
        }
    }
    // Told only after the shared elements prove alike, since the first unlike element says more
    // about where the pages part.
    if (one.elements.size() != other.elements.size()) return "the number of elements";
    return one.kept.firstDifference(other.kept);
}

}  // namespace kavozel
