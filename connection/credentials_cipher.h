#pragma once
// The cipher of the remembered-credentials file: a keyed byte scrambler with
// a 16-bit checksum, optionally over zlib-compressed data.
#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <array>

class credentials_cipher {
public:
    // Deciphered data never grows beyond this, whatever a file declares.
    static constexpr qsizetype kMaxPlainBytes = 4096;

    // Seeds the random byte from the clock, as every file gets its own.
    explicit credentials_cipher(quint64 key);
    // A fixed seed, for reproducible output.
    credentials_cipher(quint64 key, quint32 seed);

    QString encipher_text(const QString &text);
    // Empty when the text does not decipher.
    QString decipher_text(const QString &text) const;

    QByteArray encipher_bytes(const QByteArray &plain);
    // Empty when the data does not decipher or would exceed kMaxPlainBytes.
    QByteArray decipher_bytes(const QByteArray &cypher) const;

private:
    void split_key();

    quint64 key;
    std::array<quint8, 8> key_bytes{};
    QRandomGenerator random;
};
