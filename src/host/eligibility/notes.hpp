#pragma once

#include "display/element.hpp"

namespace kavozel {

class Form;

// What the menus and pickers have to say about a product, at the foot of the form.
class ProductNotes {
public:
    explicit ProductNotes(Form& form);

    void clear() const;
    // For the EP menu, which gives no hints of its own.
    void explainInitials(const std::string& productName) const;
    // The rider condition speaks of rider premiums, so it waits for one to be saved: figures typed and
    // closed without saving count for nothing.
    void arrange(bool riderSaved) const;

private:
    Element& hint_;
    Element& riders_;
    Element& termRider_;
    const Form& form_;
};

}  // namespace kavozel
