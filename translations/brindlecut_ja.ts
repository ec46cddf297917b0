<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BrowseForFolder</name>
    <message>
        <source>Select the output directory.</source>
        <translation>出力フォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Turn off Now</source>
        <translation>今すぐ電源オフ</translation>
    </message>
    <message>
        <source>Exit Now</source>
        <translation>今すぐ終了</translation>
    </message>
    <message>
        <source>The computer will be turned off within</source>
        <translation>コンピューターの電源が切れるまで</translation>
    </message>
    <message>
        <source>The program will exit within</source>
        <translation>プログラムが終了するまで</translation>
    </message>
    <message>
        <source>%1 %2 seconds.</source>
        <comment>the message before the number, the seconds left</comment>
        <translation>%1 あと %2 秒です。</translation>
    </message>
</context>
<context>
    <name>IniWriteError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>ListIndexError</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>リストのインデックスが範囲外です (%1)</translation>
    </message>
</context>
<context>
    <name>OpenFilter</name>
    <message>
        <source>%1 Files (*%2)</source>
        <translation>%1 ファイル (*%2)</translation>
    </message>
    <message>
        <source>All Support Files(%1)</source>
        <translation>サポートされているすべてのファイル (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>One piece could not be written.</source>
        <translation>1 つのピースを書き出せませんでした。</translation>
    </message>
    <message>
        <source>%1 pieces could not be written.</source>
        <translation>%1 個のピースを書き出せませんでした。</translation>
    </message>
    <message>
        <source>

Piece %1: %2
%3</source>
        <translation>

ピース %1: %2
%3</translation>
    </message>
    <message>
        <source> The encoder&apos;s last lines:
</source>
        <translation> エンコーダーの最後の出力:
</translation>
    </message>
</context>
<context>
    <name>ProfileSelection</name>
    <message>
        <source>The parameter &quot;%1&quot; cannot show &quot;%2&quot;.</source>
        <translation>パラメーター「%1」に「%2」は指定できません。</translation>
    </message>
    <message>
        <source> It shows one of: </source>
        <translation> 指定できる値: </translation>
    </message>
    <message>
        <source>The profile has no parameter &quot;%1&quot;.</source>
        <translation>プロファイルにパラメーター「%1」はありません。</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;. </source>
        <translation>プロファイル「%1」はありません。 </translation>
    </message>
    <message>
        <source>There are no profiles in %1.</source>
        <translation>%1 にプロファイルがありません。</translation>
    </message>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <source>The profiles are:</source>
        <translation>使用できるプロファイル:</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7</source>
        <translation>[%1/%2] %3  現在: %4%  全体: %5%  経過: %6  残り: %7</translation>
    </message>
</context>
<context>
    <name>RangeMarking</name>
    <message>
        <source>The length of the marked rang is %1</source>
        <translation>マークした範囲の長さ: %1</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>終了時間は開始時間より後にしてください。</translation>
    </message>
</context>
<context>
    <name>RowNameError</name>
    <message>
        <source>A row name cannot hold &quot;=&quot;: %1</source>
        <translation>行の名前に「=」は使えません: %1</translation>
    </message>
</context>
<context>
    <name>SourceIntake</name>
    <message>
        <source>Unable to read the list file %1.</source>
        <translation>リスト ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The list file %1 holds no line.</source>
        <translation>リスト ファイル %1 に行がありません。</translation>
    </message>
</context>
<context>
    <name>SourceProbe</name>
    <message>
        <source>The piece cannot be read: %1.</source>
        <translation>ピースを読み込めません: %1。</translation>
    </message>
    <message>
        <source>The piece cannot be read.</source>
        <translation>ピースを読み込めません。</translation>
    </message>
    <message>
        <source>The piece holds no video.</source>
        <translation>ピースに映像がありません。</translation>
    </message>
    <message>
        <source>The piece holds no sound.</source>
        <translation>ピースに音声がありません。</translation>
    </message>
    <message>
        <source>The piece lasts %1 s of the %2 s planned.</source>
        <translation>ピースの長さが %1 秒です（予定は %2 秒）。</translation>
    </message>
</context>
<context>
    <name>SplitCheck</name>
    <message>
        <source>Invalid File</source>
        <translation>無効なファイル</translation>
    </message>
    <message>
        <source>Please specify a valid input video file.</source>
        <translation>有効な入力ビデオ ファイルを指定してください。</translation>
    </message>
    <message>
        <source>Invalid Start Time</source>
        <translation>無効な開始時間</translation>
    </message>
    <message>
        <source>Please varify the Start Time you selected.</source>
        <translation>選択した開始時間を確認してください。</translation>
    </message>
    <message>
        <source>Invalid End Time</source>
        <translation>無効な終了時間</translation>
    </message>
    <message>
        <source>Please varify the End Time you selected.</source>
        <translation>選択した終了時間を確認してください。</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>無効な時間</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>終了時間は開始時間より後にしてください。</translation>
    </message>
    <message>
        <source>Invalid Section</source>
        <translation>無効なセクション数</translation>
    </message>
    <message>
        <source>Please specify a valid section quantity.</source>
        <translation>有効なセクション数を指定してください。</translation>
    </message>
    <message>
        <source>Invalid Piece Length</source>
        <translation>無効なピースの長さ</translation>
    </message>
    <message>
        <source>Please specify a valid piece length in seconds.</source>
        <translation>有効なピースの長さを秒で指定してください。</translation>
    </message>
    <message>
        <source>Invalid Output Path</source>
        <translation>無効な出力先</translation>
    </message>
    <message>
        <source>Please select a valid output profile.</source>
        <translation>有効な出力プロファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please specify a valid output path.</source>
        <translation>有効な出力先を指定してください。</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The output file is existent: %1. Add --overwrite to overwrite it.</source>
        <translation>出力ファイルが既に存在します: %1。上書きするには --overwrite を付けてください。</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.</source>
        <translation>
&quot;%1 --help&quot; を参照してください。</translation>
    </message>
    <message>
        <source>Splitting was cancelled.</source>
        <translation>分割を中止しました。</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>分割が正常に完了しました。</translation>
    </message>
</context>
<context>
    <name>SplitJob</name>
    <message>
        <source>The range ends after the video.</source>
        <translation>範囲がビデオの終わりを超えています。</translation>
    </message>
    <message>
        <source>Error. Please re-install %1</source>
        <translation>エラー。%1 を再インストールしてください</translation>
    </message>
    <message>
        <source>The encoder crashed.</source>
        <translation>エンコーダーがクラッシュしました。</translation>
    </message>
    <message>
        <source>The encoder ended with exit code %1.</source>
        <translation>エンコーダーが終了コード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The encoder wrote no output file.</source>
        <translation>エンコーダーが出力ファイルを書き出しませんでした。</translation>
    </message>
    <message>
        <source>The encoder wrote an empty output file.</source>
        <translation>エンコーダーが空の出力ファイルを書き出しました。</translation>
    </message>
    <message>
        <source>Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.</source>
        <translation>ピース %1 には固有のキーフレームがありません。そのフレームは隣のピースに含まれます。</translation>
    </message>
    <message>
        <source>The pieces&apos; container cannot hold stream %1 of the source: it is left out.</source>
        <translation>ピースのコンテナーはソースのストリーム %1 を格納できないため、除外しました。</translation>
    </message>
</context>
<context>
    <name>SplitJobHost</name>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>The output file is existent. Overwrite it?</source>
        <translation>出力ファイルが既に存在します。上書きしますか?</translation>
    </message>
</context>
<context>
    <name>SplitOptions</name>
    <message>
        <source>--set needs &quot;PARAMETER=VALUE&quot;, not &quot;%1&quot;</source>
        <translation>--set には &quot;%1&quot; ではなく &quot;PARAMETER=VALUE&quot; を指定してください</translation>
    </message>
    <message>
        <source>--progress takes text or json, not &quot;%1&quot;</source>
        <translation>--progress には &quot;%1&quot; ではなく text または json を指定してください</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 に値は指定できません</translation>
    </message>
    <message>
        <source>--sections and --every do not go together</source>
        <translation>--sections と --every は同時に指定できません</translation>
    </message>
    <message>
        <source>no source video given</source>
        <translation>ソース ビデオが指定されていません</translation>
    </message>
    <message>
        <source>one source video only, not also &quot;%1&quot;</source>
        <translation>ソース ビデオは 1 つだけです（&quot;%1&quot; は余分です）</translation>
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
        <translation>使い方: brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]
                         [--set &quot;PARAMETER=VALUE&quot;]... [--output-dir DIR] [--overwrite]
                         [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]
        brindlecut-split --list-profiles [-0] [--app-dir DIR]
        brindlecut-split --version | --help

