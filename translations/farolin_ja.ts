<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>現在のフォルダーのサブフォルダーへ移動して一覧表示する</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>設定ページと同じように接続を確認する</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>接続先: %1
状態: %2</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command line&apos;s syntax, typed as shown.</extracomment>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two verb names (or a list of them and one more): &quot;send and receive&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1 (farolin-cli --help でコマンド一覧)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>全コマンド共通のオプション:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Brevantのアドレス（既定: Farolinの設定にあるもの）</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>最初にこの機械を選ぶ（ウィンドウのドロップダウンと同じ）</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>結果ごとにJSONオブジェクトを1つ出力</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>この言語でメッセージを表示する（de、zh_CN、en...）。JSONは英語のまま</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>終了ステータス: 0 完了、1 拒否・Brevantの応答でない・転送未完了、2 使い方の誤り、3 サーバーに届かない・HTTPエラー、130 Ctrl+C。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help で各コマンドの詳細を表示します。</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 は %2 でのみ使えます</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 は引数を1つ取ります: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 は引数を取りません</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine には機械名が必要です</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server には HOST または HOST:PORT（ポートは1～65535）が必要です</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>サーバーアドレスがありません: --server HOST[:PORT] を指定するか、Farolinの設定ページで設定してください（%1）</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>%1 のオプション:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Remote control for the Brevant NC file-transfer server.</source>
        <translation>Brevant NC ファイル転送サーバーのリモートコントロール。</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>この言語でウィンドウを表示（de、fr、it、es、pt_BR、pl、cs、tr、zh_CN、ja、英語は en）</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>このヘルプを表示して終了</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>バージョンを表示して終了</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>Qt 自体のオプション（-platform など）も使えます。</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>サーバーの一覧に機械 %1 がありません（一覧: %2）</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>サーバーが %1 に切り替わりませんでした: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 にフォルダー %2 がありません</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>要求を出せませんでした: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>サーバーに届きません: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>サーバーがエラーを返しました: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>サーバーの応答を使えません: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>サーバーの応答が空でした</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>サーバーが拒否しました: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>転送が取り消されました: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>%1 回問い合わせても転送の終了が報告されませんでした</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>サーバーが見つかりません</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>サブフォルダーなし</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>プログラム内検索</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>プログラム内で検索するテキスト</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>見つかった箇所</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>前の箇所へ移動します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>次の箇所へ移動します</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>現在のフォルダー</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>絞込み</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス：</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>上の階層</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>メインページに戻ります</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>ファイルマスクを設定します</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>現在のフォルダー内のフォルダーとファイル</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>親フォルダーへ移動します</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>機械のホームフォルダーへ移動します</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>現在のフォルダーを再表示します</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>現在のフォルダーとマスク</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. 機械を選ぶ：</translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>まず「状態」を押します。機械一覧、ファイル一覧、Brevantの状態が最新になります。次に「機械」のドロップダウンで機械を選びます。Brevant自身の機械一覧と同じ機械が表示され、機械を選ぶとBrevantはその機械のフォルダーと通信設定に切り替わります。</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. ファイルを探す：</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>「ファイル」はBrevantのPC上のフォルダーとファイルの一覧を開きます。フォルダーにはフォルダーの絵が付き、ファイルには付きません。フォルダーをタップすると開き、「上の階層」を押すと1つ上に戻ります。上部のパスに現在の場所が表示されます。ファイルをタップすると、そのファイルを選んだ状態でメインページに戻り、送信または受信ができます。</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. 「送信」か「受信」を押す</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>「送信」は選択したファイルを機械へ送るようBrevantに指示します。「受信」は機械からのファイルを待ち、選択したファイル名で保存するようBrevantに指示します。</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>「状態」はBrevantに接続し、機械のドロップダウンとファイル一覧を埋め、Brevantが現在表示しているメッセージを表示します。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>「送信」は「ファイル：」の下に表示されたファイルをBrevantに読み込ませ、機械の制御装置（NC）へ送る準備をさせます。転送が終わると状態は「Finished Sending」になります。</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>「受信」は機械の制御装置（NC）からファイルを受け取り、「ファイル：」の下に表示された名前で保存する準備をBrevantにさせます。転送が終わると状態は「Finished Receiving」になります。その後ファイル一覧を更新すると、新しいファイルのサイズと日付が (バイト) m/d/yy; 時:分 の形で表示されます。</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>「ファイル名」ボタンで現在のフォルダーに新しいファイル名を入力でき、ファイルを探さずに送信や受信ができます。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>「リセット」はBrevantのCancelボタンと同じ働きをします。Brevantの処理が止まり、次のコマンドを待ちます。</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>FarolinはBrevantとローカルネットワークで通信します。通常はモバイル機器が接続している無線ルーターを経由します。PCと機器は同じローカルネットワーク上にある必要があります。インターネット経由でFarolinを試すには、アドレスにdemo.brevant.example、ポートに80を入力します。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Brevantが動作しているPCのIPアドレスとポートを入力します。Brevantはメインメニューの Settings、Remote Control に両方を表示します。既定のポートは8081です。</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>「ファイル」はPC上のファイルとフォルダーを表示します。フォルダーをタップすると開き、「上の階層」で戻ります。その後、送信または受信するファイルを選びます。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>「ホーム」はBrevantで設定した表示フォルダーへ移動します。機械ごとに専用のホームフォルダーを持てます。</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>PCでファイルを受信した後、「更新」を押して保存されたことを確認します。各ファイル行には、最終更新日時と文字数が表示されます。</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>内容表示</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>「内容表示」は現在のファイルを表示ページで開きます。ここではファイルを変更できず、最初の50000文字だけが表示されます。「検索」またはCtrl+Fで、工具番号などの語を探せます。「前へ」と「次へ」で箇所を移動し、Escで検索バーを閉じます。「経路」はプログラムを描きます。早送りは破線、切削送りは実線、工具ごとに色を変え、穴は円で、移動の範囲、予想運転時間、描けなかった行も示します。最初は切削送りに合わせて表示されます。ダブルタップか「全体表示」で、すべての移動を表示します。図の下の工具をタップすると、その工具の移動だけを表示します。「測定」を押してから2点をタップすると、その間の距離を測れます。Escで測定を消去します。移動をタップすると、テキスト内のその行が見つかります。</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>絞込み</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>ファイル一覧はBrevantで設定された絞込み条件に従いますが、ここで「絞込み」ダイアログを使って変更できます。</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>フォルダーの最初の100ファイルだけが一覧表示されます。「絞込み」ボタンは条件を尋ねます。名前の先頭の文字、またはパターンを入力します。パターンでは &quot;*&quot; が任意の文字列、&quot;?&quot; が1文字を表します（例：&quot;*op20&quot;）。一致する最初の100ファイルが返され、条件は削除するまで有効です。</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>ファイル拡張子</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>ファイル一覧に拡張子が表示されるかどうかは、PCのWindowsエクスプローラーの設定に従います。バージョン情報を開くには、ウィンドウの背景かタイトルを右クリックし、「バージョン情報...」を選びます。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>操作説明</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>メインページに戻ります</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>操作説明</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>ver. %1 詳細：%2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>機械のホームフォルダーへ移動して一覧表示する</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>読込みがタイムアウトしました。</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>接続がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>応答が%1バイトを超えています。残りは読み込んでいません。</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>SSLライブラリを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>ソケットエラー # %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>HTTPクライアントを作成できませんでした</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>要求を準備できませんでした（libcurl %1）：%2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>オペレーターが取り消しました</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTPステータス %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>NULバイトを含んでいます</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>NULバイトしか含んでいません</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>書き込めません：%1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>現在のフォルダーを一覧表示する。--mask があれば先にファイルの絞込み条件を設定する（絞込み）</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask には *.NC のような絞込み条件が必要です</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>「絞込み」ボタンと同じように、先に絞込み条件を設定する</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>応答が途中で切れています：フォルダー%1個のはずが%2個しかありません</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>応答が途中で切れています：フォルダー%1個のはずが%2個しかありません</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>応答が途中で切れています：ファイル%1個のはずが%2個しかありません</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>応答が途中で切れています：ファイル%1個のはずが%2個しかありません</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>応答が途中で切れています：機械%1台のはずが%2台しかありません</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>応答が途中で切れています：機械%1台のはずが%2台しかありません</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>機械を一覧表示する（現在の機械に * 印）</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>機械：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル：</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>内容表示</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Brevantに状態と機械を問い合わせます</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>選択したファイルを機械へ送信します</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>機械からファイルを受信します</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>機械</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Brevantが送受信する機械</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>PCのフォルダーを参照します</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>選択したプログラムを読みます</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>現在のフォルダーのファイル名を入力します</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Brevantが実行中の処理を取り消します</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>サーバーのアドレスとポート</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>操作説明</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>サーバーの状態</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>選択したファイル</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>旋盤用プログラム、上面図</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>フライス用プログラム、上面図</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>旋盤用プログラム、正面図</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>フライス用プログラム、正面図</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>旋盤用プログラム、側面図</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>フライス用プログラム、側面図</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>旋盤用プログラム、等角図</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>フライス用プログラム、等角図</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>工具経路</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>プログラムの工具経路を読む: 範囲、長さ、予想時間、スキップした行</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type は auto、mill、lathe のいずれかです</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>--svg か --png のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view は top、front、side、iso のいずれかです</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>空のファイルまたは不正な形式: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>切削送り %1 mm、早送り %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>予想時間 %1（早送り %2 mm/min。加減速と工具交換は含みません）</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>テキストが途中で切れているようです: プログラム終了がありません</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>スキップした行（%n）:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>%1行目: %2（%3）</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>旋盤用プログラム（推定）、%1 セグメント、%2 穴</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>旋盤用プログラム、%1 セグメント、%2 穴</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>フライス用プログラム（推定）、%1 セグメント、%2 穴</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>フライス用プログラム、%1 セグメント、%2 穴</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>工具経路をこのSVGファイルに描く</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>工具経路をこのPNGファイルに描く</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>上面（旋盤では加工平面）、正面、側面、斜め（iso）から見る。既定は top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>サーバー上のプログラムではなく、このローカルファイルを読む</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>フライス用または旋盤用プログラムとして読む（既定: auto、推定）</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>工具径補正（G41/G42）：工具中心ではなく、プログラムされた輪郭を描いています。</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>ワーク座標系（G54～G59）はここでは分からないため、経路はプログラム座標で描いています。</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>機械座標系での移動（G53）は、プログラム座標として描いています。</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>原点復帰（G28/G30）は中間点まで描き、そこに印を付けています。</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>座標系シフト（G92、G52、G50）は、経路が途切れないように描いています。</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>&quot;/&quot; で始まるブロックは、オプショナルブロックスキップがオフとして描いています。</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>X、Y、Z以外の軸は描きません。</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>一部の切削送りに送り速度（F）がないため、予想時間に含めていません。</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>一部の回転送りに主軸回転数（S）がないため、予想時間に含めていません。</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>プログラムに旋盤とフライスの両方の特徴があるため、フライス用として描いています。</translation>
    </message>
