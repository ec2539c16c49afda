#pragma once
// Message maps. Each class that handles events declares DECLARE_MESSAGE_MAP() and lists its
// bindings between BEGIN_MESSAGE_MAP(ThisClass, BaseClass) and END_MESSAGE_MAP(). An event goes
// to the first matching entry of the class's table, then of its base classes' tables; an event
// that no table binds gets the layer's default handling.
//
// Every entry holds a captureless thunk that casts the target back to the class that declared
// the table and calls the handler, so a handler with the wrong signature does not compile.
#include "GdiObjects.h"
#include "PlatformGeometry.h"
#include <type_traits>

class CCmdTarget;
class CDC;
class CWnd;

enum class MessageKind {
    End,
    Paint,
    CtlColor,
    LButtonDown,
    Timer,
    Command,
    EditSetFocus,
    EditKillFocus,
    KeyDown,
    Message // a posted message, by its number
};

// What an event carries to its handler, and the control-colour handler's answer.
struct MessageArgs {
    CDC* dc = nullptr;
    CWnd* control = nullptr;
    UINT ctlColor = 0;
    HBRUSH brush = nullptr;
    UINT flags = 0;
    CPoint point;
    UINT timerId = 0;
    UINT key = 0; // virtual-key code
    UINT repeat = 0;
    WPARAM wParam = 0; // of a posted message
    LPARAM lParam = 0;
    LRESULT result = 0; // the message handler's answer
};

struct MessageMapEntry {
    MessageKind kind;
    UINT id; // command or control id; 0 for events without one
    void (*thunk)(CCmdTarget* target, MessageArgs& args);
};

struct MessageMap {
    const MessageMap* (*base)();    // nullptr at the root
    const MessageMapEntry* entries; // closed by an End entry
};

// The first entry for the event in map or its bases; nullptr when none binds it.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, MessageKind kind, UINT id);

#define DECLARE_MESSAGE_MAP()                                                                      \
  protected:                                                                                       \
    static const MessageMap* GetThisMessageMap();                                                  \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const MessageMap* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const MessageMap* theClass::GetThisMessageMap() {                                              \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { MessageKind::End, 0, nullptr }                                                               \
    }                                                                                              \
    ;                                                                                              \
    static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "the map's base is not a base");     \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                     \
    return &map;                                                                                   \
    }

#define FIVORA_MAP_ENTRY(kind, id, call)                                                           \
    {kind, UINT(id), [](CCmdTarget* target, [[maybe_unused]] MessageArgs& args) {                  \
         static_cast<ThisClass*>(target)->call;                                                    \
     }},

#define ON_WM_PAINT() FIVORA_MAP_ENTRY(MessageKind::Paint, 0, OnPaint())
#define ON_WM_LBUTTONDOWN()                                                                        \
    FIVORA_MAP_ENTRY(MessageKind::LButtonDown, 0, OnLButtonDown(args.flags, args.point))
#define ON_WM_KEYDOWN()                                                                            \
    FIVORA_MAP_ENTRY(MessageKind::KeyDown, 0, OnKeyDown(args.key, args.repeat, args.flags))
#define ON_WM_TIMER() FIVORA_MAP_ENTRY(MessageKind::Timer, 0, OnTimer(args.timerId))
#define ON_WM_CTLCOLOR()                                                                           \
    {MessageKind::CtlColor, 0, [](CCmdTarget* target, MessageArgs& args) {                         \
         args.brush =                                                                              \
             static_cast<ThisClass*>(target)->OnCtlColor(args.dc, args.control, args.ctlColor);    \
     }},
// LRESULT handler(WPARAM, LPARAM), for a message posted to the window (WM_APP and up).
#define ON_MESSAGE(message, handler)                                                               \
    {MessageKind::Message, UINT(message), [](CCmdTarget* target, MessageArgs& args) {              \
         args.result = static_cast<ThisClass*>(target)->handler(args.wParam, args.lParam);         \
     }},
#define ON_COMMAND(id, handler) FIVORA_MAP_ENTRY(MessageKind::Command, id, handler())
#define ON_BN_CLICKED(id, handler) ON_COMMAND(id, handler)
#define ON_EN_SETFOCUS(id, handler) FIVORA_MAP_ENTRY(MessageKind::EditSetFocus, id, handler())
#define ON_EN_KILLFOCUS(id, handler) FIVORA_MAP_ENTRY(MessageKind::EditKillFocus, id, handler())
