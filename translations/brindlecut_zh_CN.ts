<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BrowseForFolder</name>
    <message>
        <source>Select the output directory.</source>
        <translation>选择输出文件夹。</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Turn off Now</source>
        <translation>立即关机</translation>
    </message>
    <message>
        <source>Exit Now</source>
        <translation>立即退出</translation>
    </message>
    <message>
        <source>The computer will be turned off within</source>
        <translation>计算机将在</translation>
    </message>
    <message>
        <source>The program will exit within</source>
        <translation>程序将在</translation>
    </message>
    <message>
        <source>%1 %2 seconds.</source>
        <comment>the message before the number, the seconds left</comment>
        <translation>%1 %2 秒后关闭。</translation>
    </message>
</context>
<context>
    <name>IniWriteError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>ListIndexError</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>列表索引越界 (%1)</translation>
    </message>
</context>
<context>
    <name>OpenFilter</name>
    <message>
        <source>%1 Files (*%2)</source>
        <translation>%1 文件 (*%2)</translation>
    </message>
    <message>
        <source>All Support Files(%1)</source>
        <translation>所有支持的文件 (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>One piece could not be written.</source>
        <translation>有一个片段无法写入。</translation>
    </message>
    <message>
        <source>%1 pieces could not be written.</source>
        <translation>有 %1 个片段无法写入。</translation>
    </message>
    <message>
        <source>

Piece %1: %2
%3</source>
        <translation>

片段 %1：%2
%3</translation>
    </message>
    <message>
        <source> The encoder&apos;s last lines:
</source>
        <translation> 编码器的最后几行输出：
</translation>
    </message>
</context>
<context>
    <name>ProfileSelection</name>
    <message>
        <source>The parameter &quot;%1&quot; cannot show &quot;%2&quot;.</source>
        <translation>参数“%1”不能设为“%2”。</translation>
    </message>
    <message>
        <source> It shows one of: </source>
        <translation> 可选值为： </translation>
    </message>
    <message>
        <source>The profile has no parameter &quot;%1&quot;.</source>
        <translation>配置文件中没有参数“%1”。</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;. </source>
        <translation>没有名为“%1”的配置文件。 </translation>
    </message>
    <message>
        <source>There are no profiles in %1.</source>
        <translation>%1 中没有配置文件。</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>The profiles are:</source>
        <translation>可用的配置文件：</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7</source>
        <translation>[%1/%2] %3  当前：%4%  总计：%5%  已用时间：%6  剩余时间：%7</translation>
    </message>
</context>
<context>
    <name>RangeMarking</name>
    <message>
        <source>The length of the marked rang is %1</source>
        <translation>标记范围的长度为 %1</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>结束时间应晚于开始时间。</translation>
    </message>
</context>
<context>
    <name>RowNameError</name>
    <message>
        <source>A row name cannot hold &quot;=&quot;: %1</source>
        <translation>行名不能包含“=”：%1</translation>
    </message>
</context>
<context>
    <name>SourceIntake</name>
    <message>
        <source>Unable to read the list file %1.</source>
        <translation>无法读取列表文件 %1。</translation>
    </message>
    <message>
        <source>The list file %1 holds no line.</source>
        <translation>列表文件 %1 中没有任何行。</translation>
    </message>
</context>
<context>
    <name>SourceProbe</name>
    <message>
        <source>The piece cannot be read: %1.</source>
        <translation>无法读取片段：%1。</translation>
    </message>
    <message>
        <source>The piece cannot be read.</source>
        <translation>无法读取片段。</translation>
    </message>
    <message>
        <source>The piece holds no video.</source>
        <translation>片段中没有视频。</translation>
    </message>
    <message>
        <source>The piece holds no sound.</source>
        <translation>片段中没有声音。</translation>
    </message>
    <message>
        <source>The piece lasts %1 s of the %2 s planned.</source>
        <translation>片段时长为 %1 秒，而计划为 %2 秒。</translation>
    </message>
</context>
<context>
    <name>SplitCheck</name>
    <message>
        <source>Invalid File</source>
        <translation>无效的文件</translation>
    </message>
    <message>
        <source>Please specify a valid input video file.</source>
        <translation>请指定有效的输入视频文件。</translation>
    </message>
    <message>
        <source>Invalid Start Time</source>
        <translation>无效的开始时间</translation>
    </message>
    <message>
        <source>Please varify the Start Time you selected.</source>
        <translation>请检查所选的开始时间。</translation>
    </message>
    <message>
        <source>Invalid End Time</source>
        <translation>无效的结束时间</translation>
    </message>
    <message>
        <source>Please varify the End Time you selected.</source>
        <translation>请检查所选的结束时间。</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>无效的时间</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>结束时间应晚于开始时间。</translation>
    </message>
    <message>
        <source>Invalid Section</source>
        <translation>无效的分段数</translation>
    </message>
    <message>
        <source>Please specify a valid section quantity.</source>
        <translation>请指定有效的分段数。</translation>
    </message>
    <message>
        <source>Invalid Piece Length</source>
        <translation>无效的片段长度</translation>
    </message>
    <message>
        <source>Please specify a valid piece length in seconds.</source>
        <translation>请以秒为单位指定有效的片段长度。</translation>
    </message>
    <message>
        <source>Invalid Output Path</source>
        <translation>无效的输出路径</translation>
    </message>
    <message>
        <source>Please select a valid output profile.</source>
        <translation>请选择有效的输出配置文件。</translation>
    </message>
    <message>
        <source>Please specify a valid output path.</source>
        <translation>请指定有效的输出路径。</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The output file is existent: %1. Add --overwrite to overwrite it.</source>
        <translation>输出文件已存在：%1。添加 --overwrite 以覆盖它。</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.</source>
        <translation>
请尝试“%1 --help”。</translation>
    </message>
    <message>
        <source>Splitting was cancelled.</source>
        <translation>分割已取消。</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>分割已成功完成。</translation>
    </message>
</context>
<context>
    <name>SplitJob</name>
    <message>
        <source>The range ends after the video.</source>
        <translation>范围的结束位置超出了视频结尾。</translation>
    </message>
    <message>
        <source>Error. Please re-install %1</source>
        <translation>错误。请重新安装 %1</translation>
    </message>
    <message>
        <source>The encoder crashed.</source>
        <translation>编码器崩溃。</translation>
    </message>
    <message>
        <source>The encoder ended with exit code %1.</source>
        <translation>编码器以退出代码 %1 结束。</translation>
    </message>
    <message>
        <source>The encoder wrote no output file.</source>
        <translation>编码器没有写入输出文件。</translation>
    </message>
    <message>
        <source>The encoder wrote an empty output file.</source>
        <translation>编码器写入了一个空的输出文件。</translation>
    </message>
    <message>
        <source>Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.</source>
        <translation>片段 %1 内没有自己的关键帧：其帧已包含在相邻片段中。</translation>
    </message>
    <message>
        <source>The pieces&apos; container cannot hold stream %1 of the source: it is left out.</source>
        <translation>片段的容器格式无法容纳源文件的流 %1：已将其略去。</translation>
    </message>
</context>
<context>
    <name>SplitJobHost</name>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>The output file is existent. Overwrite it?</source>
        <translation>输出文件已存在。是否覆盖？</translation>
    </message>
</context>
<context>
    <name>SplitOptions</name>
    <message>
        <source>--set needs &quot;PARAMETER=VALUE&quot;, not &quot;%1&quot;</source>
        <translation>--set 需要 &quot;PARAMETER=VALUE&quot;，而不是 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--progress takes text or json, not &quot;%1&quot;</source>
        <translation>--progress 的值为 text 或 json，而不是 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>--sections and --every do not go together</source>
        <translation>--sections 和 --every 不能同时使用</translation>
    </message>
    <message>
        <source>no source video given</source>
        <translation>未指定源视频</translation>
    </message>
    <message>
        <source>one source video only, not also &quot;%1&quot;</source>
        <translation>只能指定一个源视频，不能再指定 &quot;%1&quot;</translation>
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
        <translation>用法: brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]
                       [--set &quot;PARAMETER=VALUE&quot;]... [--output-dir DIR] [--overwrite]
                       [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]
      brindlecut-split --list-profiles [-0] [--app-dir DIR]
      brindlecut-split --version | --help

