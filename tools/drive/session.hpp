#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

#include "headless/blank_host.hpp"
#include "host/app.hpp"

namespace kavozel {

// Carries out commands, on the whole program or on the blank host. One that cannot be done throws.
class Session {
public:
    Session() { start(); }
    QJsonObject run(const QJsonArray& command);

private:
    void start();
    void blank();
    void open(const std::string& label);
    void funds(const QJsonValue& rows);
    void set(const QJsonValue& fields);
    void write(const QJsonValue& texts);
    void pointer(const std::string& kind, Point at);
    void fault(const std::string& where);
    void shot(const std::string& file);
    QJsonObject state();

    BlankHost& blankHost();
    Robot& robot() { return blank_ ? blank_->robot : *robot_; }

    std::optional<App> app_;
    std::optional<Robot> robot_;
    std::optional<BlankHost> blank_;
    QJsonArray calls_;
    std::vector<std::string> faults_;  // the lines of the faults in the command under way
};

}  // namespace kavozel
