<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CdCommand</name>
    <message>
        <source>Go into a subfolder of the current folder and list it</source>
        <translation>Entrar em uma subpasta da pasta atual e listá-la</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check the connection, as the settings page does</source>
        <translation>Testar a conexão, como a página de ajustes</translation>
    </message>
    <message>
        <source>Connected to %1
Status: %2</source>
        <extracomment>%1 is the server&apos;s address, %2 the status it answered with.</extracomment>
        <translation>Conectado a %1
Status: %2</translation>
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
        <translation>%1 (farolin-cli --help lista os comandos)</translation>
    </message>
    <message>
        <source>Options of every command:</source>
        <translation>Opções de todos os comandos:</translation>
    </message>
    <message>
        <source>Brevant&apos;s address (default: the one in Farolin&apos;s settings)</source>
        <translation>Endereço do Brevant (padrão: o dos ajustes do Farolin)</translation>
    </message>
    <message>
        <source>Pick this machine first, as the window&apos;s drop-down does</source>
        <translation>Escolher primeiro esta máquina, como a lista suspensa da janela</translation>
    </message>
    <message>
        <source>One JSON object per result</source>
        <translation>Um objeto JSON por resultado</translation>
    </message>
    <message>
        <source>Messages in this language (de, zh_CN, en...); JSON stays English</source>
        <translation>Mensagens neste idioma (de, zh_CN, en...); o JSON continua em inglês</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, 2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.</source>
        <extracomment>The process&apos;s exit statuses: the numbers are what a script sees.</extracomment>
        <translation>Status de saída: 0 concluído, 1 recusado, resposta que não é do Brevant ou transferência não concluída, 2 uso incorreto, 3 servidor não alcançado ou erro HTTP, 130 Ctrl+C.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>The heading of the list of verbs.</extracomment>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>farolin-cli COMMAND --help tells more of one command.</source>
        <translation>farolin-cli COMMAND --help explica mais de um comando.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with %2 only</source>
        <extracomment>%1 is an option&apos;s name, %2 the verbs it belongs to.</extracomment>
        <translation>--%1 só vale com %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).</extracomment>
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <source>%1 takes one argument: %2</source>
        <extracomment>%1 is a verb, %2 how it is typed.</extracomment>
        <translation>%1 aceita um argumento: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 não aceita argumentos</translation>
    </message>
    <message>
        <source>--machine needs a machine name</source>
        <translation>--machine precisa de um nome de máquina</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT with a port from 1 to 65535</source>
        <translation>--server precisa de HOST ou HOST:PORT com uma porta de 1 a 65535</translation>
    </message>
    <message>
        <source>no server address: give --server HOST[:PORT], or set one on Farolin&apos;s settings page (%1)</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>nenhum endereço de servidor: informe --server HOST[:PORT] ou defina um na página de ajustes do Farolin (%1)</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Options of %1:</source>
        <extracomment>The heading of a verb&apos;s own options; %1 is the verb.</extracomment>
        <translation>Opções de %1:</translation>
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
        <translation>Controle remoto do servidor de transferência de arquivos CNC Brevant.</translation>
    </message>
    <message>
        <source>Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en for English)</source>
        <translation>Mostra a janela neste idioma (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, ja; en para inglês)</translation>
    </message>
    <message>
        <source>Print this help and end</source>
        <translation>Mostra esta ajuda e encerra</translation>
    </message>
    <message>
        <source>Print the version and end</source>
        <translation>Mostra a versão e encerra</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, are taken as well.</source>
        <translation>As opções do próprio Qt, como -platform, também são aceitas.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>none</source>
        <extracomment>No machine at all, in &quot;it lists: none&quot;.</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>the server lists no machine %1 (it lists: %2)</source>
        <extracomment>%1 is the machine asked for, %2 the machines the server has, or &quot;none&quot;.</extracomment>
        <translation>o servidor não lista a máquina %1 (lista: %2)</translation>
    </message>
    <message>
        <source>the server did not switch to %1: %2</source>
        <extracomment>%1 is the machine asked for, %2 the server&apos;s status.</extracomment>
        <translation>o servidor não mudou para %1: %2</translation>
    </message>
    <message>
        <source>%1 has no folder %2</source>
        <extracomment>%1 is the current folder&apos;s path on the server, %2 the folder asked for.</extracomment>
        <translation>%1 não tem a pasta %2</translation>
    </message>
