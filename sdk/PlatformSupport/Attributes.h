// The only place that spells compiler-specific attributes.
#pragma once

/// Makes a class or function visible outside its shared library.
#define VEXA_EXPORT __attribute__((visibility("default")))

/// Fixes when a static object is constructed at load: lower numbers first, from 101 up.
#define VEXA_INIT_PRIORITY(priority) __attribute__((init_priority(priority)))
