#!/usr/bin/env python3
"""A local stand-in for the maker's server and web site, for demos and tests of the app.

It listens on 127.0.0.1 only and answers what the app asks for:

  /quillo/quillo.php?usevids=check&rnd=N    the ads configuration, a reply chosen by --ads-reply
  /quillo/quillo.php?uninstallreason=TEXT   the uninstall reason: recorded, answered OK (or 500)
  /php/getlink.php?...&ind=N&pr=apsa_ql      a house-ad page whose title carries the ad marker
  /php/getlink.php?pr=Quillo_Videos&ind=N   a redirect to the demonstration video's page
  /appads/ads/VML_320_AD1.jpg               the bottom-banner picture (VML_320_AD1.jpg here)
  /, /apps_for_mobiles/, /mobileapps/..., /privacy.html, ...   pages of the maker's web site

The first line on standard output is "listening on http://127.0.0.1:PORT" (with --port 0 the
system picks a free port); every request the app makes follows as one line "GET PATH?QUERY".
"""

import argparse
import html
import http.server
import os
import sys
import urllib.parse

# Drawn once by draw_banner.py, which needs Pillow; this server itself needs none.
BANNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "VML_320_AD1.jpg")

ADS_REPLIES = {
    "web": "ads=web",                      # neither keyword: web ads, no cookies
    "usevids": "ads=usevids",              # video ads
    "cookies": "ads=web|cookieson",        # web ads that keep cookies
    "both": "usevids|cookieson",
    "error": "Error: the ads service is resting",
    "empty": "",
}

AD_MARKER, TALL_AD_MARKER = "[VMN132]", "[VMN132BIG]"

# Paths of the maker's web site the app opens; anything under these prefixes gets a page.
SITE_PREFIXES = ("/apps_for_mobiles/", "/mobileapps/", "/services/", "/videos/", "/privacy.html")


def page(title, body):
    return ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>%s</title></head>"
            "<body style='background:transparent;font-family:sans-serif;color:#fff'>"
            "<h1>%s</h1><p>%s</p></body></html>" % (html.escape(title), html.escape(title), html.escape(body)))


def ad_title(index, markers):
    """Odd indices get the normal marker, even ones the tall one (with --markers both)."""
    if markers == "none":
        return "Quillo house ad %d" % index
    tall = markers == "tall" or (markers == "both" and index % 2 == 0)
    return "Quillo house ad %d %s" % (index, TALL_AD_MARKER if tall else AD_MARKER)


class MakerHandler(http.server.BaseHTTPRequestHandler):
    server_version = "QuilloMakerStandIn/1"
    options = None  # set by make_server
    picture = b""

    def log_message(self, fmt, *args):  # the request lines below are the log
        pass

    def send(self, status, content_type, body, extra_headers=()):
        data = body if isinstance(body, bytes) else body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-store")
        for name, value in extra_headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
        print("GET " + self.path, flush=True)
        one = lambda key: query.get(key, [""])[0]
        if url.path == "/quillo/quillo.php":
            if "uninstallreason" in query:
                if self.options.reason_reply == "fail":
                    return self.send(500, "text/plain", "Error: not recorded")
                return self.send(200, "text/plain", "OK")
            if one("usevids") == "check":
                return self.send(200, "text/plain", self.options.ads_reply)
            return self.send(400, "text/plain", "Error: unknown request")
        if url.path == "/php/getlink.php":
            index = int(one("ind")) if one("ind").isdigit() else 0
            if one("pr") == "Quillo_Videos":
                return self.send(302, "text/plain", "", [("Location", "/videos/%d.html" % index)])
            return self.send(200, "text/html; charset=utf-8",
                             page(ad_title(index, self.options.markers), "Programme %s, API %s" % (one("pr"), one("API"))))
        if url.path == "/appads/ads/VML_320_AD1.jpg":
            return self.send(200, "image/jpeg", self.picture)
        if url.path == "/" or url.path.startswith(SITE_PREFIXES):
            return self.send(200, "text/html; charset=utf-8", page("Quillo Scales " + url.path, "A page of the maker's site."))
        return self.send(404, "text/plain", "not found")


class MakerServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, options):
        with open(options.banner, "rb") as f:
            picture = f.read()
        handler = type("Handler", (MakerHandler,), {"options": options, "picture": picture})
        super().__init__(("127.0.0.1", port), handler)


def parse_args(argv):
    p = argparse.ArgumentParser(description="Local stand-in for the maker's server and web site (127.0.0.1 only).")
    p.add_argument("--port", type=int, default=8765, help="port to listen on; 0 picks a free one (default 8765)")
    p.add_argument("--ads-reply", default="web",
                   help="reply to the ads configuration: %s, or any literal text (default web)" % ", ".join(ADS_REPLIES))
    p.add_argument("--banner", default=BANNER, help="the file served as the bottom-banner picture (default VML_320_AD1.jpg here)")
    p.add_argument("--reason-reply", choices=("ok", "fail"), default="ok", help="answer to an uninstall reason")
    p.add_argument("--markers", choices=("both", "normal", "tall", "none"), default="both",
                   help="ad page titles: normal marker on odd pages and tall on even (both), one kind, or none")
    options = p.parse_args(argv)
    options.ads_reply = ADS_REPLIES.get(options.ads_reply, options.ads_reply)
    return options


def main(argv=None):
    options = parse_args(sys.argv[1:] if argv is None else argv)
    server = MakerServer(options.port, options)
    print("listening on http://127.0.0.1:%d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
