<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BrowseForFolder</name>
    <message>
        <source>Select the output directory.</source>
        <translation>Выберите выходную папку.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Turn off Now</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Exit Now</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>The computer will be turned off within</source>
        <translation>Компьютер будет выключен через</translation>
    </message>
    <message>
        <source>The program will exit within</source>
        <translation>Программа завершится через</translation>
    </message>
    <message>
        <source>%1 %2 seconds.</source>
        <comment>the message before the number, the seconds left</comment>
        <translation>%1 %2 сек.</translation>
    </message>
</context>
<context>
    <name>IniWriteError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>ListIndexError</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне допустимого диапазона (%1)</translation>
    </message>
</context>
<context>
    <name>OpenFilter</name>
    <message>
        <source>%1 Files (*%2)</source>
        <translation>Файлы %1 (*%2)</translation>
    </message>
    <message>
        <source>All Support Files(%1)</source>
        <translation>Все поддерживаемые файлы (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>One piece could not be written.</source>
        <translation>Не удалось записать один фрагмент.</translation>
    </message>
    <message>
        <source>%1 pieces could not be written.</source>
        <translation>Не удалось записать фрагментов: %1.</translation>
    </message>
    <message>
        <source>

Piece %1: %2
%3</source>
        <translation>

Фрагмент %1: %2
%3</translation>
    </message>
    <message>
        <source> The encoder&apos;s last lines:
</source>
        <translation> Последние строки кодировщика:
</translation>
    </message>
</context>
<context>
    <name>ProfileSelection</name>
    <message>
        <source>The parameter &quot;%1&quot; cannot show &quot;%2&quot;.</source>
        <translation>Параметр «%1» не может принимать значение «%2».</translation>
    </message>
    <message>
        <source> It shows one of: </source>
        <translation> Допустимые значения: </translation>
    </message>
    <message>
        <source>The profile has no parameter &quot;%1&quot;.</source>
        <translation>В профиле нет параметра «%1».</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;. </source>
        <translation>Профиля «%1» нет. </translation>
    </message>
    <message>
        <source>There are no profiles in %1.</source>
        <translation>В %1 нет профилей.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>The profiles are:</source>
        <translation>Доступные профили:</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7</source>
        <translation>[%1/%2] %3  Текущий: %4%  Всего: %5%  Прошло: %6  Осталось: %7</translation>
    </message>
</context>
<context>
    <name>RangeMarking</name>
    <message>
        <source>The length of the marked rang is %1</source>
        <translation>Длина отмеченного диапазона: %1</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>Время конца должно быть позже времени начала.</translation>
    </message>
</context>
<context>
    <name>RowNameError</name>
    <message>
        <source>A row name cannot hold &quot;=&quot;: %1</source>
        <translation>Имя строки не может содержать «=»: %1</translation>
    </message>
</context>
<context>
    <name>SourceIntake</name>
    <message>
        <source>Unable to read the list file %1.</source>
        <translation>Не удаётся прочитать файл списка %1.</translation>
    </message>
    <message>
        <source>The list file %1 holds no line.</source>
        <translation>Файл списка %1 не содержит ни одной строки.</translation>
    </message>
</context>
<context>
    <name>SourceProbe</name>
    <message>
        <source>The piece cannot be read: %1.</source>
        <translation>Не удаётся прочитать фрагмент: %1.</translation>
    </message>
    <message>
        <source>The piece cannot be read.</source>
        <translation>Не удаётся прочитать фрагмент.</translation>
    </message>
    <message>
        <source>The piece holds no video.</source>
        <translation>Во фрагменте нет видео.</translation>
    </message>
    <message>
        <source>The piece holds no sound.</source>
        <translation>Во фрагменте нет звука.</translation>
    </message>
    <message>
        <source>The piece lasts %1 s of the %2 s planned.</source>
        <translation>Длительность фрагмента %1 с вместо запланированных %2 с.</translation>
    </message>
</context>
<context>
    <name>SplitCheck</name>
    <message>
        <source>Invalid File</source>
        <translation>Недопустимый файл</translation>
    </message>
    <message>
        <source>Please specify a valid input video file.</source>
        <translation>Укажите допустимый входной видеофайл.</translation>
    </message>
    <message>
        <source>Invalid Start Time</source>
        <translation>Недопустимое время начала</translation>
    </message>
    <message>
        <source>Please varify the Start Time you selected.</source>
        <translation>Проверьте выбранное время начала.</translation>
    </message>
    <message>
        <source>Invalid End Time</source>
        <translation>Недопустимое время конца</translation>
    </message>
    <message>
        <source>Please varify the End Time you selected.</source>
        <translation>Проверьте выбранное время конца.</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Недопустимое время</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>Время конца должно быть позже времени начала.</translation>
    </message>
    <message>
        <source>Invalid Section</source>
        <translation>Недопустимое число частей</translation>
    </message>
    <message>
        <source>Please specify a valid section quantity.</source>
        <translation>Укажите допустимое число частей.</translation>
    </message>
    <message>
        <source>Invalid Piece Length</source>
        <translation>Недопустимая длина фрагмента</translation>
    </message>
    <message>
        <source>Please specify a valid piece length in seconds.</source>
        <translation>Укажите допустимую длину фрагмента в секундах.</translation>
    </message>
    <message>
        <source>Invalid Output Path</source>
        <translation>Недопустимый выходной путь</translation>
    </message>
    <message>
        <source>Please select a valid output profile.</source>
        <translation>Выберите допустимый выходной профиль.</translation>
    </message>
    <message>
        <source>Please specify a valid output path.</source>
        <translation>Укажите допустимый выходной путь.</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The output file is existent: %1. Add --overwrite to overwrite it.</source>
        <translation>Выходной файл уже существует: %1. Добавьте --overwrite, чтобы перезаписать его.</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.</source>
        <translation>
См. &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>Splitting was cancelled.</source>
        <translation>Разделение отменено.</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>Разделение успешно завершено.</translation>
    </message>
</context>
<context>
    <name>SplitJob</name>
    <message>
        <source>The range ends after the video.</source>
        <translation>Диапазон заканчивается после конца видео.</translation>
    </message>
    <message>
        <source>Error. Please re-install %1</source>
        <translation>Ошибка. Переустановите %1</translation>
    </message>
    <message>
        <source>The encoder crashed.</source>
        <translation>Кодировщик аварийно завершился.</translation>
    </message>
    <message>
        <source>The encoder ended with exit code %1.</source>
        <translation>Кодировщик завершился с кодом %1.</translation>
    </message>
    <message>
        <source>The encoder wrote no output file.</source>
        <translation>Кодировщик не записал выходной файл.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty output file.</source>
        <translation>Кодировщик записал пустой выходной файл.</translation>
    </message>
    <message>
        <source>Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.</source>
        <translation>Во фрагменте %1 нет собственного ключевого кадра: его кадры вошли в соседние фрагменты.</translation>
    </message>
    <message>
        <source>The pieces&apos; container cannot hold stream %1 of the source: it is left out.</source>
        <translation>Контейнер фрагментов не может содержать поток %1 источника: он пропущен.</translation>
    </message>
</context>
<context>
    <name>SplitJobHost</name>
    <message>
        <source>Overwrite</source>
        <translation>Перезапись</translation>
    </message>
    <message>
        <source>The output file is existent. Overwrite it?</source>
        <translation>Выходной файл уже существует. Перезаписать его?</translation>
    </message>
</context>
<context>
    <name>SplitOptions</name>
    <message>
        <source>--set needs &quot;PARAMETER=VALUE&quot;, not &quot;%1&quot;</source>
        <translation>--set ожидает &quot;PARAMETER=VALUE&quot;, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--progress takes text or json, not &quot;%1&quot;</source>
        <translation>--progress принимает text или json, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>--sections and --every do not go together</source>
        <translation>--sections и --every нельзя использовать вместе</translation>
    </message>
    <message>
        <source>no source video given</source>
        <translation>не указано исходное видео</translation>
    </message>
    <message>
        <source>one source video only, not also &quot;%1&quot;</source>
        <translation>допускается только одно исходное видео, лишнее: &quot;%1&quot;</translation>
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
        <translation>Использование: brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]
                                [--set &quot;PARAMETER=VALUE&quot;]... [--output-dir DIR] [--overwrite]
                                [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]
               brindlecut-split --list-profiles [-0] [--app-dir DIR]
               brindlecut-split --version | --help

