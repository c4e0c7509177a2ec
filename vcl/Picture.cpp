#include "Picture.h"

#include "Prerendered.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QSvgRenderer>

#include <cmath>
#include <memory>
#include <utility>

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

QSize deviceSize(QSize size, qreal devicePixelRatio)
{
    return {static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
            static_cast<int>(std::ceil(size.height() * devicePixelRatio))};
}

// Grey, and fainter, like a disabled control's picture.
void greyOut(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(qUnpremultiply(line[x]));
            const int grey = qGray(c.rgb());
            line[x] = qPremultiply(qRgba(grey, grey, grey, c.alpha() / 2));
        }
    }
}

// An icon drawn from an SVG picture at each size when that size is first asked for. It
// offers the window system the sizes a caption bar, a task bar and a window switcher use,
// up to twice the caption bar's 32 pixels, and renders no more than those.
class PictureIconEngine final : public QIconEngine
{
public:
    explicit PictureIconEngine(QString resource) : m_resource(std::move(resource)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const bool disabled = mode == QIcon::Disabled;
        const QString key = QStringLiteral("vcl-icon:%1:%2x%3:%4")
                                .arg(m_resource)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(disabled ? 1 : 0);
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap)) {
            return pixmap;
        }
        QImage image;
        if (size.width() == size.height()) {
            image = ReadPrerendered(m_resource, QStringLiteral("@%1px").arg(size.width()));
        }
        if (image.isNull()) {
            if (!m_renderer) {
                // Read once: the window system asks for several sizes in a row.
                m_renderer = std::make_unique<QSvgRenderer>(m_resource);
            }
            if (!m_renderer->isValid() || size.isEmpty()) {
                return {};
            }
            image = renderImage(*m_renderer, size);
        }
        if (disabled) {
            greyOut(image);
        }
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(deviceSize(rect.size(), ratio), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QIconEngine* clone() const override { return new PictureIconEngine(m_resource); }
    QString key() const override { return QStringLiteral("vcl-picture"); }

private:
    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace

QImage RenderSvg(const QString& svg, QSize device)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || device.isEmpty()) {
        return {};
    }
    return renderImage(renderer, device);
}

QSize PictureSize(const QString& resource)
{
    // The copy made for one device pixel per pixel has the picture's own size.
    const QSize prerendered = PrerenderedSize(resource, QStringLiteral("@1x"));
    if (!prerendered.isEmpty()) {
        return prerendered;
    }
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
    QImage image = ReadPrerendered(resource, QStringLiteral("@%1x").arg(devicePixelRatio));
    if (image.isNull()) {
        QSvgRenderer renderer(resource);
        if (!renderer.isValid()) {
            return {};
        }
        image = renderImage(renderer, deviceSize(renderer.viewBox().size(), devicePixelRatio));
    }
    if (!enabled) {
        greyOut(image);
    }
    pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon PictureIcon(const QString& resource)
{
    return QIcon(new PictureIconEngine(resource));
}

void DrawPicture(QPainter& painter, QPoint at, const QString& resource, qreal devicePixelRatio,
                 bool enabled)
{
    painter.drawPixmap(at, RenderPicture(resource, devicePixelRatio, enabled));
}

} // namespace vcl
