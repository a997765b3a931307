#!/usr/bin/python3
"""An FTP server for the tests that answers what vsftpd cannot: the checksum commands
XCRC, XMD5, XSHA1 and XSHA256 (announced in FEAT), a SYST reply of another system, LIST
replies given as bytes (listings of other server systems), and a file's time set with
MFMT, with one form of SITE UTIME instead, or not at all. One user, its password read
from standard input; serves one folder on 127.0.0.1 until it is stopped."""

import argparse
import calendar
import hashlib
import logging
import os
import sys
import time
import zlib

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

CHECKSUMS = (("XCRC", 1), ("XMD5", 2), ("XSHA1", 4), ("XSHA256", 8))


def digest(command, path):
    if command == "XCRC":
        crc = 0
        with open(path, "rb") as stream:
            for block in iter(lambda: stream.read(1 << 20), b""):
                crc = zlib.crc32(block, crc)
        return "%08X" % crc
    algorithm = {"XMD5": hashlib.md5, "XSHA1": hashlib.sha1, "XSHA256": hashlib.sha256}
    summer = algorithm[command]()
    with open(path, "rb") as stream:
        for block in iter(lambda: stream.read(1 << 20), b""):
            summer.update(block)
    return summer.hexdigest()


def canned_lists(folder):
    """Server folder path -> LIST reply bytes, from N.path and N.list files."""
    lists = {}
    if not folder:
        return lists
    for name in os.listdir(folder):
        if name.endswith(".path"):
            with open(os.path.join(folder, name), "rb") as stream:
                path = stream.read().decode("utf-8", "surrogateescape")
            with open(os.path.join(folder, name[:-5] + ".list"), "rb") as stream:
                lists[path.rstrip("/") or "/"] = stream.read()
    return lists


def utc_stamp(text):
    """Seconds of a YYYYMMDDHHMMSS time in UTC, or None."""
    if len(text) != 14 or not text.isdigit():
        return None
    return calendar.timegm(time.strptime(text, "%Y%m%d%H%M%S"))


def make_handler(offered, syst, lists, times):
    class Handler(FTPHandler):
        proto_cmds = dict(FTPHandler.proto_cmds)
        for word, bit in CHECKSUMS:
            if offered & bit:
                # No perm: the argument arrives quoted and is resolved here.
                proto_cmds[word] = dict(perm=None, auth=True, arg=True,
                                        help="Syntax: %s <SP> file-name" % word)
        # MFMT stays for "mfmt" only (and so in FEAT); SITE UTIME in the one form asked.
        if times != "mfmt":
            del proto_cmds["MFMT"]
        if times in ("site-utime", "site-utime-utc"):
            proto_cmds["SITE UTIME"] = dict(perm=None, auth=True, arg=True,
                                            help="Syntax: SITE UTIME <SP> times and path")

        def __init__(self, *args, **kwargs):
            super().__init__(*args, **kwargs)
            self._extra_feats = self._extra_feats + [
                word for word, bit in CHECKSUMS if offered & bit]

        def checksum(self, word, argument):
            name = argument.strip()
            if len(name) >= 2 and name[0] == '"' and name[-1] == '"':
                name = name[1:-1]
            path = self.fs.ftp2fs(name)
            if not self.fs.validpath(path) or not os.path.isfile(path):
                self.respond("550 No such file.")
                return
            self.respond("250 " + digest(word, path))

        def ftp_XCRC(self, argument):
            self.checksum("XCRC", argument)

        def ftp_XMD5(self, argument):
            self.checksum("XMD5", argument)

        def ftp_XSHA1(self, argument):
            self.checksum("XSHA1", argument)

        def ftp_XSHA256(self, argument):
            self.checksum("XSHA256", argument)

        def ftp_SITE_UTIME(self, line):
            # "mtime path", or "path atime mtime ctime UTC".
            if times == "site-utime":
                stamp, _, name = line.partition(" ")
            else:
                words = line.rsplit(" ", 4)
                if len(words) != 5 or words[4] != "UTC":
                    self.respond("501 Syntax: SITE UTIME path atime mtime ctime UTC")
                    return
                name, stamp = words[0], words[2]
            seconds = utc_stamp(stamp)
            path = self.fs.ftp2fs(name)
            if seconds is None or not self.fs.validpath(path) or not os.path.isfile(path):
                self.respond("550 SITE UTIME failed.")
                return
            os.utime(path, (seconds, seconds))
            self.respond("200 SITE UTIME command successful.")

        def ftp_SYST(self, line):
            if syst:
                self.respond("215 " + syst)
            else:
                super().ftp_SYST(line)

        def ftp_LIST(self, path):
            canned = lists.get(self.fs.fs2ftp(path).rstrip("/") or "/")
            if canned is None:
                return super().ftp_LIST(path)
            self.push_dtp_data(canned, cmd="LIST")
            return path

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--checksums", type=int, default=15)
    parser.add_argument("--syst", default="")
    parser.add_argument("--canned", default="")
    parser.add_argument("--times", default="mfmt",
                        choices=("mfmt", "site-utime", "site-utime-utc", "none"))
    options = parser.parse_args()
    password = sys.stdin.readline().rstrip("\n")

    # Warnings only: the log never needs the commands.
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(options.user, password, options.root, perm="elradfmwMT")
    handler = make_handler(options.checksums, options.syst, canned_lists(options.canned),
                           options.times)
    handler.authorizer = authorizer
    handler.use_encoding = "utf8"
    server = FTPServer(("127.0.0.1", options.port), handler)
    server.serve_forever()


if __name__ == "__main__":
    main()
