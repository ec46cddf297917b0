<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BrowseForFolder</name>
    <message>
        <source>Select the output directory.</source>
        <translation>Selecione a pasta de saída.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Turn off Now</source>
        <translation>Desligar já</translation>
    </message>
    <message>
        <source>Exit Now</source>
        <translation>Sair já</translation>
    </message>
    <message>
        <source>The computer will be turned off within</source>
        <translation>O computador será desligado em</translation>
    </message>
    <message>
        <source>The program will exit within</source>
        <translation>O programa será fechado em</translation>
    </message>
    <message>
        <source>%1 %2 seconds.</source>
        <comment>the message before the number, the seconds left</comment>
        <translation>%1 %2 segundos.</translation>
    </message>
</context>
<context>
    <name>IniWriteError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>ListIndexError</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
</context>
<context>
    <name>OpenFilter</name>
    <message>
        <source>%1 Files (*%2)</source>
        <translation>Arquivos %1 (*%2)</translation>
    </message>
    <message>
        <source>All Support Files(%1)</source>
        <translation>Todos os arquivos suportados (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>One piece could not be written.</source>
        <translation>Não foi possível gravar uma parte.</translation>
    </message>
    <message>
        <source>%1 pieces could not be written.</source>
        <translation>Não foi possível gravar %1 partes.</translation>
    </message>
    <message>
        <source>

Piece %1: %2
%3</source>
        <translation>

Parte %1: %2
%3</translation>
    </message>
    <message>
        <source> The encoder&apos;s last lines:
</source>
        <translation> Últimas linhas do codificador:
</translation>
    </message>
</context>
<context>
    <name>ProfileSelection</name>
    <message>
        <source>The parameter &quot;%1&quot; cannot show &quot;%2&quot;.</source>
        <translation>O parâmetro &quot;%1&quot; não aceita &quot;%2&quot;.</translation>
    </message>
    <message>
        <source> It shows one of: </source>
        <translation> Ele aceita um destes: </translation>
    </message>
    <message>
        <source>The profile has no parameter &quot;%1&quot;.</source>
        <translation>O perfil não tem o parâmetro &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;. </source>
        <translation>Não existe o perfil &quot;%1&quot;. </translation>
    </message>
    <message>
        <source>There are no profiles in %1.</source>
        <translation>Não há perfis em %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> nem em </translation>
    </message>
    <message>
        <source>The profiles are:</source>
        <translation>Perfis disponíveis:</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7</source>
        <translation>[%1/%2] %3  Atual: %4%  Total: %5%  Decorrido: %6  Restante: %7</translation>
    </message>
</context>
<context>
    <name>RangeMarking</name>
    <message>
        <source>The length of the marked rang is %1</source>
        <translation>Duração do intervalo marcado: %1</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>O tempo final deve ser posterior ao inicial.</translation>
    </message>
</context>
<context>
    <name>RowNameError</name>
    <message>
        <source>A row name cannot hold &quot;=&quot;: %1</source>
        <translation>Um nome de linha não pode conter &quot;=&quot;: %1</translation>
    </message>
</context>
<context>
    <name>SourceIntake</name>
    <message>
        <source>Unable to read the list file %1.</source>
        <translation>Não é possível ler o arquivo de lista %1.</translation>
    </message>
    <message>
        <source>The list file %1 holds no line.</source>
        <translation>O arquivo de lista %1 não contém nenhuma linha.</translation>
    </message>
</context>
<context>
    <name>SourceProbe</name>
    <message>
        <source>The piece cannot be read: %1.</source>
        <translation>Não é possível ler a parte: %1.</translation>
    </message>
    <message>
        <source>The piece cannot be read.</source>
        <translation>Não é possível ler a parte.</translation>
    </message>
    <message>
        <source>The piece holds no video.</source>
        <translation>A parte não contém vídeo.</translation>
    </message>
    <message>
        <source>The piece holds no sound.</source>
        <translation>A parte não contém som.</translation>
    </message>
    <message>
        <source>The piece lasts %1 s of the %2 s planned.</source>
        <translation>A parte dura %1 s dos %2 s previstos.</translation>
    </message>
</context>
<context>
    <name>SplitCheck</name>
    <message>
        <source>Invalid File</source>
        <translation>Arquivo inválido</translation>
    </message>
    <message>
        <source>Please specify a valid input video file.</source>
        <translation>Informe um arquivo de vídeo de entrada válido.</translation>
    </message>
    <message>
        <source>Invalid Start Time</source>
        <translation>Início inválido</translation>
    </message>
    <message>
        <source>Please varify the Start Time you selected.</source>
        <translation>Verifique o tempo inicial selecionado.</translation>
    </message>
    <message>
        <source>Invalid End Time</source>
        <translation>Fim inválido</translation>
    </message>
    <message>
        <source>Please varify the End Time you selected.</source>
        <translation>Verifique o tempo final selecionado.</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Tempo inválido</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>O tempo final deve ser posterior ao inicial.</translation>
    </message>
    <message>
        <source>Invalid Section</source>
        <translation>Seções inválidas</translation>
    </message>
    <message>
        <source>Please specify a valid section quantity.</source>
        <translation>Informe uma quantidade de seções válida.</translation>
    </message>
    <message>
        <source>Invalid Piece Length</source>
        <translation>Duração de parte inválida</translation>
    </message>
    <message>
        <source>Please specify a valid piece length in seconds.</source>
        <translation>Informe uma duração de parte válida em segundos.</translation>
    </message>
    <message>
        <source>Invalid Output Path</source>
        <translation>Caminho de saída inválido</translation>
    </message>
    <message>
        <source>Please select a valid output profile.</source>
        <translation>Selecione um perfil de saída válido.</translation>
    </message>
    <message>
        <source>Please specify a valid output path.</source>
        <translation>Informe um caminho de saída válido.</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The output file is existent: %1. Add --overwrite to overwrite it.</source>
        <translation>O arquivo de saída já existe: %1. Adicione --overwrite para sobrescrevê-lo.</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.</source>
        <translation>
Tente &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>Splitting was cancelled.</source>
        <translation>A divisão foi cancelada.</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>A divisão foi concluída com sucesso.</translation>
    </message>
</context>
<context>
    <name>SplitJob</name>
    <message>
        <source>The range ends after the video.</source>
        <translation>O intervalo termina depois do fim do vídeo.</translation>
    </message>
    <message>
        <source>Error. Please re-install %1</source>
        <translation>Erro. Reinstale o %1</translation>
    </message>
    <message>
        <source>The encoder crashed.</source>
        <translation>O codificador travou.</translation>
    </message>
    <message>
        <source>The encoder ended with exit code %1.</source>
        <translation>O codificador terminou com o código de saída %1.</translation>
    </message>
    <message>
        <source>The encoder wrote no output file.</source>
        <translation>O codificador não gravou nenhum arquivo de saída.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty output file.</source>
        <translation>O codificador gravou um arquivo de saída vazio.</translation>
    </message>
    <message>
        <source>Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.</source>
        <translation>A parte %1 não contém quadro-chave próprio: as partes vizinhas contêm seus quadros.</translation>
    </message>
    <message>
        <source>The pieces&apos; container cannot hold stream %1 of the source: it is left out.</source>
        <translation>O contêiner das partes não comporta a trilha %1 da origem: ela foi omitida.</translation>
    </message>
</context>
<context>
    <name>SplitJobHost</name>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>The output file is existent. Overwrite it?</source>
        <translation>O arquivo de saída já existe. Deseja sobrescrevê-lo?</translation>
    </message>
</context>
<context>
    <name>SplitOptions</name>
    <message>
        <source>--set needs &quot;PARAMETER=VALUE&quot;, not &quot;%1&quot;</source>
        <translation>--set precisa de &quot;PARAMETER=VALUE&quot;, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--progress takes text or json, not &quot;%1&quot;</source>
        <translation>--progress aceita text ou json, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>--sections and --every do not go together</source>
        <translation>--sections e --every não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>no source video given</source>
        <translation>nenhum vídeo de origem informado</translation>
    </message>
    <message>
        <source>one source video only, not also &quot;%1&quot;</source>
        <translation>apenas um vídeo de origem, não também &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]
                        [--set &quot;PARAMETER=VALUE&quot;]... [--output-dir DIR] [--overwrite]
                        [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]
       brindlecut-split --list-profiles [-0] [--app-dir DIR]
       brindlecut-split --version | --help

