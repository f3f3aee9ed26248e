<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>In einen Unterordner des aktuellen Ordners wechseln und ihn auflisten</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>Verbindung prüfen, wie auf der Optionen-Seite</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>Verbunden mit %1
Status: %2</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command line&apos;s syntax, typed as shown.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two verb names (or a list of them and one more): &quot;send and receive&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1 (farolin-cli --help listet die Befehle)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>Optionen aller Befehle:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Adresse von Brevant (Standard: die in den Einstellungen von Farolin)</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>Zuerst diese Maschine wählen, wie die Auswahlliste im Fenster</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>Ein JSON-Objekt pro Ergebnis</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>Meldungen in dieser Sprache (de, zh_CN, en...); JSON bleibt englisch</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>Exit-Status: 0 erledigt, 1 abgelehnt, keine Brevant-Antwort oder Übertragung nicht beendet, 2 falscher Aufruf, 3 Server nicht erreicht oder HTTP-Fehler, 130 Strg+C.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help sagt mehr über einen Befehl.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 gehört nur zu %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 nimmt ein Argument: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 nimmt kein Argument</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine braucht einen Maschinennamen</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server braucht HOST oder HOST:PORT mit einem Port von 1 bis 65535</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>keine Serveradresse: --server HOST[:PORT] angeben oder auf der Optionen-Seite von Farolin eine festlegen (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>Optionen von %1:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Remote control for the Brevant NC file-transfer server.</source>
        <translation>Fernbedienung für den NC-Dateiübertragungsserver Brevant.</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>Das Fenster in dieser Sprache zeigen (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en für Englisch)</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>Diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>Auch die Optionen von Qt selbst, etwa -platform, werden angenommen.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>der Server führt keine Maschine %1 (er führt: %2)</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>der Server hat nicht auf %1 umgeschaltet: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 hat keinen Ordner %2</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>die Anfrage konnte nicht gestellt werden: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>Server nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>der Server antwortete mit einem Fehler: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>die Antwort des Servers ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>der Server hat eine leere Antwort gesendet</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>der Server lehnte ab: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>die Übertragung wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>nach %1 Abfragen wurde kein Ende der Übertragung gemeldet</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>Keine Unterordner</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>Im Programm zu suchender Text</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>Gefundene Treffer</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>Zum vorigen Treffer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>Zum nächsten Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>Ebene höher</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startordner</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Zurück zur Hauptseite</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>Dateimaske festlegen</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>Ordner und Dateien des aktuellen Ordners</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>Zum übergeordneten Ordner wechseln</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>Zum Startordner der Maschine wechseln</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>Aktuellen Ordner neu auflisten</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>Aktueller Ordner und Maske</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. Maschine wählen: </translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>Drücken Sie zuerst Status: Damit werden die Maschinenliste, die Dateiliste und der Status von Brevant aktualisiert. Wählen Sie dann Ihre Maschine in der Auswahlliste Maschine. Sie enthält dieselben Maschinen wie die Maschinenliste in Brevant selbst; die Wahl einer Maschine schaltet Brevant auf den Ordner und die Übertragungseinstellungen dieser Maschine um.</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. Datei suchen:</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>Dateien öffnet die Liste der Ordner und Dateien auf dem Brevant-PC. Ordner zeigen das Ordnersymbol, Dateien keines. Tippen Sie auf einen Ordner, um ihn zu öffnen, oder drücken Sie Ebene höher, um eine Ebene nach oben zu gehen; der Pfad oben zeigt, wo Sie sind. Tippen Sie auf eine Datei, um mit dieser Datei zur Hauptseite zurückzukehren, bereit zum Senden oder Empfangen.</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. Senden oder Empfangen</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>Senden lässt Brevant die gewählte Datei an die Maschine senden. Empfangen lässt Brevant auf eine Datei von der Maschine warten und sie unter dem gewählten Dateinamen speichern.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>Status verbindet mit Brevant, füllt die Maschinenauswahl und die Dateiliste und zeigt die Meldung, die Brevant gerade anzeigt.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>Senden lässt Brevant die unter &quot;Datei:&quot; angezeigte Datei laden und zum Senden an die Maschinensteuerung bereitstellen. Ist die Übertragung beendet, lautet der Status &quot;Finished Sending&quot;.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empf.</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>Empfangen macht Brevant bereit, eine Datei von der Maschinensteuerung zu übernehmen und unter dem bei &quot;Datei:&quot; angezeigten Namen zu speichern. Ist die Übertragung beendet, lautet der Status &quot;Finished Receiving&quot;. Laden Sie danach die Dateiliste neu, um Größe und Datum der neuen Datei zu sehen, angezeigt als (Bytes) m/d/yy; Stunde:Minute.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>Mit der Taste Dateiname geben Sie einen neuen Dateinamen im aktuellen Ordner ein, so dass Sie eine Datei senden oder empfangen können, ohne sie zu suchen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>Reset wirkt wie die Schaltfläche Cancel in Brevant: Was Brevant gerade tut, wird abgebrochen, und es wartet auf den nächsten Befehl.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>Farolin spricht mit Brevant über ein lokales Netzwerk, meist über einen WLAN-Router, mit dem Ihr Mobilgerät verbunden ist. PC und Gerät müssen im selben lokalen Netzwerk sein. Um Farolin über das Internet auszuprobieren, geben Sie demo.brevant.example als Adresse und 80 als Port ein.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Geben Sie die IP-Adresse und den Port des PCs ein, auf dem Brevant läuft. Brevant zeigt beides in seinem Hauptmenü unter Settings, Remote Control. Der Standardport ist 8081.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>Dateien zeigt die Dateien und Ordner auf dem PC. Tippen Sie auf einen Ordner, um ihn zu öffnen, und gehen Sie mit Ebene höher zurück; wählen Sie dann die Datei zum Senden oder Empfangen.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startordner</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>Startordner wechselt zu dem in Brevant eingerichteten Anzeigeordner. Jede Maschine kann einen eigenen Startordner haben.</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>Wurde eine Datei auf dem PC empfangen, drücken Sie Neu laden, um zu prüfen, ob sie gespeichert wurde. Jede Dateizeile zeigt, wann die Datei zuletzt geändert wurde und wie viele Zeichen sie enthält.</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>Anzeigen öffnet die aktuelle Datei auf der Anzeigeseite. Die Datei kann dort nicht geändert werden, und nur ihre ersten 50000 Zeichen werden angezeigt. Suchen, oder Strg+F, sucht ein Wort darin, etwa eine Werkzeugnummer: Auf und Ab springen von einer Fundstelle zur nächsten, und Esc schließt die Suchleiste. Bahn zeichnet das Programm: Eilgangbewegungen gestrichelt, Vorschubbewegungen durchgezogen, jedes Werkzeug in eigener Farbe, Bohrungen als Kreise, mit der Größe der Bewegungen, einer geschätzten Laufzeit und den Zeilen, die nicht gezeichnet werden konnten. Das Bild öffnet sich auf die Vorschubbewegungen eingepasst; ein Doppeltippen oder die Taste Alles zeigt alle Bewegungen. Tippen Sie auf ein Werkzeug unter dem Bild, um nur seine Bewegungen zu sehen. Drücken Sie Messen und tippen Sie dann auf zwei Punkte, um den Abstand zwischen ihnen zu messen; Esc löscht die Messung. Tippen Sie auf eine Bewegung, um ihre Zeile im Text zu finden.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>Die Dateiliste folgt dem in Brevant eingestellten Filter, aber Sie können den Filter hier mit dem Dialog Filter ändern.</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>Nur die ersten 100 Dateien eines Ordners werden aufgelistet. Die Taste Filter fragt nach einem Filter: den ersten Zeichen eines Namens oder einem Muster, in dem &quot;*&quot; für beliebig viele Zeichen und &quot;?&quot; für ein einzelnes Zeichen steht, zum Beispiel &quot;*op20&quot;. Die ersten 100 passenden Dateien werden geliefert, und der Filter bleibt, bis Sie ihn entfernen.</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Dateierweiterungen</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>Ob die Dateiliste Dateierweiterungen zeigt, folgt der Einstellung des Windows-Explorers auf dem PC. Um das Info-Fenster zu öffnen, klicken Sie mit der rechten Maustaste auf den Fensterhintergrund oder den Titel und wählen Info...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Zurück zur Hauptseite</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Bedienungsanleitung</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>Ver. %1 Mehr Infos: %2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>Zum Startordner der Maschine wechseln und ihn auflisten</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>Zeitüberschreitung beim Lesen.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Zeitüberschreitung beim Verbinden.</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>Antwort größer als %1 Byte; der Rest wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>SSL-Bibliothek konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>Socket-Fehler # %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>HTTP-Client konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>Anfrage konnte nicht eingerichtet werden (libcurl %1): %2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>Vom Bediener abgebrochen</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>sie enthält NUL-Bytes</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>sie enthält nur NUL-Bytes</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Aktuellen Ordner auflisten; mit --mask zuerst den Dateifilter setzen (Filter)</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask braucht einen Dateifilter wie *.NC</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Zuerst den Dateifilter setzen, wie die Taste Filter</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>die Antwort ist abgeschnitten: sie kündigt %1 Ordner an und enthält %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>die Antwort ist abgeschnitten: sie kündigt %1 Ordner an und enthält %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>die Antwort ist abgeschnitten: sie kündigt %1 Datei an und enthält %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>die Antwort ist abgeschnitten: sie kündigt %1 Dateien an und enthält %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>die Antwort ist abgeschnitten: sie kündigt %1 Maschine an und enthält %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>die Antwort ist abgeschnitten: sie kündigt %1 Maschinen an und enthält %2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>Maschinen auflisten, die aktuelle mit * markiert</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empf.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Maschine:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Status und Maschinen von Brevant abfragen</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>Gewählte Datei an die Maschine senden</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>Datei von der Maschine empfangen</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Maschine, an die Brevant sendet und von der es empfängt</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>Ordner des PCs durchsuchen</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>Gewähltes Programm lesen</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>Dateinamen im aktuellen Ordner eingeben</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Bricht ab, was Brevant gerade tut</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>Serveradresse und Port</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Bedienungsanleitung</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>Serverstatus</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Gewählte Datei</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>Drehprogramm, Draufsicht</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>Fräsprogramm, Draufsicht</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>Drehprogramm, Vorderansicht</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>Fräsprogramm, Vorderansicht</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>Drehprogramm, Seitenansicht</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>Fräsprogramm, Seitenansicht</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>Drehprogramm, Iso-Ansicht</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>Fräsprogramm, Iso-Ansicht</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>Werkzeugbahn</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>Werkzeugbahn eines Programms lesen: Abmessungen, Weglängen, geschätzte Laufzeit und übersprungene Zeilen</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type ist auto, mill oder lathe</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>--svg oder --png angeben, nicht beides</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view ist top, front, side oder iso</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>leere Datei oder falsches Dateiformat: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>Vorschub %1 mm, Eilgang %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>Geschätzte Laufzeit %1 (Eilgang mit %2 mm/min; ohne Beschleunigung und Werkzeugwechsel)</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>Der Text scheint abgeschnitten: kein Programmende</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>Übersprungene Zeilen (%n):</numerusform>
            <numerusform>Übersprungene Zeilen (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>Zeile %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Drehprogramm (vermutet), %1 Segmente, %2 Bohrungen</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>Drehprogramm, %1 Segmente, %2 Bohrungen</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Fräsprogramm (vermutet), %1 Segmente, %2 Bohrungen</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>Fräsprogramm, %1 Segmente, %2 Bohrungen</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>Werkzeugbahn in diese SVG-Datei zeichnen</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>Werkzeugbahn in diese PNG-Datei zeichnen</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>Ansicht von oben (bei einer Drehmaschine die Arbeitsebene), vorn, seitlich oder schräg (iso); Standard top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>Diese lokale Datei statt eines Programms auf dem Server lesen</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>Als Fräs- oder Drehprogramm lesen (Standard: auto, eine Vermutung)</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>Fräserradiuskorrektur (G41/G42): Gezeichnet wird die programmierte Kontur, nicht die Werkzeugmittelpunktsbahn.</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>Nullpunktverschiebungen (G54-G59) sind hier nicht bekannt: Die Bahn wird in Programmkoordinaten gezeichnet.</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>Bewegungen in Maschinenkoordinaten (G53) werden wie Programmkoordinaten gezeichnet.</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>Referenzpunktfahrten (G28/G30) werden bis zum Zwischenpunkt gezeichnet und dort markiert.</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>Koordinatenverschiebungen (G92, G52, G50) werden so gezeichnet, dass die Bahn nicht abreißt.</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>Sätze, die mit &quot;/&quot; beginnen, werden wie bei ausgeschalteter Satzausblendung gezeichnet.</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>Andere Achsen als X, Y und Z werden nicht gezeichnet.</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>Einige Vorschubbewegungen haben keinen Vorschub (F) und fehlen in der geschätzten Laufzeit.</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>Einige Bewegungen mit Vorschub pro Umdrehung haben keine Drehzahl (S) und fehlen in der geschätzten Laufzeit.</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>Das Programm zeigt Merkmale einer Drehmaschine und einer Fräsmaschine: Es wird als Fräsprogramm gezeichnet.</translation>
    </message>
</context>
<context>
    <name>PathNumbers</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>PathRuler</name>
    <message>
        <source>Ruler: %1 mm; %2 %3, %4 %5%6</source>
        <translation>Messung: %1 mm; %2 %3, %4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation> (X als Durchmesser)</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Für das Unicode-Zeichen gibt es keine Zuordnung in der Multibyte-Zielcodepage</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>Server zurücksetzen; eine laufende Übertragung wird abgebrochen</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>Eine Anfrage an den Server läuft bereits</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>Maschine und Dateiname erforderlich</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>Status wird geprüft...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>Dateilisten-Filter</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>Dateimaske eingeben</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>der Server hat eine leere Antwort gesendet</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>die Antwort ist keine Brevant-Antwort (sie hat keinen Status)</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>IP-Adresse in den Optionen nötig</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>Adresse und Portnummer erforderlich</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Lade...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>die Antwort ist kein Programmtext</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1 (der Demo-Server)</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>die Adresse %1 und den Port %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>die Einstellungsdatei %1 kann nicht gelesen werden (%2); stattdessen werden %3 verwendet</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>die Einstellungsdatei %1 ist beschädigt (%2); verwendet werden %3</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation>IP-Adresse Brevant:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Portnummer:</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>Zurück zur Hauptseite, geänderte Einstellungen werden gespeichert</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>IP-Adresse Brevant</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Adresse des PCs, auf dem Brevant läuft</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Port der Brevant-Fernsteuerung</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Verbindung zu Brevant prüfen</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>Ergebnis der Verbindungsprüfung</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>Makroanweisung</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>Unterprogrammaufruf</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>Drehzyklus in nicht nachvollzogener Form</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>unbekannter G-Code</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>unmöglicher Kreisbogen</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>zu viele Wiederholungen</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>zu viele Umläufe</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>Zyklus ohne Tiefe</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>Bewegungsart nicht nachvollzogen</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>Programmende in einem Makroblock</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>P- oder Q-Satz des Zyklus nicht gefunden</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>Kontur des Zyklus nicht nachvollzogen</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>zu viele Schnitte</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>Status des Servers zeigen; mit --json auch Modus und aktuelle Maschine</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <source>Ver.  %1</source>
        <translation>Ver.  %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>Keine Verbindung zu Brevant</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>Dateiname im aktuellen Pfad</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Suche Brevant.....</translation>
    </message>
</context>
<context>
    <name>ToolLegend</name>
    <message>
        <source>T%1 %2 mm
%3</source>
        <translation>T%1 %2 mm
%3</translation>
    </message>
    <message>
        <source>Tool %1</source>
        <translation>Werkzeug %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>Vorschubweg %1 mm in etwa %2; drücken, um nur seine Bewegungen zu zeigen</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>Iso</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>Zeichnet die Werkzeugbahn in der Ansicht %1</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>Passt das Bild an alle Bewegungen an oder nur an die Vorschubbewegungen, also an das Bauteil</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>Solange die Taste gedrückt ist, misst das Antippen zweier Punkte im Bild den Abstand zwischen ihnen; Esc löscht die Messung</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Fräsen</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>Zeigt, ob das Programm als Fräs- oder als Drehprogramm gezeichnet wird; drücken, um es als das andere zu zeichnen</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>Bild der Werkzeugbahn</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>Programm wird gelesen: %p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>Programm wird gelesen</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>Programm wird gelesen...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 bis %3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm (X als Radius)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>Geschätzte Laufzeit: %1, ohne Beschleunigung und Werkzeugwechsel</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>; %1 übersprungen (erste: Zeile %2)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>; keine Zeile übersprungen</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>Abgeschnitten: Der Text hat kein Programmende; eine Ansicht enthält nur die ersten 50000 Zeichen</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>Werkzeugbahn wird gezeichnet...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>Ein Programm an die Maschine senden; --wait verfolgt es bis zum Ende</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>Ein Programm von der Maschine empfangen; --wait verfolgt es bis zum Ende</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>der Server nennt keine aktuelle Maschine; --machine angeben</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>Die Übertragung bis zum Ende verfolgen und jeden neuen Status ausgeben</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>Einen Ordner nach oben wechseln und ihn auflisten</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>Text eines Programms ausgeben</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>leere Datei oder falsches Dateiformat: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Zurück zur Hauptseite</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>Zeigt die Werkzeugbahn des Programms als Bild</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>Text im Programm suchen</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>Angezeigte Datei</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Programmtext</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>Leere Datei oder falsches Dateiformat: </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>Die laufende Übertragung bis zum Ende verfolgen</translation>
    </message>
</context>
</TS>
