// Draws the pictures of the correction instructions into PNG files at build time.
// Usage: correction_picture_gen OUTPUT_FOLDER
#include "correction/info_pictures.h"
#include <QDir>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const bool ok = picture_marks_badly_scanned().save(out + QStringLiteral("/ImageMarcasMalEscaneadas4.png")) &&
                    picture_fill_marks().save(out + QStringLiteral("/InfoFillMarks.png")) &&
                    picture_smudges().save(out + QStringLiteral("/InfoBorrones.png"));
    return ok ? 0 : 1;
}
