"""A private CUPS for one scenario: its own configuration, spool, cache and
log folders under a temporary folder, listening only on a free port of
127.0.0.1, with three queues that stand for today's kinds of printer:

- "raa": a raw queue to a socket listener of this process (an old printer
  on the network that takes the bytes as they come), and "gammel", a queue
  with a driver to the same listener;
- "pdf": the PDF printer of cups-pdf;
- "ipp": an IPP Everywhere printer, ippeveprinter taking PDF, which keeps
  every document it is sent.

    with Privat_Cups() as cups:       # raises Kan_Ikke_Starte with the reason
        miljoe = cups.miljoe           # CUPS_SERVER for lp, lpstat, lpoptions
        ...
        cups.raa_bytes(), cups.ipp_dokumenter(), cups.pdf_filer()

Everything is stopped and removed at the end; only a client given
CUPS_SERVER reaches it while it runs.
"""

import glob
import os
import pwd
import shutil
import socket
import subprocess
import tempfile
import threading
import time

CUPSD = "/usr/sbin/cupsd"
CUPS_PDF = "/usr/lib/cups/backend/cups-pdf"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
CUPS_PDF_KONF = "/etc/cups/cups-pdf.conf"


class Kan_Ikke_Starte(Exception):
    """The private CUPS cannot run on this machine; the text says why."""


def fri_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def vent(betingelse, frist, hvad):
    slut = time.monotonic() + frist
    while not betingelse():
        if time.monotonic() > slut:
            raise Kan_Ikke_Starte(f"{hvad} did not come within {frist} s")
        time.sleep(0.1)


class Lytter:
    """A printer on a socket: keeps the bytes of each connection."""

    def __init__(self):
        self.sokkel = socket.socket()
        self.sokkel.bind(("127.0.0.1", 0))
        self.sokkel.listen(4)
        self.port = self.sokkel.getsockname()[1]
        self.job = []
        self.traad = threading.Thread(target=self._lyt, daemon=True)
        self.traad.start()

    def _lyt(self):
        while True:
            try:
                forbindelse, _ = self.sokkel.accept()
            except OSError:
                return
            data = b""
            with forbindelse:
                while blok := forbindelse.recv(65536):
                    data += blok
            self.job.append(data)

    def luk(self):
        self.sokkel.close()


