#pragma once

#include <QJsonObject>

#include "headless/robot.hpp"

namespace kavozel {

// The record's changed fields and the page's elements, as "record" and "elements".
QJsonObject snapshot(const Robot& robot);

}  // namespace kavozel