</context>
<context>
    <name>ExitPolicy</name>
    <message>
        <source>the request could not be made: %1</source>
        <translation>não foi possível fazer a solicitação: %1</translation>
    </message>
    <message>
        <source>cannot reach the server: %1</source>
        <translation>servidor inalcançável: %1</translation>
    </message>
    <message>
        <source>the server answered with an error: %1</source>
        <translation>o servidor respondeu com um erro: %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply could not be used: %1</source>
        <translation>a resposta do servidor não pôde ser usada: %1</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>o servidor enviou uma resposta vazia</translation>
    </message>
    <message>
        <source>the server refused: %1</source>
        <translation>o servidor recusou: %1</translation>
    </message>
    <message>
        <source>the transfer was cancelled: %1</source>
        <extracomment>%1 is the server&apos;s status as it reported the cancel.</extracomment>
        <translation>a transferência foi cancelada: %1</translation>
    </message>
    <message>
        <source>no end of the transfer was reported after %1 polls</source>
        <extracomment>%1 is how many times the server was asked for the transfer&apos;s progress.</extracomment>
        <translation>nenhum fim de transferência informado após %1 consultas</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Server Not Found</source>
        <translation>Servidor não encontrado</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>No Subfolders</source>
        <translation>Sem subpastas</translation>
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
        <translation>Texto a buscar no programa</translation>
    </message>
    <message>
        <source>Hits found</source>
        <translation>Ocorrências encontradas</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>Go to the previous hit</source>
        <translation>Ir para a ocorrência anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Go to the next hit</source>
        <translation>Ir para a ocorrência seguinte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nenhuma</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Pasta atual</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Up Level</source>
        <translation>Subir nível</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Voltar à página principal</translation>
    </message>
    <message>
        <source>Set the file mask</source>
        <translation>Definir a máscara de arquivos</translation>
    </message>
    <message>
        <source>Folders and files of the current folder</source>
        <translation>Pastas e arquivos da pasta atual</translation>
    </message>
    <message>
        <source>Go to the parent folder</source>
        <translation>Ir para a pasta acima</translation>
    </message>
    <message>
        <source>Go to the machine&apos;s home folder</source>
        <translation>Ir para a pasta inicial da máquina</translation>
    </message>
    <message>
        <source>List the current folder again</source>
        <translation>Listar de novo a pasta atual</translation>
    </message>
    <message>
        <source>Current folder and mask</source>
        <translation>Pasta atual e máscara</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>1. Set the Machine: </source>
        <translation>1. Escolha a máquina: </translation>
    </message>
    <message>
        <source>Press Status first: it brings the machine list, the file list and Brevant&apos;s status up to date. Then pick your machine in the Machine drop-down. It offers the same machines as the machine list in Brevant itself, and picking one switches Brevant to that machine&apos;s folder and communication settings.</source>
        <translation>Toque primeiro em Status: ele atualiza a lista de máquinas, a lista de arquivos e o status do Brevant. Depois escolha sua máquina na lista suspensa Máquina. Ela oferece as mesmas máquinas da lista de máquinas do próprio Brevant, e escolher uma faz o Brevant passar para a pasta e os parâmetros de comunicação dessa máquina.</translation>
    </message>
    <message>
        <source>2. Find the File:</source>
        <translation>2. Encontre o arquivo:</translation>
    </message>
    <message>
        <source>Find File opens the list of folders and files on the Brevant PC. Folders show the folder picture, files show none. Tap a folder to open it, or press Up Level to go back up one level; the path at the top tells you where you are. Tap a file to return to the main page with that file chosen, ready for Send or Receive.</source>
        <translation>Arquivos abre a lista de pastas e arquivos do PC do Brevant. As pastas mostram o ícone de pasta; os arquivos, nenhum. Toque em uma pasta para abri-la, ou em Subir nível para voltar um nível; o caminho no alto mostra onde você está. Toque em um arquivo para voltar à página principal com esse arquivo escolhido, pronto para Enviar ou Receber.</translation>
    </message>
    <message>
        <source>3. Press Send or Receive</source>
        <translation>3. Enviar ou receber</translation>
    </message>
    <message>
        <source>Send tells Brevant to send the chosen file to the machine. Receive tells Brevant to wait for a file from the machine and save it under the chosen file name.</source>
        <translation>Enviar faz o Brevant enviar o arquivo escolhido para a máquina. Receb. faz o Brevant esperar um arquivo da máquina e salvá-lo com o nome de arquivo escolhido.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status connects to Brevant, fills in the machine drop-down and the file list, and shows the message Brevant is currently showing.</source>
        <translation>Status conecta ao Brevant, preenche a lista suspensa de máquinas e a lista de arquivos, e mostra a mensagem que o Brevant está exibindo.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send has Brevant load the file shown under &quot;File:&quot; and get ready to send it to the machine control. When the transfer is over the status reads &quot;Finished Sending&quot;.</source>
        <translation>Enviar faz o Brevant carregar o arquivo mostrado em &quot;Arquivo:&quot; e prepará-lo para envio ao comando da máquina. Quando a transferência termina, o status mostra &quot;Finished Sending&quot;.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receb.</translation>
    </message>
    <message>
        <source>Receive gets Brevant ready to take a file from the machine control and store it under the name shown under &quot;File:&quot;. When the transfer is over the status reads &quot;Finished Receiving&quot;. Refresh the file list afterwards to see the new file&apos;s size and date, shown as (bytes) m/d/yy; hour:minute.</source>
        <translation>Receb. prepara o Brevant para receber um arquivo do comando da máquina e salvá-lo com o nome mostrado em &quot;Arquivo:&quot;. Quando a transferência termina, o status mostra &quot;Finished Receiving&quot;. Depois atualize a lista de arquivos para ver o tamanho e a data do novo arquivo, mostrados como (bytes) m/d/yy; hora:minuto.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome arq.</translation>
    </message>
    <message>
        <source>The Filename button lets you type a new file name in the current folder, so you can send or receive a file without browsing for it.</source>
        <translation>O botão Nome arq. permite digitar um novo nome de arquivo na pasta atual, para enviar ou receber um arquivo sem procurá-lo.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, and it waits for the next command.</source>
        <translation>Reset funciona como o botão Cancel do Brevant: o que o Brevant estiver fazendo para, e ele aguarda o próximo comando.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Farolin talks to Brevant over a local network, usually through a wireless router that your mobile device is connected to. The PC and the device must be on the same local network. To try Farolin over the internet, enter demo.brevant.example as the address and 80 as the port.</source>
        <translation>O Farolin se comunica com o Brevant por uma rede local, geralmente por um roteador sem fio ao qual seu dispositivo móvel está conectado. O PC e o dispositivo precisam estar na mesma rede local. Para testar o Farolin pela internet, digite demo.brevant.example como endereço e 80 como porta.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Enter the IP address and the port of the PC that runs Brevant. Brevant shows both in its main menu under Settings, Remote Control. The default port is 8081.</source>
        <translation>Digite o endereço IP e a porta do PC em que o Brevant roda. O Brevant mostra os dois em seu menu principal, em Settings, Remote Control. A porta padrão é 8081.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Find File shows the files and folders on the PC. Tap a folder to open it and use Up Level to go back, then choose the file to send or receive.</source>
        <translation>Arquivos mostra os arquivos e pastas do PC. Toque em uma pasta para abri-la e use Subir nível para voltar; depois escolha o arquivo a enviar ou receber.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Home goes to the display folder set up in Brevant. Each machine can have a home folder of its own.</source>
        <translation>Início vai para a pasta de exibição configurada no Brevant. Cada máquina pode ter sua própria pasta inicial.</translation>
    </message>
    <message>
        <source>After a file has been received on the PC, press Refresh to check that it was saved. Every file row shows when the file was last changed and how many characters it holds.</source>
        <translation>Depois que um arquivo for recebido no PC, toque em Atualizar para conferir se ele foi salvo. Cada linha de arquivo mostra quando o arquivo foi alterado pela última vez e quantos caracteres ele contém.</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>View File opens the current file in the viewer page. The file cannot be changed there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for a word in it, such as a tool number: Next and Previous go from one place to the next, and Esc closes the find bar. Path draws the program: rapid moves dashed, cuts solid, each tool in its own colour, holes as circles, with the size of the moves, an estimated run time and the lines that could not be drawn. It opens fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool under the picture to see only its moves. Press Measure, then touch two points to measure between them; Esc clears the ruler. Touch a move to find its line in the text.</source>
        <translation>Visualizar abre o arquivo atual na página do visualizador. Ali o arquivo não pode ser alterado, e só os primeiros 50000 caracteres são mostrados. Buscar, ou Ctrl+F, procura uma palavra nele, por exemplo um número de ferramenta: Seg. e Ant. vão de uma ocorrência à outra, e Esc fecha a barra de busca. Gráfico desenha o programa: movimentos rápidos tracejados, avanços de corte contínuos, cada ferramenta em sua própria cor, furos como círculos, com o tamanho dos movimentos, um tempo de execução estimado e as linhas que não puderam ser desenhadas. Ele abre ajustado aos avanços de corte; um toque duplo, ou o botão Tudo, mostra todos os movimentos. Toque em uma ferramenta abaixo do gráfico para ver só os movimentos dela. Toque em Medir e depois em dois pontos para medir a distância entre eles; Esc apaga a medida. Toque em um movimento para achar sua linha no texto.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>The file list follows the filter set in Brevant, but you can change the filter from here with the Filter dialog.</source>
        <translation>A lista de arquivos segue o filtro definido no Brevant, mas você pode mudar o filtro daqui com a janela Filtro.</translation>
    </message>
    <message>
        <source>Only the first 100 files of a folder are listed. The Filter button asks for a filter: the first characters of a name, or a pattern where &quot;*&quot; stands for any run of characters and &quot;?&quot; for a single character, for example &quot;*op20&quot;. The first 100 matching files come back, and the filter stays until you remove it.</source>
        <translation>Só os primeiros 100 arquivos de uma pasta são listados. O botão Filtro pede um filtro: os primeiros caracteres de um nome, ou um padrão em que &quot;*&quot; representa qualquer sequência de caracteres e &quot;?&quot; um único caractere, por exemplo &quot;*op20&quot;. Voltam os primeiros 100 arquivos correspondentes, e o filtro permanece até você removê-lo.</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensões de arquivo</translation>
    </message>
    <message>
        <source>Whether the file list shows file extensions follows the setting of the Windows file explorer on the PC. To open the About box, right-click the window&apos;s background or its title, and choose About...</source>
        <translation>Se a lista mostra as extensões de arquivo depende da configuração do Explorador de Arquivos do Windows no PC. Para abrir a janela Sobre, clique com o botão direito no fundo da janela ou no título e escolha Sobre...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Back to the main page</source>
        <translation>Voltar à página principal</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Instruções de operação</translation>
    </message>
    <message>
        <source>ver. %1 More Info at %2</source>
        <translation>ver. %1 Mais info: %2</translation>
    </message>
