<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BrowseForFolder</name>
    <message>
        <source>Select the output directory.</source>
        <translation>Ausgabeordner auswählen.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Turn off Now</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Exit Now</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The computer will be turned off within</source>
        <translation>Der Computer wird ausgeschaltet in</translation>
    </message>
    <message>
        <source>The program will exit within</source>
        <translation>Das Programm wird beendet in</translation>
    </message>
    <message>
        <source>%1 %2 seconds.</source>
        <comment>the message before the number, the seconds left</comment>
        <translation>%1 %2 Sekunden.</translation>
    </message>
</context>
<context>
    <name>IniWriteError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ListIndexError</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>OpenFilter</name>
    <message>
        <source>%1 Files (*%2)</source>
        <translation>%1-Dateien (*%2)</translation>
    </message>
    <message>
        <source>All Support Files(%1)</source>
        <translation>Alle unterstützten Dateien (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>One piece could not be written.</source>
        <translation>Ein Teil konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 pieces could not be written.</source>
        <translation>%1 Teile konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>

Piece %1: %2
%3</source>
        <translation>

Teil %1: %2
%3</translation>
    </message>
    <message>
        <source> The encoder&apos;s last lines:
</source>
        <translation> Die letzten Zeilen des Encoders:
</translation>
    </message>
</context>
<context>
    <name>ProfileSelection</name>
    <message>
        <source>The parameter &quot;%1&quot; cannot show &quot;%2&quot;.</source>
        <translation>Der Parameter „%1“ kann nicht „%2“ zeigen.</translation>
    </message>
    <message>
        <source> It shows one of: </source>
        <translation> Möglich ist einer dieser Werte: </translation>
    </message>
    <message>
        <source>The profile has no parameter &quot;%1&quot;.</source>
        <translation>Das Profil hat keinen Parameter „%1“.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;. </source>
        <translation>Es gibt kein Profil „%1“. </translation>
    </message>
    <message>
        <source>There are no profiles in %1.</source>
        <translation>In %1 gibt es keine Profile.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>The profiles are:</source>
        <translation>Vorhandene Profile:</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7</source>
        <translation>[%1/%2] %3  Aktuell: %4%  Gesamt: %5%  Vergangen: %6  Verbleibend: %7</translation>
    </message>
</context>
<context>
    <name>RangeMarking</name>
    <message>
        <source>The length of the marked rang is %1</source>
        <translation>Länge des markierten Bereichs: %1</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>Die Endzeit muss nach der Startzeit liegen.</translation>
    </message>
</context>
<context>
    <name>RowNameError</name>
    <message>
        <source>A row name cannot hold &quot;=&quot;: %1</source>
        <translation>Ein Zeilenname darf kein „=“ enthalten: %1</translation>
    </message>
</context>
<context>
    <name>SourceIntake</name>
    <message>
        <source>Unable to read the list file %1.</source>
        <translation>Die Listendatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The list file %1 holds no line.</source>
        <translation>Die Listendatei %1 enthält keine Zeile.</translation>
    </message>
</context>
<context>
    <name>SourceProbe</name>
    <message>
        <source>The piece cannot be read: %1.</source>
        <translation>Der Teil kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The piece cannot be read.</source>
        <translation>Der Teil kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The piece holds no video.</source>
        <translation>Der Teil enthält kein Video.</translation>
    </message>
    <message>
        <source>The piece holds no sound.</source>
        <translation>Der Teil enthält keinen Ton.</translation>
    </message>
    <message>
        <source>The piece lasts %1 s of the %2 s planned.</source>
        <translation>Der Teil dauert %1 s statt der geplanten %2 s.</translation>
    </message>
</context>
<context>
    <name>SplitCheck</name>
    <message>
        <source>Invalid File</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>Please specify a valid input video file.</source>
        <translation>Bitte geben Sie eine gültige Videodatei als Quelle an.</translation>
    </message>
    <message>
        <source>Invalid Start Time</source>
        <translation>Ungültige Startzeit</translation>
    </message>
    <message>
        <source>Please varify the Start Time you selected.</source>
        <translation>Bitte überprüfen Sie die gewählte Startzeit.</translation>
    </message>
    <message>
        <source>Invalid End Time</source>
        <translation>Ungültige Endzeit</translation>
    </message>
    <message>
        <source>Please varify the End Time you selected.</source>
        <translation>Bitte überprüfen Sie die gewählte Endzeit.</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Ungültige Zeit</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>Die Endzeit muss nach der Startzeit liegen.</translation>
    </message>
    <message>
        <source>Invalid Section</source>
        <translation>Ungültige Abschnittszahl</translation>
    </message>
    <message>
        <source>Please specify a valid section quantity.</source>
        <translation>Bitte geben Sie eine gültige Anzahl von Abschnitten an.</translation>
    </message>
    <message>
        <source>Invalid Piece Length</source>
        <translation>Ungültige Teillänge</translation>
    </message>
    <message>
        <source>Please specify a valid piece length in seconds.</source>
        <translation>Bitte geben Sie eine gültige Teillänge in Sekunden an.</translation>
    </message>
    <message>
        <source>Invalid Output Path</source>
        <translation>Ungültiger Ausgabepfad</translation>
    </message>
    <message>
        <source>Please select a valid output profile.</source>
        <translation>Bitte wählen Sie ein gültiges Ausgabeprofil.</translation>
    </message>
    <message>
        <source>Please specify a valid output path.</source>
        <translation>Bitte geben Sie einen gültigen Ausgabepfad an.</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The output file is existent: %1. Add --overwrite to overwrite it.</source>
        <translation>Die Ausgabedatei existiert bereits: %1. Mit --overwrite wird sie überschrieben.</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.</source>
        <translation>
Hilfe mit &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>Splitting was cancelled.</source>
        <translation>Der Schnitt wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>Der Schnitt wurde erfolgreich abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>SplitJob</name>
    <message>
        <source>The range ends after the video.</source>
        <translation>Der Bereich endet nach dem Ende des Videos.</translation>
    </message>
    <message>
        <source>Error. Please re-install %1</source>
        <translation>Fehler. Bitte installieren Sie %1 neu</translation>
    </message>
    <message>
        <source>The encoder crashed.</source>
        <translation>Der Encoder ist abgestürzt.</translation>
    </message>
    <message>
        <source>The encoder ended with exit code %1.</source>
        <translation>Der Encoder endete mit dem Exit-Code %1.</translation>
    </message>
    <message>
        <source>The encoder wrote no output file.</source>
        <translation>Der Encoder hat keine Ausgabedatei geschrieben.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty output file.</source>
        <translation>Der Encoder hat eine leere Ausgabedatei geschrieben.</translation>
    </message>
    <message>
        <source>Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.</source>
        <translation>Teil %1 enthält kein eigenes Schlüsselbild: Die Teile daneben enthalten seine Bilder.</translation>
    </message>
    <message>
        <source>The pieces&apos; container cannot hold stream %1 of the source: it is left out.</source>
        <translation>Das Containerformat der Teile kann Stream %1 der Quelle nicht aufnehmen: Er wird weggelassen.</translation>
    </message>
</context>
<context>
    <name>SplitJobHost</name>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>The output file is existent. Overwrite it?</source>
        <translation>Die Ausgabedatei existiert bereits. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>SplitOptions</name>
    <message>
        <source>--set needs &quot;PARAMETER=VALUE&quot;, not &quot;%1&quot;</source>
        <translation>--set erwartet &quot;PARAMETER=VALUE&quot;, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--progress takes text or json, not &quot;%1&quot;</source>
        <translation>--progress erwartet text oder json, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>--sections and --every do not go together</source>
        <translation>--sections und --every schließen einander aus</translation>
    </message>
    <message>
        <source>no source video given</source>
        <translation>kein Quellvideo angegeben</translation>
    </message>
    <message>
        <source>one source video only, not also &quot;%1&quot;</source>
        <translation>nur ein Quellvideo, nicht auch &quot;%1&quot;</translation>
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
        <translation>Aufruf: brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]
                         [--set &quot;PARAMETER=VALUE&quot;]... [--output-dir DIR] [--overwrite]
                         [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]
        brindlecut-split --list-profiles [-0] [--app-dir DIR]
        brindlecut-split --version | --help

