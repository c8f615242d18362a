#include "settings/settings_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace lorvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// prefix/bin with the program, prefix/share/lorvane with the shipped dictionaries, and a
// configuration home of its own.
class SettingsLocationTest : public ::testing::Test {
protected:
    SettingsLocationTest() {
        fs::create_directories(Bin());
        fs::create_directories(Share());
        WriteBytes(Share() + "default.dcd", std::string(4, '\0'));
        WriteBytes(Share() + "default.dco", std::string("\x01\x00\x00\x00", 4));
        setenv("XDG_CONFIG_HOME", (prefix_.Path() / "config").c_str(), 1);
    }
    ~SettingsLocationTest() override { unsetenv("XDG_CONFIG_HOME"); }

    std::string Bin() const { return (prefix_.Path() / "bin").string() + "/"; }
    std::string Share() const { return (prefix_.Path() / "share" / "lorvane").string() + "/"; }
    std::string Config() const { return (prefix_.Path() / "config" / "lorvane").string() + "/"; }

    TempDir prefix_;
};

TEST_F(SettingsLocationTest, InstalledProgramUsesTheUserFolderSeededWithTheShippedDictionaries) {
    EXPECT_EQ(ShippedDataDir(Bin()), Share());
    // Nothing created by a read-only tool: it reads the shipped defaults.
    EXPECT_EQ(ReadOnlySettingsDir(Bin()), Share());
    EXPECT_FALSE(fs::exists(Config()));

    EXPECT_EQ(AppSettingsDir(Bin()), Config());
    EXPECT_EQ(testing::ReadBytes(Config() + "default.dco"), std::string("\x01\x00\x00\x00", 4));
    // A dictionary the user changed is never overwritten by a later start.
    WriteBytes(Config() + "default.dco", "changed");
    EXPECT_EQ(AppSettingsDir(Bin()), Config());
    EXPECT_EQ(testing::ReadBytes(Config() + "default.dco"), "changed");

    WriteBytes(Config() + "lorvane.ini", "");
    EXPECT_EQ(ReadOnlySettingsDir(Bin()), Config());
}

TEST_F(SettingsLocationTest, PortableCopyKeepsEverythingBesideTheProgram) {
    WriteBytes(Bin() + "default.dcd", std::string(4, '\0'));
    EXPECT_EQ(ShippedDataDir(Bin()), Bin());
    EXPECT_EQ(AppSettingsDir(Bin()), Bin());
    EXPECT_EQ(ReadOnlySettingsDir(Bin()), Bin());
    EXPECT_FALSE(fs::exists(Config()));
}

}  // namespace
}  // namespace lorvane
