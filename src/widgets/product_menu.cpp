/*
 * Lays out a dialog of product buttons in two columns, with one page for each category and a row
 * of tabs when there are several. The click handlers hold references to products and pages inside
 * catalogue_, so its vectors must stay as they are once the menu is built. A click goes through
 * choose, which records the product, and then through onChoice.
 */
#include "widgets/product_menu.hpp"

#include "record/my_globals.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr double width = 880;
constexpr double inner = width - 2 * dialogMargin;
constexpr double gap = 8;
constexpr double pitch = targetSize + gap;
constexpr int columns = 2;

// Rounds up, so 5 products take (5 + 2 - 1) / 2 = 3 rows and an empty page takes none.
double rowsOf(const ProductPage& page) {
    const std::size_t rows = (page.products.size() + columns - 1) / columns;
    return static_cast<double>(rows);
}

}  // namespace

ProductMenu::ProductMenu(Catalogue catalogue, HostScreen& host)
    : catalogue_(std::move(catalogue)), host_(host) {
    className = catalogue_.name;
    name = catalogue_.placedAs;
    const std::vector<ProductPage>& pages = catalogue_.pages;
    const bool tabbed = pages.size() > 1;
    const double top = dialogTop + (tabbed ? pitch + gap : 0);
    // The page with the most rows sets the height for them all. The result is dereferenced, so a
    // catalogue needs at least one page.
    const double rows = rowsOf(*std::ranges::max_element(pages, {}, rowsOf));
    drawDialog(*this, width, top + targetSize + rows * pitch + dialogMargin - gap, catalogue_.title);
    for (const ProductPage& page : pages) {
        pageLabels.push_back(page.label);
        // Page numbers start at 1, because the label has been added before the size is read.
        addEntries(page, static_cast<int>(pageLabels.size()), top);
    }
    if (tabbed) addTabs();
}

// The action runs last, so that it finds the chosen product already in MyGlobals.
void ProductMenu::choose(const Product& product) {
    host_.write("ProductName_txt", product.shown);
    MyGlobals.ProductNameL = product.storedName();
    MyGlobals.ProductNameS = product.code;
    product.action(host_);
}

void ProductMenu::addEntries(const ProductPage& page, int number, double top) {
    add({dialogMargin, top, inner, targetSize - gap}, theme::heading, page.caption).onlyOnPage(number);
    // Each column is a button and a gap, and the added gap lets the last one end flush with the
    // right margin.
    constexpr double across = (inner + gap) / columns;
    int index = 0;
    for (const Product& product : page.products) {
        const int row = index / columns;
        // The increment here moves on to the next product, so the row has to be taken first. Index
        // 3 gives row 1, column 1.
        const Rect place{dialogMargin + index++ % columns * across, top + targetSize + row * pitch,
                         across - gap, targetSize};
        const std::string& stem = product.buttonStem();
        // The stem "AB" gives "ABClick", and "A_B" gives "A_B_Click".
        const std::string usualHandler = stem + (stem.find('_') == std::string::npos ? "Click" : "_Click");
        addButton(*this, stem + "_MC", place, product.shown, theme::product)
            .onlyOnPage(number)
            .onClick(product.handler.empty() ? usualHandler : product.handler, [this, &product] {
                choose(product);
                if (onChoice) onChoice(product);
            });
    }
}

void ProductMenu::addTabs() {
    const double across = (inner + gap) / static_cast<double>(catalogue_.pages.size());
    Rect place{dialogMargin, dialogTop, across - gap, targetSize};
    for (const ProductPage& page : catalogue_.pages) {
        addButton(*this, page.label + "_MC", place, page.caption, theme::smallButton)
            .onClick(page.label + "_Click", [this, &page] {
                // Runs while the old page is still showing.
                catalogue_.beforeTurning(host_);
                showPage(page.label);
            });
        place.x += across;
    }
}

std::unique_ptr<ProductMenu> create(Catalogue catalogue, HostScreen& host) {
    return std::make_unique<ProductMenu>(std::move(catalogue), host);
}

}  // namespace kavozel
