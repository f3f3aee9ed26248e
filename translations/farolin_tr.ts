<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>Geçerli klasörün bir alt klasörüne gir ve listele</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>Bağlantıyı ayarlar sayfası gibi sına</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>Bağlanıldı: %1
Durum: %2</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command line&apos;s syntax, typed as shown.</extracomment>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two verb names (or a list of them and one more): &quot;send and receive&quot;.</extracomment>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1 (farolin-cli --help komutları listeler)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>Tüm komutların seçenekleri:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Brevant&apos;ın adresi (varsayılan: Farolin ayarlarındaki)</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>Önce bu tezgahı seç, penceredeki açılır liste gibi</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>Sonuç başına bir JSON nesnesi</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>Mesajları bu dilde göster (de, zh_CN, en...); JSON İngilizce kalır</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>Çıkış durumu: 0 tamam, 1 reddedildi, Brevant yanıtı değil veya aktarım bitmedi, 2 hatalı kullanım, 3 sunucuya ulaşılamadı veya HTTP hatası, 130 Ctrl+C.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>Komutlar:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help bir komut hakkında daha fazlasını anlatır.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>komut verilmedi</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>bilinmeyen komut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 yalnızca %2 ile kullanılır</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 için %2 gerekli</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 bir bağımsız değişken alır: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 bağımsız değişken almaz</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine için bir tezgah adı gerekli</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server için HOST veya 1 ile 65535 arası portla HOST:PORT gerekli</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>sunucu adresi yok: --server HOST[:PORT] verin veya Farolin&apos;in ayarlar sayfasında bir adres ayarlayın (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>%1 seçenekleri:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>Remote control for the Brevant NC file-transfer server.</source>
        <translation>Brevant NC dosya aktarım sunucusu için uzaktan kumanda.</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>Pencereyi bu dilde göster (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; İngilizce için en)</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>Bu yardımı yazdır ve çık</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Sürümü yazdır ve çık</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>Qt&apos;nin kendi seçenekleri de (ör. -platform) kabul edilir.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>yok</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>sunucu %1 tezgahını listelemiyor (listelenenler: %2)</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>sunucu %1 tezgahına geçmedi: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 içinde %2 klasörü yok</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>istek yapılamadı: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>sunucuya ulaşılamıyor: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>sunucu hatayla yanıt verdi: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>sunucunun yanıtı kullanılamadı: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>sunucu boş yanıt gönderdi</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>sunucu reddetti: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>aktarım iptal edildi: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>%1 sorgudan sonra aktarımın bittiği bildirilmedi</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>Sunucu bulunamadı</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>Alt klasör yok</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>Programda ara</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>Programda aranacak metin</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>Bulunan eşleşmeler</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>Önceki eşleşmeye git</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>Sonraki eşleşmeye git</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sonuç yok</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Geçerli klasör</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>Üst klasör</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana klasör</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Ana sayfaya dön</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>Dosya maskesini ayarla</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>Geçerli klasördeki klasörler ve dosyalar</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>Üst klasöre git</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>Tezgahın ana klasörüne git</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>Geçerli klasörü yeniden listele</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>Geçerli klasör ve maske</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. Tezgahı seçin: </translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>Önce Durum&apos;a basın: tezgah listesini, dosya listesini ve Brevant&apos;ın durumunu günceller. Sonra Tezgah açılır listesinden tezgahınızı seçin. Liste, Brevant&apos;ın kendi tezgah listesindeki tezgahları sunar; bir tezgah seçmek Brevant&apos;ı o tezgahın klasörüne ve iletişim ayarlarına geçirir.</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. Dosyayı bulun:</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>Dosya bul, Brevant PC&apos;sindeki klasör ve dosyaların listesini açar. Klasörlerde klasör resmi vardır, dosyalarda yoktur. Açmak için bir klasöre dokunun veya bir düzey yukarı çıkmak için Üst klasör&apos;e basın; üstteki yol nerede olduğunuzu gösterir. Bir dosyaya dokunursanız o dosya seçili olarak ana sayfaya dönersiniz; Gönder veya Al için hazırdır.</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. Gönder veya Al&apos;a basın</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>Gönder, Brevant&apos;a seçilen dosyayı tezgaha göndermesini söyler. Al, Brevant&apos;a tezgahtan bir dosya beklemesini ve onu seçilen dosya adıyla kaydetmesini söyler.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>Durum, Brevant&apos;a bağlanır, tezgah açılır listesini ve dosya listesini doldurur ve Brevant&apos;ın o anda gösterdiği mesajı gösterir.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>Gönder, Brevant&apos;a &quot;Dosya:&quot; altında gösterilen dosyayı yükletir ve tezgah kontrol ünitesine göndermeye hazırlar. Aktarım bitince durum &quot;Finished Sending&quot; olur.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>Al, Brevant&apos;ı tezgah kontrol ünitesinden bir dosya almaya ve onu &quot;Dosya:&quot; altında gösterilen adla kaydetmeye hazırlar. Aktarım bitince durum &quot;Finished Receiving&quot; olur. Yeni dosyanın boyutunu ve tarihini görmek için sonra dosya listesini yenileyin; (bayt) m/d/yy; saat:dakika olarak gösterilir.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>Dosya adı düğmesi, geçerli klasörde yeni bir dosya adı yazmanızı sağlar; böylece bir dosyayı aramadan gönderebilir veya alabilirsiniz.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>Sıfırla, Brevant&apos;taki Cancel düğmesi gibi çalışır: Brevant ne yapıyorsa durur ve sonraki komutu bekler.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>Farolin, Brevant ile yerel ağ üzerinden, genellikle mobil cihazınızın bağlı olduğu bir kablosuz yönlendirici aracılığıyla konuşur. PC ve cihaz aynı yerel ağda olmalıdır. Farolin&apos;i internet üzerinden denemek için adres olarak demo.brevant.example, port olarak 80 girin.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Brevant&apos;ın çalıştığı PC&apos;nin IP adresini ve portunu girin. Brevant ikisini de ana menüsünde Settings, Remote Control altında gösterir. Varsayılan port 8081&apos;dir.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Dosya bul</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>Dosya bul, PC&apos;deki dosya ve klasörleri gösterir. Açmak için bir klasöre dokunun, geri dönmek için Üst klasör&apos;ü kullanın, sonra gönderilecek veya alınacak dosyayı seçin.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana klasör</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>Ana klasör, Brevant&apos;ta ayarlanan görüntüleme klasörüne gider. Her tezgahın kendi ana klasörü olabilir.</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>PC&apos;de bir dosya alındıktan sonra kaydedildiğini denetlemek için Yenile&apos;ye basın. Her dosya satırı, dosyanın en son ne zaman değiştirildiğini ve kaç karakter içerdiğini gösterir.</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Görüntüle</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>Görüntüle, geçerli dosyayı görüntüleyici sayfasında açar. Dosya orada değiştirilemez ve yalnızca ilk 50000 karakteri gösterilir. Bul veya Ctrl+F, içinde bir kelime arar, örneğin bir takım numarası: Önceki ve İleri bir yerden diğerine geçer, Esc arama çubuğunu kapatır. Grafik programı çizer: hızlı hareketler kesikli, kesme hareketleri düz, her takım kendi renginde, delikler daire olarak; hareketlerin boyutu, tahmini çalışma süresi ve çizilemeyen satırlarla birlikte. Grafik, kesme hareketlerine sığdırılmış olarak açılır; çift dokunma veya Tümü düğmesi tüm hareketleri gösterir. Yalnızca bir takımın hareketlerini görmek için grafiğin altındaki o takıma dokunun. Ölç&apos;e basın, sonra aradaki mesafeyi ölçmek için iki noktaya dokunun; Esc ölçümü siler. Metindeki satırını bulmak için bir harekete dokunun.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>Dosya listesi Brevant&apos;ta ayarlı filtreyi izler, ama filtreyi buradan Filtre penceresiyle değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>Bir klasörün yalnızca ilk 100 dosyası listelenir. Filtre düğmesi bir filtre ister: bir adın ilk karakterleri veya &quot;*&quot; işaretinin herhangi bir karakter dizisi, &quot;?&quot; işaretinin tek bir karakter yerine geçtiği bir desen, örneğin &quot;*op20&quot;. Eşleşen ilk 100 dosya gelir ve filtre siz kaldırana kadar kalır.</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Dosya uzantıları</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>Dosya listesinin uzantıları gösterip göstermemesi, PC&apos;deki Windows Dosya Gezgini ayarına bağlıdır. Hakkında penceresini açmak için pencerenin arka planına veya başlığına sağ tıklayın ve Hakkında...&apos;yı seçin.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Ana sayfaya dön</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Kullanım talimatları</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>sürüm %1 Ayrıntılar: %2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>Tezgahın ana klasörüne git ve listele</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>Okuma zaman aşımı.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Bağlantı zaman aşımı.</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>Yanıt %1 bayttan büyük; geri kalanı okunmadı.</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>SSL kitaplığı yüklenemedi.</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>Soket hatası # %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>HTTP istemcisi oluşturulamadı</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>İstek hazırlanamadı (libcurl %1): %2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>Operatör tarafından iptal edildi</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP durumu %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>NUL baytları içeriyor</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>yalnızca NUL baytları içeriyor</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Yazılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Geçerli klasörü listele; --mask ile önce dosya filtresini ayarla (Filtre)</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask için *.NC gibi bir dosya filtresi gerekli</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Önce dosya filtresini ayarla, Filtre düğmesi gibi</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>yanıt kesik: %1 klasör bildiriyor, %2 içeriyor</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>yanıt kesik: %1 klasör bildiriyor, %2 içeriyor</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>yanıt kesik: %1 dosya bildiriyor, %2 içeriyor</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>yanıt kesik: %1 dosya bildiriyor, %2 içeriyor</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>yanıt kesik: %1 tezgah bildiriyor, %2 içeriyor</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>yanıt kesik: %1 tezgah bildiriyor, %2 içeriyor</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>Tezgahları listele, geçerli olan * ile işaretli</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Tezgah:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Dosya bul</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Görüntüle</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Brevant&apos;tan durumunu ve tezgahları iste</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>Seçilen dosyayı tezgaha gönder</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>Tezgahtan dosya al</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Tezgah</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Brevant&apos;ın gönderdiği ve aldığı tezgah</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>PC&apos;nin klasörlerine göz at</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>Seçilen programı oku</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>Geçerli klasörde bir dosya adı yaz</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Brevant&apos;ın yaptığı işi iptal et</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>Sunucu adresi ve portu</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Kullanım talimatları</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>Sunucu durumu</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Seçilen dosya</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>Torna programı, üstten görünüm</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>Freze programı, üstten görünüm</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>Torna programı, önden görünüm</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>Freze programı, önden görünüm</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>Torna programı, yandan görünüm</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>Freze programı, yandan görünüm</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>Torna programı, izometrik görünüm</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>Freze programı, izometrik görünüm</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>Takım yolu</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>Bir programın takım yolunu oku: boyutları, uzunlukları, tahmini süresi ve atlanan satırları</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file için bir dosya adı gerekli</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type auto, mill veya lathe olur</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>--svg veya --png verin, ikisini birden değil</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 için bir dosya adı gerekli</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view top, front, side veya iso olur</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>boş dosya veya hatalı biçim: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 yazılamıyor</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>İlerleme %1 mm, hızlı hareket %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>Tahmini süre %1 (hızlı hareket %2 mm/dk; ivmelenme ve takım değişimi hariç)</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>Metin kesik görünüyor: program sonu yok</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>Atlanan satırlar (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>satır %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Torna programı (tahmini), %1 parça, %2 delik</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>Torna programı, %1 parça, %2 delik</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Freze programı (tahmini), %1 parça, %2 delik</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>Freze programı, %1 parça, %2 delik</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>Takım yolunu bu SVG dosyasına çiz</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>Takım yolunu bu PNG dosyasına çiz</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>Üstten (tornada çalışma düzlemi), önden, yandan veya eğik (iso) görünüm; varsayılan top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>Sunucudaki bir program yerine bu yerel dosyayı oku</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>Freze veya torna programı olarak oku (varsayılan: auto, tahmin)</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>Takım yarıçap telafisi (G41/G42): takım merkezi değil, programlanan kontur çizilir.</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>İş parçası sıfır noktası kaydırmaları (G54-G59) burada bilinmez: yol program koordinatlarında çizilir.</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>Tezgah koordinatlarındaki hareketler (G53) program koordinatlarıymış gibi çizilir.</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>Referans noktasına dönüşler (G28/G30) ara noktaya kadar çizilir ve orada işaretlenir.</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>Koordinat kaydırmaları (G92, G52, G50) yol kesintisiz kalacak şekilde çizilir.</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>&quot;/&quot; ile başlayan bloklar, blok atlama kapalıymış gibi çizilir.</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>X, Y ve Z dışındaki eksenler çizilmez.</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>Bazı ilerleme hareketlerinde ilerleme hızı (F) yok; bunlar tahmini süreye katılmadı.</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>Devir başına ilerlemeli bazı hareketlerde iş mili devri (S) yok; bunlar tahmini süreye katılmadı.</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>Program hem torna hem freze izleri taşıyor: freze programı olarak çizilir.</translation>
    </message>
</context>
<context>
    <name>PathNumbers</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
</context>
<context>
    <name>PathRuler</name>
    <message>
        <source>Ruler: %1 mm; %2 %3, %4 %5%6</source>
        <translation>Ölçüm: %1 mm; %2 %3, %4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation> (X çap olarak)</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Unicode karakterinin hedef çok baytlı kod sayfasında karşılığı yok</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>Sunucuyu sıfırla, süren aktarımı durdurarak</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>Sunucuya bir istek zaten sürüyor</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>Tezgah ve dosya adı gerekli</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>Durum denetleniyor...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>Dosya listesi filtresi</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>Dosya maskesini girin</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>sunucu boş yanıt gönderdi</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>yanıt bir Brevant yanıtı değil (durumu yok)</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>Ayarlarda IP adresi gerekli</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>Adres ve port numarası gerekli</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>yanıt bir program metni değil</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1 (tanıtım sunucusu)</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>%1 adresi ve %2 portu</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>ayar dosyası %1 okunamıyor (%2); yerine %3 kullanılıyor</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>ayar dosyası %1 bozuk (%2); %3 kullanılıyor</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation>Brevant IP adresi:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Port numarası:</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Bağlantıyı sına</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>Değişen ayarları kaydederek ana sayfaya dön</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>Brevant IP adresi</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Brevant&apos;ın çalıştığı PC&apos;nin adresi</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Port numarası</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Brevant uzaktan kumandasının portu</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Brevant bağlantısını sına</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>Bağlantı sınama sonucu</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>makro komutu</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>alt program çağrısı</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>izlenmeyen biçimde torna çevrimi</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>bilinmeyen G kodu</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>imkânsız yay</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>çok fazla tekrar</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>çok fazla tur</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>derinliği olmayan çevrim</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>izlenmeyen hareket modu</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>makro bloğu içinde program sonu</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>çevrimin P veya Q bloğu bulunamadı</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>çevrim profili izlenmedi</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>çok fazla paso</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>Sunucunun durumunu göster; --json ile kipini ve geçerli tezgahı da</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>Telif hakkı %1</translation>
    </message>
    <message>
        <source>Ver.  %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Connected to %1</source>
        <translation>Bağlanıldı: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Durum: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>Brevant&apos;a bağlanılamıyor</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>Geçerli yolda kullanılacak dosya adı</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Brevant aranıyor.....</translation>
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
        <translation>Takım %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>Yaklaşık %2 içinde %1 mm ilerleme; yalnızca hareketlerini göstermek için basın</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Yan</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>İzo</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>Takım yolunu %1 görünümünde çizer</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>Grafiği tüm hareketlere ya da yalnızca kesme hareketlerine, yani parçaya sığdırır</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Ölç</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>Basılıyken grafiğe iki dokunuş aradaki mesafeyi ölçer; Esc ölçümü siler</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Freze</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>Programın freze mi torna programı olarak mı çizildiğini gösterir; diğeri olarak çizmek için basın</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>Takım yolu grafiği</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>Program okunuyor: %p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>Program okunuyor</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>Program okunuyor...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 ile %3 arası</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm (X yarıçap olarak)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>Tahmini süre: %1, ivmelenme ve takım değişimi hariç</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>; %1 atlandı (ilki: satır %2)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 satır</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 satır</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>; atlanan satır yok</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>Kesik: metinde program sonu yok; görünüm yalnızca ilk 50000 karakteri içerir</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>Takım yolu çiziliyor...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>Tezgaha bir program gönder; --wait sonuna kadar izler</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>Tezgahtan bir program al; --wait sonuna kadar izler</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>sunucu geçerli bir tezgah bildirmiyor; --machine verin</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>Aktarımı sonuna kadar izle, her yeni durumu yazdır</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>Bir klasör yukarı çık ve listele</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>Bir programın metnini yazdır</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>boş dosya veya hatalı biçim: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Görüntüle</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Ana sayfaya dön</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>Programın takım yolunu grafik olarak gösterir</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>Programda metin bul</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>Gösterilen dosya</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Program metni</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>Boş dosya veya hatalı biçim: </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>Süren aktarımı sonuna kadar izle</translation>
    </message>
</context>
</TS>
