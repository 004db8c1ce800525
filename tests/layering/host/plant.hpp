#pragma once

#include "neighbour.hpp"
#include "pricing/basis.hpp"
#include "protection/qn.hpp"
