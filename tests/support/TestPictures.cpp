/*
 * Writes a valid PNG of any given size straight from its chunks, and measures through Linux's
 * /proc how far the process's memory peak rises. Compressing one row buffer again for each row
 * means the raw image is never held whole. A PeakMemoryGrowth must be created before the work it
 * measures, since its constructor takes the starting point.
 */
#include "support/TestPictures.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <vector>

namespace {

// The length counts the data alone, while the CRC covers type and data; an empty IEND has length 0
// but still a CRC over its four type bytes.
void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    QByteArray typed(type, 4);
    typed += data;
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    char crc[4];
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
                          crc);
    png.append(length, 4).append(typed).append(crc, 4);
}

// Every row: filter byte 0 and then white pixels, deflated row by row.
QByteArray deflatedRows(int width, int height) {
    // One filter byte, then the pixels at one bit each, rounded up to whole bytes: width 10 gives
    // 1 + 2 = 3.
    std::vector<unsigned char> row(std::size_t(1 + (width + 7) / 8), 0xFF);
    row[0] = 0;
    z_stream stream{};
    deflateInit(&stream, 1);
    QByteArray out;
    std::vector<unsigned char> buffer(1 << 16);
    for (int y = 0; y < height; ++y) {
        stream.next_in = row.data();
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean deflate holds more output, so it runs again until
        // some space is left over.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

namespace {

// A line of /proc/self/status such as "VmHWM:", in bytes; -1 when it cannot be read.
qint64 statusBytes(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            // The kernel gives the figure in kB, so "VmHWM:  2048 kB" becomes 2097152.
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    return -1;
}

}  // namespace

PeakMemoryGrowth::PeakMemoryGrowth() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");  // resets the peak to the present use
    }
    start_ = statusBytes("VmRSS:");
}

qint64 PeakMemoryGrowth::bytes() const {
    return statusBytes("VmHWM:") - start_;
}

void writeHugePng(const QString& path, int width, int height) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 1;  // bit depth
    header[9] = 0;  // greyscale
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflatedRows(width, height));
    appendChunk(png, "IEND", {});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(png), png.size());
}
