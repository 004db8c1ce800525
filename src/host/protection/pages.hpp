#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void qnPage(Form& form);

}  // namespace kavozel