Вырезает диапазон SOURCE от --start до --end одним клипом, делит его на N равных частей или на
фрагменты заданной длины (последний получает остаток) и записывает каждый фрагмент под именем
SOURCE с добавлением &quot;_Clip&quot;, номера фрагмента и расширения профиля.

  --start TIME        начало диапазона (по умолчанию: начало источника)
  --end TIME          конец диапазона (по умолчанию: конец источника)
  --sections N        N равных частей вместо одного клипа
  --every TIME        фрагменты по TIME вместо одного клипа; последний получает остаток
  --profile NAME      выходной профиль Profiles/NAME.apf (по умолчанию: выбранный в
                      Preferences.ini, иначе первый)
  --set &quot;P=V&quot;         показать V для параметра профиля P, как это сделал бы редактор профиля;
                      &quot;Video Size=640x480&quot; задаёт произвольный размер
  --output-dir DIR    папка для фрагментов (по умолчанию: та, которую выбрало бы окно)
  --overwrite         заменять существующие фрагменты; без этого существующий фрагмент отменяет задание
  --fast-seek         переходить в источнике сразу к каждому фрагменту (по умолчанию: настройка Fast Seek)
  --exact-seek        вместо этого декодировать источник до каждого фрагмента
  --app-dir DIR       папка программы с Profiles/, Preferences.ini и кодировщиком
                      (по умолчанию: папка этой программы)
  -0, --null          завершать каждое имя в стандартном выводе символом NUL, а не переводом строки
  --progress=FORMAT   text (по умолчанию) или json: по одному объекту JSON в строке в стандартном потоке ошибок,
                      прогресс в виде {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;}, каждое сообщение в виде {&quot;message&quot;}
  --list-profiles     вывести имена профилей, по одному в строке, и выйти
  --version           вывести имя и версию программы и выйти
  -h, --help          вывести эту справку и выйти

