#include "platform/core/version_source.h"

uint16_t SystemVersionSource::GetVersion() const { return ReportedSystemVersion; }
