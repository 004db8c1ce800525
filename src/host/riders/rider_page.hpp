#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

// Lies on top of the plan whose riders it sizes.
void riderPage(Form& form);

}  // namespace kavozel
