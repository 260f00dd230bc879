// The return-file reader: this year's return files and last year's, as the program opens and
// imports them. A file that opens must also save and open again.

#include "FuzzSupport.h"

#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"
#include "returnfile/ReturnFileFormat.h"

#include "TaxDataForm.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size)
{
    FuzzSupport::Environment &env = FuzzSupport::environment();
    // The provincial plug-ins of the build: their forms' bodies are read too.
    static CProvPluginLoader loader{QStringLiteral(TAVREL_FUZZ_PLUGIN_DIR)};

    QByteArray const bytes = FuzzSupport::bytesOf(data, size);
    QString const path = env.write("input.d25", bytes);
    // Read as the year the header names, so that both roads are taken.
    bool const lastYear = bytes.size() >= 8 && qFromLittleEndian<qint32>(bytes.constData() + 4) == ReturnFile::kLastTaxYear;

    IndividualTaxData document(&loader);
    CString message;
    int result = 0;
    if (lastYear) {
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        result = document.ImportLastYearFile(path, param, message);
    } else {
        result = document.LoadReturnFile(path, message);
    }
    if (result != ReturnFile::kOk) {
        if (message.m_str.isEmpty())
            FuzzSupport::broken("a refused file without a message");
        return 0;
    }

    document.CalculateAll();
    QString const again = env.folder.filePath(QStringLiteral("again.d25"));
    if (document.SaveReturnFile(again, message) != ReturnFile::kOk)
        FuzzSupport::broken("a return that opened cannot be saved");
    IndividualTaxData reread(&loader);
    if (reread.LoadReturnFile(again, message) != ReturnFile::kOk)
        FuzzSupport::broken("a return the program saved does not open again");
    return 0;
}
