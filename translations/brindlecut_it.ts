<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BrowseForFolder</name>
    <message>
        <source>Select the output directory.</source>
        <translation>Seleziona la cartella di destinazione.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Turn off Now</source>
        <translation>Spegni ora</translation>
    </message>
    <message>
        <source>Exit Now</source>
        <translation>Esci ora</translation>
    </message>
    <message>
        <source>The computer will be turned off within</source>
        <translation>Il computer verrà spento tra</translation>
    </message>
    <message>
        <source>The program will exit within</source>
        <translation>Il programma verrà chiuso tra</translation>
    </message>
    <message>
        <source>%1 %2 seconds.</source>
        <comment>the message before the number, the seconds left</comment>
        <translation>%1 %2 secondi.</translation>
    </message>
</context>
<context>
    <name>IniWriteError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>ListIndexError</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice della lista fuori dai limiti (%1)</translation>
    </message>
</context>
<context>
    <name>OpenFilter</name>
    <message>
        <source>%1 Files (*%2)</source>
        <translation>File %1 (*%2)</translation>
    </message>
    <message>
        <source>All Support Files(%1)</source>
        <translation>Tutti i file supportati (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>One piece could not be written.</source>
        <translation>Non è stato possibile scrivere uno spezzone.</translation>
    </message>
    <message>
        <source>%1 pieces could not be written.</source>
        <translation>Non è stato possibile scrivere %1 spezzoni.</translation>
    </message>
    <message>
        <source>

Piece %1: %2
%3</source>
        <translation>

Spezzone %1: %2
%3</translation>
    </message>
    <message>
        <source> The encoder&apos;s last lines:
</source>
        <translation> Ultime righe dell&apos;encoder:
</translation>
    </message>
</context>
<context>
    <name>ProfileSelection</name>
    <message>
        <source>The parameter &quot;%1&quot; cannot show &quot;%2&quot;.</source>
        <translation>Il parametro &quot;%1&quot; non accetta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source> It shows one of: </source>
        <translation> Valori possibili: </translation>
    </message>
    <message>
        <source>The profile has no parameter &quot;%1&quot;.</source>
        <translation>Il profilo non ha il parametro &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;. </source>
        <translation>Il profilo &quot;%1&quot; non esiste. </translation>
    </message>
    <message>
        <source>There are no profiles in %1.</source>
        <translation>Nessun profilo in %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> né in </translation>
    </message>
    <message>
        <source>The profiles are:</source>
        <translation>Profili disponibili:</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7</source>
        <translation>[%1/%2] %3  Corrente: %4%  Totale: %5%  Trascorso: %6  Rimanente: %7</translation>
    </message>
</context>
<context>
    <name>RangeMarking</name>
    <message>
        <source>The length of the marked rang is %1</source>
        <translation>Durata dell&apos;intervallo marcato: %1</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>Il tempo finale deve essere successivo a quello iniziale.</translation>
    </message>
</context>
<context>
    <name>RowNameError</name>
    <message>
        <source>A row name cannot hold &quot;=&quot;: %1</source>
        <translation>Un nome di riga non può contenere &quot;=&quot;: %1</translation>
    </message>
</context>
<context>
    <name>SourceIntake</name>
    <message>
        <source>Unable to read the list file %1.</source>
        <translation>Impossibile leggere il file elenco %1.</translation>
    </message>
    <message>
        <source>The list file %1 holds no line.</source>
        <translation>Il file elenco %1 non contiene righe.</translation>
    </message>
</context>
<context>
    <name>SourceProbe</name>
    <message>
        <source>The piece cannot be read: %1.</source>
        <translation>Impossibile leggere lo spezzone: %1.</translation>
    </message>
    <message>
        <source>The piece cannot be read.</source>
        <translation>Impossibile leggere lo spezzone.</translation>
    </message>
    <message>
        <source>The piece holds no video.</source>
        <translation>Lo spezzone non contiene video.</translation>
    </message>
    <message>
        <source>The piece holds no sound.</source>
        <translation>Lo spezzone non contiene audio.</translation>
    </message>
    <message>
        <source>The piece lasts %1 s of the %2 s planned.</source>
        <translation>Lo spezzone dura %1 s dei %2 s previsti.</translation>
    </message>
</context>
<context>
    <name>SplitCheck</name>
    <message>
        <source>Invalid File</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <source>Please specify a valid input video file.</source>
        <translation>Specifica un file video di ingresso valido.</translation>
    </message>
    <message>
        <source>Invalid Start Time</source>
        <translation>Inizio non valido</translation>
    </message>
    <message>
        <source>Please varify the Start Time you selected.</source>
        <translation>Verifica il tempo iniziale selezionato.</translation>
    </message>
    <message>
        <source>Invalid End Time</source>
        <translation>Fine non valida</translation>
    </message>
    <message>
        <source>Please varify the End Time you selected.</source>
        <translation>Verifica il tempo finale selezionato.</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Tempo non valido</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>Il tempo finale deve essere successivo a quello iniziale.</translation>
    </message>
    <message>
        <source>Invalid Section</source>
        <translation>Sezioni non valide</translation>
    </message>
    <message>
        <source>Please specify a valid section quantity.</source>
        <translation>Specifica un numero di sezioni valido.</translation>
    </message>
    <message>
        <source>Invalid Piece Length</source>
        <translation>Durata spezzone non valida</translation>
    </message>
    <message>
        <source>Please specify a valid piece length in seconds.</source>
        <translation>Specifica una durata valida degli spezzoni in secondi.</translation>
    </message>
    <message>
        <source>Invalid Output Path</source>
        <translation>Percorso di uscita non valido</translation>
    </message>
    <message>
        <source>Please select a valid output profile.</source>
        <translation>Seleziona un profilo di uscita valido.</translation>
    </message>
    <message>
        <source>Please specify a valid output path.</source>
        <translation>Specifica un percorso di uscita valido.</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The output file is existent: %1. Add --overwrite to overwrite it.</source>
        <translation>Il file di uscita esiste già: %1. Aggiungi --overwrite per sovrascriverlo.</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.</source>
        <translation>
Prova &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>Splitting was cancelled.</source>
        <translation>La divisione è stata annullata.</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>La divisione è stata completata correttamente.</translation>
    </message>
</context>
<context>
    <name>SplitJob</name>
    <message>
        <source>The range ends after the video.</source>
        <translation>L&apos;intervallo finisce dopo la fine del video.</translation>
    </message>
    <message>
        <source>Error. Please re-install %1</source>
        <translation>Errore. Reinstalla %1</translation>
    </message>
    <message>
        <source>The encoder crashed.</source>
        <translation>L&apos;encoder si è bloccato.</translation>
    </message>
    <message>
        <source>The encoder ended with exit code %1.</source>
        <translation>L&apos;encoder è terminato con il codice di uscita %1.</translation>
    </message>
    <message>
        <source>The encoder wrote no output file.</source>
        <translation>L&apos;encoder non ha scritto alcun file di uscita.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty output file.</source>
        <translation>L&apos;encoder ha scritto un file di uscita vuoto.</translation>
    </message>
    <message>
        <source>Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.</source>
        <translation>Lo spezzone %1 non contiene un fotogramma chiave proprio: gli spezzoni vicini ne contengono i fotogrammi.</translation>
    </message>
    <message>
        <source>The pieces&apos; container cannot hold stream %1 of the source: it is left out.</source>
        <translation>Il contenitore degli spezzoni non può contenere il flusso %1 della sorgente: viene omesso.</translation>
    </message>
</context>
<context>
    <name>SplitJobHost</name>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>The output file is existent. Overwrite it?</source>
        <translation>Il file di uscita esiste già. Sovrascriverlo?</translation>
    </message>
</context>
<context>
    <name>SplitOptions</name>
    <message>
        <source>--set needs &quot;PARAMETER=VALUE&quot;, not &quot;%1&quot;</source>
        <translation>--set richiede &quot;PARAMETER=VALUE&quot;, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--progress takes text or json, not &quot;%1&quot;</source>
        <translation>--progress accetta text o json, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>--sections and --every do not go together</source>
        <translation>--sections e --every non possono essere usate insieme</translation>
    </message>
    <message>
        <source>no source video given</source>
        <translation>nessun video sorgente indicato</translation>
    </message>
    <message>
        <source>one source video only, not also &quot;%1&quot;</source>
        <translation>un solo video sorgente, non anche &quot;%1&quot;</translation>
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

Taglia l&apos;intervallo di SOURCE tra --start e --end come un&apos;unica clip, in N sezioni uguali o in
spezzoni di una durata data (l&apos;ultimo prende il resto), e salva ogni spezzone
con il nome di SOURCE, &quot;_Clip&quot;, il suo numero e l&apos;estensione del profilo.

  --start TIME        dove inizia l&apos;intervallo (predefinito: l&apos;inizio della sorgente)
  --end TIME          dove finisce (predefinito: la fine della sorgente)
  --sections N        N sezioni uguali invece di un&apos;unica clip
  --every TIME        spezzoni di TIME ciascuno invece di un&apos;unica clip; l&apos;ultimo prende il resto
  --profile NAME      il profilo di uscita Profiles/NAME.apf (predefinito: quello scelto in
                      Preferences.ini, altrimenti il primo)
  --set &quot;P=V&quot;         mostra V per il parametro P del profilo, come farebbe l&apos;editor dei profili;
                      &quot;Video Size=640x480&quot; è una dimensione personalizzata
  --output-dir DIR    cartella degli spezzoni (predefinita: quella che sceglierebbe la finestra)
  --overwrite         sostituisce gli spezzoni esistenti; senza, uno spezzone esistente blocca il lavoro
  --fast-seek         salta nella sorgente a ogni spezzone (predefinito: la preferenza Fast Seek)
  --exact-seek        decodifica invece la sorgente fino a ogni spezzone
  --app-dir DIR       la cartella del programma con Profiles/, Preferences.ini e l&apos;encoder
                      (predefinita: la cartella di questo programma)
  -0, --null          termina ogni nome elencato sull&apos;output standard con un NUL invece di un a capo
  --progress=FORMAT   text (predefinito) o json: un oggetto JSON per riga sullo standard error,
                      l&apos;avanzamento come {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;} e ogni messaggio come {&quot;message&quot;}
  --list-profiles     elenca i nomi dei profili, uno per riga, ed esce
  --version           stampa il nome e la versione del programma ed esce
  -h, --help          stampa questo testo ed esce

TIME è ore:minuti:secondi (00:01:30.5), minuti:secondi (1:30.5) o solo secondi (90.5).
Gli spezzoni scritti sono elencati sull&apos;output standard; avanzamento e messaggi vanno sullo standard error.
Stato di uscita: 0 tutti gli spezzoni scritti, 1 uno spezzone no, 2 rifiutato prima di scrivere qualcosa,
128 + il numero del segnale se un segnale lo termina (130 Ctrl-C).
</translation>
    </message>
</context>
<context>
    <name>SplitPlan</name>
    <message>
        <source>Splitting: %1</source>
        <translation>Divisione: %1</translation>
    </message>
    <message>
        <source>Splitting: Section %1</source>
        <translation>Divisione: sezione %1</translation>
    </message>
    <message>
        <source>The video (%1) cannot be cut between its keyframes without a loss: the pieces begin and end on keyframes.</source>
        <translation>Il video (%1) non può essere tagliato senza perdita tra i suoi fotogrammi chiave: gli spezzoni iniziano e finiscono su fotogrammi chiave.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s earlier, at %3.</source>
        <translation>Lo spezzone %1 inizia %2 s prima, a %3.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s later, at %3.</source>
        <translation>Lo spezzone %1 inizia %2 s dopo, a %3.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s earlier, at %2.</source>
        <translation>L&apos;ultimo spezzone finisce %1 s prima, a %2.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s later, at %2.</source>
        <translation>L&apos;ultimo spezzone finisce %1 s dopo, a %2.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Brindlecut is free to use.</source>
        <translation>Brindlecut è gratuito.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright (C) %1 %2.</source>
        <translation>Copyright (C) %1 %2.</translation>
    </message>
    <message>
        <source>Brindlecut User&apos;s Guide</source>
        <translation>Guida utente di Brindlecut</translation>
    </message>
</context>
<context>
    <name>TCountDownForm</name>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Left, Right: one frame. Shift+Left, Shift+Right: one second. Up, Down: previous, next keyframe. Home, End: first, last frame.</source>
        <translation>Sinistra, Destra: un fotogramma. Maiusc+Sinistra, Maiusc+Destra: un secondo. Su, Giù: fotogramma chiave precedente, successivo. Home, Fine: primo, ultimo fotogramma.</translation>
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
        <translation>Play</translation>
    </message>
    <message>
        <source>Play (Space plays and pauses)</source>
        <translation>Play (Spazio riproduce e mette in pausa)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause (Space plays and pauses)</source>
        <translation>Pausa (Spazio riproduce e mette in pausa)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Take the start from the picture (I); go back to it with Shift+I</source>
        <translation>Prendi l&apos;inizio dall&apos;immagine (I); torna all&apos;inizio con Maiusc+I</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Take the end from the picture (O); go back to it with Shift+O</source>
        <translation>Prendi la fine dall&apos;immagine (O); torna alla fine con Maiusc+O</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Split into pieces of </source>
        <translation>Spezzoni da </translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>seconds each.</source>
        <translation>secondi l&apos;uno.</translation>
    </message>
    <message>
        <source>Split the marked rang out.</source>
        <translation>Estrai l&apos;intervallo marcato.</translation>
    </message>
    <message>
        <source>Split the marked rang to </source>
        <translation>Dividi l&apos;intervallo in </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>equal sections.</source>
        <translation>sezioni uguali.</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Profilo di uscita:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Percorso di uscita:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Splitting:</source>
        <translation>Divisione:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Corrente:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Trascorso:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Rimanente:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>%1 V%2</source>
        <comment>the program&apos;s name and version</comment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>The profile folder %1 does not exist.</source>
        <translation>La cartella dei profili %1 non esiste.</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting?</source>
        <translation>Vuoi annullare la divisione?</translation>
    </message>
    <message>
        <source>Exit Query</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting and exit?</source>
        <translation>Vuoi annullare la divisione e uscire?</translation>
    </message>
    <message>
        <source>Splitting failed</source>
        <translation>Divisione non riuscita</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>La divisione è stata completata correttamente.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Preview the video when it is splitted.</source>
        <translation>Anteprima durante la divisione.</translation>
    </message>
    <message>
        <source>Overwrite existent output files.</source>
        <translation>Sovrascrivi i file esistenti.</translation>
    </message>
    <message>
        <source>Use the aptotic output directory.</source>
        <translation>Usa una cartella di uscita fissa.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Open the output directory when the task is completed. </source>
        <translation>Apri la cartella di uscita al termine del lavoro. </translation>
    </message>
    <message>
        <source>Exit the program when the task is completed.</source>
        <translation>Esci dal programma al termine del lavoro.</translation>
    </message>
    <message>
        <source>Turn off the computer when the task is completed.</source>
        <translation>Spegni il computer al termine del lavoro.</translation>
    </message>
    <message>
        <source>Seek directly to each piece (faster).</source>
        <translation>Salta a ogni spezzone (più veloce).</translation>
    </message>
    <message>
        <source>Mark and show times to the millisecond.</source>
        <translation>Tempi precisi al millisecondo.</translation>
    </message>
    <message>
        <source>&amp;Load Default</source>
        <translation>&amp;Predefiniti</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TSizeForm</name>
    <message>
        <source>Video Size of output files</source>
        <translation>Dimensione video dei file di uscita</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Base:</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Incorrect Width</source>
        <translation>Larghezza non corretta</translation>
    </message>
    <message>
        <source>Please specify a proper width for output videos.</source>
        <translation>Specifica una larghezza corretta per i video di uscita.</translation>
    </message>
    <message>
        <source>Incorrect Height</source>
        <translation>Altezza non corretta</translation>
    </message>
    <message>
        <source>Please specify a proper height for output videos.</source>
        <translation>Specifica un&apos;altezza corretta per i video di uscita.</translation>
    </message>
</context>
<context>
    <name>TopSettingForm</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>      Video</source>
        <translation>      Video</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>      Audio</source>
        <translation>      Audio</translation>
    </message>
    <message>
        <source>      Advanced</source>
        <translation>      Avanzate</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Profiles (*.apf)</source>
        <translation>Profili (*.apf)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Eliminare il profilo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Impossibile eliminare %1</translation>
    </message>
    <message>
        <source>Shipped profiles cannot be deleted.</source>
        <translation>I profili forniti non possono essere eliminati.</translation>
    </message>
</context>
</TS>