</context>
<context>
    <name>HomeCommand</name>
    <message>
        <source>Go to the machine&apos;s home folder and list it</source>
        <translation>Ir para a pasta inicial da máquina e listá-la</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out.</source>
        <translation>Tempo de leitura esgotado.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Tempo de conexão esgotado.</translation>
    </message>
    <message>
        <source>Reply larger than %1 bytes; the rest was not read.</source>
        <translation>Resposta maior que %1 bytes; o restante não foi lido.</translation>
    </message>
    <message>
        <source>Could not load SSL library.</source>
        <translation>Não foi possível carregar a biblioteca SSL.</translation>
    </message>
    <message>
        <source>Socket Error # %1
%2.</source>
        <translation>Erro de socket nº %1
%2.</translation>
    </message>
    <message>
        <source>Could not create the HTTP client</source>
        <translation>Não foi possível criar o cliente HTTP</translation>
    </message>
    <message>
        <source>Could not set up the request (libcurl %1): %2</source>
        <translation>Não foi possível preparar a solicitação (libcurl %1): %2</translation>
    </message>
    <message>
        <source>Cancelled by the operator</source>
        <translation>Cancelado pelo operador</translation>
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
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>contém bytes NUL</translation>
    </message>
    <message>
        <source>it holds nothing but NUL bytes</source>
        <translation>contém apenas bytes NUL</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>List the current folder; with --mask, set the file filter first (Filter)</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Listar a pasta atual; com --mask, definir antes o filtro de arquivos (Filtro)</translation>
    </message>
    <message>
        <source>--mask needs a file filter such as *.NC</source>
        <translation>--mask precisa de um filtro de arquivos como *.NC</translation>
    </message>
    <message>
        <source>Set the file filter first, as the Filter button does</source>
        <extracomment>Filter is the folder page&apos;s button of that name.</extracomment>
        <translation>Definir antes o filtro de arquivos, como o botão Filtro</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>the reply was cut short: it promises %1 folder and holds %2</source>
        <translation>a resposta está truncada: anuncia %1 pasta e contém %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 folders and holds %2</source>
        <translation>a resposta está truncada: anuncia %1 pastas e contém %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 file and holds %2</source>
        <translation>a resposta está truncada: anuncia %1 arquivo e contém %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 files and holds %2</source>
        <translation>a resposta está truncada: anuncia %1 arquivos e contém %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machine and holds %2</source>
        <translation>a resposta está truncada: anuncia %1 máquina e contém %2</translation>
    </message>
    <message>
        <source>the reply was cut short: it promises %1 machines and holds %2</source>
        <translation>a resposta está truncada: anuncia %1 máquinas e contém %2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>List the machines, the current one marked *</source>
        <extracomment>The list marks the current machine with a &quot;*&quot; before its name.</extracomment>
        <translation>Listar as máquinas, a atual marcada com *</translation>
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
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receb.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Máquina:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome arq.</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Ask Brevant for its status and machines</source>
        <translation>Pedir ao Brevant seu status e suas máquinas</translation>
    </message>
    <message>
        <source>Send the chosen file to the machine</source>
        <translation>Enviar o arquivo escolhido para a máquina</translation>
    </message>
    <message>
        <source>Receive a file from the machine</source>
        <translation>Receber um arquivo da máquina</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Machine that Brevant sends to and receives from</source>
        <translation>Máquina para a qual o Brevant envia e da qual recebe</translation>
    </message>
    <message>
        <source>Browse the PC&apos;s folders</source>
        <translation>Navegar pelas pastas do PC</translation>
    </message>
    <message>
        <source>Read the chosen program</source>
        <translation>Ler o programa escolhido</translation>
    </message>
    <message>
        <source>Type a file name in the current folder</source>
        <translation>Digitar um nome de arquivo na pasta atual</translation>
    </message>
    <message>
        <source>Cancel what Brevant is doing</source>
        <translation>Cancelar o que o Brevant está fazendo</translation>
    </message>
    <message>
        <source>Server address and port</source>
        <translation>Endereço e porta do servidor</translation>
    </message>
    <message>
        <source>Operating instructions</source>
        <translation>Instruções de operação</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>Status do servidor</translation>
    </message>
    <message>
        <source>Chosen file</source>
        <translation>Arquivo escolhido</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
