#!/usr/bin/env python3
"""Reads ThreadSanitizer's report files and shows the reports through our own code.

The toolkit, GLib, GTK, fontconfig and the web engine race among themselves, and
ThreadSanitizer cannot see most of their locks; a report is ours when our own code
(app/ or tests/) makes one of its racing accesses: in an access stack, the first frame
past the checker's interceptors, the C and C++ runtime and inlined header code is in
our source. A race between two library threads that our code merely called into is
left out, and so is everything that only says where memory was allocated or where a
thread was started: every thread of the program is started from our code. A suppression by library name cannot do
this: our workers are started from inside the toolkit's thread class, so every one of
their stacks has a frame in the toolkit's library.

A thread leak (a thread that ended and was never joined) has only the stack that started
the thread: it is ours when that stack is. A process forked from the program (the
libraries' helpers do) inherits the checker's record of every thread its parent had, and
its _exit reports those its parent had not joined yet, and the parent joins them itself:
they are left out and counted apart. A test's child writes to report files of its own
("<log_path>.forked.<pid>"), where every leak is such; elsewhere a thread older than the
process (its id below the process id) tells one, until process ids wrap around.

A process the checker ends because it starts a thread after a fork from a many-threaded
parent ("... Dying") ends with the run's exit code, 0, as if it had done its work: each
such line is shown and fails the run.

Usage: tsan_reports.py [--root CHECKOUT] FOLDER|FILE...
       tsan_reports.py --self-test
       tsan_reports.py --planted PROGRAM   (runs a program with a race planted through
                                            our code: the filter must show it)
Exit status 0 when no report has a frame of ours, 1 when some has (each such report is
printed once, with the file it came from), 2 when a report file cannot be read.
"""
import io
import os
import re
import subprocess
import sys
import tempfile

SEPARATOR = "=================="
# A frame: its place (file:line, or <null>) and its module.
FRAME = re.compile(r"^\s*#\d+ .* (\S+) \(([^()]*)\)$")
HEADER = re.compile(r"^WARNING: ThreadSanitizer: (.+?) \(pid=(\d+)\)")
LEAKED = re.compile(r"^  Thread T\d+ \(tid=(\d+), finished\) created by")
DYING = re.compile(r"^ThreadSanitizer: starting new threads after multi-threaded fork .*Dying")
OURS = re.compile(r"(?:^|/)(?:app|tests)/")
FORKED = re.compile(r"\.forked\.\d+$")


def split_reports(text):
    """The reports of one file, each as its list of lines."""
    reports, current = [], None
    for line in text.splitlines():
        if HEADER.match(line):
            current = [line]
            reports.append(current)
        elif current is not None:
            if line.startswith(SEPARATOR) or line.startswith("ThreadSanitizer: reported"):
                current = None
            else:
                current.append(line)
    return reports


# Sections that tell where memory or a thread came from, or what ordered the accesses;
# only the stacks of the accesses themselves say whose race it is.
CONTEXT = re.compile(r"^  (Location is|Thread T\d+|Main thread|Mutex M\d+ .*created at|"
                     r"As if synchronized)")
# Frames that make an access on their caller's behalf: the checker's interceptors, the
# C and C++ runtime libraries, and header code inlined into the caller.
ON_BEHALF = re.compile(r"(^\.\./\.\./\.\./|/libsanitizer/|^/usr/include/|\(libtsan\.so|"
                       r"\(libc\.so|\(libstdc\+\+\.so|\(libm\.so)")


def ours(path, root):
    if root and os.path.isabs(path):
        if not path.startswith(root.rstrip("/") + "/"):
            return False
        path = os.path.relpath(path, root)
    return not path.startswith("/usr/") and bool(OURS.search(path))


def inherited_leak(report, path):
    """A thread leak a forked child reports of its parent's threads: in a test child's
    own report file, or of threads older than the process that reports it."""
    header = HEADER.match(report[0])
    if header.group(1) != "thread leak":
        return False
    if FORKED.search(os.path.basename(path)):
        return True
    tids = [int(match.group(1)) for match in map(LEAKED.match, report) if match]
    return bool(tids) and all(tid < int(header.group(2)) for tid in tids)


def our_frames(report, root):
    """The frames of our code that make one of report's accesses: in each access stack,
    the first frame past those acting on their caller's behalf, when it is ours. A thread
    leak's only stack is the one that started the thread."""
    leak = HEADER.match(report[0]).group(1) == "thread leak"
    frames, in_context, deciding = [], False, False
    for line in report:
        if line.startswith("  ") and not line.startswith("   "):
            in_context = bool(CONTEXT.match(line)) and not (leak and LEAKED.match(line))
            deciding = not in_context
            continue
        match = FRAME.match(line)
        if not match or not deciding:
            continue
        place, module = match.group(1), match.group(2)
        if ON_BEHALF.search(place) or ON_BEHALF.search("(" + module):
            continue
        deciding = False
        if ours(re.sub(r":\d+(:\d+)?$", "", place), root):
            frames.append(line.strip())
    return frames