TIME — часы:минуты:секунды (00:01:30.5), минуты:секунды (1:30.5) или просто секунды (90.5).
Записанные фрагменты перечисляются в стандартном выводе; прогресс и сообщения — в стандартном потоке ошибок.
Код возврата: 0 все фрагменты записаны, 1 какой-то фрагмент не записан, 2 отказ до начала записи,
128 + номер сигнала, если программу завершил сигнал (130 Ctrl-C).
</translation>
    </message>
</context>
<context>
    <name>SplitPlan</name>
    <message>
        <source>Splitting: %1</source>
        <translation>Разделение: %1</translation>
    </message>
    <message>
        <source>Splitting: Section %1</source>
        <translation>Разделение: часть %1</translation>
    </message>
    <message>
        <source>The video (%1) cannot be cut between its keyframes without a loss: the pieces begin and end on keyframes.</source>
        <translation>Видео (%1) нельзя резать без потерь между ключевыми кадрами: фрагменты начинаются и заканчиваются на ключевых кадрах.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s earlier, at %3.</source>
        <translation>Фрагмент %1 начинается на %2 сек. раньше, в %3.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s later, at %3.</source>
        <translation>Фрагмент %1 начинается на %2 сек. позже, в %3.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s earlier, at %2.</source>
        <translation>Последний фрагмент заканчивается на %1 сек. раньше, в %2.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s later, at %2.</source>
        <translation>Последний фрагмент заканчивается на %1 сек. позже, в %2.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Brindlecut is free to use.</source>
        <translation>Brindlecut распространяется бесплатно.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright (C) %1 %2.</source>
        <translation>Copyright (C) %1 %2.</translation>
    </message>
    <message>
        <source>Brindlecut User&apos;s Guide</source>
        <translation>Руководство пользователя Brindlecut</translation>
    </message>
