<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>Wejdź do podfolderu bieżącego folderu i wyświetl go</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>Sprawdź połączenie, jak strona ustawień</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>Połączono z %1
Stan: %2</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command line&apos;s syntax, typed as shown.</extracomment>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two verb names (or a list of them and one more): &quot;send and receive&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1 (farolin-cli --help wyświetla polecenia)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>Opcje wszystkich poleceń:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Adres Brevanta (domyślnie: ten z ustawień Farolina)</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>Najpierw wybierz tę maszynę, jak lista rozwijana w oknie</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>Jeden obiekt JSON na wynik</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>Komunikaty w tym języku (de, zh_CN, en...); JSON pozostaje po angielsku</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>Kod wyjścia: 0 wykonano, 1 odmowa, odpowiedź nie od Brevanta lub transmisja niezakończona, 2 błędne użycie, 3 serwer nieosiągalny lub błąd HTTP, 130 Ctrl+C.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help opisuje jedno polecenie.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 działa tylko z %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 wymaga %2</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 przyjmuje jeden argument: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine wymaga nazwy maszyny</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server wymaga HOST lub HOST:PORT z portem od 1 do 65535</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>brak adresu serwera: podaj --server HOST[:PORT] albo ustaw adres na stronie ustawień Farolina (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>Opcje polecenia %1:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>Remote control for the Brevant NC file-transfer server.</source>
        <translation>Zdalne sterowanie serwerem przesyłania plików NC Brevant.</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>Pokaż okno w tym języku (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en – angielski)</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>Wypisz tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Wypisz wersję i zakończ</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>Przyjmowane są też opcje samego Qt, np. -platform.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>serwer nie ma na liście maszyny %1 (lista: %2)</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>serwer nie przełączył się na %1: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 nie ma folderu %2</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>nie można wysłać zapytania: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>serwer nieosiągalny: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>serwer odpowiedział błędem: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>nie można użyć odpowiedzi serwera: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>serwer wysłał pustą odpowiedź</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>serwer odmówił: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>transmisję przerwano: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>po %1 zapytaniach nie zgłoszono końca transmisji</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>Nie znaleziono serwera</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>Brak podfolderów</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>Szukany tekst</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>Tekst do wyszukania w programie</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>Znalezione wystąpienia</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wyżej</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>Przejdź do poprzedniego wystąpienia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Niżej</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>Przejdź do następnego wystąpienia</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Szukam…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Bieżący folder</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>Poziom wyżej</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Powrót do strony głównej</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>Ustaw maskę plików</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>Foldery i pliki bieżącego folderu</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>Przejdź do folderu nadrzędnego</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>Przejdź do folderu startowego maszyny</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>Wyświetl ponownie bieżący folder</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>Bieżący folder i maska</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. Wybierz maszynę: </translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>Najpierw naciśnij Stan: aktualizuje on listę maszyn, listę plików i stan Brevanta. Następnie wybierz swoją maszynę z listy rozwijanej Maszyna. Zawiera ona te same maszyny co lista maszyn w samym Brevancie, a wybór maszyny przełącza Brevanta na folder i ustawienia transmisji tej maszyny.</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. Znajdź plik:</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>Pliki otwiera listę folderów i plików na komputerze z Brevantem. Foldery mają ikonę folderu, pliki żadnej. Dotknij folderu, aby go otworzyć, lub naciśnij Poziom wyżej, aby wrócić o poziom; ścieżka u góry pokazuje, gdzie jesteś. Dotknij pliku, aby wrócić na stronę główną z tym plikiem wybranym do wysłania lub odebrania.</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. Naciśnij Wyślij lub Odbierz</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>Wyślij poleca Brevantowi wysłać wybrany plik do maszyny. Odbierz poleca Brevantowi czekać na plik z maszyny i zapisać go pod wybraną nazwą.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>Stan łączy się z Brevantem, wypełnia listę maszyn i listę plików oraz pokazuje komunikat, który Brevant właśnie wyświetla.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>Wyślij każe Brevantowi wczytać plik pokazany pod &quot;Plik:&quot; i przygotować go do wysłania do układu sterowania maszyny. Po zakończeniu transmisji stan brzmi &quot;Finished Sending&quot;.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>Odbierz przygotowuje Brevanta do odebrania pliku z układu sterowania maszyny i zapisania go pod nazwą pokazaną pod &quot;Plik:&quot;. Po zakończeniu transmisji stan brzmi &quot;Finished Receiving&quot;. Potem odśwież listę plików, aby zobaczyć rozmiar i datę nowego pliku, pokazane jako (bajty) m/d/yy; godzina:minuta.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>Przycisk Nazwa pozwala wpisać nową nazwę pliku w bieżącym folderze, aby wysłać lub odebrać plik bez jego szukania.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>Reset działa jak przycisk Cancel w Brevancie: to, co Brevant robi, zostaje przerwane, a on czeka na następne polecenie.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>Farolin komunikuje się z Brevantem przez sieć lokalną, zwykle przez router bezprzewodowy, z którym połączone jest Twoje urządzenie mobilne. Komputer i urządzenie muszą być w tej samej sieci lokalnej. Aby wypróbować Farolin przez internet, podaj demo.brevant.example jako adres i 80 jako port.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Podaj adres IP i port komputera, na którym działa Brevant. Brevant pokazuje oba w swoim menu głównym w Settings, Remote Control. Domyślny port to 8081.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>Pliki pokazuje pliki i foldery na komputerze. Dotknij folderu, aby go otworzyć, i użyj Poziom wyżej, aby wrócić, a potem wybierz plik do wysłania lub odebrania.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>Start przechodzi do folderu wyświetlania ustawionego w Brevancie. Każda maszyna może mieć własny folder startowy.</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>Po odebraniu pliku na komputerze naciśnij Odśwież, aby sprawdzić, czy został zapisany. Każdy wiersz pliku pokazuje, kiedy plik ostatnio zmieniono i ile ma znaków.</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>Podgląd otwiera bieżący plik na stronie podglądu. Pliku nie można tam zmienić i wyświetlane jest tylko pierwsze 50000 znaków. Szukaj, lub Ctrl+F, szuka w nim słowa, np. numeru narzędzia: Wyżej i Niżej przechodzą między wystąpieniami, a Esc zamyka pasek wyszukiwania. Ścieżka rysuje program: ruchy szybkie przerywaną linią, ruchy robocze ciągłą, każde narzędzie własnym kolorem, otwory jako okręgi, z wymiarami ruchów, szacowanym czasem wykonania i wierszami, których nie dało się narysować. Rysunek otwiera się dopasowany do ruchów roboczych; podwójne dotknięcie lub przycisk Całość pokazuje wszystkie ruchy. Dotknij narzędzia pod rysunkiem, aby zobaczyć tylko jego ruchy. Naciśnij Zmierz, a potem dotknij dwóch punktów, aby zmierzyć odległość między nimi; Esc usuwa pomiar. Dotknij ruchu, aby znaleźć jego wiersz w tekście.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>Lista plików jest zgodna z filtrem ustawionym w Brevancie, ale możesz go zmienić tutaj w oknie Filtr.</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>Wyświetlanych jest tylko pierwszych 100 plików folderu. Przycisk Filtr pyta o filtr: pierwsze znaki nazwy lub wzorzec, w którym &quot;*&quot; oznacza dowolny ciąg znaków, a &quot;?&quot; jeden znak, np. &quot;*op20&quot;. Zwracanych jest pierwszych 100 pasujących plików, a filtr obowiązuje, dopóki go nie usuniesz.</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Rozszerzenia plików</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>To, czy lista pokazuje rozszerzenia plików, zależy od ustawienia Eksploratora plików Windows na komputerze. Aby otworzyć okno O programie, kliknij prawym przyciskiem tło okna lub jego tytuł i wybierz O programie...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Powrót do strony głównej</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>wer. %1 Informacje: %2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>Przejdź do folderu startowego maszyny i wyświetl go</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>Przekroczono czas odczytu.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Przekroczono czas połączenia.</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>Odpowiedź większa niż %1 bajtów; reszty nie odczytano.</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>Nie można wczytać biblioteki SSL.</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>Błąd gniazda nr %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>Nie można utworzyć klienta HTTP</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>Nie można przygotować zapytania (libcurl %1): %2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>Przerwane przez operatora</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Status HTTP %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>zawiera bajty NUL</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>zawiera wyłącznie bajty NUL</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Wyświetl bieżący folder; z --mask najpierw ustaw filtr plików (Filtr)</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask wymaga filtra plików, np. *.NC</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Najpierw ustaw filtr plików, jak przycisk Filtr</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>odpowiedź jest obcięta: zapowiada %1 folder, a zawiera %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>odpowiedź jest obcięta: zapowiedziana liczba folderów: %1, faktyczna: %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>odpowiedź jest obcięta: zapowiada %1 plik, a zawiera %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>odpowiedź jest obcięta: zapowiedziana liczba plików: %1, faktyczna: %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>odpowiedź jest obcięta: zapowiada %1 maszynę, a zawiera %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>odpowiedź jest obcięta: zapowiedziana liczba maszyn: %1, faktyczna: %2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>Wyświetl maszyny, bieżąca oznaczona *</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Maszyna:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Zapytaj Brevanta o stan i maszyny</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>Wyślij wybrany plik do maszyny</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>Odbierz plik z maszyny</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Maszyna, do której Brevant wysyła i z której odbiera</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>Przeglądaj foldery komputera</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>Czytaj wybrany program</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>Wpisz nazwę pliku w bieżącym folderze</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Przerwij to, co robi Brevant</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>Adres i port serwera</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>Stan serwera</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Wybrany plik</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>Program tokarski, widok z góry</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>Program frezarski, widok z góry</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>Program tokarski, widok z przodu</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>Program frezarski, widok z przodu</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>Program tokarski, widok z boku</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>Program frezarski, widok z boku</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>Program tokarski, widok izometryczny</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>Program frezarski, widok izometryczny</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>Ścieżka narzędzia</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>Odczytaj ścieżkę narzędzia programu: wymiary, długości, szacowany czas i pominięte wiersze</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type to auto, mill lub lathe</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>podaj --svg albo --png, nie oba</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view to top, front, side lub iso</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>pusty plik lub zły format pliku: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>Posuw roboczy %1 mm, szybki %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>Szacowany czas %1 (ruchy szybkie z %2 mm/min; bez przyspieszeń i wymian narzędzi)</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>Tekst wygląda na obcięty: brak końca programu</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>Pominięte wiersze (%n):</numerusform>
            <numerusform>Pominięte wiersze (%n):</numerusform>
            <numerusform>Pominięte wiersze (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>wiersz %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Program tokarski (przypuszczalnie), segmenty: %1, otwory: %2</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>Program tokarski, segmenty: %1, otwory: %2</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Program frezarski (przypuszczalnie), segmenty: %1, otwory: %2</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>Program frezarski, segmenty: %1, otwory: %2</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>Narysuj ścieżkę narzędzia do tego pliku SVG</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>Narysuj ścieżkę narzędzia do tego pliku PNG</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>Widok z góry (płaszczyzna robocza tokarki), z przodu, z boku lub ukośnie (iso); domyślnie top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>Czytaj ten plik lokalny zamiast programu na serwerze</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>Czytaj jako program frezarski lub tokarski (domyślnie: auto, przypuszczenie)</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>Korekcja promienia narzędzia (G41/G42): rysowany jest zaprogramowany kontur, nie tor środka narzędzia.</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>Przesunięcia punktu zerowego (G54-G59) nie są tu znane: ścieżka jest rysowana we współrzędnych programu.</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>Ruchy we współrzędnych maszynowych (G53) są rysowane tak, jakby były we współrzędnych programu.</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>Powroty do punktu referencyjnego (G28/G30) są rysowane do punktu pośredniego i tam oznaczane.</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>Przesunięcia układu współrzędnych (G92, G52, G50) są rysowane tak, by ścieżka była ciągła.</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>Bloki zaczynające się od &quot;/&quot; są rysowane tak, jakby pomijanie bloków było wyłączone.</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>Osie inne niż X, Y i Z nie są rysowane.</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>Niektóre ruchy z posuwem roboczym nie mają wartości posuwu (F) i nie są wliczone w szacowany czas.</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>Niektóre ruchy z posuwem na obrót nie mają prędkości obrotowej wrzeciona (S) i nie są wliczone w szacowany czas.</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>Program ma cechy programu tokarskiego i frezarskiego: jest rysowany jako program frezarski.</translation>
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
        <translation>Pomiar: %1 mm; %2 %3, %4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation> (X jako średnica)</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Brak odwzorowania znaku Unicode w docelowej wielobajtowej stronie kodowej</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>Zresetuj serwer, przerywając trwającą transmisję</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>Zapytanie do serwera jest już w toku</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>Wymagana maszyna i nazwa pliku</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>Sprawdzanie stanu...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>Filtr listy plików</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>Podaj maskę plików</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>serwer wysłał pustą odpowiedź</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>odpowiedź nie pochodzi od Brevanta (nie ma stanu)</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>Brak adresu IP w ustawieniach</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>Wymagany adres i numer portu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>odpowiedź nie jest tekstem programu</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1 (serwer demonstracyjny)</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>adres %1 i port %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>nie można odczytać pliku ustawień %1 (%2); zamiast tego użyto: %3</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>plik ustawień %1 jest uszkodzony (%2); użyto: %3</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation>Adres IP Brevanta:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numer portu:</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Test połączenia</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>Powrót do strony głównej z zapisaniem zmienionych ustawień</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>Adres IP Brevanta</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Adres komputera, na którym działa Brevant</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numer portu</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Port zdalnego sterowania Brevanta</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Sprawdź połączenie z Brevantem</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>Wynik testu połączenia</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>instrukcja makra</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>wywołanie podprogramu</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>cykl tokarski w nieobsługiwanej postaci</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>nieznany kod G</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>nieczytelny</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>niemożliwy łuk</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>za dużo powtórzeń</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>za dużo obrotów</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>cykl bez głębokości</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>nieobsługiwany rodzaj ruchu</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>koniec programu wewnątrz bloku makra</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>nie znaleziono bloku P lub Q cyklu</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>nieobsługiwany kontur cyklu</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>za dużo przejść</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>Pokaż stan serwera; z --json także tryb i bieżącą maszynę</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <source>Ver.  %1</source>
        <translation>Wer.  %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Connected to %1</source>
        <translation>Połączono z %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>Brak połączenia z Brevantem</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>Nazwa pliku w bieżącej ścieżce</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Szukanie Brevanta.....</translation>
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
        <translation>Narzędzie %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>Posuw roboczy %1 mm w około %2; naciśnij, aby pokazać tylko jego ruchy</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Bok</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>Izo</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>Rysuje ścieżkę narzędzia w widoku %1</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Całość</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>Dopasowuje rysunek do wszystkich ruchów albo tylko do ruchów roboczych, czyli do detalu</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Zmierz</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>Gdy jest wciśnięty, dwa dotknięcia rysunku mierzą odległość między nimi; Esc usuwa pomiar</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Frezarka</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>Pokazuje, czy program jest rysowany jako program frezarski czy tokarski; naciśnij, aby narysować go jako drugi rodzaj</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>Rysunek ścieżki narzędzia</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>Odczyt programu: %p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>Odczyt programu</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>Detal</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Tokarka</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>Odczyt programu...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 od %2 do %3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm (X jako promień)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>Szacowany czas: %1, bez przyspieszeń i wymian narzędzi</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>; pominięte wiersze: %1 (pierwszy: wiersz %2)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>; bez pominiętych wierszy</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>Obcięty: tekst nie ma końca programu; podgląd zawiera tylko pierwsze 50000 znaków</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>Rysowanie ścieżki narzędzia...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>Wyślij program do maszyny; --wait śledzi go do końca</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>Odbierz program z maszyny; --wait śledzi go do końca</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>serwer nie podaje bieżącej maszyny; podaj --machine</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>Śledź transmisję do końca, wypisując każdy nowy stan</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>Przejdź o folder wyżej i wyświetl go</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>Wypisz tekst programu</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>pusty plik lub zły format pliku: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Powrót do strony głównej</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>Pokazuje ścieżkę narzędzia programu jako rysunek</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>Szukaj tekstu w programie</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>Wyświetlany plik</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Tekst programu</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>Pusty plik lub zły format pliku: </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>Śledź trwającą transmisję do końca</translation>
    </message>
</context>
</TS>
