#pragma once

#include "CAppConfig.h"

#include <QString>

// The program's settings from `gr_path.ini`: one member per key, each registered with its
// default, keys matched without regard to case. Passwords and service tokens are not settings
// of this file; they live in the secret store (CT2Secrets).
class CT2AppConfig : public CAppConfig
{
public:
    static constexpr char const *FileName = "gr_path.ini";

    CT2AppConfig();

    void afterReadConfigFile() override;

    // Path of the configuration file to read: the run folder's when it has one, else the
    // program folder's; empty when neither has it.
    static QString locateConfigFile(QString const &runFolder, QString const &programFolder);

    // Reads the file through the base reader; false (with a message naming the file) when the
    // file exists but cannot be read.
    bool readFrom(QString const &path, QString *errorMessage = nullptr);

    // Writes every registered setting into the file through a temporary, keeping the lines it
    // does not know (comments, other keys) as they are. False, with a message, on failure.
    bool writeTo(QString const &path, QString *errorMessage = nullptr) const;

    // The filing host in use: the certification-test host while UseTestHost is on.
    QString craHost() const;

    // The tax agency's own filing hosts, production and certification test: the defaults of
    // CRAHostProd and CRAHostTest.
    static constexpr char const *BuiltInCRAHostProd = "https://efile.cra-arc.gc.ca";
    static constexpr char const *BuiltInCRAHostTest = "https://efile-cert.cra-arc.gc.ca";
    // Whether the URL goes to one of them (over https, on the standard port).
    static bool isBuiltInFilingHost(QString const &url);

    // Settings, as read.
    CString m_eFileTransmitterNo;
    CString m_eFilePreparerNo;
    CString m_repID;
    CString m_craHostProd;
    CString m_craHostTest;
    bool m_useTestHost = false;
    CString m_printServiceURL;
    CString m_signaraURL;
    CString m_wexrowURL;
    CString m_pdfFolder;
    bool m_enableFilingReport = false;
    bool m_devMode = false;
    CString m_devPrintFilePath;
    CString m_naicsHost;
    CString m_uiFontSizeText;

    // Derived in afterReadConfigFile.
    int m_uiFontSize = DefaultFontSize;
    QString m_pdfFolderPath;

    static constexpr int DefaultFontSize = 9;
    static constexpr int MinFontSize = 6;
    static constexpr int MaxFontSize = 32;
};
