#pragma once
// The constants table: preference key names, resource paths, tags and layers, tuning numbers, the
// translated texts filled at start, and the live global state (balances, revive and pause timers).
// A namespace over a few headers; constexpr wherever nothing writes.

#include "core/constants_keys.h"
#include "core/constants_live.h"
#include "core/constants_paths.h"
#include "core/constants_texts.h"
#include "core/constants_tuning.h"
