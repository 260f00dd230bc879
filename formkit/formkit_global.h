#pragma once

#include <QtCore/qglobal.h>

// Symbols of the common library that the other deliverables use.
#if defined(FORMKIT_LIBRARY)
#define FORMKIT_EXPORT Q_DECL_EXPORT
#else
#define FORMKIT_EXPORT Q_DECL_IMPORT
#endif
