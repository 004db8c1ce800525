#pragma once

#include "record/host_screen.hpp"

namespace kavozel {

struct Product {
    std::string code;
    std::string shown;
    std::string stem;      // of its button's name, where that is not its code
    std::string longName;  // where it differs from what is shown
    std::string handler;   // where that is not named after its button
    Action action;         // the rest of the choice, which includes hiding the menu

    const std::string& buttonStem() const { return stem.empty() ? code : stem; }
    const std::string& storedName() const { return longName.empty() ? shown : longName; }
};

struct ProductPage {
    std::string label;
    std::string caption;
    std::vector<Product> products;
};

struct Catalogue {
    std::string name;
    std::string placedAs;
    std::string title;
    Action beforeTurning;
    std::vector<ProductPage> pages;
};

// A page of products for each category, and a tab for each page. It marks neither.
class ProductMenu : public Element {
public:
    ProductMenu(Catalogue catalogue, HostScreen& host);

    // Tells the page which product was clicked, once its steps have run.
    std::function<void(const Product&)> onChoice;

    const Catalogue& description() const { return catalogue_; }

    // Runs an entry's steps as its click does.
    void choose(const Product& product);

private:
    void addEntries(const ProductPage& page, int number, double top);
    void addTabs();

    Catalogue catalogue_;
    HostScreen& host_;
};

std::unique_ptr<ProductMenu> create(Catalogue catalogue, HostScreen& host);

}  // namespace kavozel
