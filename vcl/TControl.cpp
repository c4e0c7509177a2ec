#include "TControl.h"

#include "FontMap.h"
#include "ThemeColors.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace vcl {

TControl::TControl(QWidget* self, bool windowed) : m_self(self), m_windowed(windowed) {}

TControl::~TControl() = default;

TControl* TControl::Of(QWidget* widget)
{
    return dynamic_cast<TControl*>(widget);
}

void TControl::setAlign(TAlign align)
{
    m_align = align;
    realignParent();
}

int TControl::Left() const
{
    return m_self->x();
}
int TControl::Top() const
{
    return m_self->y();
}
int TControl::Width() const
{
    return m_self->width();
}
int TControl::Height() const
{
    return m_self->height();
}

void TControl::setLeft(int left)
{
    setBounds(left, Top(), Width(), Height());
}
void TControl::setTop(int top)
{
    setBounds(Left(), top, Width(), Height());
}
void TControl::setWidth(int width)
{
    setBounds(Left(), Top(), width, Height());
}
void TControl::setHeight(int height)
{
    setBounds(Left(), Top(), Width(), height);
}

void TControl::setBounds(int left, int top, int width, int height)
{
    m_self->setGeometry(left, top, width, height);
    if (m_align != alNone) {
        realignParent();
    }
}

QList<TControl*> TControl::TabList(const QWidget* parent)
{
    QList<TControl*> placed;
    QList<TControl*> unplaced;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        TControl* control = widget ? Of(widget) : nullptr;
        if (control == nullptr || !control->inKeyboardOrder() || widget->isWindow()) {
            continue;
        }
        (control->m_tabOrder >= 0 ? placed : unplaced).append(control);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const TControl* a, const TControl* b) {
        return a->m_tabOrder < b->m_tabOrder;
    });
    return placed + unplaced;
}

TControl* TControl::FirstTabStop(const QWidget* parent)
{
    for (TControl* control : TabList(parent)) {
        if (control->CanTabFocus()) {
            return control;
        }
        if (TControl* inner = FirstTabStop(control->Widget())) {
            return inner;
        }
    }
    return nullptr;
}

int TControl::TabOrder() const
{
    const QWidget* parent = m_self->parentWidget();
    if (!inKeyboardOrder() || parent == nullptr) {
        return -1;
    }
    return static_cast<int>(TabList(parent).indexOf(const_cast<TControl*>(this)));
}

void TControl::setTabOrder(int order)
{
    const QWidget* parent = m_self->parentWidget();
    if (!inKeyboardOrder() || parent == nullptr) {
        return;
    }
    QList<TControl*> list = TabList(parent);
    list.removeOne(this);
    const auto place = std::clamp<qsizetype>(order, 0, list.size());
    list.insert(place, this);
    for (qsizetype i = 0; i < list.size(); ++i) {
        list[i]->m_tabOrder = static_cast<int>(i);
    }
}

bool TControl::TabStop() const
{
    return m_tabStop;
}

void TControl::setTabStop(bool stop)
{
    m_tabStop = stop;
}

bool TControl::CanTabFocus() const
{
    return inKeyboardOrder() && m_tabStop && m_self->isVisible() && m_self->isEnabled();
}

TColor TControl::Color() const
{
    if (m_parentColor) {
        for (QWidget* p = m_self->parentWidget(); p != nullptr; p = p->parentWidget()) {
            if (const TControl* control = Of(p)) {
                return control->Color();
            }
        }
    }
    return m_color;
}

void TControl::setColor(TColor color)
{
    m_color = color;
    m_parentColor = false;
    ColorChanged();
}

void TControl::setParentColor(bool parentColor)
{
    m_parentColor = parentColor;
    ColorChanged();
}

void TControl::ColorChanged()
{
    m_self->update();
}

bool TControl::PutOffUntilShown(Part part)
{
    if (!m_putOff.testFlag(part) || m_self->isVisible()) {
        return false;
    }
    m_owed |= part;
    return true;
}

void TControl::Prepare()
{
    m_putOff = {};
    const Parts owed = std::exchange(m_owed, {});
    if (owed == Parts()) {
        return;
    }
    DoPutOff(owed);
    if (owed.testFlag(Part::Colors)) {
        ThemeChanged();
    }
}

