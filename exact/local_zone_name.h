#pragma once
// The name of the computer's own time zone, as the C library finds its rules: the TZ
// variable when it names a zone ("Europe/Berlin", ":Europe/Berlin" or a path into the zone
// files), else the zone /etc/localtime points to, else /etc/timezone; "" when none names one
// (a POSIX rule in TZ such as "UTC0" or "EST5EDT,M3.2.0,M11.1.0" is no zone name).

#include <string>

std::string LocalZoneName();
