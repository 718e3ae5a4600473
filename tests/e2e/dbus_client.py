"""A small D-Bus client on the standard library: one connection to a bus, method calls answered in
turn. The scenarios read the program's accessible tree through it; starting one gdbus process a
call made a walk of the tree take seconds, one connection makes it take milliseconds.

Only what those calls need is here: EXTERNAL authentication over a Unix socket, method calls whose
arguments are strings, and replies of any signature.

    bus = DBusConnection("unix:path=/run/user/0/at-spi/bus")
    role = bus.call(":1.5", "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible", "GetRoleName")
    # role == ["application"]
"""

import os
import socket
import struct

METHOD_CALL = 1
METHOD_RETURN = 2
ERROR = 3
SIGNAL = 4

FIELD_PATH = 1
FIELD_INTERFACE = 2
FIELD_MEMBER = 3
FIELD_REPLY_SERIAL = 5
FIELD_DESTINATION = 6
FIELD_SIGNATURE = 8

ALIGNMENT = {"y": 1, "b": 4, "n": 2, "q": 2, "i": 4, "u": 4, "x": 8, "t": 8, "d": 8, "h": 4,
             "s": 4, "o": 4, "g": 1, "a": 4, "(": 8, "{": 8, "v": 1}
FIXED = {"y": "B", "b": "I", "n": "h", "q": "H", "i": "i", "u": "I", "x": "q", "t": "Q", "d": "d", "h": "I"}


class DBusError(Exception):
    pass


def split_signature(signature):
    """The complete types of a signature: "sa(so)v" -> ["s", "a(so)", "v"]."""
    types = []
    index = 0
    while index < len(signature):
        end = complete_type_end(signature, index)
        types.append(signature[index:end])
        index = end
    return types


def complete_type_end(signature, index):
    code = signature[index]
    if code == "a":
        return complete_type_end(signature, index + 1)
    if code in "({":
        closing = ")" if code == "(" else "}"
        index += 1
        while signature[index] != closing:
            index = complete_type_end(signature, index)
        return index + 1
    return index + 1


class Writer:
    def __init__(self):
        self.data = bytearray()

    def pad(self, alignment):
        self.data.extend(b"\0" * (-len(self.data) % alignment))

    def write(self, kind, value):
        code = kind[0]
        self.pad(ALIGNMENT[code])
        if code in FIXED:
            self.data.extend(struct.pack("<" + FIXED[code], value))
        elif code in "so":
            encoded = value.encode()
            self.data.extend(struct.pack("<I", len(encoded)) + encoded + b"\0")
        elif code == "g":
            encoded = value.encode()
            self.data.extend(struct.pack("<B", len(encoded)) + encoded + b"\0")
        elif code == "v":
            signature, inner = value
            self.write("g", signature)
            self.write(signature, inner)
        elif code == "(":
            for member, item in zip(split_signature(kind[1:-1]), value):
                self.write(member, item)
        elif code == "a":
            element = kind[1:]
            self.data.extend(b"\0\0\0\0")
            length_at = len(self.data) - 4
            self.pad(ALIGNMENT[element[0]])
            start = len(self.data)
            for item in value:
                self.write(element, item)
            struct.pack_into("<I", self.data, length_at, len(self.data) - start)
        else:
            raise DBusError("cannot write type %r" % kind)


class Reader:
    def __init__(self, data, offset=0):
        self.data = data
        self.offset = offset

    def align(self, alignment):
        self.offset += -self.offset % alignment

    def read(self, kind):
        code = kind[0]
        self.align(ALIGNMENT[code])
        if code in FIXED:
            (value,) = struct.unpack_from("<" + FIXED[code], self.data, self.offset)
            self.offset += struct.calcsize("<" + FIXED[code])
            return bool(value) if code == "b" else value
        if code in "so":
            (length,) = struct.unpack_from("<I", self.data, self.offset)
            start = self.offset + 4
            self.offset = start + length + 1
            return self.data[start:start + length].decode(errors="replace")
        if code == "g":
            length = self.data[self.offset]
            start = self.offset + 1
            self.offset = start + length + 1
            return self.data[start:start + length].decode()
        if code == "v":
            signature = self.read("g")
            return self.read(signature)
        if code == "(":
            return tuple(self.read(member) for member in split_signature(kind[1:-1]))
        if code == "{":
            key, value = split_signature(kind[1:-1])
            return self.read(key), self.read(value)
        if code == "a":
            (length,) = struct.unpack_from("<I", self.data, self.offset)
            self.offset += 4
            element = kind[1:]
            self.align(ALIGNMENT[element[0]])
            end = self.offset + length
            items = []
            while self.offset < end:
                items.append(self.read(element))
            return dict(items) if element[0] == "{" else items
        raise DBusError("cannot read type %r" % kind)


def socket_address(address):
    """The socket address of the first unix: entry of a D-Bus address."""
    for entry in address.split(";"):
        transport, _, parameters = entry.partition(":")
        if transport != "unix":
            continue
        values = dict(part.split("=", 1) for part in parameters.split(",") if "=" in part)
        if "path" in values:
            return unescape(values["path"])
        if "abstract" in values:
            return "\0" + unescape(values["abstract"])
    raise DBusError("no Unix socket in the bus address %r" % address)


