// The settings file gr_path.ini: read as the program reads it; what it read, written back by the
// preferences, reads back the same.

#include "FuzzSupport.h"

#include "config/CT2AppConfig.h"

namespace {

// A setting named in neither the table nor the return expression is not compared, so a new member
// must be added here for the round trip to cover it.
bool sameSettings(CT2AppConfig const &a, CT2AppConfig const &b)
{
    CString const CT2AppConfig::*const texts[] = {
        &CT2AppConfig::m_eFileTransmitterNo, &CT2AppConfig::m_eFilePreparerNo, &CT2AppConfig::m_repID,
        &CT2AppConfig::m_craHostProd,        &CT2AppConfig::m_craHostTest,     &CT2AppConfig::m_printServiceURL,
        &CT2AppConfig::m_signaraURL,         &CT2AppConfig::m_wexrowURL,       &CT2AppConfig::m_pdfFolder,
        &CT2AppConfig::m_devPrintFilePath,   &CT2AppConfig::m_naicsHost,       &CT2AppConfig::m_uiFontSizeText};
    for (auto text : texts)
        if ((a.*text).m_str != (b.*text).m_str)
            return false;
    return a.m_useTestHost == b.m_useTestHost && a.m_enableFilingReport == b.m_enableFilingReport
           && a.m_devMode == b.m_devMode && a.m_uiFontSize == b.m_uiFontSize;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size)
{
    FuzzSupport::Environment &env = FuzzSupport::environment();
    QString const path = env.write("gr_path.ini", FuzzSupport::bytesOf(data, size));
    CT2AppConfig read;
    // The file was just written, so even empty or malformed input has to be read without failure.
    if (!read.readFrom(path))
        FuzzSupport::broken("a settings file that exists is not read");

    QString const written = env.folder.filePath(QStringLiteral("written.ini"));
    // The name is the same for every input, so a file left by an earlier one goes first; what is
    // read back then comes from this writeTo alone.
    QFile::remove(written);
    if (!read.writeTo(written))
        FuzzSupport::broken("the settings cannot be written");
    CT2AppConfig reread;
    // Two parsed objects are compared, not file bytes, so text that readFrom ignores may be lost
    // in the rewrite.
    if (!reread.readFrom(written) || !sameSettings(read, reread))
        FuzzSupport::broken("the settings written do not read back the same");
    return 0;
}
