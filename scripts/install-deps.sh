#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Quick when everything is already there: apt is only touched for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format lld
  libwxgtk3.2-dev libwxgtk-webview3.2-dev libxml2-dev libcurl4-openssl-dev libssh2-1-dev libssl-dev
  zlib1g-dev libbz2-dev libarchive-dev libboost-regex-dev libicu-dev uuid-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdg-utils python3 openssl
)
# A window manager for the tests of the program as it opens on a desktop; keys and
# clicks sent to it as X events, and pictures of its screen when a journey fails.
packages+=(openbox xdotool imagemagick)
# The journeys read the pointer's cursor through the display's fixes extension.
packages+=(libxfixes-dev)
# msgfmt builds the translation catalogs of the tests.
packages+=(gettext)
# The archive and folder comparison tests check against other tools' archives,
# listings and unpacks, and extract the checkout's history as oracles.
packages+=(libarchive-tools zip unzip bzip2 python3-pip-whl file git)
# Some tests run a shell command line (/bin/sh).
packages+=(dash)
# Word, RTF and PDF documents are compared as their text, which these convert.
packages+=(poppler-utils docx2txt catdoc)
# The duplicate search is checked against another duplicate finder.
packages+=(fdupes)
# The printing tests read printed pages back as text and count them.
packages+=(poppler-utils ghostscript)
# Synchronisations are judged against rsync.
packages+=(rsync)
# Window journeys read what the window shows: its text off the screen, and what the
# program copies to the clipboard.
packages+=(tesseract-ocr tesseract-ocr-eng xclip)
# Remote account passwords live in the desktop's secret store (the Secret Service).
packages+=(libsecret-1-dev)
# The remote tests start real FTP, FTPS and SFTP servers on loopback, make their
# certificates and keys, use curl as the outside client, and keep secrets in a keyring
# on a private session bus; the program keeps its passwords through libsecret.
packages+=(vsftpd openssh-server openssh-client curl gnome-keyring dbus libsecret-1-dev
           libsecret-tools)
# The batch transfer benchmarks time lftp's mirror beside the program's own batches.
packages+=(lftp)
# An FTP server of the tests' own for the checksum commands and other systems' listings.
packages+=(python3-pyftpdlib)
# Journeys drop files and folders on the program from a drag source of their own, and
# read what its windows say through the desktop's accessibility bus.
packages+=(python3-gi gir1.2-gtk-3.0 at-spi2-core gir1.2-atspi-2.0)
# `install-deps.sh fuzz`: also the compiler and runtime of the instrumented fuzz build.
[[ "${1:-}" == fuzz ]] && packages+=(clang-14 libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# Those servers run only as the tests' children on 127.0.0.1: their packages must not
# start system-wide ones on every address while they install.
policy=/usr/sbin/policy-rc.d
if [[ ! -e $policy ]]; then
  printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
  $sudo chmod 755 "$policy"
  trap '$sudo rm -f "$policy"' EXIT
fi
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