void TControl::DoPutOff(Parts) {}

void TControl::setOwnPalette(const QPalette& palette)
{
    m_settingPalette = true;
    m_self->setPalette(palette);
    m_settingPalette = false;
}

void TControl::ApplyColorToBase()
{
    if (PutOffUntilShown(Part::Colors)) {
        return;
    }
    QPalette p = m_self->palette();
    p.setColor(QPalette::Base, ToQColor(Color(), QApplication::palette()));
    setOwnPalette(p);
    // The text colour may depend on the background it is drawn on.
    ApplyFontColor();
}

void TControl::ThemeChanged()
{
    ColorChanged();
    ApplyFontColor();
}

void TControl::setFontName(const QString& name)
{
    QFont font = m_self->font();
    font.setFamilies(FaceFamilies(name));
    m_self->setFont(font);
}

void TControl::setFontHeight(int pixels)
{
    QFont font = m_self->font();
    font.setPixelSize(pixels);
    m_self->setFont(font);
}

void TControl::setFontSize(int points)
{
    QFont font = m_self->font();
    font.setPointSize(points);
    m_self->setFont(font);
}

void TControl::setFontStyle(unsigned styles)
{
    QFont font = m_self->font();
    font.setBold((styles & fsBold) != 0);
    font.setItalic((styles & fsItalic) != 0);
    font.setUnderline((styles & fsUnderline) != 0);
    font.setStrikeOut((styles & fsStrikeOut) != 0);
    m_self->setFont(font);
}

void TControl::setFontColor(TColor color)
{
    m_fontColor = color;
    m_hasFontColor = true;
    ApplyFontColor();
}

void TControl::ApplyFontColor()
{
    if (!m_hasFontColor || PutOffUntilShown(Part::Colors)) {
        return;
    }
    QPalette palette = m_self->palette();
    const QColor c = TextColor(m_fontColor, m_self);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, c);
        palette.setColor(QPalette::Inactive, role, c);
    }
    // Setting an equal palette sends no change event, so re-applying ends here.
    setOwnPalette(palette);
}

QRect TControl::ClientRect() const
{
    return m_self->rect();
}

void TControl::realignParent()
{
    if (TControl* parent = m_self->parentWidget() ? Of(m_self->parentWidget()) : nullptr) {
        parent->Realign();
    }
}

void TControl::Realign()
{
    QRect rest = ClientRect();
    QList<TControl*> aligned;
    for (QObject* child : m_self->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        TControl* control = widget ? Of(widget) : nullptr;
        if (control != nullptr && control->m_align != alNone && !widget->isHidden() &&
            !widget->isWindow()) {
            aligned.append(control);
        }
    }
    // Edges are served in a fixed order, each by position, then what is left is filled.
    const auto serve = [&](TAlign align, auto less) {
        QList<TControl*> group;
        for (TControl* c : aligned) {
            if (c->m_align == align) {
                group.append(c);
            }
        }
        std::stable_sort(group.begin(), group.end(), less);
        for (TControl* c : group) {
            QWidget* w = c->m_self;
            QRect r;
            switch (align) {
            case alTop:
                r = QRect(rest.left(), rest.top(), rest.width(), w->height());
                rest.setTop(r.bottom() + 1);
                break;
            case alBottom:
                r = QRect(rest.left(), rest.bottom() + 1 - w->height(), rest.width(), w->height());
                rest.setBottom(r.top() - 1);
                break;
            case alLeft:
                r = QRect(rest.left(), rest.top(), w->width(), rest.height());
                rest.setLeft(r.right() + 1);
                break;
            case alRight:
                r = QRect(rest.right() + 1 - w->width(), rest.top(), w->width(), rest.height());
                rest.setRight(r.left() - 1);
                break;
            case alClient:
                r = rest;
                break;
            case alNone:
                break;
            }
            w->setGeometry(r);
            c->Realign();
        }
    };
    serve(alTop, [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
    serve(alBottom, [](TControl* a, TControl* b) { return a->Top() > b->Top(); });
    serve(alLeft, [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    serve(alRight, [](TControl* a, TControl* b) { return a->Left() > b->Left(); });
    serve(alClient, [](TControl*, TControl*) { return false; });
}

} // namespace vcl
