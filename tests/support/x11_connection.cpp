/*
 * Drives an X server from outside the programs on it. A test can find windows by caption, read
 * their class and on-screen rectangle, read back screen pixels, and send key and left-button
 * events through XTest. Every query is a blocking round trip on the one xcb connection, and each
 * reply is owned by a ReplyPtr so it is freed on every path. Input goes through fakeInput, and
 * each event is followed by sync, so the calls return only after the server has taken the event.
 */
#include "tests/support/x11_connection.h"

#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <stdexcept>
#include <thread>

namespace x11 {
namespace {

// xcb hands replies back as malloc'd blocks, so they are released with free rather than delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Button 1 is the left button in the core X protocol.
constexpr std::uint8_t kLeftButton = 1;

// Keysyms of the modifiers by the names a key list gives them, and of the Latin-1 characters,
// which are their own codes.
std::uint32_t keysym(std::string_view name) {
    if (name == "ctrl")
        return 0xffe3; // Control_L
    if (name == "shift")
        return 0xffe1; // Shift_L
    if (name == "alt")
        return 0xffe9; // Alt_L
    // Printable ASCII only, so space and DEL are excluded; "q" gives 0x71.
    if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7f)
        return static_cast<unsigned char>(name[0]);
    throw std::runtime_error("no key called \"" + std::string(name) + "\"");
}

// "ctrl+q" gives {"ctrl", "q"}. An empty string gives one empty part, and "a++b" gives an empty
// middle part, which keysym then rejects. On the last part end is npos, and substr clamps the
// length to the rest of the string.
std::vector<std::string_view> split(std::string_view keys, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = keys.find(separator, start);
        parts.push_back(keys.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

// xcb_connect returns a connection object even when it fails, and the destructor won't run after a
// throw, so the object is disconnected here first.
Connection::Connection(const char* display) : connection_(xcb_connect(display, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot reach the X server");
    }
    // This uses the root of the first screen the server lists.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const ReplyPtr<xcb_test_get_version_reply_t> xtest(xcb_test_get_version_reply(
        connection_, xcb_test_get_version(connection_, XCB_TEST_MAJOR_VERSION, 0), nullptr));
    // A null reply means the server answered the version query with an error, which it does when
    // it lacks the extension.
    if (!xtest) {
        xcb_disconnect(connection_);
        throw std::runtime_error("the X server has no XTest extension");
    }
}

Connection::~Connection() {
    xcb_disconnect(connection_);
}

// only_if_exists is 0, so the server creates the atom if it is new. XCB_ATOM_NONE comes back only
// when the reply fails.
xcb_atom_t Connection::atom(std::string_view name) const {
    const auto cookie =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection_, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// This asks for at most 1024 four-byte units, so captions over 4096 bytes come back cut short. A
// property of another type comes back with an empty value, which gives an empty caption.
std::string Connection::caption(xcb_window_t window) const {
    const auto cookie = xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"),
                                         atom("UTF8_STRING"), 0, 1024);
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

std::string Connection::windowClass(xcb_window_t window) const {
    const auto cookie =
        xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply)
        return {};
    // Two strings, each ended by a zero byte: the instance name, then the class.
    const std::string value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    // "foo\0Foo\0" splits into {"foo", "Foo", ""}, which gives "Foo". A value with no zero byte
    // gives one part, so the result is empty.
    const std::vector<std::string_view> parts = split(value, '\0');
    return parts.size() >= 2 ? std::string(parts[1]) : std::string();
}

// Breadth first from the root: a desktop's frame window holds the program's own.
std::optional<xcb_window_t> Connection::viewableWindow(std::string_view wanted) const {
    // Children that are not viewable are skipped along with their subtrees. The root's own caption
    // is never compared, and the first match in breadth order wins.
    std::deque<xcb_window_t> windows{root_};
    while (!windows.empty()) {
        const xcb_window_t window = windows.front();
        windows.pop_front();
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree)
            continue; // gone meanwhile
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(
                    connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            // caption interns two atoms on each call, so each child costs four round trips here.
            if (caption(children[i]) == wanted)
                return children[i];
            windows.push_back(children[i]);
        }
    }
    return std::nullopt;
}

