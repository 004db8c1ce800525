// #include "host/app.hpp"
/*
#include "host/app.hpp"
*/
