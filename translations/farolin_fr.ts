<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>Entrer dans un sous-dossier du dossier actuel et le lister</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>Tester la connexion, comme la page des réglages</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>Connecté à %1
État&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command line&apos;s syntax, typed as shown.</extracomment>
        <translation>Usage&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two verb names (or a list of them and one more): &quot;send and receive&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1 (farolin-cli --help liste les commandes)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>Options de toutes les commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Adresse de Brevant (par défaut&#xa0;: celle des réglages de Farolin)</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>Choisir d&apos;abord cette machine, comme la liste déroulante de la fenêtre</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>Un objet JSON par résultat</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>Messages dans cette langue (de, zh_CN, en...) ; le JSON reste en anglais</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>Code de sortie&#xa0;: 0 fait, 1 refusé, réponse qui n&apos;est pas de Brevant ou transfert non terminé, 2 mauvais usage, 3 serveur non joint ou erreur HTTP, 130 Ctrl+C.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help en dit plus sur une commande.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 ne s&apos;emploie qu&apos;avec %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 prend un argument&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 ne prend pas d&apos;argument</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine demande un nom de machine</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server demande HOST ou HOST:PORT avec un port de 1 à 65535</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>pas d&apos;adresse de serveur&#xa0;: donnez --server HOST[:PORT], ou définissez-en une dans la page des réglages de Farolin (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>Options de %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Remote control for the Brevant NC file-transfer server.</source>
        <translation>Télécommande du serveur de transfert de fichiers CN Brevant.</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>Afficher la fenêtre dans cette langue (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja ; en pour l&apos;anglais)</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>Afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Afficher la version et quitter</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>Les options de Qt, comme -platform, sont également acceptées.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>le serveur ne liste aucune machine %1 (il liste&#xa0;: %2)</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>le serveur n&apos;est pas passé à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 n&apos;a pas de dossier %2</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>la requête n&apos;a pas pu être faite&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>serveur injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>le serveur a répondu par une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>la réponse du serveur est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>le serveur a envoyé une réponse vide</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>le serveur a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>le transfert a été annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>aucune fin de transfert signalée après %1 interrogations</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>Serveur introuvable</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>Aucun sous-dossier</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>Texte à chercher</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>Texte à chercher dans le programme</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>Occurrences trouvées</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>Aller à l&apos;occurrence précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>Aller à l&apos;occurrence suivante</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Dossier actuel</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>Remonter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Retour à la page principale</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>Définir le masque de fichiers</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>Dossiers et fichiers du dossier actuel</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>Aller au dossier parent</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>Aller au dossier d&apos;accueil de la machine</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>Relister le dossier actuel</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>Dossier actuel et masque</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. Choisir la machine&#xa0;: </translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>Appuyez d&apos;abord sur État&#xa0;: la liste des machines, la liste des fichiers et l&apos;état de Brevant sont mis à jour. Choisissez ensuite votre machine dans la liste déroulante Machine. Elle propose les mêmes machines que la liste des machines de Brevant, et le choix d&apos;une machine fait passer Brevant au dossier et aux paramètres de communication de cette machine.</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. Trouver le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>Fichiers ouvre la liste des dossiers et des fichiers du PC de Brevant. Les dossiers portent l&apos;image de dossier, les fichiers aucune. Touchez un dossier pour l&apos;ouvrir, ou appuyez sur Remonter pour remonter d&apos;un niveau ; le chemin en haut indique où vous êtes. Touchez un fichier pour revenir à la page principale avec ce fichier choisi, prêt pour l&apos;envoi ou la réception.</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. Envoyer ou recevoir</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>Envoi demande à Brevant d&apos;envoyer le fichier choisi à la machine. Récep. demande à Brevant d&apos;attendre un fichier venant de la machine et de l&apos;enregistrer sous le nom de fichier choisi.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>État se connecte à Brevant, remplit la liste déroulante des machines et la liste des fichiers, et affiche le message que Brevant affiche en ce moment.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>Envoi fait charger par Brevant le fichier indiqué sous « Fichier&#xa0;: » et le prépare à l&apos;envoi vers la commande numérique. Une fois le transfert terminé, l&apos;état indique « Finished Sending ».</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Récep.</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>Récep. prépare Brevant à recevoir un fichier de la commande numérique et à l&apos;enregistrer sous le nom indiqué sous « Fichier&#xa0;: ». Une fois le transfert terminé, l&apos;état indique « Finished Receiving ». Actualisez ensuite la liste des fichiers pour voir la taille et la date du nouveau fichier, affichées sous la forme (octets) m/d/yy; heure:minute.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom fich.</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>Le bouton Nom fich. permet de saisir un nouveau nom de fichier dans le dossier actuel, pour envoyer ou recevoir un fichier sans le chercher.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>Reset agit comme le bouton Cancel de Brevant&#xa0;: ce que fait Brevant s&apos;arrête, et il attend la commande suivante.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>Farolin communique avec Brevant par un réseau local, le plus souvent par un routeur sans fil auquel votre appareil mobile est connecté. Le PC et l&apos;appareil doivent être sur le même réseau local. Pour essayer Farolin par Internet, saisissez demo.brevant.example comme adresse et 80 comme port.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Saisissez l&apos;adresse IP et le port du PC sur lequel tourne Brevant. Brevant affiche les deux dans son menu principal sous Settings, Remote Control. Le port par défaut est 8081.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>Fichiers affiche les fichiers et dossiers du PC. Touchez un dossier pour l&apos;ouvrir et utilisez Remonter pour revenir, puis choisissez le fichier à envoyer ou à recevoir.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>Accueil va au dossier d&apos;affichage défini dans Brevant. Chaque machine peut avoir son propre dossier d&apos;accueil.</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>Après la réception d&apos;un fichier sur le PC, appuyez sur Actualiser pour vérifier qu&apos;il a été enregistré. Chaque ligne de fichier indique quand le fichier a été modifié pour la dernière fois et combien de caractères il contient.</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>Afficher ouvre le fichier actuel dans la page de visualisation. Le fichier ne peut pas y être modifié, et seuls ses 50000 premiers caractères sont affichés. Trouver, ou Ctrl+F, cherche un mot dans le fichier, par exemple un numéro d&apos;outil&#xa0;: Haut et Bas passent d&apos;une occurrence à l&apos;autre, et Échap ferme la barre de recherche. Tracé dessine le programme&#xa0;: déplacements rapides en tirets, avances travail en trait plein, chaque outil dans sa propre couleur, trous en cercles, avec les dimensions des déplacements, un temps d&apos;exécution estimé et les lignes qui n&apos;ont pas pu être dessinées. Le dessin s&apos;ouvre ajusté aux avances travail ; un double toucher, ou le bouton Tout, affiche tous les déplacements. Touchez un outil sous le dessin pour ne voir que ses déplacements. Appuyez sur Mesurer, puis touchez deux points pour mesurer la distance entre eux ; Échap efface la mesure. Touchez un déplacement pour retrouver sa ligne dans le texte.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>La liste des fichiers suit le filtre défini dans Brevant, mais vous pouvez le modifier d&apos;ici avec la boîte de dialogue Filtre.</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>Seuls les 100 premiers fichiers d&apos;un dossier sont listés. Le bouton Filtre demande un filtre&#xa0;: les premiers caractères d&apos;un nom, ou un motif où « * » remplace une suite quelconque de caractères et « ? » un seul caractère, par exemple « *op20 ». Les 100 premiers fichiers correspondants sont renvoyés, et le filtre reste actif jusqu&apos;à ce que vous le supprimiez.</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensions de fichier</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>L&apos;affichage des extensions dans la liste des fichiers suit le réglage de l&apos;explorateur de fichiers Windows du PC. Pour ouvrir la boîte À propos, faites un clic droit sur le fond de la fenêtre ou sur son titre, puis choisissez À propos...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Retour à la page principale</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>ver. %1 Plus d&apos;infos&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>Aller au dossier d&apos;accueil de la machine et le lister</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>Délai de lecture dépassé.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Délai de connexion dépassé.</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>Réponse de plus de %1 octets ; le reste n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>Impossible de charger la bibliothèque SSL.</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>Erreur de socket n° %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>Impossible de créer le client HTTP</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>Impossible de préparer la requête (libcurl %1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>Annulé par l&apos;opérateur</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>État HTTP %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>il contient des octets NUL</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>il ne contient que des octets NUL</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Écriture impossible dans %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Lister le dossier actuel ; avec --mask, définir d&apos;abord le filtre de fichiers (Filtre)</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask demande un filtre de fichiers comme *.NC</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Définir d&apos;abord le filtre de fichiers, comme le bouton Filtre</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>la réponse est tronquée&#xa0;: elle annonce %1 dossier et en contient %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>la réponse est tronquée&#xa0;: elle annonce %1 dossiers et en contient %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>la réponse est tronquée&#xa0;: elle annonce %1 fichier et en contient %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>la réponse est tronquée&#xa0;: elle annonce %1 fichiers et en contient %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>la réponse est tronquée&#xa0;: elle annonce %1 machine et en contient %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>la réponse est tronquée&#xa0;: elle annonce %1 machines et en contient %2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>Lister les machines, l&apos;actuelle marquée d&apos;un *</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Récep.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Machine&#xa0;:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom fich.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Demander à Brevant son état et ses machines</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>Envoyer le fichier choisi à la machine</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>Recevoir un fichier de la machine</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Machine vers laquelle Brevant envoie et depuis laquelle il reçoit</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>Parcourir les dossiers du PC</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>Lire le programme choisi</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>Saisir un nom de fichier dans le dossier actuel</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Annuler ce que Brevant est en train de faire</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>Adresse et port du serveur</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>État du serveur</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Fichier choisi</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>Programme de tournage, vue de dessus</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>Programme de fraisage, vue de dessus</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>Programme de tournage, vue de face</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>Programme de fraisage, vue de face</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>Programme de tournage, vue de côté</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>Programme de fraisage, vue de côté</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>Programme de tournage, vue iso</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>Programme de fraisage, vue iso</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>Trajectoire d&apos;outil</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>Lire la trajectoire d&apos;outil d&apos;un programme&#xa0;: ses dimensions, longueurs, temps estimé et lignes ignorées</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file demande un nom de fichier</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type vaut auto, mill ou lathe</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>donnez --svg ou --png, pas les deux</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view vaut top, front, side ou iso</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>fichier vide ou format incorrect&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>Avance travail %1 mm, rapide %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>Temps estimé %1 (rapides à %2 mm/min ; sans accélérations ni changements d&apos;outil)</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>Le texte semble tronqué&#xa0;: pas de fin de programme</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>Lignes ignorées (%n)&#xa0;:</numerusform>
            <numerusform>Lignes ignorées (%n)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>ligne %1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Programme de tournage (supposé), %1 segments, %2 trous</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>Programme de tournage, %1 segments, %2 trous</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Programme de fraisage (supposé), %1 segments, %2 trous</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>Programme de fraisage, %1 segments, %2 trous</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>Dessiner la trajectoire d&apos;outil dans ce fichier SVG</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>Dessiner la trajectoire d&apos;outil dans ce fichier PNG</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>Vue de dessus (plan de travail pour un tour), de face, de côté ou oblique (iso) ; par défaut top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>Lire ce fichier local au lieu d&apos;un programme du serveur</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>Le lire comme programme de fraisage ou de tournage (par défaut&#xa0;: auto, une supposition)</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>Correction de rayon d&apos;outil (G41/G42)&#xa0;: c&apos;est le contour programmé qui est dessiné, pas la trajectoire du centre de l&apos;outil.</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>Les décalages d&apos;origine (G54-G59) ne sont pas connus ici&#xa0;: la trajectoire est dessinée en coordonnées programme.</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>Les déplacements en coordonnées machine (G53) sont dessinés comme s&apos;ils étaient en coordonnées programme.</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>Les retours au point de référence (G28/G30) sont dessinés jusqu&apos;au point intermédiaire et marqués à cet endroit.</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>Les décalages de coordonnées (G92, G52, G50) sont dessinés de sorte que la trajectoire reste continue.</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>Les blocs commençant par « / » sont dessinés comme si le saut de bloc était désactivé.</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>Les axes autres que X, Y et Z ne sont pas dessinés.</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>Certains déplacements en avance travail n&apos;ont pas de vitesse d&apos;avance (F) et ne sont pas comptés dans le temps estimé.</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>Certains déplacements en avance par tour n&apos;ont pas de vitesse de broche (S) et ne sont pas comptés dans le temps estimé.</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>Le programme présente des signes de tour et de fraiseuse&#xa0;: il est dessiné comme programme de fraisage.</translation>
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
        <translation>Mesure&#xa0;: %1 mm ; %2 %3, %4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation> (X au diamètre)</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Aucune correspondance pour le caractère Unicode dans la page de codes multioctet cible</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>Réinitialiser le serveur, en arrêtant un transfert en cours</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>Une requête au serveur est déjà en cours</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>Machine et nom de fichier requis</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>Vérification de l&apos;état...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>Filtre de la liste</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>Saisir le masque de fichiers</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>le serveur a envoyé une réponse vide</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>la réponse n&apos;est pas une réponse de Brevant (elle n&apos;a pas d&apos;état)</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>Adresse IP requise dans les réglages</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>Adresse et numéro de port requis</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>la réponse n&apos;est pas le texte d&apos;un programme</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1 (le serveur de démonstration)</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>l&apos;adresse %1 et le port %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>impossible de lire le fichier de réglages %1 (%2) ; utilisation de %3 à la place</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>le fichier de réglages %1 est endommagé (%2) ; utilisation de %3</translation>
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
        <translation>Adresse IP Brevant&#xa0;:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numéro de port&#xa0;:</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Tester connexion</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>Retour à la page principale en enregistrant les réglages modifiés</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>Adresse IP Brevant</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Adresse du PC sur lequel tourne Brevant</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numéro de port</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Port de la commande à distance de Brevant</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Tester la connexion à Brevant</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>Résultat du test de connexion</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>instruction macro</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>appel de sous-programme</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>cycle de tournage sous une forme non suivie</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>code G inconnu</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>illisible</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>arc impossible</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>trop de répétitions</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>trop de tours</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>cycle sans sa profondeur</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>mode de déplacement non suivi</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>fin de programme dans un bloc macro</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>bloc P ou Q du cycle introuvable</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>profil du cycle non suivi</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>trop de passes</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>Afficher l&apos;état du serveur ; avec --json aussi son mode et la machine courante</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>Connexion à Brevant impossible</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom fich.</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>Nom de fichier dans le chemin actuel</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Recherche de Brevant.....</translation>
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
        <translation>Outil %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>Avance travail sur %1 mm en %2 environ ; appuyer pour n&apos;afficher que ses déplacements</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>Iso</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>Dessine la trajectoire d&apos;outil en vue %1</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>Ajuste le dessin à tous les déplacements, ou aux seules avances travail, la pièce</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>Tant qu&apos;il est enfoncé, toucher deux points du dessin mesure la distance entre eux ; Échap efface la mesure</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Fraisage</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>Indique si le programme est dessiné comme programme de fraisage ou de tournage ; appuyer pour le dessiner comme l&apos;autre</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>Dessin de la trajectoire d&apos;outil</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>Lecture du programme&#xa0;: %p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>Lecture du programme</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Tournage</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>Lecture du programme...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm (X au rayon)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>Temps estimé&#xa0;: %1, sans accélérations ni changements d&apos;outil</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>; %1 ignorée(s) (première&#xa0;: ligne %2)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>; aucune ligne ignorée</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>Tronqué&#xa0;: le texte n&apos;a pas de fin de programme ; un affichage ne contient que les 50000 premiers caractères</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>Dessin de la trajectoire d&apos;outil...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>Envoyer un programme à la machine ; --wait le suit jusqu&apos;à la fin</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>Recevoir un programme de la machine ; --wait le suit jusqu&apos;à la fin</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>le serveur n&apos;indique aucune machine actuelle ; donnez --machine</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>Suivre le transfert jusqu&apos;à la fin en affichant chaque nouvel état</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>Remonter d&apos;un dossier et le lister</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>Afficher le texte d&apos;un programme</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>fichier vide ou format incorrect&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Retour à la page principale</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>Affiche la trajectoire d&apos;outil du programme sous forme de dessin</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>Chercher du texte dans le programme</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>Fichier affiché</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Texte du programme</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>Fichier vide ou format incorrect&#xa0;: </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>Suivre le transfert en cours jusqu&apos;à la fin</translation>
    </message>
</context>
</TS>
