// Draws the pictures of the new-test chooser's models with the program's own
// sheet drawers: an exam, an exam with a correction file, and a survey.
#include "sheets/plantilla_entry_points.h"
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <string>

namespace {
QImage exam_sheet(bool correction_file)
{
    // 795 by 1124 pixels has the height-to-width ratio of an A4 page, about 1.414. The drawer
    // paints into this image in place, so it must exist at its final size before the call.
    QImage image(795, 1124, QImage::Format_RGB32);
    plantilla_exam_image(QStringLiteral("1111"), 20, 4, true, true, true, QStringLiteral("ID"), QStringLiteral("CODE"),
                         QStringLiteral("GROUP"), QStringLiteral("Exam"), QStringLiteral(" "), QStringLiteral("Name"),
                         QStringLiteral("Surname"), QStringLiteral("Date"), correction_file, 0, QString(), image, 8);
    return image;
}

QImage survey_sheet()
{
    struct_plantilla_texts texts;
    // Gives "Question 1" to "Question 4"; with the five titles below, the lists match the 4 and 5
    // passed after the code in the call.
    for (int k = 1; k <= 4; ++k)
        texts.question_texts.push_back("Question " + std::to_string(k));
    for (int k = 1; k <= 5; ++k)
        texts.subject_titles.push_back("Subject " + std::to_string(k));
    QImage image(795, 1124, QImage::Format_RGB32);
    plantilla_encuesta_image(QStringLiteral("1111"), 4, 5, 4, true, true, true, QStringLiteral("ID"),
                             QStringLiteral("CODE"), QStringLiteral("GROUP"), QStringLiteral("Survey"),
                             QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Surname"),
                             QStringLiteral("Date"), true, 0, texts, QString(), image, 8);
    return image;
}
}  // namespace

int main(int argc, char *argv[])
{
    // Qt needs the application object before text can be painted on an image, so it is built ahead
    // of the sheets.
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // The slash is added here because the file names are simply appended to this string.
    const QString out = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QDir().mkpath(out);
    // The first failed save ends the chain: later sheets are neither drawn nor written, and the
    // exit code is 1. A folder that could not be made shows up here too.
    const bool written = exam_sheet(false).save(out + QStringLiteral("ImTestStandard.png")) &&
                         exam_sheet(true).save(out + QStringLiteral("ImTestStandard_two_files.png")) &&
                         survey_sheet().save(out + QStringLiteral("ImTestStatement.png"));
    return written ? 0 : 1;
}
