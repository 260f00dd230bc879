// Cold start to the first painted main window: the program's own start-up, ended right after the
// window's first paint, which it reports in milliseconds since the program began. Run by
// bench/coldstart.sh.
#include "startup/DesktopStart.h"
#include "startup/StartupStatics.h"

#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    applyStartupStatics();
    return runDesktopProgram(argc, argv, [&clock] {
        std::printf("first paint after %lld ms\n", static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
    });
}