</context>
<context>
    <name>PaintToolpath</name>
    <message>
        <source>Lathe program, top view</source>
        <translation>Programa de torneamento, vista de topo</translation>
    </message>
    <message>
        <source>Mill program, top view</source>
        <translation>Programa de fresamento, vista de topo</translation>
    </message>
    <message>
        <source>Lathe program, front view</source>
        <translation>Programa de torneamento, vista frontal</translation>
    </message>
    <message>
        <source>Mill program, front view</source>
        <translation>Programa de fresamento, vista frontal</translation>
    </message>
    <message>
        <source>Lathe program, side view</source>
        <translation>Programa de torneamento, vista lateral</translation>
    </message>
    <message>
        <source>Mill program, side view</source>
        <translation>Programa de fresamento, vista lateral</translation>
    </message>
    <message>
        <source>Lathe program, iso view</source>
        <translation>Programa de torneamento, vista isométrica</translation>
    </message>
    <message>
        <source>Mill program, iso view</source>
        <translation>Programa de fresamento, vista isométrica</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <extracomment>The title of an SVG file holding a drawn toolpath.</extracomment>
        <translation>Trajetória da ferramenta</translation>
    </message>
</context>
<context>
    <name>PathCommand</name>
    <message>
        <source>Read a program&apos;s toolpath: its extents, lengths, estimated time and skipped lines</source>
        <translation>Ler a trajetória da ferramenta de um programa: dimensões, comprimentos, tempo estimado e linhas ignoradas</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--type is auto, mill or lathe</source>
        <extracomment>The values --type takes, typed as shown.</extracomment>
        <translation>--type é auto, mill ou lathe</translation>
    </message>
    <message>
        <source>give --svg or --png, not both</source>
        <translation>informe --svg ou --png, não os dois</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <extracomment>%1 is the option&apos;s name, svg or png.</extracomment>
        <translation>--%1 precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--view is top, front, side or iso</source>
        <extracomment>The values --view takes, typed as shown.</extracomment>
        <translation>--view é top, front, side ou iso</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>arquivo vazio ou formato inválido: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>não é possível gravar %1</translation>
    </message>
    <message>
        <source>%1 %2 .. %3 mm</source>
        <extracomment>%1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.</extracomment>
        <translation>%1 %2 .. %3 mm</translation>
    </message>
    <message>
        <source>Feed %1 mm, rapid %2 mm</source>
        <extracomment>The lengths of the feed moves and of the rapid moves.</extracomment>
        <translation>Avanço %1 mm, rápido %2 mm</translation>
    </message>
    <message>
        <source>Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)</source>
        <extracomment>%1 is hours:minutes:seconds, %2 the rapid rate assumed.</extracomment>
        <translation>Tempo estimado %1 (rápidos a %2 mm/min; sem acelerações nem trocas de ferramenta)</translation>
    </message>
    <message>
        <source>The text looks cut short: no program end</source>
        <translation>O texto parece truncado: sem fim de programa</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n lines:</source>
        <translation>
            <numerusform>Linhas ignoradas (%n):</numerusform>
            <numerusform>Linhas ignoradas (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <extracomment>%1 is the line&apos;s number, %2 its text, %3 why it was skipped.</extracomment>
        <translation>linha %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Lathe program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Programa de torneamento (suposto), %1 segmentos, %2 furos</translation>
    </message>
    <message>
        <source>Lathe program, %1 segments, %2 holes</source>
        <translation>Programa de torneamento, %1 segmentos, %2 furos</translation>
    </message>
    <message>
        <source>Mill program (guessed), %1 segments, %2 holes</source>
        <extracomment>The machine was guessed from the program; %1 and %2 are counts.</extracomment>
        <translation>Programa de fresamento (suposto), %1 segmentos, %2 furos</translation>
    </message>
    <message>
        <source>Mill program, %1 segments, %2 holes</source>
        <translation>Programa de fresamento, %1 segmentos, %2 furos</translation>
    </message>
    <message>
        <source>Draw the toolpath into this SVG file</source>
        <translation>Desenhar a trajetória da ferramenta neste arquivo SVG</translation>
    </message>
    <message>
        <source>Draw the toolpath into this PNG file</source>
        <translation>Desenhar a trajetória da ferramenta neste arquivo PNG</translation>
    </message>
    <message>
        <source>Seen from the top (a lathe&apos;s working plane), front, side or obliquely (iso); default top</source>
        <extracomment>top, front, side and iso are the values --view takes, typed as shown.</extracomment>
        <translation>Vista de cima (o plano de trabalho de um torno), de frente, de lado ou oblíqua (iso); padrão top</translation>
    </message>
    <message>
        <source>Read this local file instead of a program on the server</source>
        <translation>Ler este arquivo local em vez de um programa no servidor</translation>
    </message>
    <message>
        <source>Read it as a mill or a lathe program (default: auto, a guess)</source>
        <extracomment>auto is the value --type takes for a guess.</extracomment>
        <translation>Lê-lo como programa de fresamento ou de torneamento (padrão: auto, uma suposição)</translation>
    </message>
</context>
<context>
    <name>PathNote</name>
    <message>
        <source>Cutter compensation (G41/G42): the programmed path is drawn, not the tool&apos;s centre.</source>
        <translation>Compensação do raio da ferramenta (G41/G42): é desenhado o perfil programado, não o centro da ferramenta.</translation>
    </message>
    <message>
        <source>Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.</source>
        <translation>Os deslocamentos de origem (G54-G59) não são conhecidos aqui: a trajetória é desenhada em coordenadas do programa.</translation>
    </message>
    <message>
        <source>Moves in machine coordinates (G53) are drawn as if they were program coordinates.</source>
        <translation>Movimentos em coordenadas de máquina (G53) são desenhados como se fossem coordenadas do programa.</translation>
    </message>
    <message>
        <source>Reference returns (G28/G30) are drawn to the intermediate point and marked there.</source>
        <translation>Retornos ao ponto de referência (G28/G30) são desenhados até o ponto intermediário e marcados ali.</translation>
    </message>
    <message>
        <source>Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.</source>
        <translation>Deslocamentos de coordenadas (G92, G52, G50) são desenhados de modo que a trajetória não se interrompa.</translation>
    </message>
    <message>
        <source>Lines starting with &quot;/&quot; are drawn as if the block delete switch were off.</source>
        <extracomment>The block delete switch is the machine&apos;s &quot;/&quot; (optional block skip) switch.</extracomment>
        <translation>Blocos que começam com &quot;/&quot; são desenhados como se o salto de bloco estivesse desligado.</translation>
    </message>
    <message>
        <source>Axes other than X, Y and Z are not drawn.</source>
        <translation>Eixos diferentes de X, Y e Z não são desenhados.</translation>
    </message>
    <message>
        <source>Some feed moves have no feed rate (F) and are left out of the estimated time.</source>
        <translation>Alguns movimentos de avanço não têm velocidade de avanço (F) e ficam fora do tempo estimado.</translation>
    </message>
    <message>
        <source>Some feed-per-revolution moves have no spindle speed (S) and are left out of the estimated time.</source>
        <translation>Alguns movimentos com avanço por rotação não têm rotação do eixo-árvore (S) e ficam fora do tempo estimado.</translation>
    </message>
    <message>
        <source>The program shows signs of a lathe as well as of a mill: it is drawn as a mill program.</source>
        <translation>O programa mostra sinais de torno e de fresadora: é desenhado como programa de fresamento.</translation>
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
        <translation> (X como diâmetro)</translation>
    </message>
</context>
<context>
    <name>ReplyText</name>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Não há mapeamento para o caractere Unicode na página de código multibyte de destino</translation>
    </message>
</context>
<context>
    <name>ResetCommand</name>
    <message>
        <source>Reset the server, stopping a running transfer</source>
        <translation>Dar reset no servidor, parando uma transferência em andamento</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>A request to the server is already under way</source>
        <translation>Já há uma solicitação ao servidor em andamento</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Need Machine and Filename</source>
        <translation>Informe máquina e nome do arquivo</translation>
    </message>
    <message>
        <source>Checking Status...</source>
        <translation>Verificando status...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>File List Filter</source>
        <translation>Filtro da lista</translation>
    </message>
    <message>
        <source>Enter File Mask</source>
        <translation>Digite a máscara</translation>
    </message>
    <message>
        <source>the server sent an empty reply</source>
        <translation>o servidor enviou uma resposta vazia</translation>
    </message>
    <message>
        <source>the reply is not a Brevant reply (it has no status)</source>
        <translation>a resposta não é uma resposta do Brevant (não tem status)</translation>
    </message>
    <message>
        <source>Need IP Address in Settings</source>
        <translation>Informe o endereço IP em Ajustes</translation>
    </message>
    <message>
        <source>Need Address and Port Number</source>
        <translation>Informe endereço e número da porta</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>the reply is not a program&apos;s text</source>
        <translation>a resposta não é o texto de um programa</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>%1 (the demonstration server)</source>
        <extracomment>%1 is the demonstration server&apos;s address.</extracomment>
        <translation>%1 (o servidor de demonstração)</translation>
    </message>
    <message>
        <source>the address %1 and port %2</source>
        <extracomment>The server a run goes to; it ends the notices below as their %3.</extracomment>
        <translation>o endereço %1 e a porta %2</translation>
    </message>
    <message>
        <source>cannot read the settings file %1 (%2); using %3 instead</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>não é possível ler o arquivo de ajustes %1 (%2); usando %3 no lugar</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); using %3</source>
        <extracomment>%1 is the settings file&apos;s name, %2 what was wrong with it, %3 &quot;the address ... and port ...&quot;.</extracomment>
        <translation>o arquivo de ajustes %1 está danificado (%2); usando %3</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <extracomment>The settings page&apos;s Back also keeps the settings, and its button leaves about 47 pixels for the word.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Brevant IP Address:</source>
        <translation>Endereço IP do Brevant:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Número da porta:</translation>
    </message>
    <message>
        <source>Check Connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>Back to the main page, saving changed settings</source>
        <translation>Voltar à página principal, salvando os ajustes alterados</translation>
    </message>
    <message>
        <source>Brevant IP Address</source>
        <translation>Endereço IP do Brevant</translation>
    </message>
    <message>
        <source>Address of the PC that runs Brevant</source>
        <translation>Endereço do PC em que o Brevant roda</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Número da porta</translation>
    </message>
    <message>
        <source>Port of Brevant&apos;s remote control</source>
        <translation>Porta do controle remoto do Brevant</translation>
    </message>
    <message>
        <source>Check the connection to Brevant</source>
        <translation>Testar a conexão com o Brevant</translation>
    </message>
    <message>
        <source>Connection check result</source>
        <translation>Resultado do teste de conexão</translation>
    </message>
