/*
 * Picks the folders for settings and dictionaries from the executable's location, the environment
 * and which files exist. IsPortable decides first: a portable folder serves for everything.
 * Otherwise the user configuration folder from XDG_CONFIG_HOME or HOME is used, and ShippedDataDir
 * supplies the default dictionaries to copy into it. Filesystem queries pass an error_code and
 * treat an error as absence.
 */
#include "settings/settings_location.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/settings_file.h"

namespace lorvane {
namespace fs = std::filesystem;
namespace {

std::string WithSlash(const fs::path& path) {
    std::string text = path.string();
    // An empty path stays empty rather than becoming "/".
    if (!text.empty() && text.back() != '/') {
        text += '/';
    }
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::string UserConfigDir() {
    // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME; with neither set, the
    // empty result makes the callers use the executable's folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        return WithSlash(fs::path(xdg) / "lorvane");
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return WithSlash(fs::path(home) / ".config" / "lorvane");
    }
    return {};
}

// A portable copy (or a build tree) keeps its settings beside the executable: the folder holds
// lorvane.ini already, or it is writable and ships the default dictionaries. An installed
// program folder has neither, even when its user (root) could write there.
bool IsPortable(const std::string& executable_dir) {
    const fs::path dir(executable_dir);
    return Exists(dir / "lorvane.ini") ||
           (::access(executable_dir.c_str(), W_OK) == 0 && Exists(dir / DefaultDictFileNames()[0]));
}

}  // namespace

std::string ExecutableDir() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        // When /proc/self/exe cannot be read, the working folder stands in; if that fails too, the
        // result is empty.
        return WithSlash(fs::current_path(error));
    }
    return WithSlash(exe.parent_path());
}

std::string ShippedDataDir(const std::string& executable_dir) {
    const fs::path beside(executable_dir);
    if (Exists(beside / DefaultDictFileNames()[0])) {
        return WithSlash(beside);
    }
    // executable_dir ends in "/", so the first parent_path only drops the empty last part. For
    // example, "/usr/bin/" gives "/usr/bin", then "/usr", and so the data folder
    // "/usr/share/lorvane/".
    const fs::path installed = beside.parent_path().parent_path() / "share" / "lorvane";
    if (Exists(installed / DefaultDictFileNames()[0])) {
        return WithSlash(installed);
    }
    // With neither copy found, the folder beside the executable is still returned.
    return WithSlash(beside);
}

std::string AppSettingsDir(const std::string& executable_dir) {
    if (IsPortable(executable_dir)) {
        return executable_dir;
    }
    const std::string config = UserConfigDir();
    if (config.empty()) {
        return executable_dir;
    }
    std::error_code error;
    // Seeding repeats for as long as the folder lacks lorvane.ini, so an interrupted first start
    // is completed later. Dictionaries already present are not overwritten, and failures to create
    // the folder or copy a file are not reported.
    if (!Exists(fs::path(config) / "lorvane.ini")) {
        fs::create_directories(config, error);
        const fs::path shipped(ShippedDataDir(executable_dir));
        for (const std::string& name : DefaultDictFileNames()) {
            if (!Exists(fs::path(config) / name)) {
                fs::copy_file(shipped / name, fs::path(config) / name, error);
            }
        }
    }
    return config;
}

std::string ReadOnlySettingsDir(const std::string& executable_dir) {
    if (IsPortable(executable_dir)) {
        return executable_dir;
    }
    const std::string config = UserConfigDir();
    if (!config.empty() && Exists(fs::path(config) / "lorvane.ini")) {
        return config;
    }
    return ShippedDataDir(executable_dir);
}

}  // namespace lorvane
