#include "KvAlignNumEdit.h"

#include "core/Errors.h"
#include "core/IntConv.h"
#include "core/NumText.h"
#include "vcl/Feedback.h"
#include "vcl/LocaleSettings.h"

#include <QKeyEvent>

#include <optional>
#include <string>

TKvAlignNumEdit::TKvAlignNumEdit(QWidget* owner) : vcl::TCustomEdit(owner)
{
    setFontName(QStringLiteral("MS Sans Serif"));
    setFontSize(9);
    setWidth(100);
    // The mask is still empty here, so the text becomes "0", the general form of zero.
    setValue(0);
    setAutoSize(true);
    FMask = QStringLiteral(",##0.00");
    FFocused = false;
    setEnabled(true);
    FNormalColor = vcl::clWindow;
    FFocusedColor = vcl::clInfoBk;
}

TKvAlignNumEdit::~TKvAlignNumEdit() = default;

QString TKvAlignNumEdit::Formatted() const
{
    return QString::fromStdString(
        quorvex::FormatNumText(FMask.toStdString(), FValue, vcl::UserSeparators()));
}

void TKvAlignNumEdit::setValue(double value)
{
    FValue = value;
    setText(Formatted());
}

std::int32_t TKvAlignNumEdit::ValueAsInt() const
{
    return quorvex::TruncToInt32(FValue);
}

void TKvAlignNumEdit::setValueAsInt(std::int32_t value)
{
    setValue(static_cast<double>(value));
}

void TKvAlignNumEdit::setNormalColor(vcl::TColor color)
{
    FNormalColor = color;
    if (isEnabled()) {
        setColor(color);
    }
}

void TKvAlignNumEdit::setFocusedColor(vcl::TColor color)
{
    FFocusedColor = color;
    if (FFocused) {
        setColor(color);
    }
}

void TKvAlignNumEdit::SetFocused(bool focused)
{
    if (focused == FFocused) {
        return;
    }
    FFocused = focused;
    if (focused) {
        setFocusedColor(FFocusedColor);
    } else {
        setNormalColor(FNormalColor);
    }
}

Qt::Alignment TKvAlignNumEdit::CreateAlignment() const
{
    return Qt::AlignRight | Qt::AlignVCenter;
}

void TKvAlignNumEdit::DoEnter()
{
    SetFocused(true);
    if (AutoSelect() && !EnteredByMouse()) {
        setText(Formatted());
        SelectAll();
    }
    // A field holding zero is emptied however it was entered: the test is on the value.
    if (Text().isEmpty() || Text() == QStringLiteral("-") || FValue == 0) {
        setText(QString());
    }
    vcl::TCustomEdit::DoEnter();
}

void TKvAlignNumEdit::DoExit()
{
    SetFocused(false);
    setNormalColor(FNormalColor);
    if (Text().isEmpty()) {
        setText(QStringLiteral("0"));
    }
    // A conversion error leaves the text as typed and the value as it was; it reaches the
    // general report of errors.
    if (quorvex::ParseNumText(Text().toStdString(), FValue, vcl::UserSeparators())) {
        setText(Formatted());
    }
    vcl::TCustomEdit::DoExit();
}

void TKvAlignNumEdit::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Moves the focus once the Enter key has been handled, like Tab (Shift+Tab with
        // Shift held).
        vcl::PostKeyDown(this, Qt::Key_Tab, shift & Qt::ShiftModifier);
    }
    vcl::TCustomEdit::KeyDown(key, shift);
}

void TKvAlignNumEdit::KeyPress(const QString& character)
{
    const QList<uint> points = character.toUcs4();
    const char32_t c = points.size() == 1 ? static_cast<char32_t>(points.front()) : 0;
    const bool digit = c >= U'0' && c <= U'9';
    const bool sign = (c == U'+' || c == U'-') && SelStart() == 0;
    if (digit || c == vcl::DecimalSep() || c == U'\b' || sign) {
        vcl::TCustomEdit::KeyPress(character);
        return;
    }
    vcl::MessageBeep();
    throw quorvex::EAbort();
}

void TKvAlignNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::KeypadModifier) {
        const std::optional<std::string> decimal =
            quorvex::KeypadDecimalText(event->text().toStdString(), vcl::UserSeparators());
        if (decimal && QString::fromStdString(*decimal) != event->text()) {
            QKeyEvent typed(event->type(), event->key(), event->modifiers(),
                            QString::fromStdString(*decimal), event->isAutoRepeat(),
                            static_cast<quint16>(event->count()));
            vcl::TCustomEdit::keyPressEvent(&typed);
            event->setAccepted(typed.isAccepted());
            return;
        }
    }
    vcl::TCustomEdit::keyPressEvent(event);
}

void TKvAlignNumEdit::MouseDown(Qt::MouseButton button, Qt::MouseButtons held)
{
    if ((button == Qt::LeftButton || (held & Qt::LeftButton)) && AutoSelect()) {
        SelectAll();
    }
    vcl::TCustomEdit::MouseDown(button, held);
}