Cuts the range of SOURCE from --start to --end out as one clip, into N equal sections, or into pieces
of a given length (the last takes the rest), and writes
each piece as SOURCE&apos;s name, &quot;_Clip&quot;, its number and the profile&apos;s extension.

  --start TIME        where the range starts (default: the start of the source)
  --end TIME          where it ends (default: the end of the source)
  --sections N        N equal sections instead of one clip
  --every TIME        pieces of TIME each instead of one clip; the last piece takes the rest
  --profile NAME      the output profile Profiles/NAME.apf (default: the one chosen in
                      Preferences.ini, else the first)
  --set &quot;P=V&quot;         show V for the profile&apos;s parameter P, as the profile editor would;
                      &quot;Video Size=640x480&quot; is a custom size
  --output-dir DIR    where the pieces go (default: as the window would choose it)
  --overwrite         replace pieces that exist; without it an existing piece refuses the job
  --fast-seek         seek in the source to each piece (default: the Fast Seek preference)
  --exact-seek        decode up to each piece instead
  --app-dir DIR       the program folder with Profiles/, Preferences.ini and the encoder
                      (default: this program&apos;s folder)
  -0, --null          end each name listed on standard output with a NUL, not a line break
  --progress=FORMAT   text (default) or json: one JSON object a line on standard error, the
                      progress as {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;}, each message as {&quot;message&quot;}
  --list-profiles     list the profiles&apos; names, one a line, and exit
  --version           print the program&apos;s name and version and exit
  -h, --help          print this text and exit

