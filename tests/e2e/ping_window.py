"""Pings a window of the program twice (_NET_WM_PING), one ping after the
other's answer, and waits for each answer: e2e_wait_idle in lib.sh says what
the answers prove.

Usage: ping_window.py WINDOW TIMEOUT_SECONDS
Exit status: 0 both pings answered, 2 no answer in time, 3 the window was
destroyed (a ping to it is never answered then)."""

import ctypes
import os
import select
import sys
import time


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


class ErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p),
                ("resourceid", ctypes.c_ulong), ("serial", ctypes.c_ulong),
                ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(Event)]
x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XPending.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
x.XConnectionNumber.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

errors = []
ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(ErrorEvent))


def on_error(_display, error):
    errors.append(error.contents.error_code)
    return 0


handler = ErrorHandler(on_error)
x.XSetErrorHandler(handler)

display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
deadline = time.monotonic() + float(sys.argv[2])
root = x.XDefaultRootWindow(display)
protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
ping = x.XInternAtom(display, b"_NET_WM_PING", 0)
# The answer is sent to the root window, to the clients that listen there.
x.XSelectInput(display, root, STRUCTURE_NOTIFY_MASK)
fd = x.XConnectionNumber(display)
attributes = ctypes.create_string_buffer(512)  # room for an XWindowAttributes


def window_gone():
    x.XGetWindowAttributes(display, window, attributes)
    x.XSync(display, 0)
    return bool(errors)


def answered(event, tag):
    c = event.xclient
    return (c.type == CLIENT_MESSAGE and c.window == root and c.message_type == protocols
            and c.data[0] == ping and c.data[1] == tag)


for round in (1, 2):
    tag = (os.getpid() % 1000000) * 10 + round
    event = Event()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = protocols
    event.xclient.format = 32
    event.xclient.data[0] = ping
    event.xclient.data[1] = tag  # the time stamp, which the answer repeats
    event.xclient.data[2] = window
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XSync(display, 0)
    done = False
    while not done:
        while not done and x.XPending(display):
            got = Event()
            x.XNextEvent(display, ctypes.byref(got))
            done = answered(got, tag)
        if done:
            break
        if window_gone():
            sys.exit(3)
        left = deadline - time.monotonic()
        if left <= 0:
            print(f"window {window} answered no ping", file=sys.stderr)
            sys.exit(2)
        select.select([fd], [], [], min(left, 0.2))
x.XCloseDisplay(display)
