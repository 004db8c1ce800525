#include "host/riders/rider_rows.hpp"

#include <cmath>

#include "host/riders/rider_pricing.hpp"
#include "riders/rider_inputs.hpp"

namespace kavozel {
namespace {

using enum RiderCode;

// The second of the tabs, after the rider's own cover.
constexpr int partnerCoverTab = 1;

// A part that has never been taken starts at the longest term.
double termToShow(const RiderPart& part) { return std::fmin(part.policyTerm.get(), MyGlobals.Rider_PTMax); }

void load(HostScreen& host) {
    const RiderKind& kind = edited();
    const RiderAmounts& amounts = kind.amounts;
    host.write("LSAmt_txt", amounts.lumpSum.get());
    MyGlobals.Rider_PT = termToShow(kind.own);
    if (!amounts.income) return;
    host.write("IncAmt_txt", amounts.income.get());
    host.write("PC_IncAmt_txt", amounts.partnerIncome.get());
    MyGlobals.Rider_IncTerm = amounts.incomeTerm.get();
    MyGlobals.P1_Age = amounts.firstPartnerAge.get();
    MyGlobals.P2_Age = amounts.secondPartnerAge.get();
    MyGlobals.Rider_PC_PT = termToShow(kind.partners);
}

void sizeOwnCover(Form& form, const Sale& base) {
    const RiderKind& kind = edited();
    kind.amounts.lumpSum.set(form.number("LSAmt_txt"));
    kind.amounts.income.set(form.number("IncAmt_txt"));
    kind.amounts.incomeTerm.set(MyGlobals.Rider_IncTerm);
    if (kind.own.taken()) kind.own.policyTerm.set(MyGlobals.Rider_PT);
    priceOwnCover(kind, base);
}

void sizePartnerCover(Form& form, const Sale& base) {
    const RiderKind& kind = edited();
    kind.amounts.partnerIncome.set(form.number("PC_IncAmt_txt"));
    kind.amounts.firstPartnerAge.set(MyGlobals.P1_Age);
    kind.amounts.secondPartnerAge.set(MyGlobals.P2_Age);
    if (kind.amounts.partnerIncome.get() > 0) kind.partners.policyTerm.set(MyGlobals.Rider_PC_PT);
    pricePartnerCover(kind, base);
}

void addRiderChoice(Form& form) {
    Choice choice = choiceOf("RiderName_txt", MyGlobals.Rider_Name, {});
    for (const RiderKind& kind : riderKinds())
        choice.options.push_back({.button = buttonName(kind.name),
                                  .handler = "Click",
                                  .shown = titleOf(kind),
                                  .stored = kind.name,
                                  .action = load});
    // The accidental disability rider's full name is too long for the usual box.
    form.choice("Rider", choice).wide();
}

void addOwnCover(Form& form, const Sale& base) {
    const auto size = [&form, base] { sizeOwnCover(form, base); };
    for (const Operation operation :
         {Operation::CalTTI2_SA_Premium, Operation::CalADB_SA_Premium, Operation::CalATPD_SA_Premium,
          Operation::CalVXR_SA_Premium, Operation::CalKRB_SA_Premium})
        form.on(operation, size);

    const RiderAmounts& first = edited().amounts;
    const Condition hasIncome = std::not_fn(editing(KRB));
    const Condition paysIncome = [&form, hasIncome] { return hasIncome() && form.number("IncAmt_txt") > 0; };
    form.tab("Cover");
    form.stepper("Lump sum", {{Stepper_Rider_LS_TTI_MC_257(), editing(TTI)},
                              {Stepper_Rider_LS_ADB_MC_263(), editing(ADB)},
                              {Stepper_Rider_LS_ATPD_MC_269(), editing(ATPD)},
                              {Stepper_Rider_LS_XVR_MC_272(), editing(VXR)},
                              {Stepper_Rider_LS_KRB_MC_275()}})
        .opens(first.lumpSum.get())
        .atMost([base] { return largestLumpSum(edited().code, base); });
    form.stepper("Yearly income", {{Stepper_Rider_Inc_TTI_MC_260(), editing(TTI)},
                                   {Stepper_Rider_Inc_ADB_MC_264(), editing(ADB)},
                                   {Stepper_Rider_Inc_ATPD_MC_270(), editing(ATPD)},
                                   {Stepper_Rider_Inc_VXR_MC_273()}})
        .opens(first.income.get())
        .atMost([base] { return largestIncome(edited().code, base); })
        .when(hasIncome);
    form.slider("Income term", Rider_IncTerm_mc_252())
        .opens(first.incomeTerm.get())
        .unit("")
        .when(paysIncome);
    form.warn(
        "errorMsg_txt", [paysIncome] { return paysIncome() && MyGlobals.Rider_IncTerm == 0; },
        "With an income term of 0 years, no income is paid.");
    // Sized before its term too, because only a rider that is taken has one.
    form.rule(size);
    form.slider("Rider term", Rider_PT_mc_255()).opens(termToShow(edited().own)).unit("").when([] {
        return edited().own.taken();
    });
    form.rule(size);
}

void addPartnerCover(Form& form, const Sale& base) {
    const auto size = [&form, base] { sizePartnerCover(form, base); };
    for (const Operation operation : {Operation::CalTTI_PC_SA_Premium, Operation::CalADB_PC_SA_Premium,
                                      Operation::CalATPD_PC_SA_Premium, Operation::CalVXR_PC_SA_Premium})
        form.on(operation, size);

    const RiderAmounts& first = edited().amounts;
    const Condition taken = [&form] { return form.number("PC_IncAmt_txt") > 0; };
    form.tab("Partner cover", std::not_fn(editing(KRB)));
    form.stepper("Partners' yearly income", {{Stepper_Rider_Inc_PC_TTI_MC_261(), editing(TTI)},
                                             {Stepper_Rider_Inc_PC_ADB_MC_265(), editing(ADB)},
                                             {Stepper_Rider_Inc_PC_ATPD_MC_271(), editing(ATPD)},
                                             {Stepper_Rider_Inc_PC_VXR_MC_274()}})
        .opens(first.partnerIncome.get())
        .atMost([base] { return largestIncome(edited().code, base); });
    form.slider("First partner's age", Rider_Partner1Age_mc_253())
        .opens(first.firstPartnerAge.get())
        .when(taken);
    form.slider("Second partner's age", Rider_Partner2Age_mc_254())
        .opens(first.secondPartnerAge.get())
        .when(taken);
    form.rule(
        [base] { MyGlobals.Rider_PC_PTMax = longestPartnerTerm(base, MyGlobals.P1_Age, MyGlobals.P2_Age); });
    form.slider("Partner cover term", Rider_PT_PC_mc_256())
        .opens(termToShow(edited().partners))
        .unit("")
        .when(taken);
    form.rule(size);
}

}  // namespace

const RiderKind& edited() {
    const auto found = std::ranges::find(riderKinds(), MyGlobals.Rider_Name.text(), &RiderKind::name);
    return found == riderKinds().end() ? riderKinds().front() : *found;
}

Condition editing(RiderCode code) {
    return [code] { return edited().code == code; };
}

bool sizingPartners(const Form& form) { return form.currentTab() == partnerCoverTab; }

void addRiderRows(Form& form, const Sale& base) {
    MyGlobals.Rider_Name = riderKinds().front().name;
    MyGlobals.Rider_PTMin = MyGlobals.Rider_PC_PTMin = shortestRiderTerm(base);
    addRiderChoice(form);
    addOwnCover(form, base);
    addPartnerCover(form, base);
}

}  // namespace kavozel
