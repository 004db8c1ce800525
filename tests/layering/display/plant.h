#pragma once

#include "record/field.hpp"