将 SOURCE 从 --start 到 --end 的范围剪切为一个片段、N 个等长的段，或指定长度的片段
（最后一个片段包含剩余部分），并以 SOURCE 的文件名、&quot;_Clip&quot;、片段编号和配置文件的扩展名
保存每个片段。

  --start TIME        范围的起点（默认：源文件开头）
  --end TIME          范围的终点（默认：源文件结尾）
  --sections N        分成 N 个等长的段，而不是一个片段
  --every TIME        分成每段 TIME 长的片段，而不是一个片段；最后一个片段包含剩余部分
  --profile NAME      输出配置文件 Profiles/NAME.apf（默认：Preferences.ini 中选择的
                      配置文件，否则为第一个）
  --set &quot;P=V&quot;         让配置文件的参数 P 显示 V，与配置文件编辑器相同；
                      &quot;Video Size=640x480&quot; 表示自定义尺寸
  --output-dir DIR    片段的保存位置（默认：与窗口的选择相同）
  --overwrite         替换已存在的片段；不指定时，已存在的片段会使任务被拒绝
  --fast-seek         在源文件中直接定位到每个片段（默认：Fast Seek 首选项）
  --exact-seek        改为从头解码到每个片段
  --app-dir DIR       包含 Profiles/、Preferences.ini 和编码器的程序文件夹
                      （默认：本程序所在的文件夹）
  -0, --null          在标准输出中以 NUL 而不是换行符结束每个列出的文件名
  --progress=FORMAT   text（默认）或 json：标准错误输出中每行一个 JSON 对象，
                      进度为 {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;}，每条消息为 {&quot;message&quot;}
  --list-profiles     列出配置文件的名称，每行一个，然后退出
  --version           显示程序的名称和版本，然后退出
  -h, --help          显示此帮助，然后退出

