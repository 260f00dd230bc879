#pragma once

// Process-wide settings that must be in place before any return file is read or written and
// before any page is built.
void applyStartupStatics();
