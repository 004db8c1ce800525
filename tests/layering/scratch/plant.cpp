#include "pricing/basis.hpp"
