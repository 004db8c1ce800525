/*
 * Holds the remarks about a product and stacks the visible ones at the foot of the form. The texts
 * of the two rider notes are fixed at construction and only their visibility changes, while the
 * hint is shown whenever it has a text. Call arrange() last, after the notes have been cleared or
 * set.
 */
#include "host/eligibility/notes.hpp"

#include "eligibility/product_menus.hpp"
#include "host/kit/form.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {

ProductNotes::ProductNotes(Form& form)
    : hint_(form.state("SinglePremMsg_txt")),
      riders_(form.state("EC_Rider_Condition_mc")),
      termRider_(form.state("EC_HTP_TTI_Condition_mc")),
      form_(form) {
    riders_.text = "Rider premiums count towards the points only once they are saved.";
    termRider_.text = "A term and terminal-illness rider counts at the same rate as the base premium.";
}

void ProductNotes::clear() const {
    hint_.text.clear();
    riders_.visible = termRider_.visible = false;
}

void ProductNotes::explainInitials(const std::string& productName) const {
    if (productName.ends_with("HL")) hint_.text = wholeLifeInitials;
    // Checked second, so a name that matches both tests gets this text. A name that matches
    // neither leaves the hint as it was.
    if (productName.find("ROP") != std::string::npos)
        hint_.text = "ROP = Return of Premium, NROP = No Return of Premium";
}

void ProductNotes::arrange(bool riderSaved) const {
    hint_.visible = !hint_.text.empty();
    // This can only take the note down, never bring it up.
    riders_.visible = riders_.visible && riderSaved;
    const Rect& card = form_.card().rect;
    Rect place{card.x + 24, form_.foot() - 48, card.width - 48, 48};
    for (Element* note : {&hint_, &termRider_, &riders_}) {
        note->style = &theme::notice;
        note->rect = place;
        // Notes stack upwards, 54 units apart, with the hint lowest. A hidden note takes no space,
        // so no gap is left.
        if (note->visible) place.y -= place.height + 6;
    }
}

}  // namespace kavozel
