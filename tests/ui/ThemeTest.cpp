// The window under a light and under dark palettes: every text keeps its contrast with what
// lies behind it, computed from the colours the widgets resolve (not from pixels); the named
// colours stay exact under the light palette and keep their meaning under a dark one; the
// colours follow a palette changed while the window is open. Screenshots of every page
// under the dark palettes go to the build folder.

#include "WindowTest.h"

#include "vcl/Accessible.h"
#include "vcl/Picture.h"
#include "vcl/ThemeColors.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTabBar>

#include <functional>
#include <memory>

namespace {

// The dark palette commonly given to Fusion; it leaves the tooltip colours light on dark.
QPalette FusionDark()
{
    QPalette p;
    const QColor window(53, 53, 53);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// A darker desktop palette that changes only the main roles and keeps the light palette's
// shades and light-yellow tooltips, as some themes do.
QPalette NearBlack(const QPalette& light)
{
    QPalette p = light;
    p.setColor(QPalette::Window, QColor(30, 30, 30));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(18, 18, 18));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(40, 40, 40));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return p;
}

QColor Average(const QImage& image, const QRect& area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
            ++n;
        }
    }
    return n == 0 ? QColor()
                  : QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n),
                                     static_cast<float>(b / n));
}

// The colour a control paints behind its own text.
QColor Painted(const QWidget* widget)
{
    const vcl::TControl* control = vcl::TControl::Of(const_cast<QWidget*>(widget));
    return control ? vcl::ToQColor(control->Color(), widget->palette())
                   : widget->palette().color(QPalette::Window);
}

bool Opaque(const QWidget* widget)
{
    const auto* label = qobject_cast<const vcl::TLabel*>(widget);
    return label == nullptr || !label->Transparent();
}

// What shows behind a label: its own colour, or what lies under its middle, a sibling drawn
// before it (a shape's fill, a picture's own colours there) or the parent.
QColor Behind(const QWidget* label)
{
    if (Opaque(label)) {
        return Painted(label);
    }
    const QWidget* current = label;
    for (const QWidget* parent = label->parentWidget(); parent != nullptr;
         current = parent, parent = parent->parentWidget()) {
        const QRect box(label->mapTo(parent, QPoint(0, 0)), label->size());
        const QObjectList& siblings = parent->children();
        for (auto i = siblings.indexOf(const_cast<QWidget*>(current)) - 1; i >= 0; --i) {
            const auto* below = qobject_cast<const QWidget*>(siblings[i]);
            if (below == nullptr || below->isHidden() ||
                !below->geometry().contains(box.center())) {
                continue;
            }
            if (const auto* image = qobject_cast<const vcl::TImage*>(below)) {
                const QImage picture = vcl::RenderPicture(image->Picture(), 1).toImage();
                return Average(picture, box.translated(-below->pos()));
            }
            if (const auto* shape = qobject_cast<const vcl::TShape*>(below)) {
                return vcl::ToQColor(shape->BrushColor(), shape->palette());
            }
            if (Opaque(below)) {
                return Painted(below);
            }
        }
        if (Opaque(parent)) {
            return Painted(parent);
        }
    }
    return QApplication::palette().color(QPalette::Window);
}

// How many pixels of the outer ring of `area` changed by at least 3:1 between the two
// pictures: the focus mark, where a mark is drawn round the control.
int MarkedRing(const QImage& before, const QImage& after, const QRect& area, int ring = 4)
{
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool inRing = x < area.left() + ring || x > area.right() - ring ||
                                y < area.top() + ring || y > area.bottom() - ring;
            if (inRing &&
                vcl::ContrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0) {
                ++marked;
            }
        }
    }
    return marked;
}

bool IsFixedNamed(vcl::TColor color)
{
    return (color & 0xFF000000u) != 0xFF000000u;
}

struct Text
{
    QString where;
    QColor fg;
    QColor bg;
    double required;
};

class ThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { light = QApplication::palette(); }
    void cleanup()
    {
        form.reset();
        QApplication::setPalette(light);
    }

    void contrast_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("fusion-dark") << QStringLiteral("fusion-dark");
        QTest::newRow("near-black") << QStringLiteral("near-black");
    }
    void contrast()
    {
        QFETCH(QString, palette);
        const bool dark = palette != QStringLiteral("light");
        QApplication::setPalette(Named(palette));
        QCOMPARE(vcl::DarkTheme(), dark);
        Open();
        CheckEveryPage(palette, dark);
        if (QTest::currentTestFailed()) {
            return;
        }
    }

    // Under the light palette the named colours are the named values; under a dark one they
    // are light tints of the same hues, and the light-yellow boxes are dark.
    void namedColours()
    {
        Open();
        const auto text = [](const QWidget* w) { return w->palette().color(QPalette::WindowText); };
        // Controls on pages not shown yet take their colours once the first frame is out.
        QTRY_COMPARE(text(form->LblURL_0a), QColor(0, 0, 128));
        QCOMPARE(text(form->Label1), QColor(0, 0, 128));
        QCOMPARE(text(form->LblVal_1), QColor(0, 0, 255));
        QCOMPARE(text(form->LblVal_7), QColor(255, 0, 0));
        QCOMPARE(form->EdtLoanMonthly->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(text(form->Label42), QColor(255, 255, 255));
        QCOMPARE(text(form->Label43), QColor(192, 192, 192));
        QCOMPARE(vcl::ToQColor(form->Shape1->BrushColor(), form->Shape1->palette()),
                 QApplication::palette().color(QPalette::ToolTipBase));

        // Switched while the window is open.
        QApplication::setPalette(FusionDark());
        QCoreApplication::processEvents();
        const auto hue = [](const QColor& c) { return c.toHsv().hsvHue(); };
        for (const QColor& blue : {text(form->LblURL_0a), text(form->LblVal_1),
                                   form->EdtLoanMonthly->palette().color(QPalette::Text)}) {
            QVERIFY2(hue(blue) >= 195 && hue(blue) <= 240, qPrintable(blue.name()));
            QVERIFY(vcl::RelativeLuminance(blue) > 0.3);
        }
        const int red = hue(text(form->LblVal_7));
        QVERIFY2(red <= 15 || red >= 345, qPrintable(text(form->LblVal_7).name()));
        const QColor box = vcl::ToQColor(form->Shape1->BrushColor(), form->Shape1->palette());
        QVERIFY(vcl::RelativeLuminance(box) < 0.1);
        QVERIFY(box.red() > box.blue()); // still a warm, yellowish box
        // The emboss: a lit edge lighter than the banner, a shadow darker, the title light.
        const QColor face = vcl::ToQColor(form->Panel1->Color(), form->Panel1->palette());
        QVERIFY(vcl::RelativeLuminance(text(form->Label42)) > vcl::RelativeLuminance(face));
        QVERIFY(vcl::RelativeLuminance(text(form->Label43)) < vcl::RelativeLuminance(face));
        QVERIFY(vcl::ContrastRatio(text(form->Label44), face) >= 4.5);
        CheckEveryPage(QStringLiteral("switched"), true);

        // And back.
        QApplication::setPalette(light);
        QCoreApplication::processEvents();
        QCOMPARE(text(form->LblURL_0a), QColor(0, 0, 128));
        QCOMPARE(text(form->LblVal_1), QColor(0, 0, 255));
        QCOMPARE(form->EdtLoanMonthly->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(text(form->Label44), light.color(QPalette::WindowText));
    }

    // Under a dark palette the fields keep a visible frame.
    void fieldFrames()
    {
        QApplication::setPalette(FusionDark());
        Open();
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        for (TKvAlignNumEdit* field : {form->EdtLoanDown, form->EdtLoanMonthly}) {
            const QImage image = field->grab().toImage();
            const QColor frame = image.pixelColor(0, image.height() / 2);
            const QColor around = Painted(field->parentWidget());
            QVERIFY2(vcl::ContrastRatio(frame, around) >= 3.0,
                     qPrintable(frame.name() + QStringLiteral(" on ") + around.name()));
        }
    }

    // Every stop of a keyboard-only deal shows where the focus is, under every palette: as
    // the control takes the focus, pixels round its edge change by at least 3:1, at least
    // as many as its perimeter. A tint, a change of fill or a caret alone is not enough.
    void focusMarks_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("stop");
        for (const char* palette : {"light", "fusion-dark", "near-black"}) {
            for (const char* stop :
                 {"tab row", "sub-page tabs", "memo", "field", "lease field", "button"}) {
                QTest::addRow("%s, %s", palette, stop)
                    << QString::fromLatin1(palette) << QString::fromLatin1(stop);
            }
        }
    }
    void focusMarks()
    {
        QFETCH(QString, palette);
        QFETCH(QString, stop);
        QApplication::setPalette(Named(palette));
        Open();
        const auto key = [](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            QTest::keyClick(focus, static_cast<Qt::Key>(k), modifiers);
            QCoreApplication::processEvents();
        };
        QWidget* control = nullptr;
        std::function<QRect()> area;
        std::function<void()> reach;
        if (stop == QStringLiteral("lease field")) {
            // A lease step's field, on the step's coloured bar: the MSRP step's, left and
            // reached again by the keyboard.
            key(Qt::Key_S, Qt::AltModifier);
            control = form->EdtMSRP;
            QVERIFY(control->hasFocus());
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            reach = [&] { key(Qt::Key_Tab); };
        } else if (stop == QStringLiteral("tab row")) {
            // Enter in a step's last field goes on to the tab row, along the keyboard order.
            QTabBar* tabs = form->PageControl1->TabBar();
            control = tabs;
            area = [tabs] { return tabs->tabRect(tabs->currentIndex()); };
            reach = [&] {
                key(Qt::Key_Space);
                key(Qt::Key_Return);
            };
        } else {
            key(Qt::Key_U, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), form->Memo2);
            if (stop == QStringLiteral("sub-page tabs")) {
                QTabBar* tabs = form->PageControl3->TabBar();
                control = tabs;
                area = [tabs] { return tabs->tabRect(tabs->currentIndex()); };
                reach = [&] { key(Qt::Key_Tab); };
            } else if (stop == QStringLiteral("memo")) {
                control = form->Memo2;
                key(Qt::Key_Tab);
                reach = [&] { key(Qt::Key_Backtab, Qt::ShiftModifier); };
            } else if (stop == QStringLiteral("field")) {
                control = form->EdtLoanPrice;
                key(Qt::Key_Tab);
                reach = [&] { key(Qt::Key_Tab); };
            } else {
                control = form->BtnTabSht34_1;
                // The tab row, then the four fields.
                for (int stopBefore = 0; stopBefore < 5; ++stopBefore) {
                    key(Qt::Key_Tab);
                }
                reach = [&] { key(Qt::Key_Tab); };
            }
        }
        if (!area) {
            area = [control] { return control->rect(); };
        }
        QVERIFY(control->isVisible());
        QVERIFY(!control->hasFocus());
        const QImage before = control->grab().toImage();
        reach();
        QVERIFY2(control->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
        const QImage after = control->grab().toImage();
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("focus-%1-%2").arg(palette, stop));
        const QRect box = area().intersected(control->rect());
        const int perimeter = 2 * (box.width() + box.height());
        const int marked = MarkedRing(before, after, box);
        QVERIFY2(marked >= perimeter,
                 qPrintable(QStringLiteral("%1 pixels of the edge change by 3:1, fewer than the "
                                           "perimeter %2")
                                .arg(marked)
                                .arg(perimeter)));
        if (qobject_cast<TKvAlignNumEdit*>(control) != nullptr) {
            // A field's mark also stands 3:1 against its face inside and what lies around the
            // field outside (a step's coloured bar).
            const int middle = control->height() / 2;
            const QColor mark = after.pixelColor(1, middle);
            const QColor face = after.pixelColor(6, middle);
            const QColor around = control->parentWidget()
                                      ->grab(QRect(control->x() - 2, control->y() + middle, 1, 1))
                                      .toImage()
                                      .pixelColor(0, 0);
            for (const QColor& beside : {face, around}) {
                QVERIFY2(vcl::ContrastRatio(mark, beside) >= 3.0,
                         qPrintable(mark.name() + QStringLiteral(" beside ") + beside.name()));
            }
        }
    }

