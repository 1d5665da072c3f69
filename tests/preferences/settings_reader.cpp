// The settings as a new start of the program has them: reads the user
// configuration file named on the command line as the main window does at
// login, applies its results lines as the results preferences do, and prints
// what they hold as JSON.
#include "mainwindow/user_config.h"
#include "results/results_settings.h"
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    user_config_values v;
    apply_user_config(read_user_config_file(QString::fromLocal8Bit(argv[1])), v);
    results_settings s;
    apply_settings_lines(v.results_configuration, s);
    QJsonArray bands, custom;
    for (const QString &t : s.band_texts)
        bands << t;
    for (const custom_mark_row &r : s.custom_rows)
        custom << QJsonArray{r.mark, r.text};
    const QJsonObject o{{"text_approved", s.text_approved}, {"text_failed", s.text_failed},
                        {"band_texts", bands},              {"custom_rows", custom},
                        {"path_workspace", v.path_workspace}, {"path_logos", v.path_logos},
                        {"path_statement_images", v.path_statement_images}};
    QFile out;
    return out.open(stdout, QIODevice::WriteOnly) && out.write(QJsonDocument(o).toJson()) > 0 ? 0 : 1;
}