def unescape(text):
    result = bytearray()
    index = 0
    while index < len(text):
        if text[index] == "%":
            result.append(int(text[index + 1:index + 3], 16))
            index += 3
        else:
            result.extend(text[index].encode())
            index += 1
    return result.decode()


class DBusConnection:
    def __init__(self, address, timeout=20.0):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(timeout)
        self.socket.connect(socket_address(address))
        self.buffer = b""
        self.serial = 0
        self.signals = []  # (path, interface, member, values) of the signals read so far, oldest first
        self.authenticate()
        # The bus lists this connection's own name too; a call to it would wait for ever.
        self.unique_name = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                     "Hello")[0]

    def close(self):
        self.socket.close()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()
        return False

    def authenticate(self):
        self.socket.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
        reply = self.read_line()
        if not reply.startswith(b"OK "):
            raise DBusError("the bus refused EXTERNAL authentication: %r" % reply)
        self.socket.sendall(b"BEGIN\r\n")

    def read_line(self):
        while b"\r\n" not in self.buffer:
            self.receive()
        line, self.buffer = self.buffer.split(b"\r\n", 1)
        return line

    def receive(self):
        try:
            piece = self.socket.recv(65536)
        except socket.timeout:
            raise DBusError("no answer from the bus in %.0f s" % self.socket.gettimeout()) from None
        if not piece:
            raise DBusError("the bus closed the connection")
        self.buffer += piece

    def call(self, destination, path, interface, member, signature="", *arguments):
        """The reply's values as a list; raises DBusError for an error reply."""
        result = self.call_many([(destination, path, interface, member, signature) + tuple(arguments)])[0]
        if isinstance(result, DBusError):
            raise result
        return result

    def call_many(self, calls):
        """Sends every call before reading any reply, so that they cost one round trip, not one
        each. Each call is (destination, path, interface, member, signature, *arguments); the
        result holds, in the same order, each reply's values or the DBusError of an error reply."""
        pending = {}
        outgoing = bytearray()
        for index, (destination, path, interface, member, signature, *arguments) in enumerate(calls):
            self.serial += 1
            pending[self.serial] = (index, member)
            outgoing.extend(self.method_call(self.serial, destination, path, interface, member, signature, arguments))
        self.socket.sendall(bytes(outgoing))
        results = [None] * len(calls)
        while pending:
            kind, fields, values = self.read_message()
            if kind == SIGNAL:
                self.keep_signal(fields, values)
            if kind not in (METHOD_RETURN, ERROR) or fields.get(FIELD_REPLY_SERIAL) not in pending:
                continue  # a signal, or the late reply of an earlier call
            index, member = pending.pop(fields[FIELD_REPLY_SERIAL])
            results[index] = (DBusError("%s: %s" % (member, values[0] if values else "error")) if kind == ERROR
                              else values)
        return results

    def keep_signal(self, fields, values):
        self.signals.append((fields.get(FIELD_PATH), fields.get(FIELD_INTERFACE), fields.get(FIELD_MEMBER), values))

    def take_signals(self, seconds):
        """The signals that arrived until now and in the next `seconds` seconds (a match rule must
        have asked the bus for them); the list starts again empty."""
        timeout = self.socket.gettimeout()
        self.socket.settimeout(seconds)
        try:
            while True:
                kind, fields, values = self.read_message()
                if kind == SIGNAL:
                    self.keep_signal(fields, values)
        except DBusError:
            pass  # nothing more came in time
        finally:
            self.socket.settimeout(timeout)
        taken, self.signals = self.signals, []
        return taken

    @staticmethod
    def method_call(serial, destination, path, interface, member, signature, arguments):
        body = Writer()
        for kind, value in zip(split_signature(signature), arguments):
            body.write(kind, value)
        fields = [(FIELD_PATH, ("o", path)), (FIELD_INTERFACE, ("s", interface)), (FIELD_MEMBER, ("s", member)),
                  (FIELD_DESTINATION, ("s", destination))]
        if signature:
            fields.append((FIELD_SIGNATURE, ("g", signature)))
        header = Writer()
        header.data.extend(struct.pack("<cBBBII", b"l", METHOD_CALL, 0, 1, len(body.data), serial))
        header.write("a(yv)", fields)
        header.pad(8)
        return bytes(header.data) + bytes(body.data)

    def read_message(self):
        while len(self.buffer) < 16:
            self.receive()
        endian, kind, _, _, body_length, _, fields_length = struct.unpack_from("<cBBBIII", self.buffer)
        if endian != b"l":
            raise DBusError("a big-endian message, which this client does not read")
        header_length = 16 + fields_length + (-(16 + fields_length) % 8)
        while len(self.buffer) < header_length + body_length:
            self.receive()
        message, self.buffer = self.buffer[:header_length + body_length], self.buffer[header_length + body_length:]
        reader = Reader(message, 12)
        fields = dict(reader.read("a(yv)"))
        body = Reader(message, header_length)
        values = [body.read(kind) for kind in split_signature(fields.get(FIELD_SIGNATURE, ""))]
        return kind, fields, values