Schneidet den Bereich von SOURCE zwischen --start und --end als einen Clip aus, teilt ihn in N gleiche
Abschnitte oder in Teile einer festen Länge (der letzte nimmt den Rest) und schreibt jeden Teil
als Name von SOURCE, &quot;_Clip&quot;, seine Nummer und die Dateiendung des Profils.

  --start TIME        wo der Bereich beginnt (Standard: am Anfang der Quelle)
  --end TIME          wo er endet (Standard: am Ende der Quelle)
  --sections N        N gleiche Abschnitte statt eines Clips
  --every TIME        Teile von je TIME statt eines Clips; der letzte Teil nimmt den Rest
  --profile NAME      das Ausgabeprofil Profiles/NAME.apf (Standard: das in Preferences.ini
                      gewählte, sonst das erste)
  --set &quot;P=V&quot;         V für den Parameter P des Profils zeigen, wie es der Profileditor täte;
                      &quot;Video Size=640x480&quot; ist eine eigene Größe
  --output-dir DIR    wohin die Teile kommen (Standard: wie das Fenster ihn wählen würde)
  --overwrite         vorhandene Teile ersetzen; ohne diese Option verhindert ein vorhandener Teil den Auftrag
  --fast-seek         in der Quelle direkt zu jedem Teil springen (Standard: die Einstellung Fast Seek)
  --exact-seek        stattdessen bis zu jedem Teil decodieren
  --app-dir DIR       der Programmordner mit Profiles/, Preferences.ini und dem Encoder
                      (Standard: der Ordner dieses Programms)
  -0, --null          jeden auf der Standardausgabe gelisteten Namen mit NUL statt Zeilenumbruch beenden
  --progress=FORMAT   text (Standard) oder json: ein JSON-Objekt je Zeile auf der Standardfehlerausgabe,
                      der Fortschritt als {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;}, jede Meldung als {&quot;message&quot;}
  --list-profiles     die Namen der Profile auflisten, einen je Zeile, und beenden
  --version           Namen und Version des Programms ausgeben und beenden
  -h, --help          diesen Text ausgeben und beenden

