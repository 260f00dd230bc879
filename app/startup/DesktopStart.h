#pragma once

#include <functional>

class QWidget;

// The windowed program: the application object, its folders and settings, then the main window
// (or the picture of tools/screenshot.sh), and once the window has been painted, the check for
// secure connections, whose warning follows the window. Returns the exit code.
//
// With firstPaint (the cold-start measurement of bench/coldstart.sh), the program calls it right
// after the main window's first paint and ends there.
int runDesktopProgram(int &argc, char **argv, std::function<void()> const &firstPaint = {});

// Calls the action once, as soon as the widget has been painted for the first time (after that
// paint has finished).
void callAfterFirstPaint(QWidget *widget, std::function<void()> action);
