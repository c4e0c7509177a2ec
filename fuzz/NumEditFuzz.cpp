// The numeric field fed any sequence of keys, pastes and clicks on Qt's offscreen platform,
// beside a plain edit to move the focus to. After each event its rules must hold: a
// refused character beeps and changes nothing, an accepted one is inserted as typed; entry
// shows the masked value (or empties a zero); leaving reads the text back, and an error box
// appears exactly when the text left behind cannot be read, with the conversion message.

#include "FuzzSupport.h"

#include "ui/KvAlignNumEdit.h"
#include "vcl/LocaleSettings.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using quorvex::fuzz::Fail;

std::string Str(const QString& s)
{
    return s.toStdString();
}

// The window under test and what the user has seen of it.
class Harness
{
public:
    Harness()
    {
        app.Initialize();
        app.setTitle(QStringLiteral("Quorvex"));
        form.setClientSize(240, 80);
        auto* panel = new vcl::TPanel(&form);
        panel->setBounds(0, 0, 240, 80);
        // A plain edit to move the focus to: it has no number rules of its own.
        other = new vcl::TCustomEdit(panel);
        other->setBounds(20, 10, 100, 16);
        field = new TKvAlignNumEdit(panel);
        field->setBounds(20, 40, 100, 16);
        QObject::connect(field, &vcl::TCustomEdit::Enter, field, [this] { ++entries; });
        app.setDialogObserver([this](QMessageBox& box) {
            // A very long line is shortened in the box; the whole message is its details.
            dialogs.push_back(box.detailedText().isEmpty() ? box.text() : box.detailedText());
            QTimer::singleShot(0, &box, [&box] {
                if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
                    QTest::mouseClick(ok, Qt::LeftButton);
                }
            });
        });
        app.setBeepObserver([this] { ++beeps; });
        form.show();
        settle();
    }

    // After a message box the desktop gives the window back its activation.
    void settle()
    {
        QCoreApplication::processEvents();
        if (!form.isActiveWindow()) {
            form.activateWindow();
            if (!QTest::qWaitForWindowActive(&form, 2000)) {
                Fail("window does not become active again");
            }
        }
    }

    vcl::TApplication app;
    vcl::TForm form;
    vcl::TCustomEdit* other = nullptr;
    TKvAlignNumEdit* field = nullptr;
    QStringList dialogs;
    int beeps = 0;
    int entries = 0;
};

Harness* g_harness = nullptr;

constexpr std::array<const char*, 9> kMasks{",##0.00", ",##0",     "#0.00", "0.000000", "#0.000000",
                                            "#0.0000", ",#0.0000", "#0",    ",#0"};

// Characters a user might type: digits, both separators, signs, blanks of several kinds,
// letters, the Arabic separators and direction marks.
constexpr std::array<char32_t, 24> kTyped{
    U'0',      U'1',      U'5',      U'9',      U'.',      U',',      U'+',      U'-',
    U' ',      U'e',      U'E',      U'x',      U'$',      U'\u00A0', U'\u202F', U'\u066B',
    U'\u066C', U'\u200E', U'\u200F', U'\u061C', U'\u2212', U'\u0660', U'%',      U'\''};

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

constexpr std::array<Key, 14> kKeys{{
    {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},
    {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Return, Qt::ShiftModifier},
    {Qt::Key_Tab, Qt::NoModifier},
    {Qt::Key_Tab, Qt::ShiftModifier},
}};

struct Before
{
    QString text;
    double value;
    bool entered;
    int selStart;
    QString selected;
    int cursor;
};

bool SameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

QString Masked(const TKvAlignNumEdit& f)
{
    return QString::fromStdString(
        quorvex::FormatNumText(Str(f.Mask()), f.Value(), vcl::UserSeparators()));
}

void CheckTyped(const Harness& h, const Before& was, const QString& typed, int beeps)
{
    const TKvAlignNumEdit& f = *h.field;
    const char32_t c = typed.toUcs4().front();
    const bool accepted = (c >= U'0' && c <= U'9') || c == vcl::DecimalSep() ||
                          ((c == U'+' || c == U'-') && was.selStart == 0);
    if (!SameDouble(f.Value(), was.value)) {
        Fail("typing changed the value");
    }
    if (!accepted) {
        if (beeps != 1 || f.Text() != was.text || f.selectedText() != was.selected) {
            Fail("a refused character must beep and change nothing", Str(typed));
        }
        return;
    }
    QString expected = was.text;
    if (!was.selected.isEmpty()) {
        expected.replace(was.selStart, was.selected.size(), typed);
    } else {
        expected.insert(was.cursor, typed);
    }
    if (beeps != 0 || f.Text() != expected) {
        Fail("an accepted character must be inserted", Str(f.Text()) + " not " + Str(expected));
    }
}

