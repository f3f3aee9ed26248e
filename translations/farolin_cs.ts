<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>Přejít do podsložky aktuální složky a vypsat ji</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>Ověřit připojení jako stránka nastavení</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>Připojeno k %1
Stav: %2</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command line&apos;s syntax, typed as shown.</extracomment>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two verb names (or a list of them and one more): &quot;send and receive&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1 (farolin-cli --help vypíše příkazy)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>Volby všech příkazů:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Adresa Brevantu (výchozí: ta z nastavení Farolinu)</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>Nejprve zvolit tento stroj, jako rozbalovací seznam v okně</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>Jeden objekt JSON na výsledek</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>Zprávy v tomto jazyce (de, zh_CN, en...); JSON zůstává anglicky</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>Návratový kód: 0 hotovo, 1 odmítnuto, odpověď není od Brevantu nebo přenos nedokončen, 2 špatné použití, 3 server nedostupný nebo chyba HTTP, 130 Ctrl+C.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>Příkazy:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help řekne víc o jednom příkazu.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nebyl zadán příkaz</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>neznámý příkaz &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 patří jen k %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 vyžaduje %2</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 přijímá jeden argument: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 nepřijímá argument</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine vyžaduje název stroje</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server vyžaduje HOST nebo HOST:PORT s portem od 1 do 65535</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>chybí adresa serveru: zadejte --server HOST[:PORT] nebo ji nastavte na stránce nastavení Farolinu (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>Volby příkazu %1:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>Remote control for the Brevant NC file-transfer server.</source>
        <translation>Dálkové ovládání serveru pro přenos souborů NC Brevant.</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>Zobrazí okno v tomto jazyce (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en pro angličtinu)</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>Vypíše tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Vypíše verzi a skončí</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>Přijímají se i vlastní volby Qt, například -platform.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>žádný</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>server nemá v seznamu stroj %1 (seznam: %2)</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>server nepřepnul na %1: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 nemá složku %2</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>požadavek nelze provést: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>server je nedostupný: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>server odpověděl chybou: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>odpověď serveru nelze použít: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>server poslal prázdnou odpověď</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>server odmítl: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>přenos byl zrušen: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>po %1 dotazech nebyl ohlášen konec přenosu</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>Server nenalezen</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Chyba: %1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>Žádné podsložky</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>Hledaný text</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>Text hledaný v programu</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>Nalezené výskyty</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>Přejít na předchozí výskyt</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>Přejít na další výskyt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nenalezeno</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Hledám…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Aktuální složka</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>O úroveň výš</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Zpět na hlavní stránku</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>Nastavit masku souborů</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>Složky a soubory aktuální složky</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>Přejít do nadřazené složky</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>Přejít do domovské složky stroje</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>Znovu vypsat aktuální složku</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>Aktuální složka a maska</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. Zvolte stroj: </translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>Nejprve stiskněte Stav: aktualizuje seznam strojů, seznam souborů a stav Brevantu. Pak zvolte svůj stroj v rozbalovacím seznamu Stroj. Nabízí stejné stroje jako seznam strojů v samotném Brevantu a volba stroje přepne Brevant na složku a komunikační nastavení tohoto stroje.</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. Najděte soubor:</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>Soubory otevře seznam složek a souborů na počítači s Brevantem. Složky mají obrázek složky, soubory žádný. Klepnutím na složku ji otevřete, tlačítkem O úroveň výš se vrátíte o úroveň; cesta nahoře ukazuje, kde jste. Klepnutím na soubor se vrátíte na hlavní stránku s tímto souborem vybraným, připraveným k vysílání nebo příjmu.</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. Stiskněte Vysílání nebo Příjem</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>Vysílání řekne Brevantu, aby vybraný soubor odeslal do stroje. Příjem řekne Brevantu, aby čekal na soubor ze stroje a uložil ho pod vybraným názvem.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tlačítka</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>Stav se připojí k Brevantu, naplní seznam strojů a seznam souborů a zobrazí zprávu, kterou Brevant právě zobrazuje.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Vysílání</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>Vysílání nechá Brevant načíst soubor uvedený pod &quot;Soubor:&quot; a připravit ho k odeslání do řídicího systému stroje. Po skončení přenosu je stav &quot;Finished Sending&quot;.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Příjem</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>Příjem připraví Brevant převzít soubor z řídicího systému stroje a uložit ho pod názvem uvedeným pod &quot;Soubor:&quot;. Po skončení přenosu je stav &quot;Finished Receiving&quot;. Potom obnovte seznam souborů, abyste viděli velikost a datum nového souboru, zobrazené jako (bajty) m/d/yy; hodina:minuta.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>Tlačítkem Název zadáte nový název souboru v aktuální složce, takže můžete soubor odeslat nebo přijmout, aniž byste ho hledali.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>Reset funguje jako tlačítko Cancel v Brevantu: cokoli Brevant dělá, se zastaví a čeká se na další příkaz.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>Farolin komunikuje s Brevantem přes místní síť, obvykle přes bezdrátový router, ke kterému je připojeno vaše mobilní zařízení. Počítač a zařízení musí být ve stejné místní síti. Chcete-li Farolin vyzkoušet přes internet, zadejte jako adresu demo.brevant.example a jako port 80.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Zadejte IP adresu a port počítače, na kterém běží Brevant. Brevant obojí ukazuje ve svém hlavním menu pod Settings, Remote Control. Výchozí port je 8081.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>Soubory ukazuje soubory a složky na počítači. Klepnutím na složku ji otevřete, tlačítkem O úroveň výš se vrátíte, pak zvolte soubor k odeslání nebo příjmu.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>Domů přejde do zobrazovací složky nastavené v Brevantu. Každý stroj může mít vlastní domovskou složku.</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>Po přijetí souboru na počítači stiskněte Obnovit a ověřte, že byl uložen. Každý řádek souboru ukazuje, kdy byl soubor naposledy změněn a kolik má znaků.</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>Zobrazit otevře aktuální soubor na stránce prohlížeče. Soubor tam nelze měnit a zobrazí se jen jeho prvních 50000 znaků. Hledat, nebo Ctrl+F, v něm hledá slovo, třeba číslo nástroje: Nahoru a Dolů přecházejí mezi výskyty a Esc zavře vyhledávací lištu. Dráha nakreslí program: rychloposuvy čárkovaně, pracovní posuvy plnou čarou, každý nástroj vlastní barvou, díry jako kružnice, s rozměry pohybů, odhadovanou dobou běhu a řádky, které nešlo nakreslit. Obrázek se otevře přizpůsobený pracovním posuvům; dvojité klepnutí nebo tlačítko Vše ukáže všechny pohyby. Klepnutím na nástroj pod obrázkem uvidíte jen jeho pohyby. Stiskněte Měřit a pak klepněte na dva body, abyste změřili vzdálenost mezi nimi; Esc měření smaže. Klepnutím na pohyb najdete jeho řádek v textu.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>Seznam souborů se řídí filtrem nastaveným v Brevantu, ale filtr můžete změnit i zde v dialogu Filtr.</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>Vypisuje se jen prvních 100 souborů složky. Tlačítko Filtr se zeptá na filtr: první znaky názvu nebo vzor, v němž &quot;*&quot; znamená libovolnou řadu znaků a &quot;?&quot; jeden znak, například &quot;*op20&quot;. Vrátí se prvních 100 odpovídajících souborů a filtr platí, dokud ho neodstraníte.</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Přípony souborů</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>Zda seznam ukazuje přípony souborů, závisí na nastavení Průzkumníka souborů Windows na počítači. Okno O programu otevřete kliknutím pravým tlačítkem na pozadí okna nebo jeho titulek a volbou O programu...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Zpět na hlavní stránku</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Návod k obsluze</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>ver. %1 Informace: %2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>Přejít do domovské složky stroje a vypsat ji</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>Vypršel čas čtení.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Vypršel čas připojení.</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>Odpověď větší než %1 bajtů; zbytek nebyl přečten.</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>Nelze načíst knihovnu SSL.</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>Chyba soketu č. %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>Nelze vytvořit klienta HTTP</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>Nelze připravit požadavek (libcurl %1): %2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>Zrušeno obsluhou</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Stav HTTP %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>obsahuje bajty NUL</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>obsahuje jen bajty NUL</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Vypsat aktuální složku; s --mask nejprve nastavit filtr souborů (Filtr)</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask vyžaduje filtr souborů, např. *.NC</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Nejprve nastavit filtr souborů, jako tlačítko Filtr</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>odpověď je zkrácená: ohlašuje %1 složku a obsahuje %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>odpověď je zkrácená: ohlášený počet složek je %1, skutečný %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>odpověď je zkrácená: ohlašuje %1 soubor a obsahuje %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>odpověď je zkrácená: ohlášený počet souborů je %1, skutečný %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>odpověď je zkrácená: ohlašuje %1 stroj a obsahuje %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>odpověď je zkrácená: ohlášený počet strojů je %1, skutečný %2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>Vypsat stroje, aktuální označený *</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Vysílání</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Příjem</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Stroj:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Zjistit od Brevantu stav a stroje</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>Odeslat vybraný soubor do stroje</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>Přijmout soubor ze stroje</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Stroj, do kterého Brevant vysílá a ze kterého přijímá</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>Procházet složky počítače</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>Číst vybraný program</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>Zadat název souboru v aktuální složce</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Zrušit, co Brevant právě dělá</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>Adresa a port serveru</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Návod k obsluze</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>Stav serveru</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Vybraný soubor</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>Program pro soustruh, pohled shora</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>Program pro frézku, pohled shora</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>Program pro soustruh, pohled zepředu</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>Program pro frézku, pohled zepředu</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>Program pro soustruh, pohled zboku</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>Program pro frézku, pohled zboku</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>Program pro soustruh, izometrický pohled</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>Program pro frézku, izometrický pohled</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>Dráha nástroje</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>Přečíst dráhu nástroje programu: rozměry, délky, odhadovaný čas a vynechané řádky</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file vyžaduje název souboru</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type je auto, mill nebo lathe</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>zadejte --svg nebo --png, ne obojí</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 vyžaduje název souboru</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view je top, front, side nebo iso</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>nelze přečíst %1: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>prázdný soubor nebo špatný formát: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>nelze zapsat %1</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>Pracovní posuv %1 mm, rychloposuv %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>Odhadovaný čas %1 (rychloposuv %2 mm/min; bez zrychlení a výměn nástroje)</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>Text se zdá zkrácený: chybí konec programu</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>Vynechané řádky (%n):</numerusform>
            <numerusform>Vynechané řádky (%n):</numerusform>
            <numerusform>Vynechané řádky (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>řádek %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Program pro soustruh (odhad), segmenty: %1, díry: %2</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>Program pro soustruh, segmenty: %1, díry: %2</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Program pro frézku (odhad), segmenty: %1, díry: %2</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>Program pro frézku, segmenty: %1, díry: %2</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>Nakreslit dráhu nástroje do tohoto souboru SVG</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>Nakreslit dráhu nástroje do tohoto souboru PNG</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>Pohled shora (u soustruhu pracovní rovina), zepředu, zboku nebo šikmo (iso); výchozí top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>Číst tento místní soubor místo programu na serveru</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>Číst jako program pro frézku, nebo soustruh (výchozí: auto, odhad)</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>Korekce rádiusu nástroje (G41/G42): kreslí se programovaná kontura, ne dráha středu nástroje.</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>Posunutí nulového bodu (G54-G59) zde nejsou známa: dráha se kreslí v souřadnicích programu.</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>Pohyby ve strojních souřadnicích (G53) se kreslí, jako by to byly souřadnice programu.</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>Najetí do referenčního bodu (G28/G30) se kreslí k mezilehlému bodu a tam se označí.</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>Posunutí souřadnic (G92, G52, G50) se kreslí tak, aby dráha zůstala nepřerušená.</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>Bloky začínající &quot;/&quot; se kreslí, jako by bylo potlačení bloků vypnuto.</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>Jiné osy než X, Y a Z se nekreslí.</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>Některé pracovní pohyby nemají rychlost posuvu (F) a nejsou v odhadovaném čase.</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>Některé pohyby s posuvem na otáčku nemají otáčky vřetena (S) a nejsou v odhadovaném čase.</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>Program má znaky soustruhu i frézky: kreslí se jako program pro frézku.</translation>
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
        <translation>Měření: %1 mm; %2 %3, %4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation> (X jako průměr)</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Pro znak Unicode neexistuje mapování v cílové vícebajtové znakové stránce</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>Resetovat server a zastavit probíhající přenos</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>Požadavek na server už probíhá</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>Chybí stroj a název souboru</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>Zjišťuji stav...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>Filtr seznamu souborů</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>Zadejte masku souborů</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>server poslal prázdnou odpověď</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>odpověď není odpovědí Brevantu (nemá stav)</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>V nastavení chybí IP adresa</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>Chybí adresa a číslo portu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>odpověď není text programu</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1 (ukázkový server)</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>adresa %1 a port %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>nelze přečíst soubor nastavení %1 (%2); místo toho se použije %3</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>soubor nastavení %1 je poškozen (%2); použije se %3</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation>IP adresa Brevantu:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Číslo portu:</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Ověřit připojení</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>Zpět na hlavní stránku s uložením změněného nastavení</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>IP adresa Brevantu</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Adresa počítače, na kterém běží Brevant</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Číslo portu</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Port dálkového ovládání Brevantu</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Ověřit připojení k Brevantu</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>Výsledek ověření připojení</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>příkaz makra</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>volání podprogramu</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>soustružnický cyklus v nesledované podobě</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>neznámý G-kód</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>nečitelné</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>nemožný oblouk</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>příliš mnoho opakování</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>příliš mnoho otáček</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>cyklus bez hloubky</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>nesledovaný druh pohybu</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>konec programu uvnitř bloku makra</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>blok P nebo Q cyklu nenalezen</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>nesledovaný profil cyklu</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>příliš mnoho záběrů</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>Zobrazí stav serveru; s --json také režim a aktuální stroj</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <source>Ver.  %1</source>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Connected to %1</source>
        <translation>Připojeno k %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stav: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Chyba: %1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>Nelze se připojit k Brevantu</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>Název souboru v aktuální cestě</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Hledám Brevant.....</translation>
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
        <translation>Nástroj %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>Pracovní posuv %1 mm asi za %2; stiskem se zobrazí jen jeho pohyby</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>Vrch</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Čelo</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Bok</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>Iso</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>Kreslí dráhu nástroje v pohledu %1</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>Přizpůsobí obrázek všem pohybům, nebo jen pracovním posuvům, tedy dílu</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Měřit</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>Když je stisknuté, dvě klepnutí do obrázku změří vzdálenost mezi nimi; Esc měření smaže</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Frézka</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>Ukazuje, zda se program kreslí jako program pro frézku, nebo pro soustruh; stiskem se nakreslí jako ten druhý</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>Obrázek dráhy nástroje</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>Čtení programu: %p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>Čtení programu</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>Díl</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Soustruh</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>Čtení programu...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 až %3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm (X jako poloměr)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>Odhadovaný čas: %1, bez zrychlení a výměn nástroje</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>; vynechané řádky: %1 (první: řádek %2)</translation>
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
        <translation>; žádný řádek nevynechán</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>Zkráceno: text nemá konec programu; zobrazení obsahuje jen prvních 50000 znaků</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>Kreslení dráhy nástroje...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>Odeslat program do stroje; --wait ho sleduje až do konce</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>Přijmout program ze stroje; --wait ho sleduje až do konce</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>server neuvádí aktuální stroj; zadejte --machine</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>Sledovat přenos až do konce a vypisovat každý nový stav</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>Přejít o složku výš a vypsat ji</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>Vypsat text programu</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>prázdný soubor nebo špatný formát: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Dráha</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Zpět na hlavní stránku</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>Zobrazí dráhu nástroje programu jako obrázek</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>Hledat text v programu</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>Zobrazený soubor</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Text programu</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>Prázdný soubor nebo špatný formát: </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>Sledovat probíhající přenos až do konce</translation>
    </message>
</context>
</TS>
