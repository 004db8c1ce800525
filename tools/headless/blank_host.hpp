#pragma once

#include "headless/robot.hpp"
#include "record/host_screen.hpp"
#include "record/my_globals.hpp"

namespace kavozel {

// A new run on a host that has no pages and computes nothing. Its elements exist from their first
// mention, and operations and jumps are only recorded.
class BlankHost : public HostScreen {
public:
    BlankHost();

    Element& element(std::string_view path) override;
    void call(Operation operation) override { record(std::string(nameOf(operation)), ""); }
    void jump(std::string_view label) override { record("jump", std::string(label)); }
    std::string numberToString(double number) const override { return "#" + plainText(number); }

    // Creates a panel, named as its class, in place of any placed before.
    Element& place(std::string_view className);

    // Shorthands for the placed panel's own controls.
    void click(const std::string& control) { robot.click(panel_->name + "." + control); }
    void drag(double x) { robot.drag(panel_->name, x); }
    Element& own(std::string_view control) { return panel_->child(control); }
    const std::string& text(std::string_view path) { return element(path).text; }

    // Operations by name, and jumps as "jump" and the label.
    std::vector<std::string> calls;
    std::function<void(const std::string& name, const std::string& label)> onCall;

    Stage stage;
    Robot robot{stage};

private:
    void record(const std::string& name, const std::string& label);

    Element root_;
    Element* panel_ = nullptr;
};

}  // namespace kavozel
