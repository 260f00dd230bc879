#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class MainWindow;

// The hidden option with which tools/screenshot.sh takes a picture of the main window:
//
//   Tavrel2025 --screenshot <picture.png> [--page <tab number>] [--form <form id>] [--start]
//              [--size <width>x<height>] [<return file>]
//
// It opens the return file, or a sample return made in memory when none is given, shows the
// trust return's page of that tab (3, "Net Income", unless told otherwise), writes the main
// window as a PNG and quits. With --form it shows the page of that form instead, adding the form
// to the return when it has none. With --start it takes the start page instead. The window is
// 1360 by 900 pixels, or the size given (1366x768, a laptop's screen).
class ScreenshotRunner
{
public:
    // Reads the option from the command line; false when it is not there.
    bool parse(QStringList const &arguments);

    // Opens the return and schedules the picture; the event loop then takes it and quits with
    // 0, or with 1 when the return cannot be shown or the picture not written.
    int start(MainWindow &window);

    QString picturePath() const { return m_picture; }
    QString returnFile() const { return m_returnFile; }
    int page() const { return m_page; }
    int formId() const { return m_formId; }
    bool startPage() const { return m_startPage; }
    QSize windowSize() const { return m_size; }

private:
    QString m_picture;
    QString m_returnFile;
    int m_page = 3;
    // 0 for the trust return.
    int m_formId = 0;
    bool m_startPage = false;
    QSize m_size{1360, 900};
};
