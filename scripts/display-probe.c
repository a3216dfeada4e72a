/* Whether the X display that DISPLAY names answers: status 0 when a connection to it is made, 1
 * when it is not. scripts/run asks this before it starts the window, which Qt would otherwise
 * abort when the display is gone (status 134). A program of its own, since the X tools that could
 * ask (xset, xdpyinfo) are packages of their own that building the program does not need. */
#include <stdio.h>
#include <stdlib.h>
#include <xcb/xcb.h>

int main(void) {
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return error == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
