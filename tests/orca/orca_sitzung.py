"""A desktop session of its own in which Orca listens to the program.

An X server (Xvfb) with a window manager, a D-Bus session with the desktop's
accessibility bus, speech-dispatcher with its dummy output and Orca writing
its debug log; the program is driven by keys (xdotool) and what Orca said is
read from the log's "SPEECH OUTPUT" lines. Nothing is waited for by the
clock: every step waits until Orca has spoken what it should, with a
generous limit for a busy machine.
"""

import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WERKZEUGE = ("orca", "speech-dispatcher", "Xvfb", "openbox", "dbus-daemon", "xdotool")
BUS_STARTER = "/usr/libexec/at-spi-bus-launcher"
SPEECHD_DUMMY = "/usr/lib/speech-dispatcher-modules/sd_dummy"

# Long enough for a loaded two-core machine; a step that works takes a second.
GEDULD_S = 120.0
# A whole session ends within this, well before CTest's limit would kill the
# test without its clean-up.
SITZUNG_S = 1200.0
# Orca runs once per user: it refuses to start while another Orca of the same
# user runs, on any display. Sessions of several checkouts on one machine
# take turns through this lock.
SPERRE = "/tmp/tavikdienste-orca-%d.lock" % os.getuid()


class AndererOrca(RuntimeError):
    """Another Orca of this user runs (not one of these tests)."""

