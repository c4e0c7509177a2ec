#pragma once
// Binds a control's event to a handler of its window: a compile-checked connection that
// runs the handler, with the control as its sender, through the application's guard.

#include "TApplication.h"

#include <QObject>

namespace vcl {

template <typename Sender, typename Signal, typename Form>
void Bind(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject*))
{
    QObject::connect(sender, signal, form,
                     [sender, form, handler] { Guard([&] { (form->*handler)(sender); }); });
}

} // namespace vcl
