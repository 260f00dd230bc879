#pragma once

#include <QtCore/qglobal.h>

// Symbols of the federal forms library that the program and the plug-ins use.
#if defined(FEDFORMS_LIBRARY)
#define FEDFORMS_EXPORT Q_DECL_EXPORT
#else
#define FEDFORMS_EXPORT Q_DECL_IMPORT
#endif
