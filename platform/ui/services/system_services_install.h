#pragma once
// The real services, installed for the program's run: the system clock, the clock setter
// chain, the version, the screen, the paths, the help viewer, beeps, message boxes, the clipboard, the claim on the settings file
// and the forms of dates and times in the user's locale, with the faces its characters fall back to. (A change
// of the computer's clock reaches the windows through the application: TApplication.)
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
