// SPDX-License-Identifier: MIT
#pragma once

// Which value a need bar shows: Global is the sum of the five needs over the sum of their maxima.
enum class StateScreenType { Global = 0, Health = 1, Fun = 2, Energy = 3, Food = 4, Hygiene = 5 };
