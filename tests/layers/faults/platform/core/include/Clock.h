#pragma once
// A header the core layer exports.
int Now();
