#include "window/typesetter.hpp"

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace kavozel {
namespace {

constexpr std::size_t mostRemembered = 1024;
constexpr double smallestType = 11;

// Turns <br> into line breaks and <b> into bold ranges. Any other "<" is an ordinary character.
QString parse(const std::string& markup, QList<QTextLayout::FormatRange>& bold) {
    QString text = QString::fromStdString(markup);
    if (!text.contains(u'<')) return text;
    for (const char* tag : {"<br>", "<br/>", "<br />"})
        text.replace(QLatin1String(tag), QString(QChar::LineSeparator), Qt::CaseInsensitive);
    for (qsizetype start = 0; (start = text.indexOf(u"<b>", start)) >= 0;) {
        text.remove(start, 3);
        const qsizetype end = text.indexOf(u"</b>", start);
        if (end < 0) break;
        text.remove(end, 4);
        bold.append({static_cast<int>(start), static_cast<int>(end - start), {}});
        bold.last().format.setFontWeight(QFont::DemiBold);
    }
    return text;
}

double offsetFor(Align align, double spare) {
    return align == Align::left ? 0 : align == Align::centre ? spare / 2 : spare;
}

}  // namespace

const QFont& Typesetter::font(double size, Weight weight) {
    const auto [entry, isNew] = fonts_.try_emplace({size, weight});
    if (isNew) {
        entry->second = QFont("Inter");
        entry->second.setPixelSize(static_cast<int>(size));
        entry->second.setWeight(static_cast<QFont::Weight>(weight));
        // Unhinted, a text keeps its width at every scale.
        entry->second.setHintingPreference(QFont::PreferNoHinting);
        entry->second.setStyleStrategy(QFont::NoSubpixelAntialias);
    }
    return entry->second;
}

Setting Typesetter::layOut(const Key& key, double size) {
    const Style& style = *key.style;
    const double room = key.width - 2 * style.padding;
    const bool wraps = style.flow == Flow::wrapped || style.flow == Flow::paragraph;
    const double pitch = size * (style.flow == Flow::paragraph ? paragraphSpacing : lineSpacing);

    QList<QTextLayout::FormatRange> bold;
    QTextLayout layout(parse(key.text, bold), font(size, style.weight));
    QTextOption option;
    option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    if (!bold.empty()) layout.setFormats(bold);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(room);
    layout.endLayout();

    const double height = pitch * layout.lineCount();
    const double top = style.flow == Flow::paragraph ? 0 : (key.height - height) / 2;
    double widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        widest = std::max(widest, line.naturalTextWidth());
        // Capitals, which stand 0.73 of the type size high, are centred in their line.
        const double baseline = std::round(top + (i + 0.5) * pitch + 0.365 * size);
        line.setPosition({style.padding + offsetFor(style.align, room - line.naturalTextWidth()),
                          baseline - line.ascent()});
    }
    const Rect extent{style.padding + offsetFor(style.align, room - widest), top, widest, height};
    return {layout.glyphRuns(), extent, size, widest <= room + 0.5 && height <= key.height + 0.5};
}

const Setting& Typesetter::set(const std::string& text, const Style& style, const Rect& rect) {
    Key key{text, &style, rect.width, rect.height};
    if (const auto known = settings_.find(key); known != settings_.end()) return known->second;
    if (settings_.size() >= mostRemembered) settings_.clear();

    Setting setting = layOut(key, style.size);
    while (!setting.fits && style.flow == Flow::shrinking && setting.size > smallestType) {
        const double fitting =
            std::floor(setting.size * (rect.width - 2 * style.padding) / setting.extent.width);
        setting = layOut(key, std::clamp(fitting, smallestType, setting.size - 1));
    }
    return settings_[std::move(key)] = std::move(setting);
}

double Typesetter::caretOffset(const Shape& field) {
    const Element& element = *field.element;
    const Setting& setting = set(element.text, *field.style, field.rect);
    const QString before = QString::fromStdString(element.text.substr(0, element.caret));
    return setting.extent.x +
           QFontMetricsF(font(setting.size, field.style->weight)).horizontalAdvance(before);
}

}  // namespace kavozel