SOURCE の --start から --end までの範囲を 1 つのクリップとして、N 個の等しいセクションに、または
指定した長さのピース（最後のピースは残りすべて）に切り出し、各ピースを SOURCE の名前、
&quot;_Clip&quot;、番号、プロファイルの拡張子を付けた名前で書き出します。

  --start TIME        範囲の開始位置（既定: ソースの先頭）
  --end TIME          範囲の終了位置（既定: ソースの末尾）
  --sections N        1 つのクリップではなく N 個の等しいセクションにする
  --every TIME        1 つのクリップではなく TIME ずつのピースにする。最後のピースは残りすべて
  --profile NAME      出力プロファイル Profiles/NAME.apf（既定: Preferences.ini で選択されたもの、
                      なければ最初のもの）
  --set &quot;P=V&quot;         プロファイルのパラメーター P に V を表示する（プロファイル エディターと同じ）。
                      &quot;Video Size=640x480&quot; はカスタム サイズ
  --output-dir DIR    ピースの出力先（既定: ウィンドウが選ぶのと同じ場所）
  --overwrite         既存のピースを置き換える。指定しないと既存のピースがあればジョブを拒否
  --fast-seek         ソース内の各ピースへ直接シークする（既定: Fast Seek の設定）
  --exact-seek        代わりに各ピースまでデコードする
  --app-dir DIR       Profiles/、Preferences.ini、エンコーダーのあるプログラム フォルダー
                      （既定: このプログラムのフォルダー）
  -0, --null          標準出力に一覧表示する各名前を改行ではなく NUL で終える
  --progress=FORMAT   text（既定）または json: 標準エラー出力に 1 行 1 つの JSON オブジェクトで、
                      進行状況を {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;}、各メッセージを {&quot;message&quot;} として出力する
  --list-profiles     プロファイル名を 1 行に 1 つずつ一覧表示して終了する
  --version           プログラムの名前とバージョンを表示して終了する
  -h, --help          このテキストを表示して終了する

