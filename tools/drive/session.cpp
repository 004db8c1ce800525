/*
 * Carries out script commands on one of two hosts, the app or the blank host; making either drops
 * the other. A command is an array that begins with its name, which picks the method to call.
 * Wrong arguments throw, success gives an empty object, and the state command alone answers with
 * content. Changes to the app's fields and texts run as inputs of the app, so its net can undo
 * them on a fault, and faults told on the way are gathered and thrown as one error when the
 * command ends.
 */
#include "session.hpp"

#include <stdexcept>
#include <utility>

#include "headless/lookup.hpp"
#include "headless/offscreen.hpp"
#include "state.hpp"

namespace kavozel {
namespace {

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::string textOf(const QJsonValue& json) {
    require(json.isString(), "a text is missing");
    return json.toString().toStdString();
}

double numberOf(const QJsonValue& json) {
    require(json.isDouble(), "a number is missing");
    return json.toDouble();
}

// JSON has no way to write NaN, so null stands for it. A missing value is undefined and not null,
// and is refused as a missing number.
Value valueOf(const QJsonValue& json) {
    if (json.isNull()) return notANumber;
    return json.isString() ? Value(textOf(json)) : Value(numberOf(json));
}

QJsonObject objectOf(const QJsonValue& json) {
    require(json.isObject(), "an object is missing");
    return json.toObject();
}

}  // namespace

QJsonObject Session::run(const QJsonArray& command) {
    const std::string name = textOf(command.at(0));
    // Reading past the end of the array gives an undefined value, so a missing argument is refused
    // by the conversion in the command that needs it.
    const QJsonValue first = command.at(1);
    const QJsonValue second = command.at(2);
    if (name == "state") return state();
    const std::map<std::string, std::function<void()>> commands = {
        {"start", [&] { start(); }},
        {"open", [&] { open(textOf(first)); }},
        {"blank", [&] { blank(); }},
        {"place", [&] { blankHost().place(textOf(first)); }},
        {"funds", [&] { funds(first); }},
        {"set", [&] { set(first); }},
        {"write", [&] { write(first); }},
        {"click", [&] { robot().click(textOf(first)); }},
        {"press", [&] { robot().press(textOf(first)); }},
        {"release", [&] { robot().release(); }},
        {"drag", [&] { robot().drag(textOf(first), numberOf(second)); }},
        {"pointer",
         [&] {
             pointer(textOf(first), {numberOf(second), numberOf(command.at(3))});
         }},
        {"type", [&] { robot().type(textOf(first), textOf(second)); }},
        {"frames", [&] { robot().frames(whole(numberOf(first))); }},
        {"shot", [&] { shot(textOf(first)); }},
        {"fault", [&] { fault(textOf(first)); }},
    };
    require(commands.contains(name), "no command " + name);
    // A fault is told as an error of the command in whose inputs it happened, though the page is as it was
    // before that input and the run goes on; the command may then fail of itself, as a drag whose thumb the
    // put-back took away does.
    faults_.clear();
    std::string failed;
    try {
        commands.at(name)();
    } catch (const std::exception& error) {
        // With no fault told, the error is the command's own and goes on unchanged.
        if (faults_.empty()) throw;
        failed = error.what();
    }
    // Faults "A" and "B" followed by a failure "C" are told as "A. B. Then C".
    std::string told;
    for (const std::string& fault : faults_) told += (told.empty() ? "" : ". ") + fault;
    if (!failed.empty()) told += ". Then " + failed;
    require(told.empty(), told);
    return {};
}

void Session::start() {
    blank_.reset();
    calls_ = {};
    robot_.emplace(app_.emplace().stage());
    app_->net().catchFaults([this](const std::string& line) { faults_.push_back(line); });
}

void Session::blank() {
    app_.reset();
    calls_ = {};
    // The snapshot is taken during the call, so it shows the page as it stood at that moment and
    // not at the end of the command.
    blank_.emplace().onCall = [this](const std::string& name, const std::string& label) {
        QJsonObject call = snapshot(robot());
        call["name"] = QString::fromStdString(name);
        if (name == "jump") call["label"] = QString::fromStdString(label);
        calls_.append(call);
    };
}

void Session::open(const std::string& label) {
    if (!app_) {
        // Copied before start and put back after it, so fields set under the blank host carry over
        // to the page about to open.
        const Record sofar = MyGlobals;
        start();
        MyGlobals = sofar;
    }
    app_->open(label);
}

void Session::funds(const QJsonValue& rows) {
    require(rows.isArray(), "the rows are missing");
    FundTable table;
    for (const QJsonValue row : rows.toArray()) {
        table.emplace_back();
        for (const QJsonValue cell : row.toArray()) table.back().push_back(valueOf(cell));
    }
    // Stored once the whole table has been read, so a bad cell leaves the old table in place.
    blankHost().ILP_FundPer135_array = std::move(table);
}

void Session::set(const QJsonValue& fields) {
    const QJsonObject values = objectOf(fields);
    // Names and values are checked before the first store, so one mistake leaves the fields
    // untouched. The keys come sorted, so the stores follow that order and not the script's.
    std::vector<std::pair<FieldRef, Value>> stores;
    for (const QString& name : values.keys()) {
        stores.emplace_back(fieldNamed(name.toStdString()), valueOf(values[name]));
        require(static_cast<bool>(stores.back().first), "no field " + name.toStdString());
    }
    // Holds its own copy of the stores, so it does not depend on this method's locals if the app
    // keeps the input.
    const auto store = [stores] {
        for (const auto& [field, value] : stores) field.set(value);
    };
    if (!app_) return store();
    app_->input(
        [this, store] {
            store();
            app_->settle();
        },
        "a set");
}

void Session::write(const QJsonValue& texts) {
    const QJsonObject values = objectOf(texts);
    std::vector<std::pair<std::string, std::string>> writes;
    for (const QString& path : values.keys())
        writes.emplace_back(path.toStdString(), valueOf(values[path]).text());
    if (blank_) {
        for (const auto& [path, text] : writes) blank_->element(path).text = text;
        return;
    }
    // An element that is not there is the script's mistake, and not a fault of the page.
    for (const auto& [path, text] : writes) robot().find(path);
    app_->input(
        [this, writes] {
            // Looks each path up again when the input runs, since an element found by the check
            // above need not outlive a rebuilding of the page.
            for (const auto& [path, text] : writes) robot().find(path).text = text;
            app_->settle();
        },
        "a write");
}

void Session::pointer(const std::string& kind, Point at) {
    if (kind == "down") return robot().down(at);
    if (kind == "move") return robot().move(at);
    require(kind == "up", "the pointer cannot go " + kind);
    robot().up(at);
}

// Arms the fault and returns, so this command succeeds and a later input meets the fault.
void Session::fault(const std::string& where) {
    require(app_.has_value(), "the blank host has no net to try");
    require(where == "input" || where == "recovery", "no fault in " + where);
    app_->net().force(where == "input" ? FaultNet::Trial::input : FaultNet::Trial::recovery);
}

void Session::shot(const std::string& file) {
    const QImage picture = offscreenPainter().picture(sceneOf(robot().stage().page()));
    require(picture.save(QString::fromStdString(file), "PNG"), "cannot write " + file);
}

QJsonObject Session::state() {
    QJsonObject answer = snapshot(robot());
    answer["page"] = QString::fromStdString(app_ ? app_->page().route().label : "");
    // Empties the list as it is read, so a call is reported once, by the first state command after
    // it.
    answer["calls"] = std::exchange(calls_, {});
    return answer;
}

BlankHost& Session::blankHost() {
    require(blank_.has_value(), "that needs the blank host");
    return *blank_;
}

}  // namespace kavozel
