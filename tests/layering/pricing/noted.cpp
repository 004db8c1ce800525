/* note */ #include "host/app.hpp"
