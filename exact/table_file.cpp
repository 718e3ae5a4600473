/*
 * Reads a small file whole into memory, or returns an empty text with the reason. The checks after
 * opening use the descriptor, so they concern the same file that is then read, even if the path is
 * replaced meanwhile. Size is checked twice: as fstat reports it, then by the bytes that arrive.
 */
#include "exact/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/text_language.h"

namespace {

TableFile Refusal(const std::string& path, TableFileProblem problem, std::string reason)
{
    return TableFile {path, {}, problem, std::move(reason)};
}

}

TableFile ReadTableFile(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        if (errno == ENOENT)
            // TRANSLATORS: the rest of a sentence whose subject (a file's path) is on the line above.
            return Refusal(path, TableFileProblem::Missing, std::string(TextInLanguage("is missing")));
        return Refusal(path, TableFileProblem::Unreadable, FormatInLanguage("cannot be opened: {0}", {std::strerror(errno)}));
    }
    // Closes the descriptor on each return below, after the result is built, so close cannot
    // disturb the errno that strerror reads.
    struct Closer {
        int Descriptor;
        ~Closer() { ::close(Descriptor); }
    } closer {descriptor};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return Refusal(path, TableFileProblem::Unreadable, FormatInLanguage("cannot be opened: {0}", {std::strerror(errno)}));
    if (S_ISDIR(status.st_mode))
        return Refusal(path, TableFileProblem::Unreadable, std::string(TextInLanguage("is a directory")));
    if (!S_ISREG(status.st_mode))
        return Refusal(path, TableFileProblem::Unreadable, std::string(TextInLanguage("is a device or a pipe, not a file")));
    const std::string tooLarge = FormatInLanguage("is larger than {0} MiB", {std::to_string(MaxTableFileBytes >> 20)});
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > MaxTableFileBytes)
        return Refusal(path, TableFileProblem::TooLarge, tooLarge);

    // Room for one byte more than fstat said tells a file that grew since; it may grow up to
    // one byte past the limit, which tells a file too large.
    std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // A 100-byte file gets a 101-byte buffer; if a 101st byte arrives, the buffer grows once,
        // to 1048577 bytes. Full at that size, the loop stops and the check below refuses the
        // file.
        if (filled == text.size()) {
            if (text.size() > MaxTableFileBytes)
                break;
            text.resize(MaxTableFileBytes + 1);
        }
        const ssize_t count = ::read(descriptor, text.data() + filled, text.size() - filled);
        // A signal interrupted the read before any byte came, so it is simply tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Refusal(path, TableFileProblem::Unreadable, FormatInLanguage("cannot be read: {0}", {std::strerror(errno)}));
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > MaxTableFileBytes)
        return Refusal(path, TableFileProblem::TooLarge, tooLarge);
    // Drops the unused zero bytes at the end, at least the spare one, more if the file shrank
    // after fstat.
    text.resize(filled);
    return TableFile {path, std::move(text), TableFileProblem::None, {}};
}
