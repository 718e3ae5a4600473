#pragma once
// Lets the process act as an ordinary user while the guard lives: root ignores file modes, so
// as root it takes an unprivileged effective user id (nobody, 65534) and gives root back at
// the end. Acting() is false when that could not be done; tests of file modes then skip.
//
//   UnprivilegedProcess process;
//   if (!process.Acting()) GTEST_SKIP();
//   WriteSettings(settings, readOnlyPath);   // refused now, also for a test run as root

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

private:
    static constexpr uid_t UnprivilegedUser = 65534;
    bool WasRoot = false;
    bool Active = false;
};
