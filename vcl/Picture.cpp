#include "Picture.h"

#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QSvgRenderer>

#include <cmath>

namespace vcl {
namespace {

// The whole picture drawn into an image of the given device size.
QImage renderImage(QSvgRenderer& renderer, QSize device)
{
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    return image;
}

} // namespace

QSize PictureSize(const QString& resource)
{
    const QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        return {};
    }
    return renderer.viewBox().size();
}

QPixmap RenderPicture(const QString& resource, qreal devicePixelRatio, bool enabled)
{
    const QString key = QStringLiteral("vcl-picture:%1:%2:%3")
                            .arg(resource)
                            .arg(devicePixelRatio)
                            .arg(enabled ? 1 : 0);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        return {};
    }
    const QSize size = renderer.viewBox().size();
    const QSize device(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QImage image = renderImage(renderer, device);
    if (!enabled) {
        // Grey, and fainter, like a disabled control's picture.
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(qUnpremultiply(line[x]));
                const int grey = qGray(c.rgb());
                line[x] = qPremultiply(qRgba(grey, grey, grey, c.alpha() / 2));
            }
        }
    }
    pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon PictureIcon(const QString& resource)
{
    // Qt's SVG icon engine renders each size when it is first asked for, not before.
    return QIcon(resource);
}

void DrawPicture(QPainter& painter, QPoint at, const QString& resource, qreal devicePixelRatio,
                 bool enabled)
{
    painter.drawPixmap(at, RenderPicture(resource, devicePixelRatio, enabled));
}

} // namespace vcl