void CheckEntry(const Harness& h, const Before& was, bool byMouse)
{
    const TKvAlignNumEdit& f = *h.field;
    if (!SameDouble(f.Value(), was.value)) {
        Fail("entry changed the value");
    }
    const QString shown = byMouse ? was.text : Masked(f);
    const bool emptied = shown.isEmpty() || shown == QStringLiteral("-") || f.Value() == 0;
    if (f.Text() != (emptied ? QString() : shown)) {
        Fail("entry text", Str(f.Text()));
    }
    if (f.Color() != f.FocusedColor()) {
        Fail("entry colour");
    }
}

void CheckExit(const Harness& h, const Before& was, int newDialogs)
{
    const TKvAlignNumEdit& f = *h.field;
    const QString left = was.text.isEmpty() ? QStringLiteral("0") : was.text;
    if (f.Color() != f.NormalColor()) {
        Fail("exit colour");
    }
    double read = was.value;
    bool valid = false;
    try {
        valid = quorvex::ParseNumText(Str(left), read, vcl::UserSeparators());
    } catch (const quorvex::EConvertError& e) {
        const QString message = vcl::ErrorBoxText(QString::fromUtf8(e.what()));
        if (newDialogs != 1 || h.dialogs.back() != message) {
            Fail("unreadable text must give one error box with its message", Str(left));
        }
        if (!SameDouble(f.Value(), was.value) || f.Text() != left) {
            Fail("a failed exit changed the value or the text");
        }
        return;
    }
    if (newDialogs != 0) {
        Fail("error box for a readable text", Str(left));
    }
    if (!SameDouble(f.Value(), read)) {
        Fail("exit value", Str(left));
    }
    const QString expected = valid ? Masked(f) : left;
    if (f.Text() != expected) {
        Fail("exit text", Str(f.Text()) + " not " + Str(expected));
    }
}

QString TypedText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "");
    static int argc = 1;
    static char name[] = "quorvex_fuzz_numedit";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process: Qt keeps its caches until exit anyway.
    new QApplication(argc, argv);
    g_harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Harness& h = *g_harness;
    FuzzedDataProvider input(data, size);
    vcl::SetSeparators(input.PickValueInArray(quorvex::fuzz::kSeparators));
    h.other->setFocus(Qt::OtherFocusReason);
    h.settle();
    h.field->setMask(QString::fromLatin1(input.PickValueInArray(kMasks)));
    h.field->setValue(input.ConsumeIntegral<std::int32_t>() / 100.0);

    for (int step = 0; step < 48 && input.remaining_bytes() > 0; ++step) {
        TKvAlignNumEdit& f = *h.field;
        const Before was{f.Text(),     f.Value(),        f.IsEntered(),
                         f.SelStart(), f.selectedText(), f.cursorPosition()};
        const int dialogsBefore = static_cast<int>(h.dialogs.size());
        h.beeps = 0;
        h.entries = 0;
        bool byMouse = false;
        QString typed;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &h.form;

        switch (input.ConsumeIntegralInRange<int>(0, 5)) {
        case 0:
        case 1:
            typed = TypedText(input.PickValueInArray(kTyped));
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, typed, Qt::NoModifier);
            break;
        case 2: {
            const Key key = input.PickValueInArray(kKeys);
            QTest::keyClick(target, key.key, key.modifiers);
            break;
        }
        case 3:
            QGuiApplication::clipboard()->setText(
                QString::fromUtf8(input.ConsumeRandomLengthString(24)));
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            break;
        case 4:
            byMouse = input.ConsumeBool();
            QTest::mouseClick(byMouse ? static_cast<QWidget*>(h.field) : h.other, Qt::LeftButton);
            break;
        default: {
            const double v = quorvex::fuzz::ConsumeDouble(input);
            if (std::isfinite(v)) {
                f.setValue(v);
                if (f.Text() != Masked(f)) {
                    Fail("writing Value must show it through the mask");
                }
            }
            break;
        }
        }
        h.settle();
        if (!std::isfinite(f.Value())) {
            Fail("value not finite");
        }

        const int newDialogs = static_cast<int>(h.dialogs.size()) - dialogsBefore;
        if (h.entries > 1 || (was.entered && h.entries > 0)) {
            // Left and entered again within one event: no single rule to compare with.
            continue;
        }
        if (was.entered && !f.IsEntered()) {
            CheckExit(h, was, newDialogs);
            continue;
        }
        if (newDialogs != 0) {
            Fail("error box while the field was not left");
        }
        if (!was.entered && f.IsEntered()) {
            CheckEntry(h, was, byMouse);
        } else if (was.entered && !typed.isEmpty() && target == h.field) {
            CheckTyped(h, was, typed, h.beeps);
        }
    }
    return 0;
}
