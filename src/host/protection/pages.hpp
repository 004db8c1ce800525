/*
 * Declares the builders of the protection pages, each of which takes the caller's Form by
 * reference and returns nothing, so the form stays the caller's.
 */
#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void qnPage(Form& form);
void kvtPage(Form& form);
void kvtWellnessPage(Form& form);
void kvtWholeLifePage(Form& form);
void kvtPosPage(Form& form);
void qnpPage(Form& form);
void hmwPage(Form& form);
void dlvPage(Form& form);
void dlvsPage(Form& form);
void bhqPage(Form& form);
void bhqpPage(Form& form);
void rapidProtectPage(Form& form);
void exwPage(Form& form);
void qdPage(Form& form);
void recommendationPage(Form& form);

}  // namespace kavozel