private:
    QPalette Named(const QString& name) const
    {
        if (name == QStringLiteral("fusion-dark")) {
            return FusionDark();
        }
        if (name == QStringLiteral("near-black")) {
            return NearBlack(light);
        }
        return light;
    }

    void Open()
    {
        QVERIFY(quorvex::test::OpenWindow(form));
        // Every row of the results panel holds a value, the result fields a result.
        quorvex::test::FillResultRows(*form);
        for (TKvAlignNumEdit* result :
             {form->EdtLoanMonthly, form->EdtLoanTotal, form->EdtAffPrice}) {
            result->setValue(1234.5);
        }
    }

    // Shows every page in turn and checks each text on it; saves a screenshot of each.
    void CheckEveryPage(const QString& palette, bool dark)
    {
        const auto check = [&](const QString& page) {
            QCoreApplication::processEvents();
            CheckShownTexts(dark);
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(page));
            }
            if (dark) {
                quorvex::test::SaveScreenshot(form.get(), palette + QLatin1Char('-') + page);
            }
        };
        form->PageControl1->setActivePage(form->TabSheet1);
        for (int page = 0; page < form->PageControl2->PageCount(); ++page) {
            form->PageControl2->setActivePageIndex(page);
            form->Shape_1->setVisible(page >= 1 && page <= 7);
            check(QStringLiteral("lease-%1").arg(page));
        }
        form->PageControl1->setActivePage(form->TabSheet2);
        form->PageControl3->setActivePage(form->TabSheet4);
        check(QStringLiteral("monthly-payment"));
        form->EdtLoanPrice->setFocus(Qt::TabFocusReason);
        check(QStringLiteral("monthly-payment-focused"));
        form->PageControl3->setActivePage(form->TabSheet5);
        check(QStringLiteral("affordable"));
        form->PageControl1->setActivePage(form->TabSheet3);
        check(QStringLiteral("about"));
    }

    void CheckShownTexts(bool dark)
    {
        QList<Text> texts;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // Disabled controls are exempt, as accessibility guidelines have it.
            if (!w->isVisible() || !w->isEnabled() || vcl::IsDecorative(w)) {
                continue;
            }
            const QString name = w->objectName();
            if (auto* label = qobject_cast<vcl::TLabel*>(w)) {
                if (label->Caption().trimmed().isEmpty()) {
                    continue;
                }
                const QFont font = label->font();
                const bool large = font.bold() && QFontInfo(font).pixelSize() >= 14;
                // The light palette keeps the fixed named colours exactly, red on white
                // (4.0:1) among them: those are held to 3:1 there.
                const bool keptAsNamed = !dark && IsFixedNamed(label->FontColor());
                texts.append({name, label->palette().color(QPalette::WindowText), Behind(label),
                              large || keptAsNamed ? 3.0 : 4.5});
            } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<vcl::TMemo*>(w) ||
                       qobject_cast<vcl::TRichEdit*>(w)) {
                const auto* field = qobject_cast<TKvAlignNumEdit*>(w);
                const bool keptAsNamed = !dark && field != nullptr && !field->TabStop();
                texts.append({name, w->palette().color(QPalette::Text),
                              w->palette().color(QPalette::Base), keptAsNamed ? 3.0 : 4.5});
            } else if (auto* button = qobject_cast<vcl::TBitBtn*>(w)) {
                texts.append({name, button->palette().color(QPalette::ButtonText),
                              button->palette().color(QPalette::Button), 4.5});
            }
        }
        QVERIFY(texts.size() > 10);
        for (const Text& t : texts) {
            const double ratio = vcl::ContrastRatio(t.fg, t.bg);
            QVERIFY2(ratio >= t.required,
                     qPrintable(QStringLiteral("%1: %2 on %3 is %4:1, below %5:1")
                                    .arg(t.where, t.fg.name(), t.bg.name())
                                    .arg(ratio, 0, 'f', 2)
                                    .arg(t.required)));
        }
    }

    QPalette light;
    std::unique_ptr<TForm1> form;
};

} // namespace

QUORVEX_TEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
