// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The selection protocol run by hand on a private connection: Qt's own reader
// waits seconds for a silent owner and takes in every byte of a large text
// before anyone can look at its length.
#include "desktop/x_selection.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace kelvo {
namespace {

using Clock = std::chrono::steady_clock;

// xcb hands out replies and events in malloc'd blocks.
template <typename T>
using Owned = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Owned<T> Own(T* block) {
    return Owned<T>(block, &std::free);
}

class Connection {
public:
    Connection() : c_(xcb_connect(nullptr, &screen_)) {}
    ~Connection() { xcb_disconnect(c_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* get() const { return c_; }
    bool failed() const { return xcb_connection_has_error(c_) != 0; }
    xcb_window_t root() const {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < screen_ && it.rem > 1; ++i) xcb_screen_next(&it);
        return it.data->root;
    }

private:
    int screen_ = 0;
    xcb_connection_t* c_;
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto reply = Own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The next event that `wanted` accepts; none once the deadline has passed.
// Events the reader has no use for are dropped: the connection is its alone.
template <typename Wanted>
Owned<xcb_generic_event_t> WaitFor(xcb_connection_t* c, Clock::time_point deadline, Wanted wanted) {
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
            auto event = Own(raw);
            if (wanted(*event)) return event;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (xcb_connection_has_error(c) || left <= 0) return Own<xcb_generic_event_t>(nullptr);
        pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left));
    }
}

int EventType(const xcb_generic_event_t& event) { return event.response_type & 0x7f; }

struct Chunk {
    xcb_atom_t type = XCB_ATOM_NONE;
    uint8_t format = 0;
    std::string bytes;
    uint32_t bytesAfter = 0;  // what the property holds beyond the bytes read
};

// Reads the start of the property, no more than `byteLimit` and one word;
// `remove` deletes it when that was all of it. The deletion is what asks an
// incremental sender for its next piece.
std::optional<Chunk> ReadProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                  std::size_t byteLimit, bool remove) {
    const auto words = static_cast<uint32_t>(byteLimit / 4 + 1);
    const auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, remove ? 1 : 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr));
    if (!reply) return std::nullopt;
    Chunk chunk;
    chunk.type = reply->type;
    chunk.format = reply->format;
    chunk.bytesAfter = reply->bytes_after;
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    chunk.bytes.assign(value, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    return chunk;
}

std::string Latin1AsUtf8(const std::string& latin1) {
    std::string utf8;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xc0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
    return utf8;
}

class SelectionRead {
public:
    SelectionRead(const Connection& connection, xcb_window_t window, std::size_t byteLimit,
                  Clock::time_point deadline)
        : c_(connection.get()),
          window_(window),
          byteLimit_(byteLimit),
          deadline_(deadline),
          utf8_(Atom(c_, "UTF8_STRING")),
          incr_(Atom(c_, "INCR")),
          property_(Atom(c_, "KELVO_PASTED_TEXT")) {}

    xcb_atom_t Property() const { return property_; }
    xcb_atom_t Incr() const { return incr_; }

    std::optional<std::string> Text(xcb_atom_t selection) {
        // UTF8_STRING first; an owner that only knows the old Latin-1 STRING
        // refuses it and is asked again.
        for (const xcb_atom_t target : {utf8_, xcb_atom_t(XCB_ATOM_STRING)}) {
            xcb_convert_selection(c_, window_, selection, target, property_, XCB_CURRENT_TIME);
            xcb_flush(c_);
            const auto notify = WaitFor(c_, deadline_, [this](const xcb_generic_event_t& event) {
                return EventType(event) == XCB_SELECTION_NOTIFY &&
                       reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor == window_;
            });
            if (!notify) {
                timedOut_ = true;
                return std::nullopt;
            }
            if (reinterpret_cast<const xcb_selection_notify_event_t&>(*notify).property == XCB_ATOM_NONE) continue;
            return Received();
        }
        return std::nullopt;
    }

    // An owner that has begun sending in pieces and was left before the last.
    bool OwnerSending() const { return ownerSending_; }
    // The deadline passed before the owner had handed the whole text over.
    bool TimedOut() const { return timedOut_; }

private:
    std::optional<std::string> Received() {
        const std::optional<Chunk> first = ReadProperty(c_, window_, property_, byteLimit_, false);
        if (!first) return std::nullopt;
        if (first->type == incr_) return Incremental(*first);
        if (!IsText(*first) || first->bytes.size() + first->bytesAfter > byteLimit_) return std::nullopt;
        return AsUtf8(first->type, first->bytes);
    }

