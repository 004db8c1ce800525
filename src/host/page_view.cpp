#include "host/page_view.hpp"

#include "host/kit/form.hpp"
#include "widgets/slider.hpp"

namespace kavozel {
namespace {

template <class Kind>
std::vector<Kind*> allOf(Page& page) {
    std::vector<Kind*> found;
    page.root().visit([&found](Element& element) {
        if (auto* kind = dynamic_cast<Kind*>(&element)) found.push_back(kind);
    });
    return found;
}

std::vector<Element*> fieldsOf(Page& page) {
    std::vector<Element*> fields;
    page.root().visit([&fields](Element& element) {
        if (element.takes == Takes::type) fields.push_back(&element);
    });
    return fields;
}

int tabOf(Page& page) {
    const auto* form = dynamic_cast<const Form*>(&page);
    return form ? form->tabOnShow() : -1;
}

std::vector<Element::State> statesOf(Element& panel) {
    std::vector<Element::State> states;
    panel.visit([&states](const Element& element) { states.push_back(element.state()); });
    return states;
}

bool giveStates(Element& panel, const std::vector<Element::State>& states) {
    std::size_t count = 0;
    panel.visit([&count](const Element&) { ++count; });
    if (count != states.size()) return false;
    bool fits = true;
    auto next = states.begin();
    panel.visit([&](Element& element) { fits &= element.take(*next++); });
    return fits;
}

}  // namespace

PageView viewOf(Page& page) {
    PageView view;
    for (const Value* kept : page.keptValues()) view.values.push_back(*kept);
    view.tab = tabOf(page);
    std::size_t number = 0;
    for (Popup& popup : page.popups()) {
        if (popup.hasOpened() && popup.panel()) view.panels.push_back({number, statesOf(*popup.panel())});
        ++number;
    }
    if (const auto* form = dynamic_cast<const Form*>(&page)) {
        for (std::size_t row = 0; row < form->rows().size(); ++row) {
            Element& group = form->rows()[row]->group();
            if (!group.visible) view.resting.push_back({row, statesOf(group)});
        }
        for (std::size_t field = 0; field < form->hostFields().size(); ++field) {
            Element& unclaimed = *form->hostFields()[field];
            if (!unclaimed.visible) view.unclaimed.push_back({field, statesOf(unclaimed)});
        }
    }
    const std::vector<DragSlider*> sliders = allOf<DragSlider>(page);
    for (std::size_t each = 0; each < sliders.size(); ++each) {
        view.thumbs.push_back(sliders[each]->thumbX());
        if (sliders[each]->dragging()) view.grip = {each, sliders[each]->grip()};
    }
    for (const Element* field : fieldsOf(page)) view.fields.push_back({field->caret, field->focused});
    return view;
}

bool show(const PageView& view, Page& page) {
    const std::vector<Value*>& kept = page.keptValues();
    if (kept.size() != view.values.size()) return false;
    for (std::size_t each = 0; each < kept.size(); ++each) *kept[each] = view.values[each];
    if (tabOf(page) != view.tab) {
        auto* form = dynamic_cast<Form*>(&page);
        if (!form) return false;
        form->showTab(view.tab);
    }
    // First the pop-ups, which may hold sliders of their own.
    for (const PageView::Panel& panel : view.panels) {
        if (panel.number >= page.popups().size()) return false;
        Popup& popup = *std::next(page.popups().begin(), static_cast<std::ptrdiff_t>(panel.number));
        if (!giveStates(popup.reopened(), panel.elements)) return false;
    }
    // A row or a field that is not on show comes back laid out afresh, but until then keeps where it last
    // stood.
    const auto* form = dynamic_cast<const Form*>(&page);
    if (!form && !(view.resting.empty() && view.unclaimed.empty())) return false;
    for (const PageView::Panel& resting : view.resting) {
        if (resting.number >= form->rows().size()) return false;
        if (!giveStates(form->rows()[resting.number]->group(), resting.elements)) return false;
    }
    for (const PageView::Panel& unclaimed : view.unclaimed) {
        if (unclaimed.number >= form->hostFields().size()) return false;
        if (!giveStates(*form->hostFields()[unclaimed.number], unclaimed.elements)) return false;
    }
    const std::vector<DragSlider*> sliders = allOf<DragSlider>(page);
    if (sliders.size() != view.thumbs.size()) return false;
    for (std::size_t each = 0; each < sliders.size(); ++each) sliders[each]->rest(view.thumbs[each]);
    page.settle();
    if (view.grip) sliders.at(view.grip->slider)->hold(view.grip->offset);
    const std::vector<Element*> fields = fieldsOf(page);
    if (fields.size() != view.fields.size()) return false;
    for (std::size_t each = 0; each < fields.size(); ++each) {
        fields[each]->caret = view.fields[each].caret;
        fields[each]->focused = view.fields[each].focused;
    }
    return true;
}

}  // namespace kavozel
