#include "../host/app.hpp"
