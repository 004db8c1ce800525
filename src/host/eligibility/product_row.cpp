/*
 * Shows the product in a box and lets it be chosen from one of three menus: that of the estimate
 * in hand, of which there are two, or the one for unlisted products. A choice reaches take(),
 * which notes the menu, the product and its "code|name" together. replay() settles which menu the
 * product belongs to and then chooses it there again, so the menu's own action does the rating
 * each time.
 */
#include "host/eligibility/product_row.hpp"

#include <stdexcept>

#include "eligibility/product_menus.hpp"
#include "eligibility/term_picker.hpp"
#include "host/kit/form.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// The term plans that have a term picker but are on neither menu.
Catalogue unlistedProducts() {
    static constexpr const char* name = "UnlistedProducts_mc";
    // Shared by the three entries: it rates, clears the term and hides this menu. The name is
    // static, so the lambda can use it without a capture after the function has returned.
    const Action rateLow = [](HostScreen& host) {
        rate(host, lowRating);
        host.call(Operation::resetPPT);
        host.hide(name);
    };
    return {.placedAs = name,
            .title = "Other products",
            .pages = {{"Protection",
                       "Protection",
                       {{.code = "QN", .shown = "Tovra term plan", .action = rateLow},
                        {.code = "QNP", .shown = "Tovra Plus term plan", .action = rateLow},
                        {.code = "eXW", .shown = "Long-life term plan", .action = rateLow}}}}};
}

// The cast is unchecked, so this holds only for the popups that place() makes.
ProductMenu& menuOf(const Popup& popup) { return static_cast<ProductMenu&>(*popup.panel()); }

// The product of that name, or else the first.
const Product& productIn(const Catalogue& catalogue, const std::string& name) {
    for (const ProductPage& page : catalogue.pages) {
        const auto found = std::ranges::find(page.products, name, &Product::shown);
        if (found != page.products.end()) return *found;
    }
    // Needs a first page with at least one product on it.
    return catalogue.pages.front().products.front();
}

// The product that goes by "code|name"; the same name may stand under several codes.
const Product& productCalled(const Catalogue& catalogue, const std::string& codeAndName) {
    for (const ProductPage& page : catalogue.pages) {
        for (const Product& product : page.products) {
            // For example "QN|Tovra term plan".
            if (product.code + "|" + product.shown == codeAndName) return product;
        }
    }
    // No fallback as in productIn(): a kept product that its menu lacks must not turn into another
    // one.
    throw std::logic_error("no product " + codeAndName);
}

}  // namespace

ProductRow::ProductRow(Form& form, Condition forEC, std::function<void()> onNewProduct)
    : Row(form, "Product"),
      forEC_(std::move(forEC)),
      onNewProduct_(std::move(onNewProduct)),
      ec_(place(PopUpECProducts_Menu2_mc_1371())),
      ep_(place(PopUpEPProducts_Menu_mc_1382())),
      unlisted_(place(unlistedProducts())),
      box_(addButton(control_, "ChooseProduct_BTN", {}, "", theme::select)),
      name_(form.field("ProductName_txt")) {
    // Asks listing() at the click, so the box follows a change of estimate.
    box_.onClick("Click", [this] { listing().open(); });
    drawIcon(box_.add({controlRect.width - targetSize - 2, 0, targetSize, targetSize}, theme::small),
             Icon::down);
    button("OtherProducts_BTN", "Others", [this] { unlisted_.open(); });
    // Some entries of the EC menu call this too, once they have closed it.
    form.on(Operation::hideECProdPop, [this] { kept_.leaving = kept_.leaving || ec_.isOpen(); });
    // Set without asking whether the menu is open; replay() drops it once the menu is closed.
    form.on(Operation::hideECProdPopEP, [this] { kept_.leaving = true; });
}

Popup& ProductRow::place(const Catalogue& catalogue) {
    // The catalogue is copied into the builder, since the one passed in may be a temporary.
    Popup& popup = form_.place([this, catalogue] { return create(catalogue, form_); }, {});
    menuOf(popup).onChoice = [this, &popup](const Product& product) { take(popup, product); };
    return popup;
}

void ProductRow::take(Popup& menu, const Product& product) {
    // Compares names and not codes, so the same name under another code, as on the other menu,
    // does not count as new. The callback runs while product_ is still the old one, or null at the
    // first choice.
    if (!product_ || product_->shown != product.shown) onNewProduct_();
    source_ = &menu;
    product_ = &product;
    kept_.product = product.code + "|" + product.shown;
}

void ProductRow::keeps(Tape& tape) {
    Row::keeps(tape);
    tape(kept_);
    const std::vector<Popup*> menus = {&ec_, &ep_, &unlisted_};
    tape.place(source_, menus, std::identity{});
}

void ProductRow::givenBack() {
    // Reads the menu as well as the key, so source_ must be in place first.
    product_ = kept_.product ? &productCalled(menuOf(*source_).description(), *kept_.product) : nullptr;
}

void ProductRow::replay() {
    if (!listing().isOpen()) kept_.leaving = false;
    // An unlisted product stays whatever the estimate. Otherwise, when the estimate changes, the
    // product of the same name is taken from the other menu, or that menu's first if it has none.
    // The first replay comes through here too, with source_ still null, so both pointers are set
    // for the lines below.
    if (source_ != &unlisted_ && source_ != &listing())
        take(listing(), productIn(menuOf(listing()).description(), product_ ? product_->shown : ""));
    // An entry hides its menu, which the adviser may be looking through.
    const bool open = source_->isOpen();
    menuOf(*source_).choose(*product_);
    if (open) source_->open();
}

Rect ProductRow::arrangeControl(const Slot& slot) {
    const Rect& box = box_.rect = slot.control;
    claim(name_, {box.x + 15, box.y, box.width - 15 - targetSize, box.height}, theme::choiceValue);
    return slot.aside;
}

}  // namespace kavozel