</context>
<context>
    <name>PathNumbers</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
</context>
<context>
    <name>PathRuler</name>
    <message>
        <source>Ruler: %1 mm; %2 %3, %4 %5%6</source>
        <translation>測定：%1 mm；%2 %3、%4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation>（Xは直径値）</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>このUnicode文字に対応する文字が変換先のマルチバイトコードページにありません</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>サーバーをリセットし、実行中の転送を止める</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>サーバーへの要求がすでに実行中です</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>機械とファイル名が必要です</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>状態を確認中...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>ファイル一覧の絞込み</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>ファイルマスクを入力</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>サーバーの応答が空でした</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>応答がBrevantの応答ではありません（状態がありません）</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>設定でIPアドレスが必要です</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>アドレスとポート番号が必要です</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読込み中...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>応答がプログラムのテキストではありません</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1（デモサーバー）</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>アドレス %1、ポート %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>設定ファイル %1 を読めません（%2）。代わりに%3を使います</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>設定ファイル %1 が壊れています（%2）。%3を使います</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation>Brevant IPアドレス：</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>ポート番号：</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>接続確認</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>変更した設定を保存してメインページに戻ります</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>Brevant IPアドレス</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Brevantが動作しているPCのアドレス</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Brevantのリモート操作のポート</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Brevantへの接続を確認します</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>接続確認の結果</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>マクロ文</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>サブプログラム呼出し</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>未対応の形式の旋盤サイクル</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>不明なGコード</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>読めません</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>不正な円弧</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>繰返しが多すぎます</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>回転数が多すぎます</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>深さのないサイクル</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>未対応の移動モード</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>マクロブロック内のプログラム終了</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>サイクルのPまたはQのブロックがありません</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>未対応のサイクル形状</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>パス回数が多すぎます</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>サーバーの状態を表示（--json では動作モードと現在の機械も）</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>接続先：%1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状態：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>Brevantに接続できません</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>現在のパスで使うファイル名</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Brevantを確認中.....</translation>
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
        <translation>工具 %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>切削送り %1 mm、約%2。押すとこの工具の移動だけを表示します</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>上面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>側面</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>等角</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>工具経路を%1図で描きます</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>図をすべての移動に、または切削送り（ワーク）だけに合わせます</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>押している間は、図の2点をタップするとその間の距離を測ります。Escで測定を消去します</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>フライス</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>プログラムをフライス用と旋盤用のどちらとして描いているかを示します。押すともう一方として描きます</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>工具経路図</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>プログラム読込み中：%p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>プログラム読込み中</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>ワーク</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>旋盤</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>プログラム読込み中...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2～%3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm（Xは半径値）</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>予想時間：%1（加減速と工具交換は含みません）</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>；%1をスキップ（最初：%2行目）</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1行</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1行</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>；スキップした行なし</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>途中で切れています：テキストにプログラム終了がありません。表示は最初の50000文字だけです</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1行目：%2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>工具経路を描画中...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>プログラムを機械へ送信する。--wait で終了まで追跡する</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>プログラムを機械から受信する。--wait で終了まで追跡する</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>サーバーが現在の機械を示していません。--machine を指定してください</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>転送を終了まで追跡し、新しい状態を毎回出力する</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>1つ上のフォルダーへ移動して一覧表示する</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>プログラムのテキストを出力する</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>空のファイルまたは不正な形式: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>内容表示</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>経路</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>メインページに戻ります</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>プログラムの工具経路を図で表示します</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>プログラム内のテキストを検索します</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>表示中のファイル</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>プログラムテキスト</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>空のファイルまたは不正な形式：</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>実行中の転送を終了まで追跡する</translation>
    </message>
</context>
</TS>
