#pragma once

#include "record/host_screen.hpp"

namespace kavozel {

// The wording of an information pop-up, which the page that places it supplies.
struct Section {
    std::string heading;
    std::string body;
};

struct Article {
    std::string title;
    std::vector<Section> sections;  // of a paged pop-up: one for each page
};

struct PageButton {
    std::string button;
    std::string handler;
    std::string label;
    std::function<void(Element& panel)> onShow;  // each time the button shows its page
};

// With page buttons it is a PagedInfoPopup, and without them an InfoPopup.
struct Info {
    std::string name;
    std::string close;
    std::vector<PageButton> pages;
    std::string hides;  // the host element that closing hides, where that is not its instance name
    std::function<void(Element&)> artwork;  // adds text fields of its own
};

// numberedPages("HLV_Disc", "Disc", 3) gives HLV_Disc01_BTN, HLV_Disc01Click, "Disc01" and the next two.
std::vector<PageButton> numberedPages(const std::string& buttonStem, const std::string& labelStem, int count);

// Adds a dialog's close control, whose handler is named after it, and which hides a host element.
void wireClose(Element& dialog, const std::string& control, HostScreen& host, const std::string& hides);

class InfoPanel : public Element {
public:
    virtual void fill(const Article& article) = 0;

protected:
    InfoPanel(const Info& info, HostScreen& host, double width, double height);
    Element* title_;
};

class InfoPopup : public InfoPanel {
public:
    InfoPopup(const Info& info, HostScreen& host);
    void fill(const Article& article) override;

private:
    Element* body_;
};

class PagedInfoPopup : public InfoPanel {
public:
    PagedInfoPopup(const Info& info, HostScreen& host);
    void fill(const Article& article) override;

private:
    struct Leaf {
        Element* button;
        Element* heading;
        Element* body;
    };

    void turnTo(int number);

    std::vector<Leaf> leaves_;
};

std::unique_ptr<InfoPanel> create(const Info& info, HostScreen& host);

}  // namespace kavozel
