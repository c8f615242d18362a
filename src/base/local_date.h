#pragma once

// The clock's local date, as errors that are not about a date carry it.

#include "base/ole_date.h"

namespace lorvane {

// The local date and time now; invalid when the clock cannot be read.
OleDate CurrentLocalDate();

}  // namespace lorvane
