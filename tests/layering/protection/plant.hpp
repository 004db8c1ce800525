#pragma once

#include "host/kit/form.hpp"
#include "riders/rider_kinds.hpp"
#include "widgets/slider.hpp"
