#pragma once

#include "host/kit/row.hpp"
#include "widgets/product_menu.hpp"

namespace kavozel {

// A box that shows the product and opens the menu of the estimate in hand. Like any choice, the
// product is replayed through its menu, so its rating returns once no term picker replaces it.
class ProductRow : public Row {
public:
    ProductRow(Form& form, Condition forEC, std::function<void()> onNewProduct);

    // The adviser has turned the menu's page in search of another product. What is said about this one
    // is put away until the menu closes.
    bool leaving() const { return kept_.leaving; }
    void keeps(Tape& tape) override;
    void givenBack() override;

private:
    void replay() override;
    Rect arrangeControl(const Slot& slot) override;

    Popup& place(const Catalogue& catalogue);
    Popup& listing() const { return forEC_() ? ec_ : ep_; }
    void take(Popup& menu, const Product& product);

    Condition forEC_;
    std::function<void()> onNewProduct_;
    Popup& ec_;
    Popup& ep_;
    Popup& unlisted_;
    Element& box_;
    Element& name_;
    Popup* source_ = nullptr;           // the menu that the product came from
    const Product* product_ = nullptr;  // looked up by its code and name, which a menu built again has too
    struct Kept {
        std::optional<std::string> product;
        bool leaving = false;
    } kept_;
};

}  // namespace kavozel
