// Stands in for a window manager's view of stacking requests in the GUI tests (the virtual
// display has no window manager): maps a small window of its own, names it the active window
// (_NET_ACTIVE_WINDOW on the root) as a foreground window of another program, prints "FG <id>",
// then for SECONDS prints every state and restack request sent to the root window:
//   STATE <window> <1 add | 0 remove> <first atom name>
//   RESTACK <window> <BELOW_FG | other sibling> <stack mode>
// and removes the active-window property before it ends (also when terminated).
#include <xcb/xcb.h>

#include <poll.h>

#include <csignal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
volatile std::sig_atomic_t g_stop = 0;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(r);
  return a;
}

std::string nameOf(xcb_connection_t* c, xcb_atom_t a) {
  xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
  std::string s = r ? std::string(xcb_get_atom_name_name(r), size_t(xcb_get_atom_name_name_length(r))) : "?";
  free(r);
  return s;
}
}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? atoi(argv[1]) : 10;
  std::signal(SIGTERM, [](int) { g_stop = 1; });
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_window_t root = screen->root;
  xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW"), state = atom(c, "_NET_WM_STATE"),
             restack = atom(c, "_NET_RESTACK_WINDOW");
  xcb_window_t fg = xcb_generate_id(c);
  uint32_t values[] = {screen->white_pixel};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, fg, root, int16_t(screen->width_in_pixels - 40), 0, 40, 40, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
  xcb_map_window(c, fg);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, active, XCB_ATOM_WINDOW, 32, 1, &fg);
  uint32_t mask[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, mask);
  xcb_flush(c);
  printf("FG %u\n", fg);
  fflush(stdout);
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!g_stop && std::chrono::steady_clock::now() < end) {
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&p, 1, 100);
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
        const uint32_t* d = m->data.data32;
        if (m->type == state)
          printf("STATE %u %u %s\n", m->window, d[0], nameOf(c, d[1]).c_str());
        else if (m->type == restack)
          printf("RESTACK %u %s %u\n", m->window, d[1] == fg ? "BELOW_FG" : "other", d[2]);
        fflush(stdout);
      }
      free(e);
    }
    if (xcb_connection_has_error(c)) break;
  }
  xcb_delete_property(c, root, active);
  xcb_destroy_window(c, fg);
  xcb_flush(c);
  xcb_disconnect(c);
  return 0;
}
