#pragma once

// `lorvane-dict learn` and `lorvane-dict add`: the kinds, bodies and aliases an export's
// attribute fields name and the dictionaries lack, proposed from a check, and added in one step.

#include <ostream>

namespace lorvane::cli {

// The arguments after the subcommand's name; the exit status.
int LearnCommand(int argc, char** argv, int first);
int AddCommand(int argc, char** argv, int first);

// The lines of the usage text about both.
void PrintLearningUsage(std::ostream& out);

}  // namespace lorvane::cli
