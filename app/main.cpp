/*
 * Applies the startup statics, then lets the first argument choose between a batch run over a
 * folder and a list file and the desktop program.
 */
#include "batch/PrintResultBatch.h"
#include "startup/DesktopStart.h"
#include "startup/StartupStatics.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    applyStartupStatics();

    if (argc >= 2 && qstrcmp(argv[1], "printresult") == 0) {
        // Batch mode: no window, so no display is needed.
        if (argc != 4) {
            // The four arguments include the program name and the command.
            fprintf(stderr, "usage: Tavrel2025 printresult <folder> <list file>\n");
            return 1;
        }
        QCoreApplication batch(argc, argv);
        return RunPrintResult(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }

    return runDesktopProgram(argc, argv);
}