    // A large text comes in pieces, each announced by a new value of the
    // property. The announcement holds a lower bound of the size, which
    // alone refuses a long text.
    std::optional<std::string> Incremental(const Chunk& announcement) {
        ownerSending_ = true;
        // Some owners leave the bound out; their pieces show the length.
        uint32_t atLeast = 0;
        if (announcement.format == 32 && announcement.bytes.size() >= sizeof atLeast)
            std::memcpy(&atLeast, announcement.bytes.data(), sizeof atLeast);
        if (atLeast > byteLimit_) return std::nullopt;
        xcb_delete_property(c_, window_, property_);
        xcb_flush(c_);
        std::string text;
        xcb_atom_t type = XCB_ATOM_NONE;
        for (;;) {
            const auto newValue = WaitFor(c_, deadline_, [this](const xcb_generic_event_t& event) {
                const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return EventType(event) == XCB_PROPERTY_NOTIFY && change.window == window_ &&
                       change.atom == property_ && change.state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!newValue) {
                timedOut_ = true;
                return std::nullopt;
            }
            const std::optional<Chunk> piece = ReadProperty(c_, window_, property_, byteLimit_ - text.size(), true);
            if (!piece || (!piece->bytes.empty() && !IsText(*piece))) return std::nullopt;
            if (piece->bytes.empty()) {
                ownerSending_ = false;
                return AsUtf8(type, text);
            }
            if (text.size() + piece->bytes.size() + piece->bytesAfter > byteLimit_) return std::nullopt;
            type = piece->type;
            text += piece->bytes;
        }
    }

    bool IsText(const Chunk& chunk) const {
        return chunk.format == 8 && (chunk.type == utf8_ || chunk.type == XCB_ATOM_STRING);
    }

    std::string AsUtf8(xcb_atom_t type, const std::string& bytes) const {
        return type == XCB_ATOM_STRING ? Latin1AsUtf8(bytes) : bytes;
    }

    xcb_connection_t* c_;
    xcb_window_t window_;
    std::size_t byteLimit_;
    Clock::time_point deadline_;
    xcb_atom_t utf8_;
    xcb_atom_t incr_;
    xcb_atom_t property_;
    bool ownerSending_ = false;
    bool timedOut_ = false;
};

// Whether a thread is taking the rest of a text in pieces.
std::atomic<bool> ownerFinishing{false};

// An owner sending in pieces waits for each to be taken before the next,
// and a simple one fails or hangs, and the clipboard with it, when its
// reader is gone. So the rest is taken, unread, on a thread of its own that
// ends with the last piece or with a pause of ten seconds. One such thread
// at most: a paste after paste from an owner that trickles would otherwise
// leave a thread and an X connection behind each time. Beyond the one, the
// owner is left mid-text, as a reader that went away leaves it.
void LetOwnerFinish(std::unique_ptr<Connection> connection, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t incr) {
    if (ownerFinishing.exchange(true)) return;
    std::thread([connection = std::move(connection), window, property, incr] {
        struct Finished {
            ~Finished() { ownerFinishing = false; }
        } finished;
        xcb_connection_t* c = connection->get();
        for (;;) {
            // The length only: a zero-length piece is the last.
            const auto piece = Own(xcb_get_property_reply(
                c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
            if (!piece) return;
            if (piece->type != XCB_ATOM_NONE) {
                xcb_delete_property(c, window, property);
                xcb_flush(c);
                if (piece->type != incr && piece->bytes_after == 0) return;
            }
            const auto newValue = WaitFor(c, Clock::now() + std::chrono::seconds(10),
                                          [window, property](const xcb_generic_event_t& event) {
                                              const auto& change =
                                                  reinterpret_cast<const xcb_property_notify_event_t&>(event);
                                              return EventType(event) == XCB_PROPERTY_NOTIFY &&
                                                     change.window == window && change.atom == property &&
                                                     change.state == XCB_PROPERTY_NEW_VALUE;
                                          });
            if (!newValue) return;
        }
    }).detach();
}

}  // namespace

XSelectionRead ReadXSelectionText(const char* selection, std::size_t byteLimit, std::chrono::milliseconds answerTime,
                                  std::uint32_t silentOwner) {
    const Clock::time_point deadline = Clock::now() + answerTime;
    auto connection = std::make_unique<Connection>();
    if (connection->failed()) return {};
    xcb_connection_t* c = connection->get();

    const xcb_atom_t selectionAtom = Atom(c, selection);
    const auto owner = Own(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selectionAtom), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE) return {};
    XSelectionRead result;
    result.owner = owner->owner;
    // Asking again would only wait the whole answer time once more.
    if (owner->owner == silentOwner) {
        result.ownerSilent = true;
        return result;
    }

    // The owner writes the text into a property of this window, which
    // nobody sees; closing the connection destroys it with whatever the
    // owner has left there.
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, connection->root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    SelectionRead read(*connection, window, byteLimit, deadline);
    result.text = read.Text(selectionAtom);
    result.ownerSilent = read.TimedOut();
    if (read.OwnerSending()) LetOwnerFinish(std::move(connection), window, read.Property(), read.Incr());
    return result;
}

}  // namespace kelvo
