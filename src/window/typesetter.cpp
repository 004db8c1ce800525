/*
 * Turns a text, a style and a rectangle into positioned glyphs, shrinking the type where the style
 * allows it. A request first goes to the remembered settings; a new one is laid out, glyph by
 * glyph for plain figures or through QTextLayout for anything else, and is then remembered. Both
 * ways share one cache of faces and give positions measured from the corner of the rectangle.
 * Markup is parsed before units are joined to their numbers, and the bold ranges count on the text
 * keeping its length from then on.
 */
#include "window/typesetter.hpp"

#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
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
    // Each pass drops an opening tag and then its closing one, so a range counts characters of the
    // text without tags. In "a <b>bc</b> d" the bold starts at 2 and has length 2. A "<b>" that is
    // never closed is dropped without making anything bold.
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

// A number and its unit stay on one line: "15 Pay", "25 years", "₹ 5 lakh", "PT 11", "age 60".
QString keepingUnits(QString text) {
    static const QRegularExpression unitAfter(
        QStringLiteral("(?<=\\d) (?=(?:years?|Years?|Pay|lakh|crore|months?)\\b)"));
    static const QRegularExpression unitBefore(QStringLiteral("(?<=₹|\\bPPT|\\bPT|\\bage|\\bAge) (?=\\d)"));
    if (std::ranges::none_of(text, [](QChar each) { return each.isDigit(); })) return text;
    // One space becomes one no-break space, so the bold ranges still match.
    return text.replace(unitAfter, QString(QChar::Nbsp)).replace(unitBefore, QString(QChar::Nbsp));
}

double offsetFor(Align align, double spare) {
    return align == Align::left ? 0 : align == Align::centre ? spare / 2 : spare;
}

// Capitals, which stand 0.73 of the type size high, are centred in their line.
double baselineAt(double middle, double size) { return std::round(middle + 0.365 * size); }

// An empty text counts as a figure too. The search goes byte by byte, so the three bytes of the
// rupee sign stand in the set one by one.
bool isFigure(const std::string& text, const Style& style) {
    return style.flow != Flow::paragraph && text.find_first_not_of("0123456789,.% ₹") == std::string::npos;
}

}  // namespace

// References into a std::map outlast later insertions, so a caller may hold one face while others
// are added.
const Typesetter::Face& Typesetter::face(double size, Weight weight) {
    if (const auto known = faces_.find({size, weight}); known != faces_.end()) return known->second;
    QFont font("Inter");
    font.setPixelSize(static_cast<int>(size));
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Unhinted, a text keeps its width at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Kerning is most of the cost of a new text, and the eye misses it only in large or heavy type.
    const bool kerned = size > theme::body.size || weight != Weight::regular;
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging |
                                               (kerned ? 0 : QFont::PreferNoShaping)));
    const QRawFont raw = QRawFont::fromFont(font);
    const double digitWidth =
        raw.advancesForGlyphIndexes(raw.glyphIndexesForString("5"), QRawFont::UseDesignMetrics).value(0).x();
    return faces_[{size, weight}] = {font, raw, digitWidth};
}

// Figures need no shaping, and their digits get one width, so that they line up and do not jitter.
Setting Typesetter::layOutFigure(const Key& key, double size) {
    const Style& style = *key.style;
    const Face& type = face(size, style.weight);
    const QString text = QString::fromStdString(key.text);
    const QList<quint32> glyphs = type.raw.glyphIndexesForString(text);
    QList<QPointF> places = type.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    double width = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const double own = places[i].x();
        // A digit narrower than the cell is centred in it: 6 wide in a cell of 8, it moves 1 to
        // the right. Other characters keep their own advance.
        const double cell = text[i].isDigit() ? type.digitWidth : own;
        places[i] = {width + (cell - own) / 2, baselineAt(key.height / 2, size)};
        width += cell;
    }
    const double room = key.width - 2 * style.padding;
    const double height = size * lineSpacing;
    const Rect extent{style.padding + offsetFor(style.align, room - width), (key.height - height) / 2, width,
                      height};
    for (QPointF& place : places) place.rx() += extent.x;

    QGlyphRun run;
    run.setRawFont(type.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    return {{run}, extent, size, width <= room + 0.5 && height <= key.height + 0.5};
}

Setting Typesetter::layOut(const Key& key, double size) {
    const Style& style = *key.style;
    if (isFigure(key.text, style)) return layOutFigure(key, size);
    const double room = key.width - 2 * style.padding;
    const bool wraps = style.flow == Flow::wrapped || style.flow == Flow::paragraph;
    const double pitch = size * (style.flow == Flow::paragraph ? paragraphSpacing : lineSpacing);

    QList<QTextLayout::FormatRange> bold;
    QTextLayout layout(keepingUnits(parse(key.text, bold)), face(size, style.weight).font);
    QTextOption option;
    option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    // Line widths and glyph runs are read after endLayout, so the shaping is kept.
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
        // With top 0, pitch 20 and size 14, the second line has its middle at 30 and its baseline
        // at 35. A line is placed by its top, hence the ascent taken off below.
        const double baseline = baselineAt(top + (i + 0.5) * pitch, size);
        line.setPosition({style.padding + offsetFor(style.align, room - line.naturalTextWidth()),
                          baseline - line.ascent()});
    }
    const Rect extent{style.padding + offsetFor(style.align, room - widest), top, widest, height};
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines.append(layout.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength()));
    return {layout.glyphRuns(), extent, size, widest <= room + 0.5 && height <= key.height + 0.5, lines};
}

const Setting& Typesetter::set(const std::string& text, const Style& style, const Rect& rect) {
    // The style is remembered by address, so one that changes in place needs forget() before its
    // texts are laid out anew.
    Key key{text, &style, rect.width, rect.height};
    if (const auto known = settings_.find(key); known != settings_.end()) return known->second;
    // All settings go at once, which ends every reference handed out before.
    if (settings_.size() >= mostRemembered) forget();

    Setting setting = layOut(key, style.size);
    // A text of size 20 that is 100 wide in a room of 90 goes to 18. For one that is only too tall
    // the width ratio asks for no less, so the upper bound makes each pass at least 1 smaller. At
    // 11 the loop ends, and the setting may still say that it does not fit.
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
    const QList<QPointF> places = setting.glyphs.value(0).positions();
    const auto next = static_cast<qsizetype>(element.caret);
    // Caret 1 in "25" stands 1 to the left of the glyph of the "5". Past the last glyph, or in an
    // empty field, it takes the right edge of the text.
    return next < places.size() ? places[next].x() - 1 : setting.extent.right();
}

}  // namespace kavozel
