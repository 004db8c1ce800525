/*
 * Explores the host's routes with one Tour until nothing is missing, then reports each thing left
 * over as a failure. The PAGES environment variable narrows such a walk to the pages it names,
 * which pageWanted decides. A guard sets that variable for the length of a case and puts it back,
 * so that one case's pages do not leak into the next.
 */
#include "support/tour.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "host/routes.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

TEST(Tour, ReachesEveryPageAndPanelWorksEveryControlAndCallsEveryOperation) {
    // The bound ends a walk that gets no further; the one Tour is kept through the rounds, so each
    // adds to what the earlier ones reached.
    constexpr int mostRounds = 40;
    Tour tour;
    for (int round = 0; round < mostRounds && !tour.missing().empty(); ++round) {
        for (const Route& route : allRoutes()) {
            if (!route.extends && pageWanted(route.label)) tour.explore(route);
        }
    }
    // On a few pages only, it is their panels' controls that count.
    const bool everywhere = !std::getenv("PAGES");
    for (const std::string& left : tour.missing()) {
        if (everywhere || (left.find('.') != std::string::npos && !left.starts_with("KavoZel_Menu"))) {
            ADD_FAILURE() << left << " was never reached";
        }
    }
}

// PAGES as this case sets it, and as it was once the case is over.
class PagesSetTo {
public:
    explicit PagesSetTo(const char* pages) {
        if (const char* before = std::getenv("PAGES")) before_ = before;
        setenv("PAGES", pages, 1);
    }
    PagesSetTo(const PagesSetTo&) = delete;
    PagesSetTo& operator=(const PagesSetTo&) = delete;
    // A variable that was not set is unset again, since an empty PAGES is refused and does not
    // mean every page.
    ~PagesSetTo() { before_ ? setenv("PAGES", before_->c_str(), 1) : unsetenv("PAGES"); }

private:
    std::optional<std::string> before_;
};

TEST(Pages, NarrowTheWalksToThePagesNamedAndRefuseANameThatIsNoPage) {
    const struct {
        const char* pages;
        bool qn, hlv;
    } wanted[] = {{"QN", true, false}, {"QN,HLV", true, true}, {"HLV,KelvaTovraSup04", false, true}};
    for (const auto& [pages, qn, hlv] : wanted) {
        const PagesSetTo set(pages);
        EXPECT_EQ(pageWanted("QN"), qn) << pages;
        EXPECT_EQ(pageWanted("HLV"), hlv) << pages;
    }
    for (const char* pages : {"QN,Qn", "QN,,HLV", "", "QNP "}) {
        const PagesSetTo set(pages);
        EXPECT_THROW(pageWanted("QN"), std::invalid_argument) << '"' << pages << '"';
    }
}

}  // namespace
}  // namespace kavozel
