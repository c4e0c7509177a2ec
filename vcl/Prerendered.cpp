#include "Prerendered.h"

#include <QResource>

#include <cstdint>
#include <cstring>

namespace vcl {
namespace {

constexpr qsizetype kHeaderSize = 2 * sizeof(std::uint32_t);
constexpr int kMaxSide = 4096;

QSize headerSize(QByteArrayView bytes)
{
    if (bytes.size() < kHeaderSize) {
        return {};
    }
    std::uint32_t side[2];
    std::memcpy(side, bytes.data(), sizeof(side));
    if (side[0] == 0 || side[1] == 0 || side[0] > kMaxSide || side[1] > kMaxSide) {
        return {};
    }
    return {static_cast<int>(side[0]), static_cast<int>(side[1])};
}

// The resource's bytes as stored; the copies are stored uncompressed, to be read in place.
QByteArrayView resourceBytes(const QResource& resource)
{
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return {resource.data(), resource.size()};
}

} // namespace

QString PrerenderedPath(const QString& resource, const QString& variant)
{
    const QString prefix = QStringLiteral(":/");
    const QString suffix = QStringLiteral(".svg");
    if (!resource.startsWith(prefix) || !resource.endsWith(suffix) ||
        resource.size() <= prefix.size() + suffix.size()) {
        return {};
    }
    const QString stem =
        resource.mid(prefix.size(), resource.size() - prefix.size() - suffix.size());
    return QStringLiteral(":/prerendered/%1%2.argb").arg(stem, variant);
}

QByteArray EncodePrerendered(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide) {
        return {};
    }
    const std::uint32_t side[2] = {static_cast<std::uint32_t>(image.width()),
                                   static_cast<std::uint32_t>(image.height())};
    const qsizetype row = qsizetype{image.width()} * 4;
    QByteArray bytes(kHeaderSize + row * image.height(), Qt::Uninitialized);
    std::memcpy(bytes.data(), side, sizeof(side));
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(bytes.data() + kHeaderSize + row * y, image.constScanLine(y),
                    static_cast<std::size_t>(row));
    }
    return bytes;
}

QImage DecodePrerendered(QByteArrayView bytes)
{
    const QSize size = headerSize(bytes);
    const qsizetype row = qsizetype{size.width()} * 4;
    if (size.isEmpty() || bytes.size() != kHeaderSize + row * size.height()) {
        return {};
    }
    // Copied row by row into the image's own, aligned memory.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(image.scanLine(y), bytes.data() + kHeaderSize + row * y,
                    static_cast<std::size_t>(row));
    }
    return image;
}

QImage ReadPrerendered(const QString& resource, const QString& variant)
{
    return DecodePrerendered(resourceBytes(QResource(PrerenderedPath(resource, variant))));
}

QSize PrerenderedSize(const QString& resource, const QString& variant)
{
    return headerSize(resourceBytes(QResource(PrerenderedPath(resource, variant))));
}

} // namespace vcl
