<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>Entrare in una sottocartella della cartella attuale ed elencarla</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>Verificare la connessione, come la pagina opzioni</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>Connesso a %1
Stato: %2</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command line&apos;s syntax, typed as shown.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two verb names (or a list of them and one more): &quot;send and receive&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1 (farolin-cli --help elenca i comandi)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>Opzioni di tutti i comandi:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Indirizzo di Brevant (predefinito: quello nelle opzioni di Farolin)</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>Scegliere prima questa macchina, come l&apos;elenco a discesa della finestra</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>Un oggetto JSON per risultato</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>Messaggi in questa lingua (de, zh_CN, en...); il JSON resta in inglese</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>Stato di uscita: 0 eseguito, 1 rifiutato, risposta non di Brevant o trasferimento non concluso, 2 uso errato, 3 server non raggiunto o errore HTTP, 130 Ctrl+C.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help dice di più su un comando.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 va solo con %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 richiede %2</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 accetta un argomento: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 non accetta argomenti</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine richiede un nome di macchina</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server richiede HOST o HOST:PORT con una porta da 1 a 65535</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>nessun indirizzo del server: indicare --server HOST[:PORT] o impostarne uno nella pagina opzioni di Farolin (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>Opzioni di %1:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Remote control for the Brevant NC file-transfer server.</source>
        <translation>Controllo remoto del server di trasferimento file CN Brevant.</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>Mostra la finestra in questa lingua (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en per l&apos;inglese)</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>Mostra questo aiuto ed esci</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Mostra la versione ed esci</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>Sono accettate anche le opzioni di Qt, come -platform.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>il server non elenca la macchina %1 (elenca: %2)</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>il server non è passato a %1: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 non ha la cartella %2</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>impossibile fare la richiesta: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>server non raggiungibile: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>il server ha risposto con un errore: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>la risposta del server non è utilizzabile: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>il server ha inviato una risposta vuota</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>il server ha rifiutato: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>il trasferimento è stato annullato: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>nessuna fine del trasferimento segnalata dopo %1 interrogazioni</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>Server non trovato</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>Nessuna sottocartella</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>Testo da cercare</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>Testo da cercare nel programma</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>Occorrenze trovate</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>Andare all&apos;occorrenza precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>Andare all&apos;occorrenza successiva</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Cartella attuale</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>Livello su</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Indietro alla pagina principale</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>Impostare la maschera dei file</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>Cartelle e file della cartella attuale</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>Andare alla cartella superiore</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>Andare alla cartella home della macchina</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>Rielencare la cartella attuale</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>Cartella attuale e maschera</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. Scegliere la macchina: </translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>Premere prima Stato: aggiorna l&apos;elenco macchine, l&apos;elenco file e lo stato di Brevant. Poi scegliere la propria macchina nell&apos;elenco a discesa Macchina. Offre le stesse macchine dell&apos;elenco macchine di Brevant, e la scelta di una macchina fa passare Brevant alla cartella e alle impostazioni di comunicazione di quella macchina.</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. Cercare il file:</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>Cerca file apre l&apos;elenco di cartelle e file sul PC di Brevant. Le cartelle mostrano l&apos;immagine della cartella, i file nessuna. Toccare una cartella per aprirla, o premere Livello su per risalire di un livello; il percorso in alto indica dove ci si trova. Toccare un file per tornare alla pagina principale con quel file scelto, pronto per Invia o Ricevi.</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. Premere Invia o Ricevi</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>Invia fa inviare a Brevant il file scelto alla macchina. Ricevi fa attendere a Brevant un file dalla macchina e lo salva con il nome file scelto.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>Stato si connette a Brevant, riempie l&apos;elenco macchine e l&apos;elenco file e mostra il messaggio che Brevant sta mostrando.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>Invia fa caricare a Brevant il file indicato sotto &quot;File:&quot; e lo prepara per l&apos;invio al controllo numerico. Al termine del trasferimento lo stato indica &quot;Finished Sending&quot;.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>Ricevi prepara Brevant a ricevere un file dal controllo numerico e a salvarlo con il nome indicato sotto &quot;File:&quot;. Al termine del trasferimento lo stato indica &quot;Finished Receiving&quot;. Aggiornare poi l&apos;elenco file per vedere dimensione e data del nuovo file, mostrate come (byte) m/d/yy; ora:minuti.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>Il tasto Nome file permette di digitare un nuovo nome file nella cartella attuale, così da inviare o ricevere un file senza cercarlo.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>Reset funziona come il pulsante Cancel di Brevant: quello che Brevant sta facendo si ferma, e attende il comando successivo.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>Farolin comunica con Brevant su una rete locale, di solito tramite un router wireless a cui è connesso il dispositivo mobile. Il PC e il dispositivo devono essere sulla stessa rete locale. Per provare Farolin via Internet, inserire demo.brevant.example come indirizzo e 80 come porta.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Inserire l&apos;indirizzo IP e la porta del PC su cui gira Brevant. Brevant li mostra entrambi nel menu principale sotto Settings, Remote Control. La porta predefinita è 8081.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>Cerca file mostra i file e le cartelle sul PC. Toccare una cartella per aprirla e usare Livello su per tornare indietro, poi scegliere il file da inviare o ricevere.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>Home va alla cartella di visualizzazione impostata in Brevant. Ogni macchina può avere una propria cartella home.</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>Dopo che un file è stato ricevuto sul PC, premere Aggiorna per verificare che sia stato salvato. Ogni riga file mostra quando il file è stato modificato l&apos;ultima volta e quanti caratteri contiene.</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>Visualizza apre il file attuale nella pagina di visualizzazione. Lì il file non può essere modificato, e sono mostrati solo i primi 50000 caratteri. Cerca, o Ctrl+F, cerca una parola nel file, per esempio un numero utensile: Su e Giù passano da un punto al successivo, ed Esc chiude la barra di ricerca. Grafica disegna il programma: movimenti in rapido tratteggiati, movimenti di lavoro continui, ogni utensile con il proprio colore, fori come cerchi, con le dimensioni dei movimenti, un tempo di esecuzione stimato e le righe che non è stato possibile disegnare. All&apos;apertura la grafica è adattata ai movimenti di lavoro; un doppio tocco, o il tasto Tutto, mostra tutti i movimenti. Toccare un utensile sotto la grafica per vederne solo i movimenti. Premere Misura, poi toccare due punti per misurare la distanza tra di essi; Esc cancella la misura. Toccare un movimento per trovare la sua riga nel testo.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>L&apos;elenco file segue il filtro impostato in Brevant, ma il filtro si può cambiare da qui con la finestra Filtro.</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>Sono elencati solo i primi 100 file di una cartella. Il tasto Filtro chiede un filtro: i primi caratteri di un nome, o un modello in cui &quot;*&quot; sta per una sequenza qualsiasi di caratteri e &quot;?&quot; per un singolo carattere, per esempio &quot;*op20&quot;. Tornano i primi 100 file corrispondenti, e il filtro resta finché non lo si rimuove.</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Estensioni dei file</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>Se l&apos;elenco file mostra le estensioni dipende dall&apos;impostazione di Esplora file di Windows sul PC. Per aprire la finestra Informazioni, fare clic con il tasto destro sullo sfondo della finestra o sul titolo e scegliere Informazioni...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Indietro alla pagina principale</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Istruzioni d&apos;uso</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>ver. %1 Maggiori info: %2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>Andare alla cartella home della macchina ed elencarla</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>Timeout di lettura.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Timeout di connessione.</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>Risposta più grande di %1 byte; il resto non è stato letto.</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>Impossibile caricare la libreria SSL.</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>Errore socket n. %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>Impossibile creare il client HTTP</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>Impossibile preparare la richiesta (libcurl %1): %2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>Annullato dall&apos;operatore</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Stato HTTP %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>contiene byte NUL</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>contiene solo byte NUL</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere su %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Elencare la cartella attuale; con --mask, impostare prima il filtro file (Filtro)</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask richiede un filtro file come *.NC</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Impostare prima il filtro file, come il tasto Filtro</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>la risposta è troncata: annuncia %1 cartella e ne contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>la risposta è troncata: annuncia %1 cartelle e ne contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>la risposta è troncata: annuncia %1 file e ne contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>la risposta è troncata: annuncia %1 file e ne contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>la risposta è troncata: annuncia %1 macchina e ne contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>la risposta è troncata: annuncia %1 macchine e ne contiene %2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>Elencare le macchine, quella attuale segnata con *</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Macchina:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Chiedere a Brevant lo stato e le macchine</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>Inviare il file scelto alla macchina</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>Ricevere un file dalla macchina</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Macchina a cui Brevant invia e da cui riceve</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>Sfogliare le cartelle del PC</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>Leggere il programma scelto</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>Digitare un nome file nella cartella attuale</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Annullare ciò che Brevant sta facendo</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>Indirizzo e porta del server</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Istruzioni d&apos;uso</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>Stato del server</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>File scelto</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>Programma di tornitura, vista superiore</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>Programma di fresatura, vista superiore</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>Programma di tornitura, vista anteriore</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>Programma di fresatura, vista anteriore</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>Programma di tornitura, vista laterale</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>Programma di fresatura, vista laterale</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>Programma di tornitura, vista isometrica</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>Programma di fresatura, vista isometrica</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>Percorso utensile</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>Leggere il percorso utensile di un programma: ingombri, lunghezze, tempo stimato e righe saltate</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file richiede un nome file</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type è auto, mill o lathe</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>indicare --svg o --png, non entrambi</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 richiede un nome file</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view è top, front, side o iso</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>file vuoto o formato errato: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>Avanzamento %1 mm, rapido %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>Tempo stimato %1 (rapidi a %2 mm/min; senza accelerazioni né cambi utensile)</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>Il testo sembra troncato: manca la fine programma</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>Righe saltate (%n):</numerusform>
            <numerusform>Righe saltate (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>riga %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Programma di tornitura (presunto), %1 segmenti, %2 fori</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>Programma di tornitura, %1 segmenti, %2 fori</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Programma di fresatura (presunto), %1 segmenti, %2 fori</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>Programma di fresatura, %1 segmenti, %2 fori</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>Disegnare il percorso utensile in questo file SVG</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>Disegnare il percorso utensile in questo file PNG</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>Visto dall&apos;alto (il piano di lavoro di un tornio), di fronte, di lato o in obliquo (iso); predefinito top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>Leggere questo file locale invece di un programma sul server</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>Leggerlo come programma di fresatura o di tornitura (predefinito: auto, una stima)</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>Compensazione raggio utensile (G41/G42): viene disegnato il profilo programmato, non il centro utensile.</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>Le origini pezzo (G54-G59) qui non sono note: il percorso è disegnato in coordinate programma.</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>I movimenti in coordinate macchina (G53) sono disegnati come se fossero in coordinate programma.</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>I ritorni al punto di riferimento (G28/G30) sono disegnati fino al punto intermedio e lì contrassegnati.</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>Gli spostamenti di coordinate (G92, G52, G50) sono disegnati in modo che il percorso resti continuo.</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>I blocchi che iniziano con &quot;/&quot; sono disegnati come se il salto blocco fosse disattivato.</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>Gli assi diversi da X, Y e Z non sono disegnati.</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>Alcuni movimenti in avanzamento non hanno velocità di avanzamento (F) e sono esclusi dal tempo stimato.</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>Alcuni movimenti con avanzamento al giro non hanno velocità mandrino (S) e sono esclusi dal tempo stimato.</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>Il programma mostra segni sia di tornio sia di fresatrice: è disegnato come programma di fresatura.</translation>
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
        <translation>Misura: %1 mm; %2 %3, %4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation> (X come diametro)</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Nessuna corrispondenza per il carattere Unicode nella tabella codici multibyte di destinazione</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>Resettare il server, fermando un trasferimento in corso</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>Una richiesta al server è già in corso</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>Servono macchina e nome file</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>Verifica dello stato...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>Filtro elenco file</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>Inserire la maschera file</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>il server ha inviato una risposta vuota</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>la risposta non è una risposta di Brevant (non ha stato)</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>Serve l&apos;indirizzo IP nelle opzioni</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>Servono indirizzo e numero di porta</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>la risposta non è il testo di un programma</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1 (il server dimostrativo)</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>l&apos;indirizzo %1 e la porta %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>impossibile leggere il file delle impostazioni %1 (%2); si usano invece %3</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>il file delle impostazioni %1 è danneggiato (%2); si usano %3</translation>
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
        <translation>Indirizzo IP Brevant:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numero di porta:</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Test connessione</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>Indietro alla pagina principale, salvando le impostazioni modificate</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>Indirizzo IP Brevant</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Indirizzo del PC su cui gira Brevant</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numero di porta</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Porta del controllo remoto di Brevant</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Verificare la connessione a Brevant</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>Esito della verifica di connessione</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>istruzione macro</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>chiamata di sottoprogramma</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>ciclo di tornitura in una forma non seguita</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>codice G sconosciuto</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>arco impossibile</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>troppe ripetizioni</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>troppi giri</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>ciclo senza profondità</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>modo di movimento non seguito</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>fine programma dentro un blocco macro</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>blocco P o Q del ciclo non trovato</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>profilo del ciclo non seguito</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>troppe passate</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>Mostra lo stato del server; con --json anche la modalità e la macchina corrente</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Connesso a %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>Impossibile connettersi a Brevant</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>Nome file da usare nel percorso attuale</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Ricerca di Brevant.....</translation>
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
        <translation>Utensile %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>Avanzamento di %1 mm in circa %2; premere per mostrare solo i suoi movimenti</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>Sup.</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lat.</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>Iso</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>Disegna il percorso utensile nella vista %1</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>Adatta la grafica a tutti i movimenti, o solo ai movimenti di lavoro, cioè al pezzo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>Finché è premuto, due tocchi sulla grafica misurano la distanza tra di essi; Esc cancella la misura</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Fresatura</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>Indica se il programma è disegnato come programma di fresatura o di tornitura; premere per disegnarlo come l&apos;altro</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>Grafica del percorso utensile</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>Lettura del programma: %p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>Lettura del programma</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>Pezzo</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Tornitura</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>Lettura del programma...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 da %2 a %3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm (X come raggio)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>Tempo stimato: %1, senza accelerazioni né cambi utensile</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>; %1 saltate (prima: riga %2)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 riga</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 righe</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>; nessuna riga saltata</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>Troncato: il testo non ha fine programma; una visualizzazione contiene solo i primi 50000 caratteri</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>Disegno del percorso utensile...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>Inviare un programma alla macchina; --wait lo segue fino alla fine</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>Ricevere un programma dalla macchina; --wait lo segue fino alla fine</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>il server non indica una macchina attuale; indicare --machine</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>Seguire il trasferimento fino alla fine, stampando ogni nuovo stato</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>Salire di una cartella ed elencarla</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>Stampare il testo di un programma</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>file vuoto o formato errato: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Indietro alla pagina principale</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>Mostra il percorso utensile del programma come grafica</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>Cercare un testo nel programma</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>File visualizzato</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Testo del programma</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>File vuoto o formato errato: </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>Seguire il trasferimento in corso fino alla fine</translation>
    </message>
</context>
</TS>