def signature(report, frames):
    """What makes two reports the same race: its kind and our first frames of each stack."""
    kind = HEADER.match(report[0]).group(1)
    firsts, seen_stack = [], False
    for line in report[1:]:
        if not line.startswith(" "):
            seen_stack = False
            continue
        if FRAME.match(line) and not seen_stack and line.strip() in frames:
            firsts.append(re.sub(r"^#\d+ ", "", line.strip()))
            seen_stack = True
    return (kind, tuple(firsts))


def report_files(paths):
    for path in paths:
        if os.path.isdir(path):
            for name in sorted(os.listdir(path)):
                yield os.path.join(path, name)
        else:
            yield path


def run(paths, root, out):
    kept, left_out, inherited, dying, shown = 0, 0, 0, 0, set()
    for path in report_files(paths):
        try:
            with open(path, encoding="utf-8", errors="replace") as handle:
                text = handle.read()
        except OSError as error:
            print(f"{path}: {error.strerror}", file=out)
            return 2
        for line in text.splitlines():
            if DYING.match(line):
                dying += 1
                print(SEPARATOR, file=out)
                print(f"{os.path.basename(path)}: {line}", file=out)
        for report in split_reports(text):
            if inherited_leak(report, path):
                inherited += 1
                continue
            frames = our_frames(report, root)
            if not frames:
                left_out += 1
                continue
            kept += 1
            key = signature(report, frames)
            if key in shown:
                continue
            shown.add(key)
            print(SEPARATOR, file=out)
            print(f"{os.path.basename(path)}:", file=out)
            print("\n".join(report), file=out)
    distinct = len(shown)
    print(f"ThreadSanitizer: {kept} reports through our code ({distinct} distinct), "
          f"{left_out} wholly inside other libraries left out, {inherited} thread leaks "
          f"a forked process inherited left out, {dying} processes ended after a fork",
          file=out)
    return 1 if kept or dying else 0


TOOLKIT_ONLY = """==================
WARNING: ThreadSanitizer: data race (pid=100)
  Write of size 8 at 0x7b0400000010 by thread T3:
    #0 g_slice_alloc <null> (libglib-2.0.so.0+0x7a1b2)
    #1 <null> <null> (libgtk-3.so.0+0x1234)

  Previous read of size 8 at 0x7b0400000010 by main thread:
    #0 g_main_context_iteration <null> (libglib-2.0.so.0+0x55d0e)
    #1 wxGUIEventLoop::DoRun() <null> (libwx_gtk3u_core-3.2.so.0+0x2c3f1)

SUMMARY: ThreadSanitizer: data race (/lib/x86_64-linux-gnu/libglib-2.0.so.0+0x7a1b2) in g_slice_alloc
==================
"""

# A worker started by the toolkit's thread class: every stack ends in libwx_baseu, so a
# suppression of that library would hide it.
OUR_WORKER = """==================
WARNING: ThreadSanitizer: data race (pid=101)
  Write of size 4 at 0x7b0c00001234 by thread T7:
    #0 RowTable::Clear() ../app/textmodel/RowTable.cpp:41 (zd_tests+0x4a1b2)
    #1 zdxThread::Entry() ../app/services/zdxThread.cpp:88 (zd_tests+0x51000)
    #2 wxThreadInternal::PthreadStart(wxThread*) <null> (libwx_baseu-3.2.so.0+0x1a2b3)

  Previous read of size 4 at 0x7b0c00001234 by main thread:
    #0 RowTable::At(long) const /work/x/app/textmodel/RowTable.cpp:60 (zd_tests+0x4a300)
    #1 wxAppConsoleBase::CallEventHandler() <null> (libwx_baseu-3.2.so.0+0x10101)

SUMMARY: ThreadSanitizer: data race ../app/textmodel/RowTable.cpp:41 in RowTable::Clear()
==================
"""


# The toolkit's own mutex, raced on inside the toolkit by two of our workers.
TOOLKIT_STARTED_BY_US = """==================
WARNING: ThreadSanitizer: data race (pid=102)
  Write of size 1 at 0x7b100000a7c0 by main thread:
    #0 pthread_mutex_destroy ../../../../src/libsanitizer/tsan/tsan_interceptors_posix.cpp:1312 (libtsan.so.2+0x42191)
    #1 <null> <null> (libwx_baseu-3.2.so.0+0x1cd809)

  Previous atomic read of size 1 at 0x7b100000a7c0 by thread T14:
    #0 pthread_mutex_lock ../../../../src/libsanitizer/sanitizer_common/sanitizer_common_interceptors.inc:4324 (libtsan.so.2+0x558e1)
    #1 <null> <null> (libwx_baseu-3.2.so.0+0x1cfd85)

  As if synchronized via sleep:
    #0 nanosleep ../../../../src/libsanitizer/tsan/tsan_interceptors_posix.cpp:358 (libtsan.so.2+0x620f6)
    #1 TearDown /work/x/tests/services/TaskThreadsEndEnvironment.cpp:38 (zd_tests+0x3014d8)

  Location is heap block of size 56 at 0x7b100000a7c0 allocated by thread T2:
    #0 operator new(unsigned long) ../../../../src/libsanitizer/tsan/tsan_new_delete.cpp:64 (libtsan.so.2+0x87323)
    #1 wxMutex::wxMutex(wxMutexType) <null> (libwx_baseu-3.2.so.0+0x1cd773)

  Thread T14 (tid=28247, finished) created by main thread at:
    #0 pthread_create ../../../../src/libsanitizer/tsan/tsan_interceptors_posix.cpp:1001 (libtsan.so.2+0x5e686)
    #1 <null> <null> (libwx_baseu-3.2.so.0+0x1d0015)
    #2 CTextModes::EditMergeUndoRedo() ../app/textcompare/CTextModesUndo.cpp:91 (zd_tests+0x38522e)

SUMMARY: ThreadSanitizer: data race (/lib/x86_64-linux-gnu/libwx_baseu-3.2.so.0+0x1cd809)
==================
"""