TIME is hours:minutes:seconds (00:01:30.5), minutes:seconds (1:30.5) or plain seconds (90.5).
The pieces written are listed on standard output; progress and messages go to standard error.
Exit status: 0 every piece was written, 1 a piece was not, 2 refused before anything was written,
128 + the signal&apos;s number when a signal ends it (130 Ctrl-C).
</source>
        <translation>Uso: brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]
                      [--set &quot;PARAMETER=VALUE&quot;]... [--output-dir DIR] [--overwrite]
                      [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]
     brindlecut-split --list-profiles [-0] [--app-dir DIR]
     brindlecut-split --version | --help

Recorta o intervalo de SOURCE entre --start e --end como um único clipe, em N seções iguais ou em
partes de uma duração dada (a última fica com o resto), e grava cada parte
com o nome de SOURCE, &quot;_Clip&quot;, o seu número e a extensão do perfil.

  --start TIME        onde o intervalo começa (padrão: o início da fonte)
  --end TIME          onde ele termina (padrão: o fim da fonte)
  --sections N        N seções iguais em vez de um único clipe
  --every TIME        partes de TIME cada em vez de um único clipe; a última parte fica com o resto
  --profile NAME      o perfil de saída Profiles/NAME.apf (padrão: o escolhido em
                      Preferences.ini ou, senão, o primeiro)
  --set &quot;P=V&quot;         mostra V no parâmetro P do perfil, como faria o editor de perfis;
                      &quot;Video Size=640x480&quot; é um tamanho personalizado
  --output-dir DIR    pasta das partes (padrão: a que a janela escolheria)
  --overwrite         substitui as partes existentes; sem esta opção, uma parte existente impede o trabalho
  --fast-seek         salta na fonte para cada parte (padrão: a preferência Fast Seek)
  --exact-seek        em vez disso, decodifica a fonte até cada parte
  --app-dir DIR       a pasta do programa com Profiles/, Preferences.ini e o codificador
                      (padrão: a pasta deste programa)
  -0, --null          termina cada nome listado na saída padrão com NUL em vez de quebra de linha
  --progress=FORMAT   text (padrão) ou json: um objeto JSON por linha na saída de erro,
                      o progresso como {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;} e cada mensagem como {&quot;message&quot;}
  --list-profiles     lista os nomes dos perfis, um por linha, e sai
  --version           mostra o nome e a versão do programa e sai
  -h, --help          mostra este texto e sai

TIME é horas:minutos:segundos (00:01:30.5), minutos:segundos (1:30.5) ou só segundos (90.5).
As partes gravadas são listadas na saída padrão; progresso e mensagens vão para a saída de erro.
Status de saída: 0 todas as partes gravadas, 1 alguma não, 2 recusado antes de gravar qualquer coisa,
128 + o número do sinal quando um sinal o encerra (130 Ctrl-C).
</translation>
    </message>
</context>
<context>
    <name>SplitPlan</name>
    <message>
        <source>Splitting: %1</source>
        <translation>Dividindo: %1</translation>
    </message>
    <message>
        <source>Splitting: Section %1</source>
        <translation>Dividindo: seção %1</translation>
    </message>
    <message>
        <source>The video (%1) cannot be cut between its keyframes without a loss: the pieces begin and end on keyframes.</source>
        <translation>O vídeo (%1) não pode ser cortado sem perda entre seus quadros-chave: as partes começam e terminam em quadros-chave.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s earlier, at %3.</source>
        <translation>A parte %1 começa %2 s antes, em %3.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s later, at %3.</source>
        <translation>A parte %1 começa %2 s depois, em %3.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s earlier, at %2.</source>
        <translation>A última parte termina %1 s antes, em %2.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s later, at %2.</source>
        <translation>A última parte termina %1 s depois, em %2.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Brindlecut is free to use.</source>
        <translation>O Brindlecut é de uso gratuito.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright (C) %1 %2.</source>
        <translation>Copyright (C) %1 %2.</translation>
    </message>
    <message>
        <source>Brindlecut User&apos;s Guide</source>
        <translation>Guia do usuário do Brindlecut</translation>
    </message>
