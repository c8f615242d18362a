#pragma once

// Where the program keeps lorvane.ini and its dictionaries. Beside the executable when that
// folder already holds lorvane.ini, or can be written and holds the default dictionaries (a
// portable copy or a build tree); otherwise in the user's configuration folder, which gets
// copies of the shipped default dictionaries on first use.

#include <string>

namespace lorvane {

// The folder of the running executable, with a trailing "/".
std::string ExecutableDir();
// The folder that holds the default dictionaries shipped with the program: beside the
// executable in a build tree, or the installation's data folder.
std::string ShippedDataDir(const std::string& executable_dir);
// The folder the application reads and writes its settings in; created and seeded with the
// shipped dictionaries when it is the user's configuration folder and new.
std::string AppSettingsDir(const std::string& executable_dir);
// The folder a read-only tool takes its settings from: the application's, when it exists,
// else the shipped defaults. Creates nothing.
std::string ReadOnlySettingsDir(const std::string& executable_dir);

}  // namespace lorvane
