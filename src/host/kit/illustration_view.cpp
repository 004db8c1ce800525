/*
 * Draws an illustration as two cards: a summary with figures, chart and notes, and a table of the
 * policy's years that is turned a page at a time. The table holds its own copy of the illustration
 * and redraws its rows from the first year on show, which is the one thing it puts on the tape. In
 * the summary the notes are measured first, and the chart takes the height that is left.
 */
#include "host/kit/illustration_view.hpp"

#include <cmath>

#include "display/tape.hpp"
#include "host/kit/chart.hpp"
#include "host/kit/result_card.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr int yearsOnPage = 13;
constexpr double rowHeight = 38;
constexpr double firstRow = 66;
constexpr double firstColumn = 128;
constexpr double lastEdge = 768;

// The policy year by year, a screenful at a time.
class YearTable : public Element {
public:
    explicit YearTable(Illustration illustration) : illustration_(std::move(illustration)) {
        rect = {464, bodyRect.y, 792, bodyRect.height};
        style = &theme::card;
        // The longest column sets the number of years; shorter ones are filled out in showFrom().
        for (const Column& column : illustration_.columns)
            years_ = std::max(years_, static_cast<int>(column.values.size()));
        addHeadings();
        // The rows have a layer of their own, so that turning the page can clear them without
        // touching the headings, caption or buttons.
        rows_ = &add();
        caption_ = &add({24, 574, 400, targetSize}, theme::small);
        earlier_ = &addIconButton(*this, "Earlier_BTN", {672, 574, targetSize, targetSize}, Icon::back);
        later_ = &addIconButton(*this, "Later_BTN", {724, 574, targetSize, targetSize}, Icon::forward);
        // showFrom() does not check its argument; the enabled state of the buttons keeps it in
        // range. Over 30 years the pages start at years 1, 14 and 27.
        earlier_->onClick("Click", [this] { showFrom(kept_.first - yearsOnPage); });
        later_->onClick("Click", [this] { showFrom(kept_.first + yearsOnPage); });
        // Comes last, because it writes to the layer, caption and buttons made above.
        showFrom(1);
    }

    void keeps(Tape& tape) override { tape(kept_); }
    // The tape restores only the number of the first year, so the rows must be drawn again from
    // it.
    void givenBack() override { showFrom(kept_.first); }

private:
    Rect cell(std::size_t column, double y, double height) const {
        // The columns share 640 evenly, less a gap of 8 each: with 5 columns each has 128, so
        // column 1 starts at 264 and is 120 wide.
        const double width = (lastEdge - firstColumn) / static_cast<double>(illustration_.columns.size());
        return {firstColumn + width * static_cast<double>(column) + 8, y, width - 8, height};
    }

    void addHeadings() {
        add({8, 38, 44, 22}, theme::smallRight, "Year");
        // The age that each row's payments at the end of the year fall due at.
        add({56, 12, 68, 22}, theme::smallRight, "Age at");
        add({56, 38, 68, 22}, theme::smallRight, "year end");
        const std::vector<Column>& columns = illustration_.columns;
        std::size_t groupStart = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            add(cell(i, 38, 22), theme::smallRight, columns[i].title);
            // A group is a run of neighbouring columns with the same group text. Its heading is
            // drawn at the last column of the run, when the full span is known, so columns of one
            // group must stand together.
            if (i + 1 < columns.size() && columns[i + 1].group == columns[i].group) continue;
            if (!columns[i].group.empty()) {
                const Rect span = cell(groupStart, 12, 22).united(cell(i, 12, 22));
                const bool oneTone = columns[groupStart].tone == columns[i].tone;
                add(span, styleOf(oneTone ? columns[i].tone : Tone::dark), columns[i].group);
                add({span.x + 16, span.bottom() + 1, span.width - 16, 1}, theme::rule);
            }
            groupStart = i + 1;
        }
    }

    void showFrom(int first) {
        kept_.first = first;
        const int last = std::min(years_, first + yearsOnPage - 1);
        rows_->clear();
        for (int year = first; year <= last; ++year) {
            const double y = firstRow + (year - first) * rowHeight;
            if ((year - first) % 2 == 0) rows_->add({16, y, 760, rowHeight}, theme::stripe);
            rows_->add({8, y, 44, rowHeight}, theme::cell, plainText(year));
            // The age is the one at the end of the year: a customer who starts at 35 shows 36 in
            // year 1.
            rows_->add({76, y, 48, rowHeight}, theme::cell, plainText(illustration_.age + year));
            for (std::size_t i = 0; i < illustration_.columns.size(); ++i) {
                const std::vector<double>& values = illustration_.columns[i].values;
                // A column that ends before this year counts as zero from then on, and any amount
                // that rounds to zero shows as a dash.
                const double value = year <= std::ssize(values) ? values[year - 1] : 0;
                rows_->add(cell(i, y, rowHeight), theme::cell,
                           nearest(value) == 0 ? "–" : lakhGrouped(value));
            }
        }
        caption_->text = "Years " + plainText(first) + " to " + plainText(last) + " of " + plainText(years_) +
                         ", in rupees";
        earlier_->enabled = first > 1;
        later_->enabled = last < years_;
    }

    Illustration illustration_;
    int years_ = 0;
    struct Kept {
        int first = 1;  // the first year on show
    } kept_;
    Element* rows_;
    Element* caption_;
    Element* earlier_;
    Element* later_;
};

}  // namespace

void drawIllustration(Page& page, const Illustration& illustration) {
    constexpr double margin = 24;
    constexpr double width = 372;
    Element& summary =
        page.body().add({bodyRect.x, bodyRect.y, width + 2 * margin, bodyRect.height}, theme::card);
    summary.add({margin, 22, width, 24}, theme::muted, illustration.caption);
    showFigures(addFigures(summary, {margin, 46, width, 88}), illustration.figures);

    std::string notes = std::string(sampleBasisNote) + "<br>Not a quotation or an offer of insurance.";
    double notesHeight = 36;
    if (!illustration.footnote.empty()) {
        notes.insert(0, illustration.footnote + "<br>");
        // Each estimated line of the footnote adds 16 to the height, and the notes then grow
        // upwards from the foot of the card.
        notesHeight += 16 * std::ceil(0.9 * roughWidth(illustration.footnote, theme::small.size) / width);
    }
    const Rect notesRect{margin, bodyRect.height - 20 - notesHeight, width, notesHeight};
    summary.add(notesRect, theme::small, notes);
    // The chart starts at 138 and ends 14 above the notes, so longer notes make it shorter.
    drawChart(summary.add({margin, 138, width, notesRect.y - 152}), illustration.curves);
    page.body().adopt(std::make_unique<YearTable>(illustration));
}

}  // namespace kavozel