</context>
<context>
    <name>TCountDownForm</name>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Brindlecut</source>
        <translation>Brindlecut</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Left, Right: one frame. Shift+Left, Shift+Right: one second. Up, Down: previous, next keyframe. Home, End: first, last frame.</source>
        <translation>Esquerda, Direita: um quadro. Shift+Esquerda, Shift+Direita: um segundo. Cima, Baixo: quadro-chave anterior, próximo. Home, End: primeiro, último quadro.</translation>
    </message>
    <message>
        <source>[ 00:00:00</source>
        <translation>[ 00:00:00</translation>
    </message>
    <message>
        <source>00:00:00 ]</source>
        <translation>00:00:00 ]</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Play (Space plays and pauses)</source>
        <translation>Tocar (Espaço toca e pausa)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause (Space plays and pauses)</source>
        <translation>Pausar (Espaço toca e pausa)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Take the start from the picture (I); go back to it with Shift+I</source>
        <translation>Marcar o início na imagem (I); voltar a ele com Shift+I</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Take the end from the picture (O); go back to it with Shift+O</source>
        <translation>Marcar o fim na imagem (O); voltar a ele com Shift+O</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Split into pieces of </source>
        <translation>Partes de </translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>seconds each.</source>
        <translation>segundos cada.</translation>
    </message>
    <message>
        <source>Split the marked rang out.</source>
        <translation>Recortar o intervalo marcado.</translation>
    </message>
    <message>
        <source>Split the marked rang to </source>
        <translation>Dividir o intervalo em </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>equal sections.</source>
        <translation>seções iguais.</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Perfil de saída:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Splitting:</source>
        <translation>Dividindo:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Atual:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Decorrido:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>%1 V%2</source>
        <comment>the program&apos;s name and version</comment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>The profile folder %1 does not exist.</source>
        <translation>A pasta de perfis %1 não existe.</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting?</source>
        <translation>Deseja cancelar a divisão?</translation>
    </message>
    <message>
        <source>Exit Query</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting and exit?</source>
        <translation>Deseja cancelar a divisão e sair?</translation>
    </message>
    <message>
        <source>Splitting failed</source>
        <translation>Falha na divisão</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>A divisão foi concluída com sucesso.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Preview the video when it is splitted.</source>
        <translation>Prévia do vídeo ao dividir.</translation>
    </message>
    <message>
        <source>Overwrite existent output files.</source>
        <translation>Sobrescrever arquivos.</translation>
    </message>
    <message>
        <source>Use the aptotic output directory.</source>
        <translation>Usar uma pasta de saída fixa.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Open the output directory when the task is completed. </source>
        <translation>Abrir a pasta de saída ao concluir a tarefa. </translation>
    </message>
    <message>
        <source>Exit the program when the task is completed.</source>
        <translation>Sair do programa ao concluir a tarefa.</translation>
    </message>
    <message>
        <source>Turn off the computer when the task is completed.</source>
        <translation>Desligar o computador ao concluir a tarefa.</translation>
    </message>
    <message>
        <source>Seek directly to each piece (faster).</source>
        <translation>Saltar direto para cada parte (mais rápido).</translation>
    </message>
    <message>
        <source>Mark and show times to the millisecond.</source>
        <translation>Tempos com precisão de milissegundos.</translation>
    </message>
    <message>
        <source>&amp;Load Default</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TSizeForm</name>
    <message>
        <source>Video Size of output files</source>
        <translation>Tamanho do vídeo dos arquivos de saída</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larg.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Incorrect Width</source>
        <translation>Largura incorreta</translation>
    </message>
    <message>
        <source>Please specify a proper width for output videos.</source>
        <translation>Informe uma largura correta para os vídeos de saída.</translation>
    </message>
    <message>
        <source>Incorrect Height</source>
        <translation>Altura incorreta</translation>
    </message>
    <message>
        <source>Please specify a proper height for output videos.</source>
        <translation>Informe uma altura correta para os vídeos de saída.</translation>
    </message>
</context>
<context>
    <name>TopSettingForm</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>      Video</source>
        <translation>      Vídeo</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>      Audio</source>
        <translation>      Áudio</translation>
    </message>
    <message>
        <source>      Advanced</source>
        <translation>      Avançado</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Profiles (*.apf)</source>
        <translation>Perfis (*.apf)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Excluir perfil</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Excluir o perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Não foi possível excluir %1</translation>
    </message>
    <message>
        <source>Shipped profiles cannot be deleted.</source>
        <translation>Os perfis incluídos não podem ser excluídos.</translation>
    </message>
</context>
</TS>