TIME 的格式为 时:分:秒 (00:01:30.5)、分:秒 (1:30.5) 或秒数 (90.5)。
写入的片段列在标准输出中；进度和消息输出到标准错误。
退出状态：0 所有片段均已写入，1 有片段未写入，2 在写入任何内容之前被拒绝，
128 + 信号编号 因信号而结束（130 Ctrl-C）。
</translation>
    </message>
</context>
<context>
    <name>SplitPlan</name>
    <message>
        <source>Splitting: %1</source>
        <translation>正在分割：%1</translation>
    </message>
    <message>
        <source>Splitting: Section %1</source>
        <translation>正在分割：第 %1 段</translation>
    </message>
    <message>
        <source>The video (%1) cannot be cut between its keyframes without a loss: the pieces begin and end on keyframes.</source>
        <translation>该视频（%1）无法在关键帧之间无损剪切：各片段在关键帧处开始和结束。</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s earlier, at %3.</source>
        <translation>片段 %1 提前 %2 秒开始，位于 %3。</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s later, at %3.</source>
        <translation>片段 %1 推迟 %2 秒开始，位于 %3。</translation>
    </message>
    <message>
        <source>The last piece ends %1 s earlier, at %2.</source>
        <translation>最后一个片段提前 %1 秒结束，位于 %2。</translation>
    </message>
    <message>
        <source>The last piece ends %1 s later, at %2.</source>
        <translation>最后一个片段推迟 %1 秒结束，位于 %2。</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Brindlecut is free to use.</source>
        <translation>Brindlecut 可免费使用。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Copyright (C) %1 %2.</source>
        <translation>Copyright (C) %1 %2.</translation>
    </message>
    <message>
        <source>Brindlecut User&apos;s Guide</source>
        <translation>Brindlecut 用户指南</translation>
    </message>
