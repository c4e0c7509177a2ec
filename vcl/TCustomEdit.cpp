#include "TCustomEdit.h"

#include "Feedback.h"
#include "TApplication.h"
#include "TForm.h"
#include "ThemeColors.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>

#include <limits>

namespace vcl {
namespace {

// Focus going to or coming from another window or a menu leaves the window's focused
// control as it was.
bool isWindowSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Whether a key press types a character (as opposed to moving the caret or running an
// editing command such as copy or paste).
bool typesCharacter(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Delete || text.front() == QChar(0x7F)) {
        return false;
    }
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    for (const auto command : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                               QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll}) {
        if (event->matches(command)) {
            return false;
        }
    }
    return true;
}

// A single-line edit control holds one line, as the platform's own does: of a text pasted
// or dropped with line breaks in it (two cells of a spreadsheet, say) only the first line
// arrives. Kept, the other lines' digits would join the number read, while the line break
// hid them where the text is shown again (a row of the results panel).
class SingleLine : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        qsizetype lineBreak = -1;
        for (qsizetype i = 0; i < input.size() && lineBreak < 0; ++i) {
            if (input[i] == QLatin1Char('\n') || input[i] == QLatin1Char('\r')) {
                lineBreak = i;
            }
        }
        if (lineBreak >= 0) {
            // The text held no line break before this change, so the inserted text ends at
            // the caret: drop what it brought after its first line break.
            const qsizetype end = pos > lineBreak ? pos : input.size();
            input.remove(lineBreak, end - lineBreak);
            pos = static_cast<int>(lineBreak);
        }
        return Acceptable;
    }
};

} // namespace

TCustomEdit::TCustomEdit(QWidget* parent) : QLineEdit(parent), TControl(this, true)
{
    setPutOffUntilShown({
        Part::Font,   // saves 1.6 M instructions before the first frame (callgrind)
        Part::Size,   // saves 2.4 M instructions before the first frame (callgrind)
        Part::Colors, // saves 0.6 M instructions before the first frame (callgrind)
    });
    setValidator(new SingleLine(this));
    setTabStop(true);
    setColor(clWindow);
    setFocusPolicy(Qt::StrongFocus);
    // No limit on the text's length (the toolkit's default would cut pastes at 32,767).
    setMaxLength(std::numeric_limits<int>::max());
    adjustHeight();
}

int TCustomEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TCustomEdit::setAutoSize(bool on)
{
    m_autoSize = on;
    adjustHeight();
}

void TCustomEdit::adjustHeight()
{
    // Measured when first shown: the font is set in steps while the window is built, and
    // every step measured at once would load a font of its own.
    if (!m_autoSize || PutOffUntilShown(Part::Size)) {
        return;
    }
    // The font's line height plus the border and its inner margin.
    resize(width(), fontMetrics().height() + 7);
}

void TCustomEdit::DoPutOff(Parts owed)
{
    if (owed.testFlag(Part::Font)) {
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
    }
    if (owed.testFlag(Part::Size)) {
        adjustHeight();
    }
}

void TCustomEdit::ColorChanged()
{
    ApplyColorToBase();
}

void TCustomEdit::DoEnter()
{
    if (m_autoSelect && !m_enteredByMouse) {
        selectAll();
    }
    Q_EMIT Enter();
}

void TCustomEdit::DoExit()
{
    Q_EMIT Exit();
}

void TCustomEdit::KeyDown(int&, Qt::KeyboardModifiers) {}

void TCustomEdit::KeyPress(const QString&) {}

void TCustomEdit::MouseDown(Qt::MouseButton, Qt::MouseButtons) {}

QRect TCustomEdit::textBox() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // The edit control keeps a margin of 2 pixels left and right, 1 above and below.
    return contents.marginsRemoved(textMargins()).adjusted(2, 1, -2, -1);
}

FittedText TCustomEdit::Shown() const
{
    if (hasFocus()) {
        return {font(), font(), displayText(), true};
    }
    return FitText(font(), displayText(), textBox().width());
}

void TCustomEdit::paintEvent(QPaintEvent* event)
{
    const FittedText shown = Shown();
    if (shown.whole) {
        QLineEdit::paintEvent(event);
    } else {
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        DrawFittedText(painter, textBox(), shown,
                       QStyle::visualAlignment(layoutDirection(), alignment()));
    }
    // The style draws a field's frame a shade darker than the window, which a dark window
    // swallows: draw it light enough to show.
    if (hasFrame() && !hasFocus() && DarkTheme()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(FieldFrameColor(this), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }
}

bool TCustomEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !Shown().whole) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    if (event->type() == QEvent::Polish) {
        setAlignment(CreateAlignment());
    }
    // A height set with the bounds (or while the font was another) does not last: the
    // automatic height is applied again whenever the control's window is created or shown.
    if (event->type() == QEvent::Show) {
        Prepare();
    }
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
        adjustHeight();
    }
    // Enter acting as Tab moves on like Tab, but never onto a link.
    if (event->type() == QEvent::KeyPress && IsPostedKey(event)) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        auto* form = qobject_cast<TForm*>(window());
        if (key->key() == Qt::Key_Tab && form != nullptr) {
            form->SelectNext(!(key->modifiers() & Qt::ShiftModifier), true);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TCustomEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_entered) {
        return;
    }
    m_entered = true;
    // Only a press of the left button counts as entry by mouse: focus that arrives with the
    // right or middle button is treated like focus by keyboard.
    m_enteredByMouse = event->reason() == Qt::MouseFocusReason &&
                       (QGuiApplication::mouseButtons() & Qt::LeftButton);
    Guard([this] { DoEnter(); });
}

void TCustomEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_entered || isWindowSwitch(event->reason())) {
        return;
    }
    m_entered = false;
    Guard([this] { DoExit(); });
}

void TCustomEdit::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    if (!Guard([&] { KeyDown(key, event->modifiers()); })) {
        event->accept();
        return;
    }
    // Ctrl+Tab switches the pages around the field; it is never text for the field.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // Alt with a key is a command for the window (an access key), never text for the field.
    if ((event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) &&
        !(event->modifiers() & Qt::ControlModifier) && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    if (typesCharacter(event)) {
        const QString character = event->text();
        if (!Guard([&] { KeyPress(character); })) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TCustomEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    Guard([&] { MouseDown(event->button(), event->buttons()); });
}

void TCustomEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && PutOffUntilShown(Part::Font)) {
        // The edit control lays its text out again for every font; until first shown, only
        // the last one counts.
        // Past QLineEdit on purpose: its own step is the layout being put off.
        QWidget::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
        adjustHeight();
        return;
    }
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        adjustHeight();
    }
}

} // namespace vcl
