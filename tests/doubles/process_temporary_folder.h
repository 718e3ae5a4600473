#pragma once
// One temporary folder for a whole test process, made before anything else in main() runs:
// while the guard lives, TMPDIR names it and XDG_RUNTIME_DIR its "runtime" folder (private,
// 0700), so what the tests, the program and the libraries under them write for themselves (the
// tests' TemporaryDirectory, Qt's runtime folder, the program's instance lock and socket)
// lands in it and never in the machine's temporary or runtime folders. The guard puts both
// variables back and removes the folder with everything in it.
//
//   int main(int argc, char** argv)
//   {
//       const ProcessTemporaryFolder temporary;   // first, so it goes last
//       QApplication application(argc, argv);      // Qt's runtime folder: temporary.Path() + "/runtime"
//       ...
//   }

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/doubles/fake_paths.h"

class ProcessTemporaryFolder {
public:
    ProcessTemporaryFolder()
        : SavedTemporary(Saved("TMPDIR"))
        , SavedRuntime(Saved("XDG_RUNTIME_DIR"))
    {
        // Others may pass through, as through /tmp: a test acting as an ordinary user
        // (UnprivilegedProcess) reaches the folders of its own that it opened to them.
        ::chmod(Folder.Path().c_str(), 0755);
        const std::string runtime = Folder / "runtime";
        std::filesystem::create_directory(runtime);
        ::chmod(runtime.c_str(), 0700);
        ::setenv("TMPDIR", Folder.Path().c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }

    ~ProcessTemporaryFolder()
    {
        Restore("TMPDIR", SavedTemporary);
        Restore("XDG_RUNTIME_DIR", SavedRuntime);
    }

    ProcessTemporaryFolder(const ProcessTemporaryFolder&) = delete;
    ProcessTemporaryFolder& operator=(const ProcessTemporaryFolder&) = delete;

    const std::string& Path() const { return Folder.Path(); }

private:
    static std::optional<std::string> Saved(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    // Saved before the folder is made under the caller's TMPDIR, and removed after they are put back.
    const std::optional<std::string> SavedTemporary;
    const std::optional<std::string> SavedRuntime;
    const TemporaryDirectory Folder;
};
