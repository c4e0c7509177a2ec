#include "ThemeColors.h"

#include "TControl.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"

#include "core/AxisTicks.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vcl {
namespace {

// Light equivalents of the named colours used for text on a light window.
const QColor kDarkNavy(160, 196, 255);
const QColor kDarkBlue(88, 166, 255);
const QColor kDarkRed(255, 123, 114);
// The warm tint of the information boxes.
const QColor kAmber(255, 204, 64);
// Texts are held to the contrast of normal text, whatever their size.
constexpr double kTextContrast = 4.5;
constexpr double kFrameContrast = 3.0;

QColor mix(const QColor& a, const QColor& b, double share)
{
    const auto m = [share](double x, double y) { return x + (y - x) * share; };
    return QColor::fromRgbF(static_cast<float>(m(a.redF(), b.redF())),
                            static_cast<float>(m(a.greenF(), b.greenF())),
                            static_cast<float>(m(a.blueF(), b.blueF())));
}

bool isSystemColor(TColor color)
{
    return (color & 0xFF000000u) == 0xFF000000u;
}

// A named colour's own value, or a system colour from the palette.
QColor asNamed(TColor color, const QPalette& palette)
{
    if (isSystemColor(color)) {
        return ToQColor(color, palette);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

Background fill(TColor color)
{
    const QPalette palette = QApplication::palette();
    return {ToQColor(color, palette), isSystemColor(color) || DarkFill(color, palette).isValid(),
            false};
}

// The widget's own background when it paints one.
bool paintsBackground(const QWidget* widget)
{
    const auto* label = qobject_cast<const TLabel*>(widget);
    return label == nullptr || !label->Transparent();
}

} // namespace

double RelativeLuminance(const QColor& color)
{
    const QColor c = color.toRgb();
    return quorvex::RelativeLuminance(c.redF(), c.greenF(), c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    return quorvex::ContrastRatio(RelativeLuminance(a), RelativeLuminance(b));
}

QColor WithContrast(const QColor& color, const QColor& background, double ratio)
{
    const bool lighten = RelativeLuminance(background) < 0.18;
    QColor c = color.toHsl();
    for (int step = 0; step < 100 && ContrastRatio(c, background) < ratio; ++step) {
        const float l = std::clamp(c.lightnessF() + (lighten ? 0.02F : -0.02F), 0.0F, 1.0F);
        c = QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), l);
    }
    return c.toRgb();
}

bool IsDark(const QPalette& palette)
{
    return RelativeLuminance(palette.color(QPalette::Window)) <
           RelativeLuminance(palette.color(QPalette::WindowText));
}

bool DarkTheme()
{
    return IsDark(QApplication::palette());
}

QColor DarkFill(TColor color, const QPalette& palette)
{
    switch (color) {
    case clWhite:
        return palette.color(QPalette::Base);
    case clBlack:
        return mix(palette.color(QPalette::Base), palette.color(QPalette::WindowText), 0.55);
    case clRed:
        return kDarkRed;
    case clInfoBk:
        return mix(palette.color(QPalette::Base), kAmber, 0.16);
    case clScrollBar:
        return palette.color(QPalette::Button).lighter(118);
    default:
        return {};
    }
}

Background BackgroundOf(const QWidget* widget)
{
    if (paintsBackground(widget)) {
        const TControl* control = TControl::Of(const_cast<QWidget*>(widget));
        return control ? fill(control->Color())
                       : Background{widget->palette().color(QPalette::Window)};
    }
    // A transparent label shows what lies under its middle: a sibling drawn before it, or
    // its parent.
    const QWidget* current = widget;
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr;
         current = parent, parent = parent->parentWidget()) {
        const QPoint middle = widget->mapTo(parent, widget->rect().center());
        const QObjectList& siblings = parent->children();
        for (auto i = siblings.indexOf(const_cast<QWidget*>(current)) - 1; i >= 0; --i) {
            const auto* below = qobject_cast<const QWidget*>(siblings[i]);
            if (below == nullptr || below->isHidden() || !below->geometry().contains(middle)) {
                continue;
            }
            if (qobject_cast<const TImage*>(below) != nullptr) {
                return {QColor(), false, true};
            }
            if (const auto* shape = qobject_cast<const TShape*>(below)) {
                return fill(shape->BrushColor());
            }
            if (paintsBackground(below)) {
                return BackgroundOf(below);
            }
        }
        if (paintsBackground(parent)) {
            return BackgroundOf(parent);
        }
    }
    return fill(clBtnFace);
}

QColor TextColor(TColor color, const QWidget* widget)
{
    const QPalette palette = QApplication::palette();
    if (!DarkTheme()) {
        return ToQColor(color, palette);
    }
    const Background background = BackgroundOf(widget);
    if (!background.followsPalette) {
        // A fixed fill or a picture keeps its designed colours, so its text keeps them too.
        return asNamed(color, palette);
    }
    QColor text;
    switch (color) {
    case clNavy:
        text = kDarkNavy;
        break;
    case clBlue:
        text = kDarkBlue;
        break;
    case clRed:
        text = kDarkRed;
        break;
    case clBlack:
        text = palette.color(QPalette::WindowText);
        break;
    // The banner's emboss: a lit edge and a shadow in shades of the face it is cut into.
    case clWhite:
        return background.color.lighter(165);
    case clSilver:
        return background.color.darker(300);
    default:
        text = asNamed(color, palette);
        break;
    }
    return WithContrast(text, background.color, kTextContrast);
}

QColor FieldFrameColor(const QWidget* field)
{
    const QWidget* around = field->parentWidget() ? field->parentWidget() : field;
    const QColor mid = QApplication::palette().color(QPalette::Mid);
    return WithContrast(mid, BackgroundOf(around).color, kFrameContrast);
}

namespace {

class ThemeWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if ((type == QEvent::PaletteChange || type == QEvent::ThemeChange ||
             type == QEvent::ApplicationPaletteChange) &&
            watched->isWidgetType()) {
            TControl* control = TControl::Of(static_cast<QWidget*>(watched));
            // A control's own palette change, made from the colours worked out just before,
            // changes none of them.
            if (control != nullptr &&
                !(type == QEvent::PaletteChange && control->SettingPalette())) {
                control->ThemeChanged();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void WatchThemeChanges(QObject* application)
{
    application->installEventFilter(new ThemeWatcher(application));
}

} // namespace vcl
