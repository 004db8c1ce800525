// Includes a host header through a macro instead of a literal path.
#define APP "host/app.hpp"
#include APP
