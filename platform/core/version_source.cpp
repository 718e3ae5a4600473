/*
 * Answers version queries with a fixed constant, but asks the kernel for its name.
 */
#include "platform/core/version_source.h"

#include <sys/utsname.h>

uint16_t SystemVersionSource::GetVersion() const { return ReportedSystemVersion; }

std::string OperatingSystemName()
{
    utsname names {};
    if (uname(&names) != 0 || names.sysname[0] == '\0')
        return "Linux";
    return names.sysname;
}
