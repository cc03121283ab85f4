#pragma once

#include <random>
#include <string>
#include <vector>

// The lines of a text with their line ends, and back.
std::vector<std::string> SplitLines(const std::string& text);
std::string JoinLines(const std::vector<std::string>& lines);

// One to three seeded changes of a text file's lines: a line replaced by a
// value at or beyond a limit a file may name, lost, doubled, swapped, a
// changed byte, a number grown or negated, or the file cut off.
std::string Mutate(const std::string& seed, std::mt19937& random);
