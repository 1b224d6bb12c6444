#pragma once
// The constants table: preference key names, resource paths, tags and layers, tuning numbers, the
// translated texts filled at start, and the live global state (balances, revive and pause timers).
// A namespace over a few headers; constexpr wherever nothing writes.

namespace KRX_Constants {}