class Privat_Cups:
    def __init__(self):
        self.rod = None
        self.processer = []
        self.lytter = None

    # ---- starting ----

    def __enter__(self):
        for program in (CUPSD, CUPS_PDF, CUPS_PDF_PPD, CUPS_PDF_KONF):
            if not os.path.exists(program):
                raise Kan_Ikke_Starte(f"{program} is missing")
        for program in ("lpadmin", "lp", "lpstat", "ippeveprinter", "dbus-daemon", "pdftotext"):
            if not shutil.which(program) and not os.path.exists(f"/usr/sbin/{program}"):
                raise Kan_Ikke_Starte(f"{program} is missing")
        self.rod = tempfile.mkdtemp(prefix="privat-cups-")
        os.chmod(self.rod, 0o755)  # the filters run as the user lp
        try:
            self._start()
        except OSError as e:  # e.g. not allowed to hand its folders to the user lp
            self.__exit__(None, None, None)
            raise Kan_Ikke_Starte(str(e)) from e
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _mappe(self, navn, rettigheder=0o755):
        sti = os.path.join(self.rod, navn)
        os.makedirs(sti, exist_ok=True)
        os.chmod(sti, rettigheder)
        return sti

    def _start(self):
        self.port = fri_port()
        konf = self._mappe("konf")
        self.log = self._mappe("log")
        spool = self._mappe("spool", 0o710)
        for mappe, rettigheder in (("spool/tmp", 0o1777), ("cache", 0o770), ("tilstand", 0o755)):
            self._mappe(mappe, rettigheder)
        for mappe in ("spool", "cache"):
            shutil.chown(os.path.join(self.rod, mappe), group="lp")
        self._mappe("konf/ppd")
        with open(os.path.join(konf, "cupsd.conf"), "w") as f:
            f.write(f"Listen 127.0.0.1:{self.port}\n"
                    "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                    "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                    "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n")
        with open(os.path.join(konf, "cups-files.conf"), "w") as f:
            f.write(f"ServerRoot {konf}\nRequestRoot {spool}\nTempDir {self.rod}/spool/tmp\n"
                    f"CacheDir {self.rod}/cache\nStateDir {self.rod}/tilstand\n"
                    f"AccessLog {self.log}/access_log\nErrorLog {self.log}/error_log\nPageLog {self.log}/page_log\n"
                    "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice No\n"
                    "User lp\nGroup lp\nSystemGroup root\n")
        self.miljoe = {"CUPS_SERVER": f"127.0.0.1:{self.port}"}
        self._koer_baggrund([CUPSD, "-f", "-c", f"{konf}/cupsd.conf", "-s", f"{konf}/cups-files.conf"])
        vent(lambda: self._svarer(), 10, "cupsd's answer")
        self._ipp_printer()
        self.lytter = Lytter()
        self._lpadmin("raa", "-v", f"socket://127.0.0.1:{self.lytter.port}", "-m", "raw")
        # a printer on the same socket with a driver: not a raw queue
        # (without SNMP, which a listener does not answer: the backend would wait for it)
        self._lpadmin("gammel", "-v", f"socket://127.0.0.1:{self.lytter.port}/?snmp=false", "-P", CUPS_PDF_PPD)
        self._lpadmin("pdf", "-v", "cups-pdf:/", "-P", CUPS_PDF_PPD)
        self._lpadmin("ipp", "-v", f"ipp://localhost:{self.ipp_port}/ipp/print", "-m", "everywhere")

    def _koer_baggrund(self, argumenter, **valg):
        p = subprocess.Popen(argumenter, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, env=dict(os.environ, **valg.pop("miljoe", {})), **valg)
        self.processer.append(p)
        return p

    def _svarer(self):
        if any(p.poll() is not None for p in self.processer):
            fejl = self.fejllog()
            raise Kan_Ikke_Starte("cupsd ended at start" + (f": {fejl.strip().splitlines()[-1]}" if fejl else ""))
        return self.koer("lpstat", "-r").returncode == 0

    def _ipp_printer(self):
        """ippeveprinter taking PDF and keeping each document; its "printing"
        is /bin/true, without which it would pause 5 to 15 s a job. It asks Avahi on the system bus and will
        not start without a bus at all; a private bus without Avahi lets it
        go on without announcing itself."""
        adresse = os.path.join(self.rod, "dbus.adresse")
        with open(adresse, "w") as f:
            p = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                 stdout=f, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        self.processer.append(p)
        vent(lambda: os.path.getsize(adresse) > 0, 10, "the private dbus-daemon")
        with open(adresse) as f:
            bus = f.read().strip()
        self.ipp_port = fri_port()
        self.ipp_spool = self._mappe("ipp")
        self._koer_baggrund(["ippeveprinter", "-p", str(self.ipp_port), "-f", "application/pdf", "-k", "-c", "/bin/true",
                             "-d", self.ipp_spool, "-r", "off", "-n", "localhost", "Proeveprinter"],
                            miljoe={"DBUS_SYSTEM_BUS_ADDRESS": bus})

        def lytter():
            with socket.socket() as s:
                return s.connect_ex(("127.0.0.1", self.ipp_port)) == 0
        vent(lytter, 10, "ippeveprinter's port")

    def _lpadmin(self, navn, *argumenter):
        r = self.koer("lpadmin", "-p", navn, "-E", *argumenter)
        if r.returncode != 0:
            raise Kan_Ikke_Starte(f"lpadmin -p {navn}: {r.stderr.strip()}")

    # ---- using ----

    def koer(self, *argumenter):
        return subprocess.run(argumenter, capture_output=True, text=True, env=dict(os.environ, **self.miljoe))

    def fejllog(self):
        sti = os.path.join(self.log, "error_log")
        return open(sti, errors="replace").read() if os.path.exists(sti) else ""

    def vent_paa_job(self, frist=60):
        """Waits until the spooler has no job left to do; True when done."""
        slut = time.monotonic() + frist
        while time.monotonic() < slut:
            if not self.koer("lpstat", "-o").stdout.strip():
                return True
            time.sleep(0.2)
        return False

    def raa_bytes(self):
        return list(self.lytter.job)

    def ipp_dokumenter(self):
        """The documents ippeveprinter kept, oldest first."""
        return sorted(glob.glob(os.path.join(self.ipp_spool, "**", "*.pdf"), recursive=True), key=os.path.getmtime)

    def pdf_filer(self, titel):
        """The files cups-pdf wrote for jobs of that title: its folder is
        the one of its configuration (Out, ${HOME} the user's home)."""
        ud = "${HOME}/PDF"
        with open(CUPS_PDF_KONF) as f:
            for linje in f:
                if linje.startswith("Out "):
                    ud = linje[4:].strip()
        ud = ud.replace("${HOME}", pwd.getpwuid(os.getuid()).pw_dir)
        return sorted(glob.glob(os.path.join(glob.escape(ud), glob.escape(titel) + "__*.pdf")))

    # ---- stopping ----

    def __exit__(self, *_):
        for p in reversed(self.processer):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self.processer = []
        if self.lytter:
            self.lytter.luk()
        if self.rod:
            shutil.rmtree(self.rod, ignore_errors=True)
            self.rod = None
