<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BrowseForFolder</name>
    <message>
        <source>Select the output directory.</source>
        <translation>Seleccione la carpeta de salida.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Turn off Now</source>
        <translation>Apagar ya</translation>
    </message>
    <message>
        <source>Exit Now</source>
        <translation>Salir ya</translation>
    </message>
    <message>
        <source>The computer will be turned off within</source>
        <translation>El equipo se apagará en</translation>
    </message>
    <message>
        <source>The program will exit within</source>
        <translation>El programa se cerrará en</translation>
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
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>ListIndexError</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de límites (%1)</translation>
    </message>
</context>
<context>
    <name>OpenFilter</name>
    <message>
        <source>%1 Files (*%2)</source>
        <translation>Archivos %1 (*%2)</translation>
    </message>
    <message>
        <source>All Support Files(%1)</source>
        <translation>Todos los archivos compatibles (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>One piece could not be written.</source>
        <translation>No se pudo guardar un fragmento.</translation>
    </message>
    <message>
        <source>%1 pieces could not be written.</source>
        <translation>No se pudieron guardar %1 fragmentos.</translation>
    </message>
    <message>
        <source>

Piece %1: %2
%3</source>
        <translation>

Fragmento %1: %2
%3</translation>
    </message>
    <message>
        <source> The encoder&apos;s last lines:
</source>
        <translation> Últimas líneas del codificador:
</translation>
    </message>
</context>
<context>
    <name>ProfileSelection</name>
    <message>
        <source>The parameter &quot;%1&quot; cannot show &quot;%2&quot;.</source>
        <translation>El parámetro «%1» no admite «%2».</translation>
    </message>
    <message>
        <source> It shows one of: </source>
        <translation> Admite uno de estos valores: </translation>
    </message>
    <message>
        <source>The profile has no parameter &quot;%1&quot;.</source>
        <translation>El perfil no tiene el parámetro «%1».</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;. </source>
        <translation>No existe el perfil «%1». </translation>
    </message>
    <message>
        <source>There are no profiles in %1.</source>
        <translation>No hay perfiles en %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ni </translation>
    </message>
    <message>
        <source>The profiles are:</source>
        <translation>Perfiles disponibles:</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7</source>
        <translation>[%1/%2] %3  Actual: %4%  Total: %5%  Transcurrido: %6  Restante: %7</translation>
    </message>
</context>
<context>
    <name>RangeMarking</name>
    <message>
        <source>The length of the marked rang is %1</source>
        <translation>Duración del intervalo marcado: %1</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>El tiempo final debe ser posterior al inicial.</translation>
    </message>
</context>
<context>
    <name>RowNameError</name>
    <message>
        <source>A row name cannot hold &quot;=&quot;: %1</source>
        <translation>Un nombre de fila no puede contener «=»: %1</translation>
    </message>
</context>
<context>
    <name>SourceIntake</name>
    <message>
        <source>Unable to read the list file %1.</source>
        <translation>No se puede leer el archivo de lista %1.</translation>
    </message>
    <message>
        <source>The list file %1 holds no line.</source>
        <translation>El archivo de lista %1 no contiene ninguna línea.</translation>
    </message>
</context>
<context>
    <name>SourceProbe</name>
    <message>
        <source>The piece cannot be read: %1.</source>
        <translation>No se puede leer el fragmento: %1.</translation>
    </message>
    <message>
        <source>The piece cannot be read.</source>
        <translation>No se puede leer el fragmento.</translation>
    </message>
    <message>
        <source>The piece holds no video.</source>
        <translation>El fragmento no contiene vídeo.</translation>
    </message>
    <message>
        <source>The piece holds no sound.</source>
        <translation>El fragmento no contiene sonido.</translation>
    </message>
    <message>
        <source>The piece lasts %1 s of the %2 s planned.</source>
        <translation>El fragmento dura %1 s de los %2 s previstos.</translation>
    </message>
</context>
<context>
    <name>SplitCheck</name>
    <message>
        <source>Invalid File</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>Please specify a valid input video file.</source>
        <translation>Indique un archivo de vídeo de entrada válido.</translation>
    </message>
    <message>
        <source>Invalid Start Time</source>
        <translation>Inicio no válido</translation>
    </message>
    <message>
        <source>Please varify the Start Time you selected.</source>
        <translation>Compruebe el tiempo de inicio seleccionado.</translation>
    </message>
    <message>
        <source>Invalid End Time</source>
        <translation>Final no válido</translation>
    </message>
    <message>
        <source>Please varify the End Time you selected.</source>
        <translation>Compruebe el tiempo final seleccionado.</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Tiempo no válido</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>El tiempo final debe ser posterior al inicial.</translation>
    </message>
    <message>
        <source>Invalid Section</source>
        <translation>Secciones no válidas</translation>
    </message>
    <message>
        <source>Please specify a valid section quantity.</source>
        <translation>Indique un número de secciones válido.</translation>
    </message>
    <message>
        <source>Invalid Piece Length</source>
        <translation>Duración de fragmento no válida</translation>
    </message>
    <message>
        <source>Please specify a valid piece length in seconds.</source>
        <translation>Indique una duración de fragmento válida en segundos.</translation>
    </message>
    <message>
        <source>Invalid Output Path</source>
        <translation>Ruta de salida no válida</translation>
    </message>
    <message>
        <source>Please select a valid output profile.</source>
        <translation>Seleccione un perfil de salida válido.</translation>
    </message>
    <message>
        <source>Please specify a valid output path.</source>
        <translation>Indique una ruta de salida válida.</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The output file is existent: %1. Add --overwrite to overwrite it.</source>
        <translation>El archivo de salida ya existe: %1. Añada --overwrite para sobrescribirlo.</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.</source>
        <translation>
Pruebe &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>Splitting was cancelled.</source>
        <translation>Se canceló la división.</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>La división terminó correctamente.</translation>
    </message>
</context>
<context>
    <name>SplitJob</name>
    <message>
        <source>The range ends after the video.</source>
        <translation>El intervalo termina después del final del vídeo.</translation>
    </message>
    <message>
        <source>Error. Please re-install %1</source>
        <translation>Error. Vuelva a instalar %1</translation>
    </message>
    <message>
        <source>The encoder crashed.</source>
        <translation>El codificador se bloqueó.</translation>
    </message>
    <message>
        <source>The encoder ended with exit code %1.</source>
        <translation>El codificador terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>The encoder wrote no output file.</source>
        <translation>El codificador no generó ningún archivo de salida.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty output file.</source>
        <translation>El codificador generó un archivo de salida vacío.</translation>
    </message>
    <message>
        <source>Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.</source>
        <translation>El fragmento %1 no contiene ningún fotograma clave propio: los fragmentos contiguos contienen sus fotogramas.</translation>
    </message>
    <message>
        <source>The pieces&apos; container cannot hold stream %1 of the source: it is left out.</source>
        <translation>El contenedor de los fragmentos no admite la pista %1 del origen: se omite.</translation>
    </message>
</context>
<context>
    <name>SplitJobHost</name>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>The output file is existent. Overwrite it?</source>
        <translation>El archivo de salida ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>SplitOptions</name>
    <message>
        <source>--set needs &quot;PARAMETER=VALUE&quot;, not &quot;%1&quot;</source>
        <translation>--set necesita &quot;PARAMETER=VALUE&quot;, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--progress takes text or json, not &quot;%1&quot;</source>
        <translation>--progress admite text o json, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>--sections and --every do not go together</source>
        <translation>--sections y --every no pueden usarse juntas</translation>
    </message>
    <message>
        <source>no source video given</source>
        <translation>no se indicó ningún vídeo de origen</translation>
    </message>
    <message>
        <source>one source video only, not also &quot;%1&quot;</source>
        <translation>solo un vídeo de origen, no también &quot;%1&quot;</translation>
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

Corta el intervalo de SOURCE entre --start y --end como un solo clip, en N secciones iguales o en
fragmentos de una duración dada (el último se queda con el resto), y guarda cada fragmento
con el nombre de SOURCE, &quot;_Clip&quot;, su número y la extensión del perfil.

  --start TIME        dónde empieza el intervalo (predeterminado: el inicio de la fuente)
  --end TIME          dónde termina (predeterminado: el final de la fuente)
  --sections N        N secciones iguales en lugar de un solo clip
  --every TIME        fragmentos de TIME cada uno en lugar de un solo clip; el último se queda con el resto
  --profile NAME      el perfil de salida Profiles/NAME.apf (predeterminado: el elegido en
                      Preferences.ini o, si no, el primero)
  --set &quot;P=V&quot;         muestra V en el parámetro P del perfil, como lo haría el editor de perfiles;
                      &quot;Video Size=640x480&quot; es un tamaño personalizado
  --output-dir DIR    carpeta de los fragmentos (predeterminada: la que elegiría la ventana)
  --overwrite         sustituye los fragmentos existentes; sin esta opción, un fragmento existente impide el trabajo
  --fast-seek         salta en la fuente a cada fragmento (predeterminado: la preferencia Fast Seek)
  --exact-seek        decodifica la fuente hasta cada fragmento
  --app-dir DIR       la carpeta del programa con Profiles/, Preferences.ini y el codificador
                      (predeterminada: la carpeta de este programa)
  -0, --null          termina cada nombre de la salida estándar con un NUL en lugar de un salto de línea
  --progress=FORMAT   text (predeterminado) o json: un objeto JSON por línea en la salida de error,
                      el progreso como {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;} y cada mensaje como {&quot;message&quot;}
  --list-profiles     muestra los nombres de los perfiles, uno por línea, y sale
  --version           muestra el nombre y la versión del programa y sale
  -h, --help          muestra este texto y sale

TIME es horas:minutos:segundos (00:01:30.5), minutos:segundos (1:30.5) o solo segundos (90.5).
Los fragmentos guardados se listan en la salida estándar; el progreso y los mensajes van a la salida de error.
Estado de salida: 0 se guardaron todos los fragmentos, 1 alguno no, 2 rechazado antes de guardar nada,
128 + el número de la señal si una señal lo termina (130 Ctrl-C).
</translation>
    </message>
</context>
<context>
    <name>SplitPlan</name>
    <message>
        <source>Splitting: %1</source>
        <translation>Dividiendo: %1</translation>
    </message>
    <message>
        <source>Splitting: Section %1</source>
        <translation>Dividiendo: sección %1</translation>
    </message>
    <message>
        <source>The video (%1) cannot be cut between its keyframes without a loss: the pieces begin and end on keyframes.</source>
        <translation>El vídeo (%1) no se puede cortar sin pérdida entre sus fotogramas clave: los fragmentos empiezan y terminan en fotogramas clave.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s earlier, at %3.</source>
        <translation>El fragmento %1 empieza %2 s antes, en %3.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s later, at %3.</source>
        <translation>El fragmento %1 empieza %2 s después, en %3.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s earlier, at %2.</source>
        <translation>El último fragmento termina %1 s antes, en %2.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s later, at %2.</source>
        <translation>El último fragmento termina %1 s después, en %2.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Brindlecut is free to use.</source>
        <translation>Brindlecut es de uso gratuito.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright (C) %1 %2.</source>
        <translation>Copyright (C) %1 %2.</translation>
    </message>
    <message>
        <source>Brindlecut User&apos;s Guide</source>
        <translation>Guía del usuario de Brindlecut</translation>
    </message>
</context>
<context>
    <name>TCountDownForm</name>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Left, Right: one frame. Shift+Left, Shift+Right: one second. Up, Down: previous, next keyframe. Home, End: first, last frame.</source>
        <translation>Izquierda, Derecha: un fotograma. Mayús+Izquierda, Mayús+Derecha: un segundo. Arriba, Abajo: fotograma clave anterior, siguiente. Inicio, Fin: primer, último fotograma.</translation>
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
        <translation>Play (Espacio reproduce y pausa)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause (Space plays and pauses)</source>
        <translation>Pausa (Espacio reproduce y pausa)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Take the start from the picture (I); go back to it with Shift+I</source>
        <translation>Tomar el inicio de la imagen (I); volver a él con Mayús+I</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Take the end from the picture (O); go back to it with Shift+O</source>
        <translation>Tomar el final de la imagen (O); volver a él con Mayús+O</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Split into pieces of </source>
        <translation>Fragmentos de </translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>seconds each.</source>
        <translation>segundos cada uno.</translation>
    </message>
    <message>
        <source>Split the marked rang out.</source>
        <translation>Extraer el intervalo marcado.</translation>
    </message>
    <message>
        <source>Split the marked rang to </source>
        <translation>Dividir el intervalo en </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>equal sections.</source>
        <translation>secciones iguales.</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Final:</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Perfil de salida:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Ruta de salida:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Splitting:</source>
        <translation>Dividiendo:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actual:</translation>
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
        <translation>Transcurrido:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>%1 V%2</source>
        <comment>the program&apos;s name and version</comment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>The profile folder %1 does not exist.</source>
        <translation>La carpeta de perfiles %1 no existe.</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting?</source>
        <translation>¿Desea cancelar la división?</translation>
    </message>
    <message>
        <source>Exit Query</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting and exit?</source>
        <translation>¿Desea cancelar la división y salir?</translation>
    </message>
    <message>
        <source>Splitting failed</source>
        <translation>Error en la división</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>La división terminó correctamente.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Preview the video when it is splitted.</source>
        <translation>Vista previa al dividir.</translation>
    </message>
    <message>
        <source>Overwrite existent output files.</source>
        <translation>Sobrescribir archivos.</translation>
    </message>
    <message>
        <source>Use the aptotic output directory.</source>
        <translation>Usar una carpeta de salida fija.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Open the output directory when the task is completed. </source>
        <translation>Abrir la carpeta de salida al terminar la tarea. </translation>
    </message>
    <message>
        <source>Exit the program when the task is completed.</source>
        <translation>Salir del programa al terminar la tarea.</translation>
    </message>
    <message>
        <source>Turn off the computer when the task is completed.</source>
        <translation>Apagar el equipo al terminar la tarea.</translation>
    </message>
    <message>
        <source>Seek directly to each piece (faster).</source>
        <translation>Saltar a cada fragmento (más rápido).</translation>
    </message>
    <message>
        <source>Mark and show times to the millisecond.</source>
        <translation>Tiempos con precisión de milisegundos.</translation>
    </message>
    <message>
        <source>&amp;Load Default</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Tamaño de vídeo de los archivos de salida</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Incorrect Width</source>
        <translation>Ancho incorrecto</translation>
    </message>
    <message>
        <source>Please specify a proper width for output videos.</source>
        <translation>Indique un ancho correcto para los vídeos de salida.</translation>
    </message>
    <message>
        <source>Incorrect Height</source>
        <translation>Alto incorrecto</translation>
    </message>
    <message>
        <source>Please specify a proper height for output videos.</source>
        <translation>Indique un alto correcto para los vídeos de salida.</translation>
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
        <translation>&amp;Guardar...</translation>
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
        <translation>      Audio</translation>
    </message>
    <message>
        <source>      Advanced</source>
        <translation>      Avanzado</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Profiles (*.apf)</source>
        <translation>Perfiles (*.apf)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>¿Eliminar el perfil «%1»?</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>Shipped profiles cannot be deleted.</source>
        <translation>Los perfiles incluidos no se pueden eliminar.</translation>
    </message>
</context>
</TS>
