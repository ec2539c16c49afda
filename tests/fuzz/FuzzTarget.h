#pragma once
// The one entry point of a fuzz target: libFuzzer calls it, and so does the corpus replay.
#include <cstddef>
#include <cstdint>

// Any bytes at all; returns 0. A fault is an abort.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
