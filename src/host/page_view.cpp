#include "host/page_view.hpp"

#include "host/kit/form.hpp"
#include "widgets/slider.hpp"

namespace kavozel {
namespace {

template <class Visitor>
void eachElement(const Pages& pages, const Visitor& visitor) {
    for (const auto& page : pages) page->root().visit(visitor);
}

template <class Kind>
std::vector<Kind*> allOf(const Pages& pages) {
    std::vector<Kind*> found;
    eachElement(pages, [&found](Element& element) {
        if (auto* kind = dynamic_cast<Kind*>(&element)) found.push_back(kind);
    });
    return found;
}

std::vector<Element*> fieldsOf(const Pages& pages) {
    std::vector<Element*> fields;
    eachElement(pages, [&fields](Element& element) {
        if (element.takes == Takes::type) fields.push_back(&element);
    });
    return fields;
}

Form* formOf(Page& page) { return dynamic_cast<Form*>(&page); }

int tabOf(Page& page) {
    const Form* form = formOf(page);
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

PageView viewOf(const Pages& pages) {
    PageView view;
    for (std::size_t each = 0; each < pages.size(); ++each) {
        view.tabs.push_back(tabOf(*pages[each]));
        std::vector<Value>& values = view.values.emplace_back();
        for (const Value* kept : pages[each]->keptValues()) values.push_back(*kept);
        std::size_t number = 0;
        for (Popup& popup : pages[each]->popups()) {
            if (popup.hasOpened() && popup.panel())
                view.panels.push_back({each, number, statesOf(*popup.panel())});
            ++number;
        }
    }
    const std::vector<DragSlider*> sliders = allOf<DragSlider>(pages);
    for (std::size_t each = 0; each < sliders.size(); ++each) {
        view.thumbs.push_back(sliders[each]->thumbX());
        if (sliders[each]->dragging()) view.grip = {each, sliders[each]->grip()};
    }
    for (const Element* field : fieldsOf(pages)) view.fields.push_back({field->caret, field->focused});
    return view;
}

bool show(const PageView& view, const Pages& pages) {
    if (view.tabs.size() != pages.size()) return false;
    for (std::size_t each = 0; each < pages.size(); ++each) {
        const std::vector<Value*>& kept = pages[each]->keptValues();
        if (kept.size() != view.values[each].size()) return false;
        for (std::size_t value = 0; value < kept.size(); ++value) *kept[value] = view.values[each][value];
        if (tabOf(*pages[each]) == view.tabs[each]) continue;
        if (!formOf(*pages[each])) return false;
        formOf(*pages[each])->showTab(view.tabs[each]);
    }
    // First the pop-ups, which may hold sliders of their own.
    for (const PageView::Panel& panel : view.panels) {
        std::list<Popup>& popups = pages[panel.page]->popups();
        if (panel.popup >= popups.size()) return false;
        Popup& popup = *std::next(popups.begin(), static_cast<std::ptrdiff_t>(panel.popup));
        if (!giveStates(popup.reopened(), panel.elements)) return false;
    }
    const std::vector<DragSlider*> sliders = allOf<DragSlider>(pages);
    if (sliders.size() != view.thumbs.size()) return false;
    for (std::size_t each = 0; each < sliders.size(); ++each) sliders[each]->rest(view.thumbs[each]);
    pages.back()->settle();
    if (view.grip) {
        if (view.grip->slider >= sliders.size()) return false;
        sliders[view.grip->slider]->hold(view.grip->offset);
    }
    const std::vector<Element*> fields = fieldsOf(pages);
    if (fields.size() != view.fields.size()) return false;
    for (std::size_t each = 0; each < fields.size(); ++each) {
        fields[each]->caret = view.fields[each].caret;
        fields[each]->focused = view.fields[each].focused;
    }
    return true;
}

}  // namespace kavozel
