/*
 * Turns text into the Base64 of a version byte, a flag byte and a scrambled body, and back. The
 * body is a random byte, a checksum and the data, which is compressed when that makes it shorter.
 * Each body byte is XORed with a key byte and with the scrambled byte before it. Deciphering reads
 * from the flags which steps to undo, and returns an empty result for every failure, so empty
 * plain text looks the same as a failure.
 */
#include "connection/credentials_cipher.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QtEndian>

#include <zlib.h>

namespace {
constexpr char kVersion = 3;
constexpr quint8 kCompressed = 1;
constexpr quint8 kChecksum = 2;
constexpr quint8 kHash = 4;
// qUncompress's format (a 4-byte big-endian size, then a zlib stream), but
// bounded: a stream that declares or inflates to more than `limit` is refused
// before the memory is spent.
QByteArray bounded_uncompress(const QByteArray &data, qsizetype limit)
{
    if (data.size() < 4)
        return QByteArray();
    const quint32 declared = qFromBigEndian<quint32>(data.constData());
    if (declared == 0 || declared > quint32(limit))
        return QByteArray();
    // One spare byte, so that a stream inflating to one byte more than declared shows up in the
    // produced count.
    QByteArray out(qsizetype(declared) + 1, Qt::Uninitialized);
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return QByteArray();
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + 4));
    z.avail_in = uInt(data.size() - 4);
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int status = inflate(&z, Z_FINISH);
    const qsizetype produced = qsizetype(z.total_out);
    inflateEnd(&z);
    // A stream cut short never reaches Z_STREAM_END, and one that ends early produces less than it
    // declared.
    if (status != Z_STREAM_END || produced != qsizetype(declared))
        return QByteArray();
    out.truncate(produced);
    return out;
}
}  // namespace

credentials_cipher::credentials_cipher(quint64 k)
    : credentials_cipher(k, quint32(QDateTime::currentMSecsSinceEpoch() & 0xFFFF))
{
}

credentials_cipher::credentials_cipher(quint64 k, quint32 seed) : key(k), random(seed) { split_key(); }

void credentials_cipher::split_key()
{
    // Lowest byte first: a key of 0x0102030405060708 gives key_bytes[0] = 0x08 and key_bytes[7] =
    // 0x01.
    for (int j = 0; j < 8; ++j)
        key_bytes[j] = quint8((key >> (8 * j)) & 0xFF);
}

QString credentials_cipher::encipher_text(const QString &text)
{
    return QString::fromLatin1(encipher_bytes(text.toUtf8()).toBase64());
}

QString credentials_cipher::decipher_text(const QString &text) const
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QString();
    return QString::fromUtf8(decipher_bytes(*decoded));
}

QByteArray credentials_cipher::encipher_bytes(const QByteArray &plain)
{
    QByteArray data = plain;
    quint8 flags = 0;
    const QByteArray compressed = qCompress(plain, 9);
    // Short text can grow under the size prefix and the zlib framing; it then stays as it is and
    // the flag stays clear.
    if (compressed.size() < plain.size()) {
        data = compressed;
        flags |= kCompressed;
    }
    // Taken over the data as stored, compressed or not, so that deciphering can check it before
    // inflating anything.
    const quint16 checksum = qChecksum(QByteArrayView(data));
    flags |= kChecksum;

    QByteArray body;
    // It must come first: the chain carries it into every later byte, so a different random byte
    // changes the whole body.
    body.append(char(random.generate() & 0xFF));
    body.append(char(checksum >> 8));
    body.append(char(checksum & 0xFF));
    body.append(data);

    char last = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        body[i] = char(body[i] ^ key_bytes[i % 8] ^ last);
        last = body[i];
    }
    QByteArray out;
    out.append(kVersion);
    out.append(char(flags));
    out.append(body);
    return out;
}

QByteArray credentials_cipher::decipher_bytes(const QByteArray &cypher) const
{
    // The shortest input is version, flags and the random byte; the longest is 2 * 4096 = 8192
    // bytes.
    if (cypher.size() < 3 || cypher.size() > 2 * kMaxPlainBytes)
        return QByteArray();
    if (cypher.at(0) != kVersion) {
        qWarning() << "Invalid version or not a cyphertext.";
        return QByteArray();
    }
    const quint8 flags = quint8(cypher.at(1));
    QByteArray body = cypher.mid(2);
    char last = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // Kept before it is overwritten, because the chain runs over the scrambled bytes, not the
        // plain ones.
        const char current = body[i];
        body[i] = char(current ^ last ^ key_bytes[i % 8]);
        last = current;
    }
    body.remove(0, 1);  // the random byte

    if (flags & kChecksum) {
        if (body.size() < 2)
            return QByteArray();
        // High byte first, as written: 0x12 and 0x34 give 0x1234.
        const quint16 stored = quint16((quint8(body.at(0)) << 8) | quint8(body.at(1)));
        body.remove(0, 2);
        if (qChecksum(QByteArrayView(body)) != stored)
            return QByteArray();
    } else if (flags & kHash) {
        // encipher_bytes does not set this flag; data that has it, without kChecksum, carries a
        // 20-byte SHA-1 instead.
        if (body.size() < 20)
            return QByteArray();
        const QByteArray stored = body.left(20);
        body.remove(0, 20);
        if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != stored)
            return QByteArray();
    }
    if (flags & kCompressed)
        return bounded_uncompress(body, kMaxPlainBytes);
    return body.size() > kMaxPlainBytes ? QByteArray() : body;
}