TIME は 時:分:秒 (00:01:30.5)、分:秒 (1:30.5)、または秒数 (90.5) で指定します。
書き出したピースは標準出力に、進行状況とメッセージは標準エラー出力に出力されます。
終了ステータス: 0 すべてのピースを書き出した、1 書き出せなかったピースがある、2 書き出す前に拒否した、
128 + シグナル番号 シグナルで終了した（130 Ctrl-C）。
</translation>
    </message>
</context>
<context>
    <name>SplitPlan</name>
    <message>
        <source>Splitting: %1</source>
        <translation>分割中: %1</translation>
    </message>
    <message>
        <source>Splitting: Section %1</source>
        <translation>分割中: セクション %1</translation>
    </message>
    <message>
        <source>The video (%1) cannot be cut between its keyframes without a loss: the pieces begin and end on keyframes.</source>
        <translation>この動画（%1）はキーフレームの間で無劣化カットできません。各ピースはキーフレームで始まり、キーフレームで終わります。</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s earlier, at %3.</source>
        <translation>ピース %1 は %2 秒早く %3 から始まります。</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s later, at %3.</source>
        <translation>ピース %1 は %2 秒遅く %3 から始まります。</translation>
    </message>
    <message>
        <source>The last piece ends %1 s earlier, at %2.</source>
        <translation>最後のピースは %1 秒早く %2 で終わります。</translation>
    </message>
    <message>
        <source>The last piece ends %1 s later, at %2.</source>
        <translation>最後のピースは %1 秒遅く %2 で終わります。</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Brindlecut is free to use.</source>
        <translation>Brindlecut は無料で使用できます。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright (C) %1 %2.</source>
        <translation>Copyright (C) %1 %2.</translation>
    </message>
    <message>
        <source>Brindlecut User&apos;s Guide</source>
        <translation>Brindlecut ユーザー ガイド</translation>
    </message>
