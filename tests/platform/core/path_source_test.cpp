/*
 * Checks where settings are kept and how their folders are made, against the real process, its
 * environment and a real disk. The configuration folder comes from an absolute XDG_CONFIG_HOME,
 * then from an absolute HOME plus "/.config", then from the password entry, and is empty when all
 * three fail. EnvironmentGuard sets up each of these cases and undoes it, so that one test leaves
 * no trace for the next. The last case needs another user id and therefore runs in a child
 * process.
 */
#include "platform/core/path_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/limited_child.h"

namespace {

// Sets or unsets one environment variable of this process for its lifetime.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, std::optional<std::string> value)
        : Name(name)
    {
        // The old value is copied before Apply runs, because setenv or unsetenv may invalidate the
        // pointer that getenv returned. A variable that was unset leaves Saved empty, and the
        // destructor then unsets it again.
        if (const char* old = std::getenv(name))
            Saved = old;
        Apply(value);
    }
    ~EnvironmentGuard() { Apply(Saved); }
    // A copy would restore the variable a second time, perhaps over a later guard's value, so
    // copying is ruled out.
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(Name, value->c_str(), 1);
        else
            ::unsetenv(Name);
    }

    // Not a copy: the name must outlive the guard, as the string literals used here do.
    const char* Name;
    std::optional<std::string> Saved;
};

TEST(SystemPathSource, ExecutablePathIsThisTestProgram)
{
    std::string path = SystemPathSource().ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(std::filesystem::path(path).filename(), "platform_core_path_source_test");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(SystemPathSource, ConfigDirectoryFollowsTheEnvironment)
{
    struct Case {
        std::optional<std::string> ConfigHome;
        std::optional<std::string> Home;
        std::string Expected;
    };
    // 306 characters, longer than the 255 that a single file name may usually have; the path is
    // just text here and need not exist.
    const std::string longHome = "/home/" + std::string(300, 'h');
    const Case cases[] = {
        {"/xdg/config", "/home/ann", "/xdg/config"},
        {"/xdg/config//", "/home/ann", "/xdg/config"},         // trailing slashes go
        {"relative/config", "/home/ann", "/home/ann/.config"}, // only an absolute one counts
        {"", "/home/ann", "/home/ann/.config"},
        {std::nullopt, "/home/ann/", "/home/ann/.config"},
        {std::nullopt, "/", "/.config"},
        {std::nullopt, longHome, longHome + "/.config"},        // never cut
    };
    for (const Case& c : cases) {
        EnvironmentGuard configHome("XDG_CONFIG_HOME", c.ConfigHome);
        EnvironmentGuard home("HOME", c.Home);
        EXPECT_EQ(SystemPathSource().ConfigDirectory(), c.Expected)
            << c.ConfigHome.value_or("(unset)") << " / " << c.Home.value_or("(unset)");
    }
}

TEST(SystemPathSource, WithoutHomeThePasswordEntryIsUsed)
{
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir || !*entry->pw_dir)
        GTEST_SKIP() << "this user has no password entry with a home directory";
    // Copied at once, since a later getpwuid call may overwrite the entry it returned.
    std::string home = entry->pw_dir;
    EnvironmentGuard configHome("XDG_CONFIG_HOME", std::nullopt);
    // A relative HOME would be taken from the working folder: it counts as no HOME.
    for (const std::optional<std::string>& given : {std::optional<std::string>(), std::optional<std::string>("relative"),
                                                    std::optional<std::string>("./home/ann"), std::optional<std::string>("")}) {
        EnvironmentGuard unsetHome("HOME", given);
        // A home of "/" is dropped before joining, so the result is "/.config" and not
        // "//.config".
        EXPECT_EQ(SystemPathSource().ConfigDirectory(), (home == "/" ? "" : home) + "/.config") << given.value_or("(unset)");
    }
}

TEST(SystemPathSource, WithoutHomeAndWithoutAPasswordEntryThereIsNoConfigDirectory)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can take a user id without a password entry";
    // Starts at an arbitrary id and counts up until one has no password entry.
    uid_t stranger = 54321;
    while (::getpwuid(stranger))
        ++stranger;
    EnvironmentGuard configHome("XDG_CONFIG_HOME", std::nullopt);
    for (const std::optional<std::string>& given : {std::optional<std::string>(), std::optional<std::string>("relative")}) {
        EnvironmentGuard unsetHome("HOME", given);
        // Giving up root with setuid cannot be undone, so it happens in a child. Status 2 means
        // the id could not be taken, 1 that a folder was returned after all.
        const ChildOutcome outcome = RunLimitedChild(256u << 20, [stranger] {
            if (::setuid(stranger) != 0)
                return 2;
            return SystemPathSource().ConfigDirectory().empty() ? 0 : 1;
        });
        EXPECT_TRUE(outcome.ExitedWith(0)) << given.value_or("(unset)") << ": status " << outcome.Status;
    }
}

TEST(CreateDirectories, CreatesEveryMissingParentPrivately)
{
    TemporaryDirectory directory;
    const std::string deep = directory / "a/b/c";
    ASSERT_TRUE(CreateDirectories(deep + "/"));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    // Exactly 0700: group and others get no access.
    EXPECT_EQ(std::filesystem::status(deep).permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(CreateDirectories(deep));  // already there

    std::filesystem::path file = directory / "file";
    { std::ofstream(file) << "x"; }
    // A regular file in the folder's place is a failure, unlike an existing folder, and nothing
    // can be made below it.
    EXPECT_FALSE(CreateDirectories(file.string()));
    EXPECT_FALSE(CreateDirectories(file.string() + "/below"));
}

}
