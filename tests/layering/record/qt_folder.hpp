#pragma once

#include <qt6/QtCore/qchar.h>