</context>
<context>
    <name>TCountDownForm</name>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>今すぐ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ビデオを開く</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Left, Right: one frame. Shift+Left, Shift+Right: one second. Up, Down: previous, next keyframe. Home, End: first, last frame.</source>
        <translation>←、→: 1 フレーム。Shift+←、Shift+→: 1 秒。↑、↓: 前、次のキーフレーム。Home、End: 最初、最後のフレーム。</translation>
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
        <translation>再生</translation>
    </message>
    <message>
        <source>Play (Space plays and pauses)</source>
        <translation>再生 (Space キーで再生と一時停止)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Pause (Space plays and pauses)</source>
        <translation>一時停止 (Space キーで再生と一時停止)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Take the start from the picture (I); go back to it with Shift+I</source>
        <translation>表示中の画像を開始位置にする (I)。Shift+I で開始位置に戻る</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>終了時間</translation>
    </message>
    <message>
        <source>Take the end from the picture (O); go back to it with Shift+O</source>
        <translation>表示中の画像を終了位置にする (O)。Shift+O で終了位置に戻る</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ソース:</translation>
    </message>
    <message>
        <source>Split into pieces of </source>
        <translation>範囲を </translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>seconds each.</source>
        <translation>秒ごとに分割する。</translation>
    </message>
    <message>
        <source>Split the marked rang out.</source>
        <translation>マークした範囲を切り出す。</translation>
    </message>
    <message>
        <source>Split the marked rang to </source>
        <translation>マークした範囲を </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>equal sections.</source>
        <translation>等分する。</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>終了時間:</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>出力プロファイル:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>出力先:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Splitting:</source>
        <translation>分割中:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>現在:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>全体:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>%1 V%2</source>
        <comment>the program&apos;s name and version</comment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>The profile folder %1 does not exist.</source>
        <translation>プロファイル フォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting?</source>
        <translation>分割を中止しますか?</translation>
    </message>
    <message>
        <source>Exit Query</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting and exit?</source>
        <translation>分割を中止して終了しますか?</translation>
    </message>
    <message>
        <source>Splitting failed</source>
        <translation>分割に失敗しました</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>分割が正常に完了しました。</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Preview the video when it is splitted.</source>
        <translation>分割中にビデオをプレビューする。</translation>
    </message>
    <message>
        <source>Overwrite existent output files.</source>
        <translation>既存の出力ファイルを上書きする。</translation>
    </message>
    <message>
        <source>Use the aptotic output directory.</source>
        <translation>固定の出力フォルダーを使う。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Open the output directory when the task is completed. </source>
        <translation>タスクの完了後に出力フォルダーを開く。 </translation>
    </message>
    <message>
        <source>Exit the program when the task is completed.</source>
        <translation>タスクの完了後にプログラムを終了する。</translation>
    </message>
    <message>
        <source>Turn off the computer when the task is completed.</source>
        <translation>タスクの完了後にコンピューターの電源を切る。</translation>
    </message>
    <message>
        <source>Seek directly to each piece (faster).</source>
        <translation>各ピースへ直接シークする（高速）。</translation>
    </message>
    <message>
        <source>Mark and show times to the millisecond.</source>
        <translation>時間をミリ秒単位でマーク・表示する。</translation>
    </message>
    <message>
        <source>&amp;Load Default</source>
        <translation>既定値(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TSizeForm</name>
    <message>
        <source>Video Size of output files</source>
        <translation>出力ファイルのビデオ サイズ</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Incorrect Width</source>
        <translation>幅が正しくありません</translation>
    </message>
    <message>
        <source>Please specify a proper width for output videos.</source>
        <translation>出力ビデオの正しい幅を指定してください。</translation>
    </message>
    <message>
        <source>Incorrect Height</source>
        <translation>高さが正しくありません</translation>
    </message>
    <message>
        <source>Please specify a proper height for output videos.</source>
        <translation>出力ビデオの正しい高さを指定してください。</translation>
    </message>
</context>
<context>
    <name>TopSettingForm</name>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>別名保存(&amp;S)...</translation>
    </message>
    <message>
        <source>      Video</source>
        <translation>      ビデオ</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>      Audio</source>
        <translation>      オーディオ</translation>
    </message>
    <message>
        <source>      Advanced</source>
        <translation>      詳細設定</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Profiles (*.apf)</source>
        <translation>プロファイル (*.apf)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>プロファイルの削除</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>プロファイル「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>Shipped profiles cannot be deleted.</source>
        <translation>付属のプロファイルは削除できません。</translation>
    </message>
</context>
</TS>