// The geometry width and height leave out the border. Translating (0,0) into root coordinates
// gives the top-left corner inside the border.
std::optional<Rect> Connection::clientRect(xcb_window_t window) const {
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    // Either reply is null when, for example, the window has been destroyed.
    if (!geometry || !origin)
        return std::nullopt;
    return Rect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

std::optional<std::vector<std::uint32_t>> Connection::pixels(const Rect& screen) const {
    const auto cookie = xcb_get_image(
        connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(screen.x),
        static_cast<std::int16_t>(screen.y), static_cast<std::uint16_t>(screen.width),
        static_cast<std::uint16_t>(screen.height), ~0u);
    // A rectangle that is not wholly on the screen draws an error, so the reply is null.
    const ReplyPtr<xcb_get_image_reply_t> reply(xcb_get_image_reply(connection_, cookie, nullptr));
    // A 24-bit screen sends each pixel as four bytes, blue first, the fourth one padding.
    const std::size_t count = static_cast<std::size_t>(screen.width) * screen.height;
    // A 10x2 rectangle is 20 pixels, so the reply must hold exactly 80 bytes. Any other length,
    // such as a screen of another depth, gives no result.
    if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) != count * 4)
        return std::nullopt;
    std::vector<std::uint32_t> values(count);
    std::memcpy(values.data(), xcb_get_image_data(reply.get()), count * 4);
    // Read as a 32-bit value on a little-endian host, the padding byte is the top byte, so the
    // mask leaves 0xRRGGBB.
    for (std::uint32_t& value : values)
        value &= 0xffffff;
    return values;
}

void Connection::pressLeftButton() const {
    fakeInput(XCB_BUTTON_PRESS, kLeftButton);
}

void Connection::releaseLeftButton() const {
    fakeInput(XCB_BUTTON_RELEASE, kLeftButton);
}

void Connection::pressKeys(std::string_view keys) const {
    std::vector<xcb_keycode_t> codes;
    // Every name is resolved before any key goes down, so an unknown key throws without leaving a
    // key pressed.
    for (const std::string_view name : split(keys, '+'))
        codes.push_back(keycode(keysym(name)));
    // For "ctrl+q" this presses ctrl then q, and then releases q then ctrl.
    for (const xcb_keycode_t code : codes)
        fakeInput(XCB_KEY_PRESS, code);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        fakeInput(XCB_KEY_RELEASE, *code);
}

bool Connection::focus(xcb_window_t window) const {
    // If the window is unmapped, focus reverts to its parent.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        const ReplyPtr<xcb_get_input_focus_reply_t> reply(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        if (reply && reply->focus == window)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A window frame closes a window by sending it WM_DELETE_WINDOW; there may be no window manager
// on the test display, so the test sends it itself.
bool Connection::closeWindow(xcb_window_t window) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    const ReplyPtr<xcb_generic_error_t> error(xcb_request_check(connection_, sent));
    return !error;
}

void Connection::fakeInput(std::uint8_t type, std::uint8_t detail) const {
    // Device id 0 is used. The root and the zero coordinates are not used by key and button
    // events.
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, 0, 0, 0);
    sync();
}

xcb_keycode_t Connection::keycode(std::uint32_t wanted) const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // max_keycode is at most 255 and min_keycode at least 8, so count fits in the uint8 the
    // request takes.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const ReplyPtr<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (mapping) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKeycode = mapping->keysyms_per_keycode;
        // The table has perKeycode entries per keycode, so entry i belongs to min_keycode + i /
        // perKeycode. With min 8 and 7 per keycode, a match at i = 170 gives keycode 32. The first
        // match wins, shifted levels included.
        for (int i = 0; i < count * perKeycode; ++i)
            if (keysyms[i] == wanted)
                return static_cast<xcb_keycode_t>(setup->min_keycode + i / perKeycode);
    }
    throw std::runtime_error("the keyboard has no key for keysym " + std::to_string(wanted));
}

void Connection::sync() const {
    // GetInputFocus serves only as a round trip; its reply is discarded.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

} // namespace x11
