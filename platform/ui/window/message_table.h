#pragma once
// Message tables: one per class, a constexpr array of entries naming private member responses.
//
//   constexpr MessageResponse<TClock> TClock::Responses[] = {
//       OnCommand(100, &TClock::OnExit),       // WM_COMMAND from the menu (lParam 0)
//       OnChild(201, &TClock::OnRowButton),    // WM_COMMAND from child control 201
//       OnMessage(WM_TIMER, &TClock::OnTimer),
//   };
//   bool TClock::Dispatch(TMessage& m) { return DispatchResponses(*this, Responses, m) || TWindow::Dispatch(m); }
//
// The table is declared in the class (static const MessageResponse<TClock> Responses[];) and
// defined in the class's .cpp; Dispatch is defined after it, where the table's size is known.

#include <cstddef>

#include "platform/ui/window/window_types.h"

enum class ResponseKind { Message, Command, Child };

template <class T>
struct MessageResponse {
    ResponseKind Kind = ResponseKind::Message;
    uint16_t Key = 0; // the message number, the menu command id or the control id
    void (T::*Response)(TMessage&) = nullptr;
};

template <class T>
constexpr MessageResponse<T> OnMessage(uint16_t message, void (T::*response)(TMessage&))
{
    return {ResponseKind::Message, message, response};
}

template <class T>
constexpr MessageResponse<T> OnCommand(uint16_t commandId, void (T::*response)(TMessage&))
{
    return {ResponseKind::Command, commandId, response};
}

template <class T>
constexpr MessageResponse<T> OnChild(uint16_t controlId, void (T::*response)(TMessage&))
{
    return {ResponseKind::Child, controlId, response};
}

// Which entry a message matches: a menu command is WM_COMMAND with lParam 0, a child's
// notification WM_COMMAND with the control's handle in lParam's low word.
template <class T>
constexpr bool Matches(const MessageResponse<T>& entry, const TMessage& message)
{
    switch (entry.Kind) {
    case ResponseKind::Message:
        return entry.Key == message.Message;
    case ResponseKind::Command:
        return message.Message == WM_COMMAND && message.LParam == 0 && entry.Key == message.WParam;
    case ResponseKind::Child:
        return message.Message == WM_COMMAND && LowWord(message.LParam) != 0 && entry.Key == message.WParam;
    }
    return false;
}

// Runs the first matching entry's response; true when there was one.
template <class T, std::size_t N>
bool DispatchResponses(T& window, const MessageResponse<T> (&table)[N], TMessage& message)
{
    for (const MessageResponse<T>& entry : table)
        if (Matches(entry, message)) {
            (window.*entry.Response)(message);
            return true;
        }
    return false;
}
