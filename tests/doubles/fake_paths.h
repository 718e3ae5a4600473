#pragma once
// A PathSource over a fresh temporary directory, removed with everything in it when the
// double goes. Inside it: "program/" holds the (not created) executable "program/meridex",
// and "config/" is the configuration directory. Either path can be pointed elsewhere.
//
//   FakePaths paths;
//   ScopedServices guard({.Paths = &paths});
//   paths.ConfigDirectory();   // "/tmp/meridex-test-Ab12Cd/config"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/core/system_services.h"

class FakePaths : public PathSource {
public:
    FakePaths()
        : RootDirectory(MakeTemporaryDirectory())
        , Executable(RootDirectory + "/program/meridex")
        , Config(RootDirectory + "/config")
    {
        std::filesystem::create_directories(RootDirectory + "/program");
        std::filesystem::create_directories(Config);
    }

    ~FakePaths() override
    {
        std::error_code ignored;
        // Tests may have taken permissions away; give them back so removal can reach everything.
        std::filesystem::permissions(RootDirectory, std::filesystem::perms::owner_all,
            std::filesystem::perm_options::add, ignored);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(RootDirectory, ignored)) {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                    std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(RootDirectory, ignored);
    }

    FakePaths(const FakePaths&) = delete;
    FakePaths& operator=(const FakePaths&) = delete;

    std::string ExecutablePath() const override { return Executable; }
    std::string ConfigDirectory() const override { return Config; }

    // The temporary directory that holds everything; it exists until the double goes.
    const std::string& Root() const { return RootDirectory; }
    std::string ExecutableDirectory() const { return Executable.substr(0, Executable.rfind('/')); }

    void SetExecutablePath(std::string path) { Executable = std::move(path); }
    void SetConfigDirectory(std::string path) { Config = std::move(path); }

private:
    static std::string MakeTemporaryDirectory()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/meridex-test-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory from " + pattern);
        return pattern;
    }

    std::string RootDirectory;
    std::string Executable;
    std::string Config;
};
