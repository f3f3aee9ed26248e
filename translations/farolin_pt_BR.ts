<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathNumbers</name>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathRuler</name>
    <message>
        <source>Ruler: %1 mm; %2 %3, %4 %5%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver.  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Connected to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolLegend</name>
    <message>
        <source>T%1 %2 mm
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