</context>
<context>
    <name>SkippedLine</name>
    <message>
        <source>macro statement</source>
        <translation>instrução de macro</translation>
    </message>
    <message>
        <source>subprogram call</source>
        <translation>chamada de subprograma</translation>
    </message>
    <message>
        <source>lathe cycle in a form not followed</source>
        <translation>ciclo de torneamento em forma não seguida</translation>
    </message>
    <message>
        <source>unknown G code</source>
        <translation>código G desconhecido</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>A line of the program that could not be read as G-code.</extracomment>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>impossible arc</source>
        <translation>arco impossível</translation>
    </message>
    <message>
        <source>too many repeats</source>
        <extracomment>A drilling cycle&apos;s repeat count (L or K) beyond what is drawn.</extracomment>
        <translation>repetições demais</translation>
    </message>
    <message>
        <source>too many turns</source>
        <extracomment>A helix of more turns than is drawn.</extracomment>
        <translation>voltas demais</translation>
    </message>
    <message>
        <source>cycle without its depth</source>
        <translation>ciclo sem a profundidade</translation>
    </message>
    <message>
        <source>motion mode not followed</source>
        <translation>modo de movimento não seguido</translation>
    </message>
    <message>
        <source>program end inside a macro block</source>
        <translation>fim de programa dentro de um bloco de macro</translation>
    </message>
    <message>
        <source>cycle&apos;s P or Q block not found</source>
        <extracomment>P and Q are the G-code words naming the first and last block of a lathe cycle&apos;s profile.</extracomment>
        <translation>bloco P ou Q do ciclo não encontrado</translation>
    </message>
    <message>
        <source>cycle&apos;s profile not followed</source>
        <translation>perfil do ciclo não seguido</translation>
    </message>
    <message>
        <source>too many passes</source>
        <extracomment>A lathe cycle of more passes than is drawn.</extracomment>
        <translation>passes demais</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>Show the server&apos;s status; with --json also its mode and current machine</source>
        <extracomment>--json is typed as shown.</extracomment>
        <translation>Mostra o status do servidor; com --json também o modo e a máquina atual</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Cannot Connect to Brevant</source>
        <translation>Não é possível conectar ao Brevant</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome arq.</translation>
    </message>
    <message>
        <source>Filename to use in current path</source>
        <translation>Nome do arquivo no caminho atual</translation>
    </message>
    <message>
        <source>Checking for Brevant.....</source>
        <translation>Procurando o Brevant.....</translation>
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
        <translation>Ferramenta %1</translation>
    </message>
    <message>
        <source>Feeds %1 mm in about %2; press to show only its moves</source>
        <translation>Avanço de %1 mm em cerca de %2; toque para mostrar só os movimentos dela</translation>
    </message>
