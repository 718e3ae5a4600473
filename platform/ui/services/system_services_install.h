#pragma once
// The real services, installed for the program's run: the system clock, the clock setter
// chain, the version, the screen, the paths, the help viewer, beeps and message boxes. While
// installed, a change of the computer's clock (by anyone) reaches every top-level window of
// the program as WM_TIMECHANGE.
//
//   DesktopSession session(argc, argv);
//   InstalledSystemServices services;   // needs the desktop session; uninstalls when it goes

#include <memory>

class InstalledSystemServices {
public:
    InstalledSystemServices();
    ~InstalledSystemServices();
    InstalledSystemServices(const InstalledSystemServices&) = delete;
    InstalledSystemServices& operator=(const InstalledSystemServices&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> Installed;
};
