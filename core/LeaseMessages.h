#pragma once
// The lease wizard's messages, by notice number: their texts and the kind of box that shows
// them. Lines within a text are separated by a carriage return alone.

#include <string>

namespace quorvex {

enum class MessageKind
{
    Warning,
    Error,
};

// The text of message n (1 to 6); empty for any other number.
std::string LeaseMessageText(int n);

// The kind of box that shows message n.
MessageKind LeaseMessageKind(int n);

} // namespace quorvex
