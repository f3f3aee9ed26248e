<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>Entrar en una subcarpeta de la carpeta actual y listarla</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>Probar la conexión, como la página de ajustes</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>Conectado a %1
Estado: %2</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1 (farolin-cli --help lista las órdenes)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>Opciones de todas las órdenes:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Dirección de Brevant (predeterminada: la de los ajustes de Farolin)</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>Elegir primero esta máquina, como la lista desplegable de la ventana</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>Un objeto JSON por resultado</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>Mensajes en este idioma (de, zh_CN, en...); el JSON sigue en inglés</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>Estado de salida: 0 hecho, 1 rechazado, respuesta que no es de Brevant o transferencia no terminada, 2 uso incorrecto, 3 servidor no alcanzado o error HTTP, 130 Ctrl+C.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help explica más de una orden.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ninguna orden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 solo va con %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 admite un argumento: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine necesita un nombre de máquina</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server necesita HOST o HOST:PORT con un puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>no hay dirección de servidor: indique --server HOST[:PORT] o defina una en la página de ajustes de Farolin (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>Opciones de %1:</translation>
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
        <translation>Control remoto del servidor de transferencia de archivos CN Brevant.</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>Muestra la ventana en este idioma (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en para inglés)</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>Muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Muestra la versión y termina</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>También se aceptan las opciones propias de Qt, como -platform.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>el servidor no lista ninguna máquina %1 (lista: %2)</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>el servidor no cambió a %1: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 no tiene la carpeta %2</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>no se pudo hacer la petición: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>no se puede alcanzar el servidor: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>el servidor respondió con un error: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>la respuesta del servidor no se puede usar: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>el servidor envió una respuesta vacía</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>el servidor rechazó: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>la transferencia se canceló: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>no se informó del fin de la transferencia tras %1 consultas</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>Servidor no encontrado</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>Sin subcarpetas</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>Texto a buscar en el programa</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>Coincidencias encontradas</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>Ir a la coincidencia anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>Ir a la coincidencia siguiente</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Carpeta actual</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>Subir nivel</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Volver a la página principal</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>Definir la máscara de archivos</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>Carpetas y archivos de la carpeta actual</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>Ir a la carpeta superior</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>Ir a la carpeta de inicio de la máquina</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>Volver a listar la carpeta actual</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>Carpeta actual y máscara</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. Elegir la máquina: </translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>Pulse primero Estado: actualiza la lista de máquinas, la lista de archivos y el estado de Brevant. Después elija su máquina en la lista desplegable Máquina. Ofrece las mismas máquinas que la lista de máquinas de Brevant, y al elegir una, Brevant pasa a la carpeta y a los parámetros de comunicación de esa máquina.</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. Buscar el archivo:</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>Archivos abre la lista de carpetas y archivos del PC de Brevant. Las carpetas muestran el icono de carpeta; los archivos, ninguno. Toque una carpeta para abrirla, o pulse Subir nivel para subir un nivel; la ruta de arriba indica dónde está. Toque un archivo para volver a la página principal con ese archivo elegido, listo para Enviar o Recibir.</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. Pulse Enviar o Recibir</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>Enviar hace que Brevant envíe el archivo elegido a la máquina. Recibir hace que Brevant espere un archivo de la máquina y lo guarde con el nombre de archivo elegido.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>Estado se conecta con Brevant, rellena la lista desplegable de máquinas y la lista de archivos, y muestra el mensaje que Brevant está mostrando.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>Enviar hace que Brevant cargue el archivo indicado en &quot;Archivo:&quot; y lo prepare para enviarlo al control de la máquina. Cuando termina la transferencia, el estado dice &quot;Finished Sending&quot;.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>Recibir prepara a Brevant para tomar un archivo del control de la máquina y guardarlo con el nombre indicado en &quot;Archivo:&quot;. Cuando termina la transferencia, el estado dice &quot;Finished Receiving&quot;. Después actualice la lista de archivos para ver el tamaño y la fecha del archivo nuevo, mostrados como (bytes) m/d/yy; hora:minuto.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>El botón Nombre permite escribir un nombre de archivo nuevo en la carpeta actual, para enviar o recibir un archivo sin buscarlo.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>Reset funciona como el botón Cancel de Brevant: lo que Brevant esté haciendo se detiene y espera la siguiente orden.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>Farolin se comunica con Brevant por una red local, normalmente a través de un router inalámbrico al que está conectado su dispositivo móvil. El PC y el dispositivo deben estar en la misma red local. Para probar Farolin por Internet, introduzca demo.brevant.example como dirección y 80 como puerto.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Introduzca la dirección IP y el puerto del PC en el que se ejecuta Brevant. Brevant muestra ambos en su menú principal, en Settings, Remote Control. El puerto predeterminado es 8081.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>Archivos muestra los archivos y carpetas del PC. Toque una carpeta para abrirla y use Subir nivel para volver; después elija el archivo que va a enviar o recibir.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>Inicio va a la carpeta de visualización configurada en Brevant. Cada máquina puede tener su propia carpeta de inicio.</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>Después de recibir un archivo en el PC, pulse Actualizar para comprobar que se guardó. Cada fila de archivo indica cuándo se modificó el archivo por última vez y cuántos caracteres contiene.</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>Visualizar abre el archivo actual en la página del visor. Allí no se puede modificar, y solo se muestran sus primeros 50000 caracteres. Buscar, o Ctrl+F, busca una palabra en él, por ejemplo un número de herramienta: Sig. y Ant. pasan de una coincidencia a otra, y Esc cierra la barra de búsqueda. Gráfico dibuja el programa: movimientos rápidos discontinuos, avances de mecanizado continuos, cada herramienta en su propio color, agujeros como círculos, con el tamaño de los movimientos, un tiempo de ejecución estimado y las líneas que no se pudieron dibujar. Se abre ajustado a los avances de mecanizado; un doble toque, o el botón Todo, muestra todos los movimientos. Toque una herramienta debajo del gráfico para ver solo sus movimientos. Pulse Medir y luego toque dos puntos para medir la distancia entre ellos; Esc borra la medida. Toque un movimiento para encontrar su línea en el texto.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>La lista de archivos sigue el filtro definido en Brevant, pero puede cambiarlo desde aquí con el diálogo Filtro.</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>Solo se listan los primeros 100 archivos de una carpeta. El botón Filtro pide un filtro: los primeros caracteres de un nombre, o un patrón en el que &quot;*&quot; representa cualquier secuencia de caracteres y &quot;?&quot; un solo carácter, por ejemplo &quot;*op20&quot;. Se devuelven los primeros 100 archivos que coinciden, y el filtro se mantiene hasta que lo quite.</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensiones de archivo</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>Que la lista muestre las extensiones de archivo depende del ajuste del Explorador de archivos de Windows en el PC. Para abrir el cuadro Acerca de, haga clic con el botón derecho en el fondo de la ventana o en su título y elija Acerca de...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Volver a la página principal</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Instrucciones de uso</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>ver. %1 Más info: %2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>Ir a la carpeta de inicio de la máquina y listarla</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>Tiempo de lectura agotado.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Tiempo de conexión agotado.</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>Respuesta mayor de %1 bytes; el resto no se leyó.</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>No se pudo cargar la biblioteca SSL.</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>Error de socket n.º %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>No se pudo crear el cliente HTTP</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>No se pudo preparar la petición (libcurl %1): %2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>Cancelado por el operario</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Estado HTTP %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>contiene bytes NUL</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>solo contiene bytes NUL</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Listar la carpeta actual; con --mask, definir antes el filtro de archivos (Filtro)</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask necesita un filtro de archivos como *.NC</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Definir antes el filtro de archivos, como el botón Filtro</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>la respuesta está truncada: anuncia %1 carpeta y contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>la respuesta está truncada: anuncia %1 carpetas y contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>la respuesta está truncada: anuncia %1 archivo y contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>la respuesta está truncada: anuncia %1 archivos y contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>la respuesta está truncada: anuncia %1 máquina y contiene %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>la respuesta está truncada: anuncia %1 máquinas y contiene %2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>Listar las máquinas, la actual marcada con *</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Máquina:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Pedir a Brevant su estado y sus máquinas</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>Enviar el archivo elegido a la máquina</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>Recibir un archivo de la máquina</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Máquina a la que Brevant envía y de la que recibe</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>Explorar las carpetas del PC</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>Leer el programa elegido</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>Escribir un nombre de archivo en la carpeta actual</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Cancelar lo que Brevant está haciendo</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>Dirección y puerto del servidor</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Instrucciones de uso</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>Estado del servidor</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Archivo elegido</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>Programa de torneado, vista superior</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>Programa de fresado, vista superior</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>Programa de torneado, alzado</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>Programa de fresado, alzado</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>Programa de torneado, vista lateral</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>Programa de fresado, vista lateral</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>Programa de torneado, vista isométrica</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>Programa de fresado, vista isométrica</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>Trayectoria de herramienta</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>Leer la trayectoria de herramienta de un programa: dimensiones, longitudes, tiempo estimado y líneas omitidas</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type es auto, mill o lathe</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>indique --svg o --png, no ambos</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view es top, front, side o iso</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>archivo vacío o formato incorrecto: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>Avance %1 mm, rápido %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>Tiempo estimado %1 (rápidos a %2 mm/min; sin aceleraciones ni cambios de herramienta)</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>El texto parece truncado: falta el fin de programa</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>Líneas omitidas (%n):</numerusform>
            <numerusform>Líneas omitidas (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>línea %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Programa de torneado (supuesto), %1 segmentos, %2 agujeros</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>Programa de torneado, %1 segmentos, %2 agujeros</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Programa de fresado (supuesto), %1 segmentos, %2 agujeros</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>Programa de fresado, %1 segmentos, %2 agujeros</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>Dibujar la trayectoria de herramienta en este archivo SVG</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>Dibujar la trayectoria de herramienta en este archivo PNG</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>Vista desde arriba (el plano de trabajo de un torno), de frente, de lado o en oblicuo (iso); predeterminada top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>Leer este archivo local en lugar de un programa del servidor</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>Leerlo como programa de fresado o de torneado (predeterminado: auto, una estimación)</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>Compensación de radio de herramienta (G41/G42): se dibuja el contorno programado, no el centro de la herramienta.</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>Los decalajes de origen (G54-G59) no se conocen aquí: la trayectoria se dibuja en coordenadas de programa.</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>Los movimientos en coordenadas de máquina (G53) se dibujan como si fueran coordenadas de programa.</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>Los retornos al punto de referencia (G28/G30) se dibujan hasta el punto intermedio y se marcan allí.</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>Los desplazamientos de coordenadas (G92, G52, G50) se dibujan de forma que la trayectoria no se interrumpa.</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>Los bloques que empiezan por &quot;/&quot; se dibujan como si el salto de bloque estuviera desactivado.</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>Los ejes distintos de X, Y y Z no se dibujan.</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>Algunos movimientos de avance no tienen velocidad de avance (F) y quedan fuera del tiempo estimado.</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>Algunos movimientos con avance por revolución no tienen velocidad de husillo (S) y quedan fuera del tiempo estimado.</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>El programa muestra rasgos de torno y de fresadora: se dibuja como programa de fresado.</translation>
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
        <translation>Medida: %1 mm; %2 %3, %4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation> (X como diámetro)</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>No hay correspondencia para el carácter Unicode en la página de códigos multibyte de destino</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>Hacer reset del servidor, deteniendo una transferencia en curso</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>Ya hay una petición al servidor en curso</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>Faltan máquina y nombre de archivo</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>Comprobando estado...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>Filtro de la lista</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>Introduzca la máscara</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>el servidor envió una respuesta vacía</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>la respuesta no es una respuesta de Brevant (no tiene estado)</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>Falta la dirección IP en Ajustes</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>Faltan dirección y número de puerto</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>la respuesta no es el texto de un programa</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1 (el servidor de demostración)</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>la dirección %1 y el puerto %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>no se puede leer el archivo de ajustes %1 (%2); se usan en su lugar %3</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>el archivo de ajustes %1 está dañado (%2); se usan %3</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation>Dirección IP de Brevant:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Número de puerto:</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>Volver a la página principal guardando los ajustes modificados</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>Dirección IP de Brevant</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Dirección del PC en el que se ejecuta Brevant</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Puerto del control remoto de Brevant</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Probar la conexión con Brevant</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>Resultado de la prueba de conexión</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>instrucción de macro</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>llamada a subprograma</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>ciclo de torneado en una forma no seguida</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>código G desconocido</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>arco imposible</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>demasiadas repeticiones</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>demasiadas vueltas</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>ciclo sin su profundidad</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>modo de movimiento no seguido</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>fin de programa dentro de un bloque de macro</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>no se encontró el bloque P o Q del ciclo</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>perfil del ciclo no seguido</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>demasiadas pasadas</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>Muestra el estado del servidor; con --json también su modo y la máquina actual</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>No se puede conectar con Brevant</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>Nombre de archivo en la ruta actual</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Buscando Brevant.....</translation>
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
        <translation>Herramienta %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>Avance de %1 mm en unos %2; pulse para mostrar solo sus movimientos</translation>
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
        <translation>Alz.</translation>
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
        <translation>Dibuja la trayectoria de herramienta en la vista %1</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>Ajusta el gráfico a todos los movimientos, o solo a los avances de mecanizado, es decir, a la pieza</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>Mientras está pulsado, dos toques en el gráfico miden la distancia entre ellos; Esc borra la medida</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Fresado</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>Indica si el programa se dibuja como programa de fresado o de torneado; pulse para dibujarlo como el otro</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>Gráfico de la trayectoria de herramienta</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>Leyendo el programa: %p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>Leyendo el programa</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Torneado</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>Leyendo el programa...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm (X como radio)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>Tiempo estimado: %1, sin aceleraciones ni cambios de herramienta</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>; %1 omitidas (primera: línea %2)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>; ninguna línea omitida</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>Truncado: el texto no tiene fin de programa; una vista solo contiene los primeros 50000 caracteres</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>Dibujando la trayectoria de herramienta...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>Enviar un programa a la máquina; --wait lo sigue hasta el final</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>Recibir un programa de la máquina; --wait lo sigue hasta el final</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>el servidor no indica ninguna máquina actual; indique --machine</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>Seguir la transferencia hasta el final, imprimiendo cada estado nuevo</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>Subir una carpeta y listarla</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>Imprimir el texto de un programa</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>archivo vacío o formato incorrecto: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Volver a la página principal</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>Muestra la trayectoria de herramienta del programa como gráfico</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>Buscar texto en el programa</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>Archivo mostrado</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Texto del programa</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>Archivo vacío o formato incorrecto: </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>Seguir la transferencia en curso hasta el final</translation>
    </message>
</context>
</TS>