</context>
<context>
    <name>TCountDownForm</name>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Left, Right: one frame. Shift+Left, Shift+Right: one second. Up, Down: previous, next keyframe. Home, End: first, last frame.</source>
        <translation>Влево, Вправо: один кадр. Shift+Влево, Shift+Вправо: одна секунда. Вверх, Вниз: предыдущий, следующий ключевой кадр. Home, End: первый, последний кадр.</translation>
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
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Play (Space plays and pauses)</source>
        <translation>Пуск (Пробел — воспроизведение и пауза)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Pause (Space plays and pauses)</source>
        <translation>Пауза (Пробел — воспроизведение и пауза)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Take the start from the picture (I); go back to it with Shift+I</source>
        <translation>Взять начало с текущего кадра (I); вернуться к нему — Shift+I</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Take the end from the picture (O); go back to it with Shift+O</source>
        <translation>Взять конец с текущего кадра (O); вернуться к нему — Shift+O</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Split into pieces of </source>
        <translation>Фрагменты по </translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>seconds each.</source>
        <translation>сек.</translation>
    </message>
    <message>
        <source>Split the marked rang out.</source>
        <translation>Вырезать диапазон.</translation>
    </message>
    <message>
        <source>Split the marked rang to </source>
        <translation>Равных частей: </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>equal sections.</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Выходной профиль:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Выходная папка:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Splitting:</source>
        <translation>Разделение:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Текущий:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Прошло:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>%1 V%2</source>
        <comment>the program&apos;s name and version</comment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>The profile folder %1 does not exist.</source>
        <translation>Папка профилей %1 не существует.</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting?</source>
        <translation>Отменить разделение?</translation>
    </message>
    <message>
        <source>Exit Query</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting and exit?</source>
        <translation>Отменить разделение и выйти?</translation>
    </message>
    <message>
        <source>Splitting failed</source>
        <translation>Ошибка разделения</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>Разделение успешно завершено.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Preview the video when it is splitted.</source>
        <translation>Просмотр при разделении.</translation>
    </message>
    <message>
        <source>Overwrite existent output files.</source>
        <translation>Перезаписывать файлы.</translation>
    </message>
    <message>
        <source>Use the aptotic output directory.</source>
        <translation>Постоянная выходная папка.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open the output directory when the task is completed. </source>
        <translation>Открыть выходную папку после задания. </translation>
    </message>
    <message>
        <source>Exit the program when the task is completed.</source>
        <translation>Закрыть программу после задания.</translation>
    </message>
    <message>
        <source>Turn off the computer when the task is completed.</source>
        <translation>Выключить компьютер после задания.</translation>
    </message>
    <message>
        <source>Seek directly to each piece (faster).</source>
        <translation>Переход сразу к фрагменту (быстрее).</translation>
    </message>
    <message>
        <source>Mark and show times to the millisecond.</source>
        <translation>Время с точностью до миллисекунды.</translation>
    </message>
    <message>
        <source>&amp;Load Default</source>
        <translation>&amp;Сброс</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>TSizeForm</name>
    <message>
        <source>Video Size of output files</source>
        <translation>Размер видео выходных файлов</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Шир.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Выс.:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Incorrect Width</source>
        <translation>Неверная ширина</translation>
    </message>
    <message>
        <source>Please specify a proper width for output videos.</source>
        <translation>Укажите правильную ширину выходного видео.</translation>
    </message>
    <message>
        <source>Incorrect Height</source>
        <translation>Неверная высота</translation>
    </message>
    <message>
        <source>Please specify a proper height for output videos.</source>
        <translation>Укажите правильную высоту выходного видео.</translation>
    </message>
</context>
<context>
    <name>TopSettingForm</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Сохр...</translation>
    </message>
    <message>
        <source>      Video</source>
        <translation>      Видео</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>      Audio</source>
        <translation>      Аудио</translation>
    </message>
    <message>
        <source>      Advanced</source>
        <translation>      Дополнительно</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Profiles (*.apf)</source>
        <translation>Профили (*.apf)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Удаление профиля</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Удалить профиль «%1»?</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Не удалось удалить %1</translation>
    </message>
    <message>
        <source>Shipped profiles cannot be deleted.</source>
        <translation>Поставляемые профили удалить нельзя.</translation>
    </message>
</context>
</TS>
