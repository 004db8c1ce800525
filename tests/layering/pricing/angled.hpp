#pragma once

#include <host/app.hpp>
#include <pricing/basis.hpp>
#include <vector>