</context>
<context>
    <name>ToolpathPanel</name>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fron.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Iso</source>
        <translation>Iso</translation>
    </message>
    <message>
        <source>Draws the toolpath in the %1 view</source>
        <translation>Desenha a trajetória da ferramenta na vista %1</translation>
    </message>
    <message>
        <source>Fit all</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Fits the picture to every move, or to the cutting moves only, the part</source>
        <translation>Ajusta o gráfico a todos os movimentos, ou só aos avanços de corte, ou seja, à peça</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>While pressed, two taps on the picture measure the distance between them; Esc clears the ruler</source>
        <translation>Enquanto pressionado, dois toques no gráfico medem a distância entre eles; Esc apaga a medida</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Fresadora</translation>
    </message>
    <message>
        <source>Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other</source>
        <translation>Mostra se o programa é desenhado como programa de fresamento ou de torneamento; toque para desenhá-lo como o outro</translation>
    </message>
    <message>
        <source>Toolpath picture</source>
        <translation>Gráfico da trajetória da ferramenta</translation>
    </message>
    <message>
        <source>Reading the program: %p%</source>
        <translation>Lendo o programa: %p%</translation>
    </message>
    <message>
        <source>Reading the program</source>
        <translation>Lendo o programa</translation>
    </message>
    <message>
        <source>Fit part</source>
        <translation>Peça</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Torno</translation>
    </message>
    <message>
        <source> (guess)</source>
        <translation> (?)</translation>
    </message>
    <message>
        <source>Reading the program...</source>
        <translation>Lendo o programa...</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source> mm (X as a radius)</source>
        <translation> mm (X como raio)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Estimated time: %1, without acceleration or tool changes</source>
        <translation>Tempo estimado: %1, sem acelerações nem trocas de ferramenta</translation>
    </message>
    <message>
        <source>; %1 skipped (first: line %2)</source>
        <translation>; %1 ignorada(s) (primeira: linha %2)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 linha</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 linhas</translation>
    </message>
    <message>
        <source>; no line skipped</source>
        <translation>; nenhuma linha ignorada</translation>
    </message>
    <message>
        <source>Cut short: the text has no program end; a view holds the first 50000 characters only</source>
        <translation>Truncado: o texto não tem fim de programa; uma visualização contém só os primeiros 50000 caracteres</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