</context>
<context>
    <name>TCountDownForm</name>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Left, Right: one frame. Shift+Left, Shift+Right: one second. Up, Down: previous, next keyframe. Home, End: first, last frame.</source>
        <translation>左、右：一帧。Shift+左、Shift+右：一秒。上、下：上一个、下一个关键帧。Home、End：第一帧、最后一帧。</translation>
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
        <translation>播放</translation>
    </message>
    <message>
        <source>Play (Space plays and pauses)</source>
        <translation>播放（空格键播放和暂停）</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Pause (Space plays and pauses)</source>
        <translation>暂停（空格键播放和暂停）</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Take the start from the picture (I); go back to it with Shift+I</source>
        <translation>将当前画面设为开始 (I)；按 Shift+I 返回开始</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Take the end from the picture (O); go back to it with Shift+O</source>
        <translation>将当前画面设为结束 (O)；按 Shift+O 返回结束</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>源文件:</translation>
    </message>
    <message>
        <source>Split into pieces of </source>
        <translation>分割为每段 </translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>seconds each.</source>
        <translation>秒的片段。</translation>
    </message>
    <message>
        <source>Split the marked rang out.</source>
        <translation>剪切出标记的范围。</translation>
    </message>
    <message>
        <source>Split the marked rang to </source>
        <translation>将标记的范围分割为 </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>equal sections.</source>
        <translation>个等长的段。</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间:</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>输出配置:</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>输出路径:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Splitting:</source>
        <translation>正在分割:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>当前:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总计:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>已用时间:</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>剩余时间:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>%1 V%2</source>
        <comment>the program&apos;s name and version</comment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>The profile folder %1 does not exist.</source>
        <translation>配置文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting?</source>
        <translation>是否取消分割？</translation>
    </message>
    <message>
        <source>Exit Query</source>
        <translation>退出询问</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting and exit?</source>
        <translation>是否取消分割并退出？</translation>
    </message>
    <message>
        <source>Splitting failed</source>
        <translation>分割失败</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>分割已成功完成。</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Preview the video when it is splitted.</source>
        <translation>分割时预览视频。</translation>
    </message>
    <message>
        <source>Overwrite existent output files.</source>
        <translation>覆盖已存在的输出文件。</translation>
    </message>
    <message>
        <source>Use the aptotic output directory.</source>
        <translation>使用固定的输出文件夹。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Open the output directory when the task is completed. </source>
        <translation>任务完成后打开输出文件夹。 </translation>
    </message>
    <message>
        <source>Exit the program when the task is completed.</source>
        <translation>任务完成后退出程序。</translation>
    </message>
    <message>
        <source>Turn off the computer when the task is completed.</source>
        <translation>任务完成后关闭计算机。</translation>
    </message>
    <message>
        <source>Seek directly to each piece (faster).</source>
        <translation>直接定位到每个片段（更快）。</translation>
    </message>
    <message>
        <source>Mark and show times to the millisecond.</source>
        <translation>以毫秒精度标记和显示时间。</translation>
    </message>
    <message>
        <source>&amp;Load Default</source>
        <translation>恢复默认(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TSizeForm</name>
    <message>
        <source>Video Size of output files</source>
        <translation>输出文件的视频尺寸</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Incorrect Width</source>
        <translation>宽度不正确</translation>
    </message>
    <message>
        <source>Please specify a proper width for output videos.</source>
        <translation>请为输出视频指定正确的宽度。</translation>
    </message>
    <message>
        <source>Incorrect Height</source>
        <translation>高度不正确</translation>
    </message>
    <message>
        <source>Please specify a proper height for output videos.</source>
        <translation>请为输出视频指定正确的高度。</translation>
    </message>
</context>
<context>
    <name>TopSettingForm</name>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>      Video</source>
        <translation>      视频</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>      Audio</source>
        <translation>      音频</translation>
    </message>
    <message>
        <source>      Advanced</source>
        <translation>      高级</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Profiles (*.apf)</source>
        <translation>配置文件 (*.apf)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>删除配置文件</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>删除配置文件“%1”？</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Shipped profiles cannot be deleted.</source>
        <translation>随程序提供的配置文件不能删除。</translation>
    </message>
</context>
</TS>
