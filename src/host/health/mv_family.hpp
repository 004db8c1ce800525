#pragma once

#include "health/mv_benefits.hpp"
#include "health/mv_member_covers.hpp"
#include "host/kit/quote.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

// One of the five whom the family health plan can insure, with the panels that hold their inputs.
struct Member {
    const Relative* relative;  // none for the proposer
    Slider age;
    int openingAge;
    Stepper dailyCash;
    Choice days;
    Stepper surgicalSum;
    Stepper illnessSum;
    Operation sizeCashSum;
    Real& cashSum;  // the daily cash for all the days

    std::string label() const { return relative ? relative->label : "Proposer"; }
    bool insured() const { return !relative || relative->insured == "Yes"; }
};

// The proposer, the spouse and three children.
const std::vector<Member>& family();

// What the chosen out-patient option pays a member in a year, at most.
double outPatientAllowance();

// Prices the cash benefits, sizes the disability covers from that premium, and prices the riders.
Quote familyQuote();

}  // namespace kavozel
