#pragma once
// Lets the process act as an ordinary user while the guard lives: root ignores file modes, so
// as root it takes an unprivileged effective user id (User(): nobody's, 65534, which needs no
// password entry to be taken) and gives root back at the end; an ordinary user stays who it
// is. Acting() is false when that could not be done; tests of file modes then skip.
//
//   UnprivilegedProcess process;
//   if (!process.Acting()) GTEST_SKIP();
//   WriteSettings(settings, readOnlyPath);   // refused now, also for a test run as root
//
// AnotherUser() is a user id that is none of these: not the process's real or effective
// user, not root, not User(). It owns "another user's" links and files; only root can give a
// file to it, so a test that lays one down skips before it does, when it is not root.
//
//   if (::geteuid() != 0) GTEST_SKIP() << "a link of another user can only be made as root";
//   ::lchown(link, AnotherUser(), -1);

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

class UnprivilegedProcess {
public:
    UnprivilegedProcess()
    {
        if (::geteuid() == 0) {
            WasRoot = true;
            Active = ::seteuid(UnprivilegedUser) == 0;
        } else {
            Active = true;
        }
    }
    ~UnprivilegedProcess()
    {
        if (WasRoot && Active) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    UnprivilegedProcess(const UnprivilegedProcess&) = delete;
    UnprivilegedProcess& operator=(const UnprivilegedProcess&) = delete;

    bool Acting() const { return Active; }

    // The user id root acts as.
    static constexpr uid_t User() { return UnprivilegedUser; }

private:
    static constexpr uid_t UnprivilegedUser = 65534;
    bool WasRoot = false;
    bool Active = false;
};

inline uid_t AnotherUser()
{
    uid_t candidate = UnprivilegedProcess::User() - 1;
    while (candidate == ::getuid() || candidate == ::geteuid() || candidate == 0)
        --candidate;
    return candidate;
}
