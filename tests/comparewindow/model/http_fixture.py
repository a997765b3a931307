"""A small web server for the download tests, on 127.0.0.1 only.

Writes its port to the file named by its first argument, then serves (over TLS
with the certificate and key files given as second and third arguments):
/page (200 with a body), /missing (404 with a body), /moved (a redirect to /page),
/to-file (a redirect to a file: address), /loop (redirects to itself), /slow (a
body of 200 bytes, one every tenth of a second) until killed.
"""
import http.server
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self, status, body=b"", location=None):
        self.send_response(status)
        if location:
            self.send_header("Location", location)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/page":
            self.answer(200, b"line one\nline two\n")
        elif self.path == "/missing":
            self.answer(404, b"<html>not here</html>\n")
        elif self.path == "/moved":
            self.answer(302, location="/page")
        elif self.path == "/to-file":
            self.answer(302, location="file:///etc/passwd")
        elif self.path == "/loop":
            self.answer(302, location="/loop")
        elif self.path == "/slow":
            self.send_response(200)
            self.send_header("Content-Length", "200")
            self.end_headers()
            try:
                for _ in range(200):
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.1)
            except OSError:
                pass
        else:
            self.answer(500, b"unexpected\n")

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
if len(sys.argv) > 3:
    import ssl
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
with open(sys.argv[1] + ".part", "w") as out:
    out.write(str(server.server_address[1]))
import os
os.rename(sys.argv[1] + ".part", sys.argv[1])
server.serve_forever()
