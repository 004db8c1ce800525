/*
 * Offers a month and a day for a yearly payment, and turns them into words and into a lead over
 * the end of the year. Sp_MM and Sp_DD hold the date.
 */
#include "host/savings/special_date_rows.hpp"

namespace kavozel {
namespace {

struct Month {
    const char* name;
    int days;
};

// The date has to come round every year, so there is no 29 February.
constexpr Month months[] = {{"January", 31},   {"February", 28}, {"March", 31},    {"April", 30},
                            {"May", 31},       {"June", 30},     {"July", 31},     {"August", 31},
                            {"September", 30}, {"October", 31},  {"November", 30}, {"December", 31}};

// Clamped so that a month of 0 or 13 still finds an entry; 6 gives index 5, June.
int monthIndex() { return std::clamp(whole(MyGlobals.Sp_MM), 1, 12) - 1; }

}  // namespace

void addSpecialDate(Form& form, Slider month, Slider day, Operation check, const Condition& taken) {
    const auto shortName = [] { return std::string(months[monthIndex()].name, 3); };
    form.slider("Month", std::move(month))
        .opens(6)
        .unit([shortName] { return "(" + shortName() + ")"; })
        .when(taken);
    form.slider("Day", std::move(day)).opens(15).unit(shortName).when(taken);
    // The new month's length is set before the day is cut to it: 31 March moved to April becomes
    // 30 April.
    form.on(check, [] {
        MyGlobals.Sp_DD_Max = months[monthIndex()].days;
        MyGlobals.Sp_DD = smaller(MyGlobals.Sp_DD, MyGlobals.Sp_DD_Max);
    });
}

std::string specialDateText() { return plainText(MyGlobals.Sp_DD) + " " + months[monthIndex()].name; }

// For 15 June, the 214 days of June to December less 15 give 199 / 365, about 0.545. 31 December
// gives 0.
double specialDateLead() {
    double days = -MyGlobals.Sp_DD;
    for (int month = monthIndex(); month < 12; ++month) days += months[month].days;
    return days / 365;
}

}  // namespace kavozel
