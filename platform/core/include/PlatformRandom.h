#pragma once
// The runtime's seeded pseudo-random generator: the same seed always gives the same draws.
constexpr int RAND_MAX_VALUE = 32767;

void SeedRandom(unsigned seed);
int DrawRandom(); // 0..RAND_MAX_VALUE