TIME ist Stunden:Minuten:Sekunden (00:01:30.5), Minuten:Sekunden (1:30.5) oder nur Sekunden (90.5).
Die geschriebenen Teile stehen auf der Standardausgabe; Fortschritt und Meldungen auf der Standardfehlerausgabe.
Exit-Status: 0 alle Teile geschrieben, 1 ein Teil nicht, 2 abgelehnt, bevor etwas geschrieben wurde,
128 + Nummer des Signals, wenn ein Signal das Programm beendet (130 Strg+C).
</translation>
    </message>
</context>
<context>
    <name>SplitPlan</name>
    <message>
        <source>Splitting: %1</source>
        <translation>Schneiden: %1</translation>
    </message>
    <message>
        <source>Splitting: Section %1</source>
        <translation>Schneiden: Abschnitt %1</translation>
    </message>
    <message>
        <source>The video (%1) cannot be cut between its keyframes without a loss: the pieces begin and end on keyframes.</source>
        <translation>Das Video (%1) lässt sich zwischen seinen Schlüsselbildern nicht verlustfrei schneiden: Die Teile beginnen und enden auf Schlüsselbildern.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s earlier, at %3.</source>
        <translation>Teil %1 beginnt %2 s früher, bei %3.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s later, at %3.</source>
        <translation>Teil %1 beginnt %2 s später, bei %3.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s earlier, at %2.</source>
        <translation>Der letzte Teil endet %1 s früher, bei %2.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s later, at %2.</source>
        <translation>Der letzte Teil endet %1 s später, bei %2.</translation>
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
        <translation>Brindlecut ist kostenlos nutzbar.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright (C) %1 %2.</source>
        <translation>Copyright (C) %1 %2.</translation>
    </message>
    <message>
        <source>Brindlecut User&apos;s Guide</source>
        <translation>Brindlecut-Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>TCountDownForm</name>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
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
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Left, Right: one frame. Shift+Left, Shift+Right: one second. Up, Down: previous, next keyframe. Home, End: first, last frame.</source>
        <translation>Links, Rechts: ein Bild. Umschalt+Links, Umschalt+Rechts: eine Sekunde. Auf, Ab: vorheriges, nächstes Schlüsselbild. Pos1, Ende: erstes, letztes Bild.</translation>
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
        <translation>Play (Leertaste: Wiedergabe und Pause)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause (Space plays and pauses)</source>
        <translation>Pause (Leertaste: Wiedergabe und Pause)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Take the start from the picture (I); go back to it with Shift+I</source>
        <translation>Start vom angezeigten Bild übernehmen (I); zurück zum Start mit Umschalt+I</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Take the end from the picture (O); go back to it with Shift+O</source>
        <translation>Ende vom angezeigten Bild übernehmen (O); zurück zum Ende mit Umschalt+O</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Split into pieces of </source>
        <translation>In Teile zu </translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>seconds each.</source>
        <translation>Sekunden teilen.</translation>
    </message>
    <message>
        <source>Split the marked rang out.</source>
        <translation>Bereich ausschneiden.</translation>
    </message>
    <message>
        <source>Split the marked rang to </source>
        <translation>Bereich teilen in </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>equal sections.</source>
        <translation>gleiche Abschnitte.</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Ausgabeprofil:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Ausgabepfad:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Splitting:</source>
        <translation>Schneiden:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Vergangen:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>%1 V%2</source>
        <comment>the program&apos;s name and version</comment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>The profile folder %1 does not exist.</source>
        <translation>Der Profilordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting?</source>
        <translation>Möchten Sie den Schnitt abbrechen?</translation>
    </message>
    <message>
        <source>Exit Query</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting and exit?</source>
        <translation>Möchten Sie den Schnitt abbrechen und das Programm beenden?</translation>
    </message>
    <message>
        <source>Splitting failed</source>
        <translation>Schnitt fehlgeschlagen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>Der Schnitt wurde erfolgreich abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preview the video when it is splitted.</source>
        <translation>Vorschau beim Schneiden.</translation>
    </message>
    <message>
        <source>Overwrite existent output files.</source>
        <translation>Dateien überschreiben.</translation>
    </message>
    <message>
        <source>Use the aptotic output directory.</source>
        <translation>Fester Ausgabeordner.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Open the output directory when the task is completed. </source>
        <translation>Nach dem Auftrag den Ausgabeordner öffnen. </translation>
    </message>
    <message>
        <source>Exit the program when the task is completed.</source>
        <translation>Nach dem Auftrag das Programm beenden.</translation>
    </message>
    <message>
        <source>Turn off the computer when the task is completed.</source>
        <translation>Nach dem Auftrag den Computer ausschalten.</translation>
    </message>
    <message>
        <source>Seek directly to each piece (faster).</source>
        <translation>Direkt zu jedem Teil springen (schneller).</translation>
    </message>
    <message>
        <source>Mark and show times to the millisecond.</source>
        <translation>Zeiten millisekundengenau markieren und zeigen.</translation>
    </message>
    <message>
        <source>&amp;Load Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
</context>
<context>
    <name>TSizeForm</name>
    <message>
        <source>Video Size of output files</source>
        <translation>Videogröße der Ausgabedateien</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
    <message>
        <source>Incorrect Width</source>
        <translation>Falsche Breite</translation>
    </message>
    <message>
        <source>Please specify a proper width for output videos.</source>
        <translation>Bitte geben Sie eine gültige Breite für die Ausgabevideos an.</translation>
    </message>
    <message>
        <source>Incorrect Height</source>
        <translation>Falsche Höhe</translation>
    </message>
    <message>
        <source>Please specify a proper height for output videos.</source>
        <translation>Bitte geben Sie eine gültige Höhe für die Ausgabevideos an.</translation>
    </message>
</context>
<context>
    <name>TopSettingForm</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Speichern</translation>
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
        <translation>      Erweitert</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
    <message>
        <source>Profiles (*.apf)</source>
        <translation>Profile (*.apf)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Das Profil „%1“ löschen?</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>%1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Shipped profiles cannot be deleted.</source>
        <translation>Mitgelieferte Profile können nicht gelöscht werden.</translation>
    </message>
</context>
</TS>