</context>
<context>
    <name>ToolpathView</name>
    <message>
        <source>Drawing the toolpath...</source>
        <translation>Desenhando a trajetória da ferramenta...</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>Send a program to the machine; --wait follows it to the end</source>
        <translation>Enviar um programa para a máquina; --wait acompanha até o fim</translation>
    </message>
    <message>
        <source>Receive a program from the machine; --wait follows it to the end</source>
        <translation>Receber um programa da máquina; --wait acompanha até o fim</translation>
    </message>
    <message>
        <source>the server names no current machine; give --machine</source>
        <translation>o servidor não indica máquina atual; informe --machine</translation>
    </message>
    <message>
        <source>Follow the transfer to its end, printing each new status</source>
        <translation>Acompanhar a transferência até o fim, imprimindo cada novo status</translation>
    </message>
</context>
<context>
    <name>UpCommand</name>
    <message>
        <source>Go up one folder and list it</source>
        <translation>Subir uma pasta e listá-la</translation>
    </message>
</context>
<context>
    <name>ViewCommand</name>
    <message>
        <source>Print a program&apos;s text</source>
        <translation>Imprimir o texto de um programa</translation>
    </message>
    <message>
        <source>empty file or bad file format: %1</source>
        <extracomment>%1 is the program&apos;s path on the server.</extracomment>
        <translation>arquivo vazio ou formato inválido: %1</translation>
    </message>
</context>
<context>
    <name>ViewPage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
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
        <translation>Voltar à página principal</translation>
    </message>
    <message>
        <source>Shows the program&apos;s toolpath as a picture</source>
        <translation>Mostra a trajetória da ferramenta do programa como gráfico</translation>
    </message>
    <message>
        <source>Find text in the program</source>
        <translation>Buscar texto no programa</translation>
    </message>
    <message>
        <source>File shown</source>
        <translation>Arquivo exibido</translation>
    </message>
    <message>
        <source>Program text</source>
        <translation>Texto do programa</translation>
    </message>
</context>
<context>
    <name>ViewText</name>
    <message>
        <source>Empty File or Bad File Format: </source>
        <translation>Arquivo vazio ou formato inválido: </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>Follow the running transfer to its end</source>
        <translation>Acompanhar a transferência em andamento até o fim</translation>
    </message>
</context>
</TS>