# The line ends in the voice Orca used, a dict or a list of them.
_GESPROCHEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\[?\{|$)", re.DOTALL | re.MULTILINE)

# Orca imports this file from its settings folder. Its debug file is written
# with a block buffer, so what it said last could wait there while it idles;
# line by line, the log is read as it is spoken.
_ORCA_ANPASSUNG = """\
import orca.debug
orca.debug.debugLevel = orca.debug.{stufe}
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""


def fehlende_werkzeuge():
    fehlt = [w for w in WERKZEUGE if shutil.which(w) is None]
    for pfad in (BUS_STARTER, SPEECHD_DUMMY):
        if not os.access(pfad, os.X_OK):
            fehlt.append(pfad)
    return fehlt


class NichtGehoert(AssertionError):
    pass


class Sitzung:
    def __init__(self, programm, ausfuehrlich=False):
        """ausfuehrlich: Orca logs every event, not only what it says."""
        self.programm = programm
        self.ausfuehrlich = ausfuehrlich
        self.ordner = None
        self._prozesse = []
        self._programm = None
        self._orca = None
        self._gelesen = 0
        self._marke = 0
        self._saetze = []
        self._rest = b""
        # Key presses and releases Orca has worked through, and as they were
        # when the last key went.
        self._tasten = [0, 0]
        self._vor_der_taste = (0, 0)
        self._frist = time.monotonic() + SITZUNG_S

    # -- set-up --------------------------------------------------------

    def __enter__(self):
        self._sperre = open(SPERRE, "w")
        try:
            self._starten_nach_der_sperre()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def _starten_nach_der_sperre(self):
        self._warte(lambda: _gesperrt(self._sperre), "the other Orca test to end", SITZUNG_S)
        # An Orca that no test started (a screen reader in use) would
        # refuse ours.
        try:
            self._warte(lambda: not _orca_laeuft(), "another Orca of this user to end", 300)
        except NichtGehoert:
            raise AndererOrca("another Orca runs for this user (Orca runs once per user)")
        self._frist = time.monotonic() + SITZUNG_S
        self.ordner = tempfile.mkdtemp(prefix="tavikdienste-orca-")
        self.home = os.path.join(self.ordner, "home")
        self.dokumente = os.path.join(self.home, "Documents")
        self.orca_log = os.path.join(self.ordner, "orca.log")
        os.makedirs(self.dokumente)
        self._starten()

    def __exit__(self, *fehler):
        self.beende_programm()
        for prozess in reversed(self._prozesse):
            _beende(prozess)
        self._prozesse.clear()
        if self.ordner:
            # What the session's own processes started in turn (the
            # accessibility bus, its registry, a speech module, dconf) carries
            # its folder in its environment; nothing else does.
            _beende_alle_mit(self.ordner)
            if fehler and fehler[0] is not None and not issubclass(fehler[0], AndererOrca):
                print(f"The session's files are kept in {self.ordner}")
            else:
                shutil.rmtree(self.ordner, ignore_errors=True)
        self._sperre.close()
        return False

    def _starten(self):
        laufzeit = os.path.join(self.ordner, "run")
        konfig = os.path.join(self.ordner, "config")
        os.makedirs(laufzeit, mode=0o700)
        os.makedirs(os.path.join(konfig, "speech-dispatcher"))
        # The dummy output still opens a sound device; libao's null driver is one.
        with open(os.path.join(self.home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        with open(os.path.join(konfig, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    f'AudioOutputMethod "libao"\nLogDir "{self.ordner}"\n')
        orca_einstellungen = os.path.join(self.ordner, "orca")
        os.makedirs(orca_einstellungen)
        with open(os.path.join(orca_einstellungen, "orca-customizations.py"), "w") as f:
            f.write(_ORCA_ANPASSUNG.format(stufe="LEVEL_ALL" if self.ausfuehrlich else "LEVEL_INFO"))

        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "DBUS_", "XDG_", "WAYLAND", "AT_SPI"))}
        env.update(HOME=self.home, XDG_RUNTIME_DIR=laufzeit, XDG_CONFIG_HOME=konfig,
                   XDG_DATA_HOME=os.path.join(self.ordner, "data"), LANGUAGE="de",
                   TZ=os.environ.get("TZ", "Europe/Berlin"))
        env.pop("DISPLAY", None)
        # Under the sanitizers, as for the other tests on an X server: the X
        # keyboard library's strndup reads a buffer without a terminating NUL,
        # which strndup allows and ASan's strict string check does not.
        if "strict_string_checks=1" in env.get("ASAN_OPTIONS", ""):
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        self.env = env

        lesen, schreiben = os.pipe()
        self._starte(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp"], pass_fds=(schreiben,))
        os.close(schreiben)
        with os.fdopen(lesen) as f:
            anzeige = f.readline().strip()
        if not anzeige:
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = ":" + anzeige

        bus = self._starte(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        self._starte([BUS_STARTER, "--launch-immediately"])
        self._starte(["openbox"])
        self._starte(["speech-dispatcher", "--run-single", "--timeout", "0"])
        self._warte(lambda: os.path.exists(os.path.join(laufzeit, "speech-dispatcher", "speechd.sock")),
                    "speech-dispatcher's socket")
        # Another checkout's test of an older kind may start an Orca of its own
        # between the look and the start; Orca then refuses, and is asked again.
        for versuch in range(5):
            self._orca = self._starte(["orca", "--user-prefs", orca_einstellungen, "--debug-file",
                                       self.orca_log], stdout=None)
            self._warte(lambda: self._orca.poll() is not None or self._gesagt("Bildschirmleser an"),
                        "Orca to start")
            if self._orca.poll() is None:
                break
            self._prozesse.remove(self._orca)
            self._warte(lambda: not _orca_laeuft(), "another Orca of this user to end")
            # The next Orca writes its log anew.
            self._gelesen, self._rest = 0, b""
        self.hoere("Bildschirmleser an", "Screen reader on")

    def _starte(self, befehl, stdout=subprocess.DEVNULL, pass_fds=()):
        """stdout None: into the process's log, as its errors."""
        log = open(os.path.join(self.ordner, os.path.basename(befehl[0]) + ".out"), "ab")
        prozess = subprocess.Popen(befehl, env=self.env, stderr=log, stdout=log if stdout is None else stdout,
                                   pass_fds=pass_fds)
        log.close()
        self._prozesse.append(prozess)
        return prozess

    def _bis(self, geduld):
        return min(time.monotonic() + geduld, self._frist)

    def _warte(self, bedingung, was, geduld=GEDULD_S):
        ende = self._bis(geduld)
        while not bedingung():
            if time.monotonic() > ende:
                raise NichtGehoert(f"waited {geduld:.0f} s for {was}")
            time.sleep(0.1)

    # -- the program -----------------------------------------------------

    def starte_programm(self):
        self.marke()
        self._programm = self._starte([self.programm])
        return self._programm

    def beende_programm(self):
        if self._programm:
            _beende(self._programm)
            self._prozesse.remove(self._programm)
            self._programm = None

    # Orca answers every key before Qt goes on with it: keys sent faster than
    # that wait in a queue, which Qt works off out of order once an answer
    # is late. So each key goes only when Orca has seen the one before. Orca
    # may see only one half of a key: no press of a key that is a shortcut
    # (Qt hands it to the shortcut before its accessibility bridge sees it),
    # no release of a key whose press opened a dialog.
    def taste(self, *tasten):
        for t in tasten:
            self._sende(["xdotool", "key", "--clearmodifiers", t])

    def tippe(self, text):
        for zeichen in text:
            self._sende(["xdotool", "type", zeichen])

    def _sende(self, befehl):
        self._neue_saetze()
        gedrueckt, geloest = self._vor_der_taste
        if self._tasten[0] > gedrueckt and self._tasten[1] == geloest:
            # The last key's release, where one comes, belongs to that key.
            ende = time.monotonic() + 2
            while self._tasten[1] == geloest and time.monotonic() < ende:
                time.sleep(0.05)
                self._neue_saetze()
        self._vor_der_taste = gedrueckt, geloest = tuple(self._tasten)
        subprocess.run(befehl, env=self.env, check=True)
        self._warte(lambda: self._neue_saetze() or self._tasten[0] > gedrueckt or self._tasten[1] > geloest,
                    f"Orca to see {befehl[-1]!r}")

    # -- what Orca said --------------------------------------------------

    def _neue_saetze(self):
        try:
            with open(self.orca_log, "rb") as f:
                f.seek(self._gelesen)
                neu = f.read()
        except FileNotFoundError:
            return
        # Up to the last complete line; a sentence may hold line breaks.
        ende = neu.rfind(b"\n")
        if ende < 0:
            return
        block = self._rest + neu[: ende + 1]
        self._tasten[0] += neu[: ende + 1].count(b"vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT")
        self._tasten[1] += neu[: ende + 1].count(b"vvvvv PROCESS ATSPI_KEY_RELEASED_EVENT")
        self._gelesen += ende + 1
        text = block.decode("utf-8", "replace")
        letzte = 0
        for treffer in _GESPROCHEN.finditer(text):
            self._saetze.append(treffer.group(1))
            letzte = treffer.end()
        # An utterance cut at the block's end is read with the next block.
        offen = text.rfind("SPEECH OUTPUT: '", letzte)
        self._rest = text[offen:].encode() if offen >= 0 else b""

    def marke(self):
        """What is heard from now on counts for the next hoere()."""
        self._neue_saetze()
        self._marke = len(self._saetze)

    def _gesagt(self, text):
        self._neue_saetze()
        return any(text in satz for satz in self._saetze)

    def gehoert(self):
        self._neue_saetze()
        return self._saetze[self._marke:]

    def hoere(self, *texte, geduld=GEDULD_S):
        """Waits until one sentence since the mark holds one of the texts;
        the mark moves behind it. Returns the sentence."""
        ende = self._bis(geduld)
        while True:
            self._neue_saetze()
            for i in range(self._marke, len(self._saetze)):
                if any(t in self._saetze[i] for t in texte):
                    self._marke = i + 1
                    return self._saetze[i]
            if self._orca and self._orca.poll() is not None:
                with open(os.path.join(self.ordner, "orca.out"), errors="replace") as f:
                    raise NichtGehoert(f"Orca ended ({self._orca.returncode}): {f.read().strip()}")
            if self._programm and self._programm.poll() is not None:
                raise NichtGehoert(f"the program ended ({self._programm.returncode}) before "
                                   f"{texte!r} was spoken; heard: {self._saetze[self._marke:]!r}")
            if time.monotonic() > ende:
                raise NichtGehoert(f"not spoken within {geduld:.0f} s: {texte!r}; "
                                   f"heard: {self._saetze[self._marke:]!r}")
            time.sleep(0.1)

    def bis_gehoert(self, taste, *texte, hoechstens=20):
        """Presses the key until one of the texts is spoken (Tab to a control)."""
        for _ in range(hoechstens):
            self._neue_saetze()
            vorher = len(self._saetze)
            self.taste(taste)
            # Each key moves the focus once; what it reached is spoken before
            # the next key goes.
            self._warte(lambda: self._neue_saetze() or len(self._saetze) > vorher, f"a word after {taste}")
            self._warte_auf_ruhe()
            for i in range(self._marke, len(self._saetze)):
                if any(t in self._saetze[i] for t in texte):
                    self._marke = i + 1
                    return self._saetze[i]
        raise NichtGehoert(f"{hoechstens} times {taste} and not spoken: {texte!r}; "
                           f"heard: {self._saetze[self._marke:]!r}")

    def _warte_auf_ruhe(self):
        # Orca speaks what a key reached in one go: the sentences of one
        # focus change follow each other within milliseconds. This only
        # paces the keys; what is checked is waited for by its words.
        ende = self._bis(GEDULD_S)
        anzahl = -1
        while anzahl != len(self._saetze) and time.monotonic() < ende:
            anzahl = len(self._saetze)
            time.sleep(0.5)
            self._neue_saetze()


def _beende(prozess):
    if prozess.poll() is None:
        prozess.terminate()
        try:
            prozess.wait(timeout=10)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait()


def _beende_alle_mit(merkmal):
    """Ends every process whose environment names merkmal (a folder of this
    session's own), by its id."""
    eigene = os.getpid()
    gefunden = []
    for eintrag in os.listdir("/proc"):
        if not eintrag.isdigit() or int(eintrag) == eigene:
            continue
        try:
            with open(f"/proc/{eintrag}/environ", "rb") as f:
                if merkmal.encode() in f.read():
                    gefunden.append(int(eintrag))
        except OSError:
            continue
    for zeichen in (signal.SIGTERM, signal.SIGKILL):
        for pid in gefunden:
            try:
                os.kill(pid, zeichen)
            except ProcessLookupError:
                pass
        ende = time.monotonic() + 5
        while time.monotonic() < ende and any(_lebt(pid) for pid in gefunden):
            time.sleep(0.1)


def _gesperrt(datei):
    try:
        fcntl.flock(datei, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except BlockingIOError:
        return False


def _orca_laeuft():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


def _lebt(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False
