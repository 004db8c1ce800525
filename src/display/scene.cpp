#include "display/scene.hpp"

#include <iterator>

#include "display/digest.hpp"

namespace kavozel {
namespace {

// Artwork inside a control, such as a thumb's knob, takes the control's over and pressed looks.
Colour fillOf(const Element& element, const Style& style) {
    const Element& control = element.solid || !element.parent() ? element : *element.parent();
    if (control.pressed && style.pressedFill) return style.pressedFill;
    if (control.over && style.overFill) return style.overFill;
    return style.fill;
}

void collect(const Element& element, const Rect& parent, double opacity, Scene& scene) {
    if (!element.visible) return;
    const Rect rect = element.rect.moved(parent.x + element.x, parent.y);
    opacity *= element.opacity * (element.enabled ? 1 : disabledOpacity);
    const Style* style = &element.look();
    const Colour fill = fillOf(element, *style);
    const bool inked = style->ink && !(element.text.empty() && element.strokes.empty());
    if (!rect.empty() && (fill || style->border || inked))
        scene.push_back({&element, style, rect, fill, opacity});
    for (const auto& next : element.children()) collect(*next, rect, opacity, scene);
}

std::size_t hashOf(const Shape& shape) {
    const Element& element = *shape.element;
    Digest digest;
    digest.add(element.text);
    for (const double value :
         {shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height, shape.opacity}) {
        digest.add(value);
    }
    digest.add(shape.style);
    digest.add(std::size_t{shape.fill});
    digest.add(element.focused ? element.caret + 1 : 0);
    for (const Stroke& stroke : element.strokes) {
        for (const Point& point : stroke) digest.add(static_cast<double>(point.x + canvas.width * point.y));
    }
    return digest.value();
}

// Adds an area, joining it with any other where painting both as one costs little more.
void include(std::vector<Rect>& areas, Rect area) {
    const auto size = [](const Rect& rect) { return rect.width * rect.height; };
    for (std::size_t i = 0; i < areas.size();) {
        const Rect both = areas[i].united(area);
        if (size(both) <= 1.1 * (size(areas[i]) + size(area))) {
            area = both;
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(area);
}

}  // namespace

Rect Shape::reach() const {
    return rect.grown(style->shadow ? shadowReach : element->strokes.empty() ? 0 : 2);
}

Scene sceneOf(const Element& page) {
    Scene scene;
    scene.reserve(128);
    collect(page, {}, 1, scene);
    return scene;
}

std::vector<Rect> Damage::since(const Scene& scene) {
    std::vector<Print> now;
    now.reserve(scene.size());
    for (const Shape& shape : scene) now.push_back({hashOf(shape), shape.reach()});
    std::sort(now.begin(), now.end());

    std::vector<Print> changed;
    std::set_symmetric_difference(last_.begin(), last_.end(), now.begin(), now.end(),
                                  std::back_inserter(changed));
    last_ = std::move(now);

    // Past this many changes, as on a new page, one repaint of everything is the quicker.
    constexpr std::size_t manyChanges = 64;
    if (changed.size() > manyChanges) return {canvas};
    std::vector<Rect> areas;
    for (const Print& print : changed) include(areas, print.reach);
    return areas;
}

}  // namespace kavozel
