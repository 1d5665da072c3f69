// A result file of any content: the header check, the match with the test,
// and the rewrite without one scan's rows, which keeps every other line.
#include "correction/result_file.h"
#include "mainwindow/result_file_match.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/zorvik_fuzz_result_%1.xm").arg(::getpid());
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!write_file_replacing(path, bytes))
        std::abort();
    const qint32 header = check_yaml_header(path);
    result_file_values values;
    if (header >= 0)
        result_file_matches(path, header, QStringLiteral("1234"), QStringLiteral("10"), QStringLiteral("4"), values);
    replace_rows_of_image(path, QStringLiteral("a.png"), QByteArrayLiteral("0,,b.png"));
    return 0;
}
