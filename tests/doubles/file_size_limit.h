#pragma once
// A full disk for this process while the guard lives: files it writes may not grow past the
// limit. The write that crosses it fails (SIGXFSZ ignored, EFBIG returned), as a write to a
// full disk does. Reading is not limited.
//
//   FileSizeLimit limit(100);
//   WriteDefaultSettings(path);   // false: the file would be longer than 100 bytes

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        rlimit limited = Previous;
        limited.rlim_cur = bytes;
        Active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Acting() const { return Active; }

private:
    rlimit Previous {};
    void (*PreviousHandler)(int) = SIG_DFL;
    bool Active = false;
};