def leak_report(pid, tid):
    return f"""==================
WARNING: ThreadSanitizer: thread leak (pid={pid})
  Thread T1 (tid={tid}, finished) created by main thread at:
    #0 pthread_create ../../../../src/libsanitizer/tsan/tsan_interceptors_posix.cpp:1001 (libtsan.so.2+0x5e686)
    #1 std::thread::_M_start_thread(std::unique_ptr<std::thread::_State, std::default_delete<std::thread::_State> >, void (*)()) <null> (libstdc++.so.6+0xd4578)
    #2 std::thread& std::vector<std::thread>::emplace_back() /usr/include/c++/12/bits/vector.tcc:123 (zandolin+0x46318c)
    #3 EncodingPrecheck::Start(std::vector<wxString> const&, int) ../app/textcompare/EncodingPrecheck.cpp:86 (zandolin+0x4621cf)
    #4 main ../app/mainframe/program/ZandolinXMain.cpp:63 (zandolin+0xccba4)

SUMMARY: ThreadSanitizer: thread leak (/lib/x86_64-linux-gnu/libstdc++.so.6+0xd4578)
==================
"""


DYING_CHILD = ("ThreadSanitizer: starting new threads after multi-threaded fork is not "
               "supported. Dying (set die_after_fork=0 to override)\n")


def self_test():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        def check(name, text, want_status, want_shown):
            path = os.path.join(folder, name)
            with open(path, "w") as handle:
                handle.write(text)
            sink = io.StringIO()
            status = run([path], "/work/x", sink)
            shown = sink.getvalue()
            if status != want_status:
                failures.append(f"{name}: status {status}, expected {want_status}")
            if shown.count("RowTable::Clear() ../app") != want_shown:
                failures.append(f"{name}: the worker's race shown "
                                f"{shown.count('RowTable::Clear() ../app')} times, not {want_shown}")
            if "g_slice_alloc" in shown:
                failures.append(f"{name}: a report wholly inside other libraries is shown")
            return shown

        check("toolkit.1", TOOLKIT_ONLY, 0, 0)
        check("worker.2", OUR_WORKER, 1, 1)
        check("both.3", TOOLKIT_ONLY + OUR_WORKER + OUR_WORKER, 1, 1)
        check("empty.4", "", 0, 0)
        check("started.5", TOOLKIT_STARTED_BY_US, 0, 0)
        # A thread of ours never joined, in the process that made it; the same thread as
        # a forked child inherits it.
        if "EncodingPrecheck::Start" not in check("leak.6", leak_report(200, 230), 1, 0):
            failures.append("leak.6: the unjoined thread of ours is not shown")
        check("inherited.7", leak_report(260, 230), 0, 0)
        # Process ids wrapped around before the fork: the child's own file tells.
        check("report.forked.9", leak_report(200, 230), 0, 0)
        if "Dying" not in check("dying.8", DYING_CHILD, 1, 0):
            failures.append("dying.8: the ended process is not shown")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


def planted(program):
    """Runs program, whose worker races with its main thread through our code, under
    the thread checker: the filter must keep its report."""
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, TSAN_OPTIONS=f"exitcode=0 log_path={folder}/report")
        ran = subprocess.run([program], env=env, stdout=subprocess.DEVNULL, timeout=300)
        if ran.returncode != 0:
            print(f"{program} ended with status {ran.returncode}")
            return 1
        if not os.listdir(folder):
            print(f"{program} left no report: is it built with the thread checker?")
            return 1
        sink = io.StringIO()
        status = run([folder], None, sink)
        print(sink.getvalue(), end="")
        if status != 1 or "RowTable" not in sink.getvalue():
            print("the planted race was left out")
            return 1
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) == 3 and argv[1] == "--planted":
        return planted(argv[2])
    args = argv[1:]
    root = None
    if len(args) >= 2 and args[0] == "--root":
        root, args = os.path.abspath(args[1]), args[2:]
    if not args:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return run(args, root, sys.stdout)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
