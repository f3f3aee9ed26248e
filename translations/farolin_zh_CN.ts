<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>进入当前文件夹的子文件夹并列出</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>检查连接，与设置页相同</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>已连接到 %1
状态：%2</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command line&apos;s syntax, typed as shown.</extracomment>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two verb names (or a list of them and one more): &quot;send and receive&quot;.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 (farolin-cli --help lists the commands)</source>
        <extracomment>%1 is the usage line.</extracomment>
        <translation>%1（farolin-cli --help 列出命令）</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>所有命令的选项：</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Brevant 的地址（默认：Farolin 设置中的地址）</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>先选择此机床，与窗口中的下拉列表相同</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>每个结果一个 JSON 对象</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>以此语言显示消息（de、zh_CN、en...）；JSON 保持英文</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>退出状态：0 完成，1 被拒绝、不是 Brevant 回复或传输未完成，2 用法错误，3 无法连接服务器或 HTTP 错误，130 Ctrl+C。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>命令：</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help 显示某个命令的详细说明。</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 只能与 %2 一起使用</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 接受一个参数：%2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 不接受参数</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine 需要机床名称</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server 需要 HOST 或 HOST:PORT，端口为 1 至 65535</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>没有服务器地址：请指定 --server HOST[:PORT]，或在 Farolin 的设置页中设置（%1）</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>%1 的选项：</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Remote control for the Brevant NC file-transfer server.</source>
        <translation>Brevant 数控文件传输服务器的远程控制程序。</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>以此语言显示窗口（de、fr、it、es、pt_BR、pl、cs、tr、zh_CN、ja；en 为英语）</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>也接受 Qt 自身的选项，例如 -platform。</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>服务器没有名为 %1 的机床（列出的有：%2）</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>服务器未切换到 %1：%2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 中没有文件夹 %2</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>无法发出请求：%1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>无法连接服务器：%1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>服务器返回错误：%1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>服务器的回复无法使用：%1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>服务器发送了空回复</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>服务器拒绝：%1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>传输已取消：%1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>查询 %1 次后仍未报告传输结束</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>未找到服务器</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>没有子文件夹</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in program</source>
        <translation>在程序中查找</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Text to find in the program</source>
        <translation>要在程序中查找的文本</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>找到的匹配项</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>转到上一个匹配项</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>转到下一个匹配项</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>无匹配</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在查找…</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>当前文件夹</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>上一级</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>返回主页</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>设置文件掩码</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>当前文件夹中的文件夹和文件</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>转到上一级文件夹</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>转到机床的主文件夹</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>重新列出当前文件夹</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>当前文件夹和掩码</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. 选择机床：</translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>请先按“状态”：它会更新机床列表、文件列表和 Brevant 的状态。然后在“机床”下拉列表中选择您的机床。列表中的机床与 Brevant 自身的机床列表相同，选择一台机床会使 Brevant 切换到该机床的文件夹和通信设置。</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. 查找文件：</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>“查找文件”打开 Brevant 电脑上的文件夹和文件列表。文件夹带有文件夹图标，文件没有。点按文件夹将其打开，或按“上一级”返回上一级；顶部的路径显示您所在的位置。点按文件即返回主页并选定该文件，可以发送或接收。</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. 按“发送”或“接收”</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>“发送”让 Brevant 将所选文件发送到机床。“接收”让 Brevant 等待来自机床的文件，并以所选文件名保存。</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>“状态”连接 Brevant，填写机床下拉列表和文件列表，并显示 Brevant 当前显示的消息。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>“发送”让 Brevant 载入“文件：”下显示的文件，并准备将其发送到机床数控系统。传输结束后，状态显示“Finished Sending”。</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>“接收”让 Brevant 准备从机床数控系统接收文件，并以“文件：”下显示的名称保存。传输结束后，状态显示“Finished Receiving”。之后刷新文件列表，即可看到新文件的大小和日期，显示格式为 (字节) m/d/yy; 时:分。</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>“文件名”按钮可在当前文件夹中输入新的文件名，无需浏览即可发送或接收文件。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>“复位”的作用与 Brevant 中的 Cancel 按钮相同：Brevant 正在进行的操作停止，并等待下一条命令。</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>Farolin 通过局域网与 Brevant 通信，通常经由您的移动设备所连接的无线路由器。电脑和设备必须在同一局域网中。要通过互联网试用 Farolin，请输入 demo.brevant.example 作为地址，80 作为端口。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>请输入运行 Brevant 的电脑的 IP 地址和端口。Brevant 在其主菜单的 Settings、Remote Control 下显示这两项。默认端口为 8081。</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>“查找文件”显示电脑上的文件和文件夹。点按文件夹将其打开，用“上一级”返回，然后选择要发送或接收的文件。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>“主文件夹”转到 Brevant 中设置的显示文件夹。每台机床可以有自己的主文件夹。</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>电脑收到文件后，按“刷新”检查文件是否已保存。每个文件行都显示文件的最后修改时间和字符数。</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>查看文件</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>“查看文件”在查看页中打开当前文件。文件在此不能修改，只显示前 50000 个字符。“查找”或 Ctrl+F 在其中查找词语，例如刀具号：“向上”和“向下”在各处之间跳转，Esc 关闭查找栏。“刀路”绘制程序：快速移动为虚线，切削进给为实线，每把刀具使用各自的颜色，孔为圆，并显示移动范围、预计运行时间以及无法绘制的行。打开时图形按切削移动缩放；双击或按“显示全部”可显示所有移动。点按图形下方的刀具，可只查看该刀具的移动。按“测量”，再点按两个点，即可测量两点间的距离；Esc 清除测量。点按某段移动可在文本中找到其所在行。</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>文件列表沿用 Brevant 中设置的筛选条件，但您可以在此用“筛选”对话框更改。</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>每个文件夹只列出前 100 个文件。“筛选”按钮会询问筛选条件：名称的开头字符，或一个模式，其中 &quot;*&quot; 代表任意多个字符，&quot;?&quot; 代表单个字符，例如 &quot;*op20&quot;。返回前 100 个匹配的文件，筛选条件一直有效，直到您将其删除。</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>文件扩展名</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>文件列表是否显示扩展名取决于电脑上 Windows 文件资源管理器的设置。要打开“关于”框，请右键单击窗口背景或标题，然后选择“关于...”。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>返回主页</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>操作说明</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>版本 %1 更多信息：%2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>转到机床的主文件夹并列出</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>读取超时。</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>连接超时。</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>回复超过 %1 字节；其余部分未读取。</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>无法加载 SSL 库。</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>套接字错误 # %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>无法创建 HTTP 客户端</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>无法设置请求（libcurl %1）：%2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>已被操作员取消</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP 状态 %1</translation>
    </message>
