#pragma once
// Test doubles for the file system's places, over fresh temporary directories that go
// away, with everything in them, when the double goes. No test touches the real
// configuration directory.
//
// TemporaryDirectory: a new empty directory under $TMPDIR (else /tmp).
// FakePaths: a PathSource inside a TemporaryDirectory: "program/" holds the (not created)
// executable "program/meridex", and "config/" is the configuration directory. Either
// path can be pointed elsewhere.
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

class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/meridex-test-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory from " + pattern);
        Directory = pattern;
    }

    ~TemporaryDirectory()
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        // Tests may have taken permissions away; give them back so removal reaches everything.
        fs::permissions(Directory, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (fs::recursive_directory_iterator it(Directory, ignored), end; !ignored && it != end; it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(Directory, ignored);
    }

    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return Directory; }
    std::string operator/(const std::string& name) const { return Directory + "/" + name; }

private:
    std::string Directory;
};

class FakePaths : public PathSource {
public:
    FakePaths()
        : Executable(Root / "program/meridex")
        , Config(Root / "config")
    {
        std::filesystem::create_directories(Root / "program");
        std::filesystem::create_directories(Config);
    }

    std::string ExecutablePath() const override { return Executable; }
    std::string ConfigDirectory() const override { return Config; }

    std::string ExecutableDirectory() const { return Executable.substr(0, Executable.rfind('/')); }

    void SetExecutablePath(std::string path) { Executable = std::move(path); }
    void SetConfigDirectory(std::string path) { Config = std::move(path); }

    // Holds everything; it exists until the double goes.
    const TemporaryDirectory Root;

private:
    std::string Executable;
    std::string Config;
};
