// The plug-ins' precompiled header is compiled with this source; it holds nothing of its own.