</context>
<context>
    <name>IniStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>它包含 NUL 字节</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>它只包含 NUL 字节</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>列出当前文件夹；使用 --mask 时先设置文件筛选（筛选）</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask 需要文件筛选条件，例如 *.NC</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>先设置文件筛选，与“筛选”按钮相同</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>回复不完整：应有 %1 个文件夹，实有 %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>回复不完整：应有 %1 个文件夹，实有 %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>回复不完整：应有 %1 个文件，实有 %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>回复不完整：应有 %1 个文件，实有 %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>回复不完整：应有 %1 台机床，实有 %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>回复不完整：应有 %1 台机床，实有 %2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>列出机床，当前机床以 * 标记</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>机床：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>查看文件</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>向 Brevant 查询其状态和机床</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>将所选文件发送到机床</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>从机床接收文件</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机床</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Brevant 向其发送并从其接收的机床</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>浏览电脑上的文件夹</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>阅读所选程序</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>在当前文件夹中输入文件名</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>取消 Brevant 正在进行的操作</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>服务器地址和端口</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>操作说明</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>服务器状态</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>所选文件</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>车削程序，俯视图</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>铣削程序，俯视图</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>车削程序，前视图</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>铣削程序，前视图</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>车削程序，侧视图</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>铣削程序，侧视图</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>车削程序，轴测图</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>铣削程序，轴测图</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>刀具路径</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>读取程序的刀具路径：范围、长度、预计时间和跳过的行</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file 需要文件名</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type 为 auto、mill 或 lathe</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>请指定 --svg 或 --png，不能同时指定</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 需要文件名</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view 为 top、front、side 或 iso</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>空文件或文件格式错误：%1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>进给 %1 mm，快速移动 %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>预计时间 %1（快速移动速度 %2 mm/min；不含加减速和换刀）</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>文本似乎不完整：没有程序结束</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>跳过的行（%n）：</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>第 %1 行：%2（%3）</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>车削程序（推测），%1 段，%2 个孔</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>车削程序，%1 段，%2 个孔</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>铣削程序（推测），%1 段，%2 个孔</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>铣削程序，%1 段，%2 个孔</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>将刀具路径绘制到此 SVG 文件</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>将刀具路径绘制到此 PNG 文件</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>俯视（车床的工作平面）、前视、侧视或斜视（iso）；默认 top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>读取此本地文件，而不是服务器上的程序</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>按铣削或车削程序读取（默认：auto，自动推测）</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>刀具半径补偿（G41/G42）：绘制的是编程轮廓，而不是刀具中心轨迹。</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>此处不知道工件坐标系偏置（G54-G59）：路径按程序坐标绘制。</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>机床坐标系中的移动（G53）按程序坐标绘制。</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>返回参考点（G28/G30）绘制到中间点，并在该处标记。</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>坐标系平移（G92、G52、G50）的绘制保持路径连续。</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>以 &quot;/&quot; 开头的程序段按程序段跳过开关关闭时绘制。</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>不绘制 X、Y、Z 以外的轴。</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>部分进给移动没有进给速度（F），未计入预计时间。</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>部分每转进给移动没有主轴转速（S），未计入预计时间。</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>程序同时具有车床和铣床的特征：按铣削程序绘制。</translation>
    </message>
