// The return-file reader: this year's return files and last year's, as the program opens and
// imports them. A file that opens must also save and open again.
//
// An input that begins with "BODY" is a recipe instead: a few bytes of it build a form body
// larger, deeper or wider than a fuzzer would write byte by byte (bodyFromRecipe), which takes
// the place of the trust return's body in a sound return file. A body beyond the limits of a body
// must be refused; any other must open or be refused, within the engine's time-out.

#include "FuzzSupport.h"

#include "core/IndividualTaxData.h"
#include "core/NewReturnData.h"
#include "plugins/CProvPluginLoader.h"
#include "returnfile/ReturnFileFormat.h"

#include "FormBodyXml.h"
#include "TaxDataForm.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr char kRecipe[] = "BODY";
// A recipe builds at most this much body text.
constexpr int kMaxRecipeBody = 8 * 1024 * 1024;

CProvPluginLoader &pluginLoader()
{
    // The provincial plug-ins of the build: their forms' bodies are read too.
    static CProvPluginLoader loader{QStringLiteral(TAVREL_FUZZ_PLUGIN_DIR)};
    return loader;
}

// Steps of four bytes: the shape, a count (two bytes, times four: up to 262,140), and the length
// of a text that follows the step. "<m>" begins the body; the elements a step leaves open are
// closed at its end, before "</m>".
//   0 nested elements, each named by the text         3 one text: the text, count times
//   1 one element with count attributes of the text   4 the text itself, as written
//   2 count elements <f n="...">text</f>              5 count end tags
QByteArray bodyFromRecipe(uint8_t const *data, size_t size)
{
    QByteArray body("<m>");
    QByteArray closing;
    size_t at = 0;
    while (at + 4 <= size && body.size() < kMaxRecipeBody) {
        int const shape = data[at] % 6;
        int const count = ((data[at + 1] << 8) | data[at + 2]) * 4;
        size_t const length = std::min<size_t>(data[at + 3], size - at - 4);
        QByteArray text = FuzzSupport::bytesOf(data + at + 4, length);
        at += 4 + length;
        if (text.isEmpty())
            text = "x";
        QByteArray const name = "e" + text.toHex().left(16);
        auto room = [&body](int piece) { return std::max(0, (kMaxRecipeBody - body.size()) / std::max(piece, 1)); };
        switch (shape) {
        case 0: {
            int const n = std::min(count, room(name.size() + 2));
            body += ('<' + name + '>').repeated(n);
            closing.prepend(("</" + name + '>').repeated(n));
            break;
        }
        case 1: {
            body += '<' + name;
            int const n = std::min(count, room(text.size() + 12));
            for (int i = 0; i < n; ++i)
                body += " a" + QByteArray::number(i) + "=\"" + text + '"';
            body += "/>";
            break;
        }
        case 2:
            body += ("<f n=\"" + name + "\">" + text + "</f>").repeated(std::min(count, room(text.size() + 30)));
            break;
        case 3:
            body += "<x>" + text.repeated(std::min(count, room(text.size()))) + "</x>";
            break;
        case 4:
            body += text;
            break;
        case 5:
            body += QByteArray("</x>").repeated(std::min(count, room(4)));
            break;
        }
    }
    return body + closing + "</m>";
}

// A sound return file of a new trust return, and the stored text of its trust return's body.
struct SoundFile {
    QByteArray file;
    int bodyAt = -1; // the body's byte count, followed by its scrambled text
    int bodySize = 0;
};

SoundFile const &soundFile()
{
    static SoundFile const made = [] {
        SoundFile sound;
        FuzzSupport::Environment &env = FuzzSupport::environment();
        IndividualTaxData document(&pluginLoader());
        NewReturnData answers;
        answers.trustName = CString("Recipe Trust");
        answers.province = PROV_ON;
        QString const path = env.folder.filePath(QStringLiteral("sound.d25"));
        CString message;
        if (document.InitNewReturn(answers) != 0 || document.SaveReturnFile(path, message) != ReturnFile::kOk)
            FuzzSupport::broken("no sound return file to put a body in");
        QFile saved(path);
        if (!saved.open(QIODevice::ReadOnly))
            FuzzSupport::broken("the sound return file cannot be read");
        sound.file = saved.readAll();
        // The trust return's body as the writer scrambles it, found in the file.
        TaxData_T3Ret *t3 = document.GetT3Ret();
        QByteArray text = buildFormBodyText(t3->m_vecFields, t3->m_listSubRecords);
        QByteArray const key = CTaxData_Form::getFormBodyKey().m_str.toUtf8();
        for (int i = 0; i < text.size(); ++i)
            text[i] = char(text[i] ^ key[i % key.size()]);
        int const found = sound.file.indexOf(text);
        if (found < 4)
            FuzzSupport::broken("the trust return's body is not in the sound file");
        sound.bodyAt = found - 4;
        sound.bodySize = text.size();
        return sound;
    }();
    return made;
}

// The sound file with the body in place of the trust return's, under a trailer that matches.
QByteArray fileWithBody(QByteArray body)
{
    SoundFile const &sound = soundFile();
    QByteArray const key = CTaxData_Form::getFormBodyKey().m_str.toUtf8();
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(body[i] ^ key[i % key.size()]);
    QByteArray count(4, '\0');
    qToLittleEndian<qint32>(body.size(), count.data());
    int const rest = sound.bodyAt + 4 + sound.bodySize;
    QByteArray const content = sound.file.left(sound.bodyAt) + count + body
                               + sound.file.mid(rest, sound.file.size() - rest - ReturnFile::kTrailerSize);
    return content + ReturnFile::trailerFor(content);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size)
{
    FuzzSupport::Environment &env = FuzzSupport::environment();

    QByteArray bytes = FuzzSupport::bytesOf(data, size);
    bool const recipe = bytes.startsWith(kRecipe);
    bool beyondLimits = false;
    if (recipe) {
        QByteArray const body = bodyFromRecipe(data + 4, size - 4);
        beyondLimits = !formBodyWithinLimits(body.constData(), body.size());
        bytes = fileWithBody(body);
    }
    QString const path = env.write("input.d25", bytes);
    // Read as the year the header names, so that both roads are taken.
    bool const lastYear = bytes.size() >= 8 && qFromLittleEndian<qint32>(bytes.constData() + 4) == ReturnFile::kLastTaxYear;

    IndividualTaxData document(&pluginLoader());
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
    if (beyondLimits)
        FuzzSupport::broken("a body beyond the limits of a body was read");

    document.CalculateAll();
    QString const again = env.folder.filePath(QStringLiteral("again.d25"));
    if (document.SaveReturnFile(again, message) != ReturnFile::kOk)
        FuzzSupport::broken("a return that opened cannot be saved");
    IndividualTaxData reread(&pluginLoader());
    if (reread.LoadReturnFile(again, message) != ReturnFile::kOk)
        FuzzSupport::broken("a return the program saved does not open again");
    return 0;
}
