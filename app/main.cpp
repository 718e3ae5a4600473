// Meridex: a world clock of six places and the local time.

#include "app/program_body.h"
#include "app/system_services_install.h"
#include "platform/ui/desktop_session.h"

int main(int argc, char** argv)
{
    DesktopSession session(argc, argv);
    InstalledSystemServices services;
    return RunProgram(session.Arguments());
}
