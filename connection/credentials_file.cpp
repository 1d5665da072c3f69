#include "connection/credentials_file.h"
#include "app/core/globals.h"
#include "connection/credentials_cipher.h"
#include <QFile>
#include <QSaveFile>
#include <QStringList>

QString credentials_file_path() { return __QS_path_data + QStringLiteral("cre.c"); }

bool write_credentials(const QString &path, quint64 key, const QString &user, const QString &password)
{
    credentials_cipher cipher(key);
    const QByteArray text = cipher.encipher_text(user + QLatin1Char('\n') + password).toLatin1();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Owner-only before the first byte lands.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool read_credentials(const QString &path, quint64 key, bool &opened, QString &user, QString &password)
{
    QFile file(path);
    opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!opened)
        return false;
    QString joined;
    while (!file.atEnd())
        joined += QString::fromLatin1(file.readLine()).remove(QLatin1Char('\n'));
    const credentials_cipher cipher(key);
    const QStringList parts = cipher.decipher_text(joined).split(QLatin1Char('\n'));
    if (parts.size() != 2)
        return false;
    user = parts[0];
    password = parts[1];
    return true;
}

void forget_credentials(const QString &path) { QFile::remove(path); }
