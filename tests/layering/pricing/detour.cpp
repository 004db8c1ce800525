#include "pricing/../host/app.hpp"