</context>
<context>
    <name>PathNumbers</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>PathRuler</name>
    <message>
        <source>Ruler: %1 mm; %2 %3, %4 %5%6</source>
        <translation>测量：%1 mm；%2 %3，%4 %5%6</translation>
    </message>
    <message>
        <source> (X on the diameter)</source>
        <translation>（X 为直径值）</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>目标多字节代码页中没有该 Unicode 字符的映射</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>复位服务器，停止正在进行的传输</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>已有一个发往服务器的请求正在进行</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>需要机床和文件名</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>正在检查状态...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>文件列表筛选</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>输入文件掩码</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>服务器发送了空回复</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>回复不是 Brevant 的回复（没有状态）</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>需在设置中填写 IP 地址</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>需要地址和端口号</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>回复不是程序文本</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1（演示服务器）</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>地址 %1 和端口 %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>无法读取设置文件 %1（%2）；改用%3</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>设置文件 %1 已损坏（%2）；使用%3</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation>Brevant IP 地址：</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>端口号：</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>检查连接</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>返回主页并保存已更改的设置</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>Brevant IP 地址</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>运行 Brevant 的电脑的地址</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Brevant 远程控制的端口</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>检查与 Brevant 的连接</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>连接检查结果</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>宏语句</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>子程序调用</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>不支持此形式的车削循环</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>未知 G 代码</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>无效圆弧</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>重复次数过多</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>圈数过多</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>循环缺少深度</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>不支持的运动模式</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>宏程序块内的程序结束</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>未找到循环的 P 或 Q 程序段</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>不支持的循环轮廓</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>走刀次数过多</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>显示服务器状态；使用 --json 时还显示模式和当前机床</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copyright %1</source>
        <translation>版权所有 %1</translation>
    </message>
    <message>
        <source>Ver.  %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Connected to %1</source>
        <translation>已连接到 %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>无法连接到 Brevant</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>当前路径中使用的文件名</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>正在查找 Brevant.....</translation>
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
        <translation>刀具 %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>进给 %1 mm，约 %2；按下可只显示该刀具的移动</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>俯视</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前视</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>侧视</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>轴测</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>以%1图绘制刀具路径</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>将图形缩放到全部移动，或只缩放到切削移动（即零件）</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>按下时，在图形上点按两个点即可测量其间的距离；Esc 清除测量</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>铣削</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>显示程序是按铣削程序还是车削程序绘制；按下可改按另一种绘制</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>刀具路径图</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>正在读取程序：%p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>正在读取程序</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>显示零件</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>车削</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation>（推测）</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>正在读取程序...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 至 %3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm（X 为半径值）</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>预计时间：%1，不含加减速和换刀</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>；跳过 %1（第一处：第 %2 行）</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>；没有跳过的行</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>不完整：文本没有程序结束；查看页只包含前 50000 个字符</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>正在绘制刀具路径...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>将程序发送到机床；--wait 跟踪到结束</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>从机床接收程序；--wait 跟踪到结束</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>服务器未指明当前机床；请指定 --machine</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>跟踪传输直到结束，并输出每个新状态</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>向上一级文件夹并列出</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>输出程序文本</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>空文件或文件格式错误：%1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>查看文件</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>刀路</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>返回主页</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>以图形显示程序的刀具路径</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>在程序中查找文本</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>显示的文件</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>程序文本</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>空文件或文件格式错误：</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>跟踪正在进行的传输直到结束</translation>
    </message>
</context>
</TS>
