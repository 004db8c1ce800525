// The table of plans in the architecture document, against the program.
#include "host/routes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>

namespace kavozel {
namespace {

struct Row {
    std::string name, above, files;
};

// Rows count from the heading "## The plans" until the next line that starts with "## ", and are
// keyed by their first cell, the page's label.
std::map<std::string, Row> tableOfPlans() {
    std::ifstream document(ARCHITECTURE_DOCUMENT);
    EXPECT_TRUE(document) << "cannot read " << ARCHITECTURE_DOCUMENT;
    // The first cell must be word characters, so the dashed line under the header does not match.
    // The header does, and is left out by its "code".
    const std::regex row(R"(^\| (\w+) \| ([^|]+) \| ([^|]+) \| (.+) \|$)");
    std::map<std::string, Row> rows;
    bool inTable = false;
    for (std::string line; std::getline(document, line);) {
        if (line.starts_with("## ")) inTable = line == "## The plans";
        std::smatch match;
        if (inTable && std::regex_match(line, match, row) && match[1] != "code") {
            // emplace keeps the first of two rows with the same label and returns false for the
            // second, which fails the test.
            EXPECT_TRUE(rows.emplace(match[1], Row{match[2], match[3], match[4]}).second) << match[1];
        }
    }
    return rows;
}

const Route& routeOf(const std::string& label) {
    const auto found = std::ranges::find(allRoutes(), label, &Route::label);
    if (found == allRoutes().end()) throw std::invalid_argument("no page " + label);
    return *found;
}

// Each file stands under src/host/ or src/, and a bare name in the folder of the one before it.
void expectFilesExist(const std::string& files) {
    const std::regex quoted("`([^`]+)`");
    std::filesystem::path folder;
    bool first = true;
    for (std::sregex_iterator each(files.begin(), files.end(), quoted), end; each != end; ++each) {
        std::filesystem::path file = (*each)[1].str();
        if (file.has_parent_path()) folder = file.parent_path();
        // The first name is sought under host and later ones from the source folder itself:
        // `savings/a.cpp`, `b.cpp` stand for host/savings/a.cpp and savings/b.cpp.
        const std::filesystem::path root = std::filesystem::path(SOURCE_FOLDER) / (first ? "host" : "");
        EXPECT_TRUE(std::filesystem::exists(root / folder / file.filename()))
            << root / folder / file.filename();
        first = false;
    }
}

TEST(TableOfPlans, GivesEachPlanAsItsPageNamesIt) {
    const std::map<std::string, Row> rows = tableOfPlans();
    std::size_t plans = 0;
    for (const Route& route : allRoutes()) {
        if (route.parent.empty() || !route.form) continue;
        ++plans;
        const auto row = rows.find(route.label);
        if (row == rows.end()) {
            ADD_FAILURE() << route.label << " is not in the table";
            continue;
        }
        EXPECT_EQ(row->second.name, route.title) << route.label;
        // A route's own trail goes before its parent's title.
        const std::string above = route.trail.empty() ? routeOf(route.parent).title : route.trail;
        EXPECT_EQ(row->second.above, above) << route.label;
        expectFilesExist(row->second.files);
    }
    // Plans without a row have failed above, so a differing count here means surplus rows.
    EXPECT_EQ(rows.size(), plans) << "a row names a page that is no plan";
}

}  // namespace
}  // namespace kavozel
