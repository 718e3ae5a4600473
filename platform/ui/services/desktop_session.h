#pragma once
// The program's connection to the desktop: the Qt application object, made once at the start
// of main() before any window, service or timer, and torn down last.
//
//   int main(int argc, char** argv) { DesktopSession session(argc, argv); ... }

#include <memory>
#include <string>
#include <vector>

class QApplication;

class DesktopSession {
public:
    // Takes the desktop's own options (-platform, -display ...) out of argc and argv.
    DesktopSession(int& argc, char** argv);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The program's arguments after the desktop's own options are taken out, without the
    // program name: "meridex /P" gives {"/P"}.
    std::vector<std::string> Arguments() const;

private:
    std::unique_ptr<QApplication> Application;
};
