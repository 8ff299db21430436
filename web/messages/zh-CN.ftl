# 本页面的简体中文文字，按人教版等中国大陆中小学教材的说法翻译。
# 顺序与 en.ftl 相同，从页面顶部往下。
#
# 译者的统一约定（全文件都照此执行）：
# - gcd 是程序的名字，保持不变；greatest common divisor 译作“最大公约数”，
#   least common multiple 译作“最小公倍数”。gcd 自己的输出（提示语、
#   “GCD(a,b) = g”和“ (relatively prime)”）保持英文原样，页面用中文解释。
# - 乘号：带余除法、分解质因数和最小公倍数里用“×”（panel-times）；
#   裴蜀等式、扩展欧几里得算法表、逆元和 a·x + b·y = c 里用“·”（panel-dot），
#   和初中代数里写 a·b 一样，如 1071·(−3) + 462·7 = 21。
#   除法用“÷”（panel-divided），如 lcm(12,18) = |12 × 18| ÷ 6 = 36。
# - 公式里最大公约数、最小公倍数写作 gcd(12, 18)、lcm(12, 18)，与 gcd 自己
#   输出的 GCD(12,18) 一致，也不会和坐标 (12, 18) 混淆；句子里用汉字
#   “12和18的最大公约数”（pair-asked）。
# - 带余除法写作“被除数 = 商 × 除数 + 余数”（a = q × b + r）；q 叫“商”，
#   r 叫“余数”，余数不小于 0 且比除数小。
# - Euclid's method 译作“辗转相除法”；Bézout's identity 译作“裴蜀等式”；
#   按除法倒推回去叫“逐步回代”，扩展算法的表叫“扩展欧几里得算法表”，
#   选项里简称“表格法”。relatively prime 译作“互质”，magnitude 译作“绝对值”，
#   pair 在句子里译作“一组数”。
# - 称呼学生用“你”（不用“您”）。
# - 中文句子用全角标点（，。：；（）“”），公式和数保持原样；数是变量，
#   紧挨汉字书写，不加空格；gcd、Enter 等拉丁文字前后留一个空格。
# - 中文的复数类别只有 other；句子因数目不同而不同时，用数字键 [1]。

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd：最大公约数计算器
description =
    .content = 求两个整数的最大公约数，并一步一步地看辗转相除法怎样算。在你的浏览器里运行，不会向任何地方发送数据。
# The words after "gcd" in the page's heading.
subtitle = 最大公约数
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = 语言
# Shown where the browser has no WebAssembly.
needs = 这个页面要在浏览器里运行 gcd，为此需要 WebAssembly，但这个浏览器没有它，或者把它关掉了。
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = 这个页面是作为文件直接打开的，浏览器不允许这样的页面加载 gcd。请在它所在的文件夹里启动一个本地服务器，再从那里打开，例如用 Python：
from-disk-open = 然后打开 <a>http://localhost:8000/</a>。
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcd 正在加载…
    .data-status = gcd 无法启动：{ $file }没有加载成功（{ $status }）。按“重新开始”再试一次。
    .data-connection = gcd 无法启动：{ $file }没有加载成功（连接失败）。按“重新开始”再试一次。
    .data-unknown = gcd 无法启动：它的一个文件没有加载成功。按“重新开始”再试一次。
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = gcd 的运行记录
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = 输入两个整数，用逗号隔开；输入两个零结束
# Tab is a key's name, as the language's keyboards label it.
line-hint = 每个答案的步骤紧跟在控制台后面；按 Tab 键可以跳到那里。
# The buttons under the console.
to-steps = 查看步骤
end-input = 结束输入
start-again = 重新开始
new-pair = 换一组数
two-boxes = 两个输入框

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

# 中文列举用顿号，最后两项之间用“和”：a、b和c。
list-two = { $first }和{ $second }
list-more = { $first }、{ $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first }{ $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
quoted = “{ $text }”

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = gcd({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = { $first }和{ $second }的最大公约数
formula-lcm = lcm({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = 辗转相除法的步骤
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = 最新答案的步骤会显示在这里。
    .data-status = 无法显示步骤：{ $file }没有加载成功（{ $status }）。下一个答案出来时会再试一次。
    .data-connection = 无法显示步骤：{ $file }没有加载成功（连接失败）。下一个答案出来时会再试一次。
    .data-other = 无法显示步骤：{ $failure }。下一个答案出来时会再试一次。
copy-link = 复制链接
print = 打印

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = 输入两个整数，用逗号隔开，例如 <kbd>12,18</kbd>，然后按 <kbd>Enter</kbd>（在手机上按键盘的发送键）；输入 <kbd>0,0</kbd> 就结束。gcd 就在这个页面里运行，不会向任何地方发送数据。
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = 按 <kbd>↑</kbd> 和 <kbd>↓</kbd> 可以调出前面输入过的行，<kbd>Ctrl-U</kbd> 清空这一行，在空行上按 <kbd>Ctrl-D</kbd> 结束输入，没有选中文字时按 <kbd>Ctrl-C</kbd> 让 gcd 停下来。点击一个答案，或者按 <kbd>Alt-↑</kbd> 和 <kbd>Alt-↓</kbd>，可以查看它的步骤；在输入行上按 <kbd>Tab</kbd> 键可以跳到步骤那里。
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = “结束输入”把已经输入的内容交给 gcd，并结束输入；“重新开始”让 gcd 重新运行一次。轻点一个答案可以查看它的步骤，也可以轻点“查看步骤”跳到步骤那里。

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd：最大公约数
    .description = 用辗转相除法求两个整数的最大公约数，在浏览器里离线也能用。

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd 已经读到“{ $text }”，正在等它后面的数字。
        [first-digits] gcd 目前读到的是{ $text }。Ctrl-D 把这一行送了出去，但没有结束这一行，所以 gcd 在等着看后面还有没有数字：请输入逗号和第二个数，再按 Enter。
        [after-first] gcd 已经读到{ $first }，正在等着看后面是不是逗号。
        [after-comma] gcd 已经读到{ $first }和逗号，正在等第二个数。
        [second-sign] gcd 已经读到{ $first }和逗号，然后是“{ $text }”，正在等它后面的数字。
        [second-digits] gcd 已经读到{ $first }和逗号，然后目前读到的是{ $text }。Ctrl-D 把这一行送了出去，但没有结束这一行，所以 gcd 在等着看后面还有没有数字：请按 Enter 结束这一行。
       *[blank] gcd 会跳过空行，不会再给出新的提示：它还在等两个数，例如12,18。
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd 在等更多的输入，但它读到了哪一步，这个页面还没有办法说明。

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd 结束了，但它是怎样结束的，这个页面还没有办法说明。
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [1] 链接的第{ $from }行{ $line }没有输入：gcd 在第{ $last }行就结束了，它把那一行读成了0,0。
       *[other] 链接的第{ $from }行到第{ $to }行（从{ $line }开始）没有输入：gcd 在第{ $last }行就结束了，它把那一行读成了0,0。
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [1] 链接的第{ $from }行{ $line }没有输入：gcd 在这一行之前就结束了。
       *[other] 链接的第{ $from }行到第{ $to }行（从{ $line }开始）没有输入：gcd 在这些行之前就结束了。
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd 结束了，退出状态是0：它读到的每一组数都有两个数。
        [1] gcd 结束了，退出状态是1：读取输入或者写出结果时出错了。
        [2] gcd 结束了，退出状态是2：有一组数缺了一个数，或者有一个数太大了。
        [130] gcd 被 Ctrl-C 停下来了。
       *[other] gcd 结束了，退出状态是{ $status }。
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcd 无法运行：{ $file }没有加载成功（{ $status }）。
run-failed-connection = gcd 无法运行：{ $file }没有加载成功（连接失败）。
run-failed-other = gcd 无法运行：{ $failure }。
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
run-again = 按 Enter 或“重新开始”，可以让它再运行一次。

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = 链接里的行没有输入：这个链接已经损坏，所以什么也没有输入。
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = 链接里的行没有输入：这个链接超过了{ $limit }个字符，所以什么也没有输入。
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = 链接指定的答案是{ $quoted }，但这不是任何一个答案的序号（答案从1开始数），所以显示的是最新的答案。
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = 链接指定的是第{ $asked }个答案，但链接里的行没有得出任何答案。
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [1] 链接指定的是第{ $asked }个答案，但链接里的行只得出了一个答案，所以显示的是这一个。
       *[other] 链接指定的是第{ $asked }个答案，但链接里的行只得出了{ $count-digits }个答案，所以显示的是最新的一个。
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] 第一个数
       *[second] 第二个数
    }
    .sign =
        { $which ->
            [first] +/−，第一个数的正负号
           *[second] +/−，第二个数的正负号
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = 让 gcd 计算
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = 在每个框里各输入一个数，然后点“让 gcd 计算”。

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [1] 已复制一个链接，打开它会输入这次运行的那一行：
               *[other] 已复制一个链接，打开它会输入这次运行的全部{ $total-digits }行：
            }
        [none] 已复制一个链接，但它不会输入这次运行的任何一行，因为第一行就比一个链接能装下的还长：
       *[some] 已复制一个链接，打开它会输入这次运行{ $total-digits }行中的前{ $count }行，一个链接最多只能装下这么多：
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [1] 这个链接打开后会输入这次运行的那一行，请从这里复制：
               *[other] 这个链接打开后会输入这次运行的全部{ $total-digits }行，请从这里复制：
            }
        [none] 这个链接不会输入这次运行的任何一行，因为第一行就比一个链接能装下的还长；请从这里复制：
       *[some] 这个链接打开后会输入这次运行{ $total-digits }行中的前{ $count }行（一个链接最多只能装下这么多），请从这里复制：
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] GCD({ $first },{ $second }) = { $result } 的步骤，这是最新的答案：
       *[earlier] GCD({ $first },{ $second }) = { $result } 的步骤，这是{ $count }个答案中的第{ $index }个：
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] GCD({ $first },{ $second }) 的步骤，这是最新的答案：
       *[earlier] GCD({ $first },{ $second }) 的步骤，这是{ $count }个答案中的第{ $index }个：
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [1] 在这些答案前面，还有{ $count-digits }个答案有说明：选择它，就能读到它的说明。
       *[other] 在这些答案前面，还有{ $count-digits }个答案有说明：选择其中一个，就能读到它的说明。
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = 第{ $index }个答案，GCD({ $first },{ $second })：{ $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = 最新的答案：
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [1] 在这个答案前面，还有一个答案也有说明；面板上显示了它。
       *[other] 在这个答案前面，还有{ $count-digits }个答案也有说明；面板上显示了它们。
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = 一个空行
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before }，然后是{ $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
# 中文没有大小写之分，.start 与正文相同。
reading-character =
    { $name ->
        [blank] 空格
        [tab] 制表符
        [line-end] 换行符
        [vertical-tab] 垂直制表符
        [form-feed] 换页符
        [carriage-return] 回车符
        [comma] 逗号
        [code] 字符 U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] 空格
            [tab] 制表符
            [line-end] 换行符
            [vertical-tab] 垂直制表符
            [form-feed] 换页符
            [carriage-return] 回车符
            [comma] 逗号
            [code] 字符 U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = 你输入的是{ $lines }。
reading-from-lines = 这个答案来自{ $read }；它开始的那一行是{ $line }。
reading-from-line =
    { $part ->
        [rest] 这个答案来自{ $read }，也就是{ $line }这一行剩下的部分。
       *[part] 这个答案来自{ $read }，是{ $line }这一行的一部分。
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = gcd 把这一部分当作普通的一组数来读。

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character }看起来像数字，但 gcd 没有把它当作数字来读，所以它没有找到数，保留了{ $earlier ->
        [yes] 上一组数的{ $first }和{ $second }
       *[no] { $first }和{ $second }（前面还没有读过一组数，所以是{ $first }）
    }。
reading-no-number =
    { $character }不是数，所以 gcd 没有找到数，保留了{ $earlier ->
        [yes] 上一组数的{ $first }和{ $second }
       *[no] { $first }和{ $second }（前面还没有读过一组数，所以是{ $first }）
    }。
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign }后面没有数字，它不是数，所以 gcd 没有找到数，保留了上一组数的{ $first }和{ $second }；它去掉了{ $sign }，然后输入就结束了。
               *[no] { $sign }后面没有数字，它不是数，所以 gcd 没有找到数，保留了上一组数的{ $first }和{ $second }；它去掉了{ $sign }，并跳过了后面的{ $character }。
            }
       *[no]
            { $ended ->
                [yes] { $sign }后面没有数字，它不是数，所以 gcd 没有找到数，保留了{ $first }和{ $second }（前面还没有读过一组数，所以是{ $first }）；它去掉了{ $sign }，然后输入就结束了。
               *[no] { $sign }后面没有数字，它不是数，所以 gcd 没有找到数，保留了{ $first }和{ $second }（前面还没有读过一组数，所以是{ $first }）；它去掉了{ $sign }，并跳过了后面的{ $character }。
            }
    }
reading-no-comma-ended =
    输入在{ $typed }后面就结束了，没有逗号，所以 gcd 把{ $read }读作第一个数，并保留了{ $earlier ->
        [yes] 上一组数的第二个数{ $second }
       *[no] { $second }作为第二个数（前面还没有读过一组数，所以是{ $second }）
    }。
reading-no-comma =
    { $typed }后面紧跟着的是{ $character }，不是逗号，gcd 把这个字符丢掉了，所以它把{ $read }读作第一个数，并保留了{ $earlier ->
        [yes] 上一组数的第二个数{ $second }
       *[no] { $second }作为第二个数（前面还没有读过一组数，所以是{ $second }）
    }。
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    在{ $typed }后面，gcd 跳过了{ $over }，遇到的是{ $character }，不是逗号，它把这个字符丢掉了，所以它把{ $read }读作第一个数，并保留了{ $earlier ->
        [yes] 上一组数的第二个数{ $second }
       *[no] { $second }作为第二个数（前面还没有读过一组数，所以是{ $second }）
    }。
reading-comma-ended =
    输入在逗号后面就结束了，所以 gcd 把{ $read }读作第一个数，并保留了{ $earlier ->
        [yes] 上一组数的第二个数{ $second }
       *[no] { $second }作为第二个数（前面还没有读过一组数，所以是{ $second }）
    }。
reading-comma-no-number =
    逗号后面是{ $character }，不是数，所以 gcd 把{ $read }读作第一个数，并保留了{ $earlier ->
        [yes] 上一组数的第二个数{ $second }
       *[no] { $second }作为第二个数（前面还没有读过一组数，所以是{ $second }）
    }。
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] 逗号后面是{ $sign }，它后面没有数字，不是数，所以 gcd 把{ $read }读作第一个数，并保留了上一组数的第二个数{ $second }；它去掉了{ $sign }，然后输入就结束了。
               *[no] 逗号后面是{ $sign }，它后面没有数字，不是数，所以 gcd 把{ $read }读作第一个数，并保留了上一组数的第二个数{ $second }；它去掉了{ $sign }，并跳过了后面的{ $character }。
            }
       *[no]
            { $ended ->
                [yes] 逗号后面是{ $sign }，它后面没有数字，不是数，所以 gcd 把{ $read }读作第一个数，并保留了{ $second }作为第二个数（前面还没有读过一组数，所以是{ $second }）；它去掉了{ $sign }，然后输入就结束了。
               *[no] 逗号后面是{ $sign }，它后面没有数字，不是数，所以 gcd 把{ $read }读作第一个数，并保留了{ $second }作为第二个数（前面还没有读过一组数，所以是{ $second }）；它去掉了{ $sign }，并跳过了后面的{ $character }。
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = { $typed }后面的逗号，正是 gcd 在一组数后面跳过的那一个字符，所以逗号后面的内容是下一组数的开头。
reading-skipped = gcd 每读完一组数，都会跳过一个字符，不管它是什么：这里跳过的是{ $typed }后面的{ $character }。
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character }看起来像数字，但 gcd 没有把它当作数字来读。
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed }超出了{ $min }到{ $max }的范围，所以 gcd 用{ $used }代替它。
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = 上一行是用 Ctrl-D 送出的，Ctrl-D 不会结束一行，所以 gcd 直接接着读下一行：对它来说，{ $typed }是一个数，就是{ $value }。
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
       *[other] 对 gcd 来说，{ $character }是{ $bytes }个字节，而不是一个字符：只有普通的英文字母、数字和符号才各占一个字节。
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] 它每次跳过一个字节，这里跳过的是{ $bytes }个字节中的第一个。
        [2] 它每次跳过一个字节，这里跳过的是{ $bytes }个字节中的第二个。
        [3] 它每次跳过一个字节，这里跳过的是{ $bytes }个字节中的第三个。
       *[4] 它每次跳过一个字节，这里跳过的是{ $bytes }个字节中的第四个。
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed }就是{ $value }。
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = 所以 gcd 得到的是0和0，于是结束了，因为0,0会让它结束。
reading-zeros = 两个数都是0的一组数会让 gcd 结束。
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = 它始终没有读到{ $text }。
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd 读这个答案的两个数的方式，这个页面还没有办法说明。

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd 把一组数读作中间用逗号隔开的两个数，所以你想输入的也许是{ $quoted }。
panel-meant-type = 把 { $line } 输入到 gcd 的输入行
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = 两个两个地求出 { $gcd } 和 { $lcm }

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
panel-times = ×
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = ·
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
panel-divided = ÷

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = 正负号不影响答案，所以计算时用它们的绝对值{ $larger }和{ $smaller }。
euclid-zero = 0是任何整数的倍数，所以答案是另一个数的绝对值{ $result }。
euclid-one-division = 第一次除法的余数就是0：{ $smaller }能整除{ $larger }，所以答案是{ $result }。
euclid-last-remainder = 余数是0时，除法就结束了；最后一个不为零的余数{ $result }就是答案。
euclid-coprime-remainder = { $first }和{ $second }互质：它们最后一个不为零的余数是1，所以除了1以外，它们没有别的公约数。
euclid-coprime-divisor = { $first }和{ $second }互质：它们的最大公约数是1，所以除了1以外，它们没有别的公约数。
# For a pair typed smaller first.
euclid-larger-first = 用较小的数除以较大的数，商是0（{ $smaller } = 0 × { $larger } + { $smaller }），结果只是把这两个数交换了位置，所以一开始就用较大的数{ $larger }作被除数，可以省掉这一步。

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = 为什么这样算是对的，要算多少步
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = 任何整数都是0的约数（0是任何数的0倍），所以{ $larger }和0的公约数就是{ $larger }的约数，其中最大的就是{ $larger }本身。
why-down = 能同时整除{ $a }和{ $b }的数，也能整除 { $a } − { $q } × { $b } = { $r }：如果一个数能整除这两个数，那么从其中一个数里减去另一个数的若干倍，剩下的数它也能整除。
why-back = 反过来：能同时整除{ $b }和{ $r }的数，也能整除 { $q } × { $b } + { $r } = { $a }。
why-same = 所以{ $a }和{ $b }的公约数，与{ $b }和{ $r }的公约数完全相同，最大公约数也相同。每做一次除法，最大公约数都不变，而数越来越小，直到余数是0：这时最后一个除数{ $result }能整除它自己和0，而比{ $result }大的数都不能整除{ $result }，所以它就是答案。
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] 这个答案不用做除法。在 gcd 能读的范围内，任何一组数最多要做{ $most }次除法，这样的一组数是{ $slowest }和{ $next }（正负号和顺序都可以不同）：它们是相邻的两个斐波那契数，斐波那契数列中每个数都是前两个数的和（1, 1, 2, 3, 5, 8, 13, …）。
       *[other] 这个答案做了{ $divisions }次除法。在 gcd 能读的范围内，任何一组数最多要做{ $most }次除法，这样的一组数是{ $slowest }和{ $next }（正负号和顺序都可以不同）：它们是相邻的两个斐波那契数，斐波那契数列中每个数都是前两个数的和（1, 1, 2, 3, 5, 8, 13, …）。
    }
# 中文的序数词只有一种写法（第……个），所以只有 other。
lame-bound =
    { NUMBER($index, type: "ordinal") ->
       *[other] 对这样的一组数，除了最后一个商，每个商都是1，所以数减小得尽可能慢。拉梅证明了：如果一组数要做 n 次除法（n 不小于{ $from }），那么其中较大的数至少是第 n + 2 个斐波那契数；要做{ $more }次除法，就需要第{ $index }个斐波那契数（{ $fibonacci }），它超过了{ $largest }，也就是 gcd 能读的最大绝对值。
    }
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair =
    { NUMBER($index, type: "ordinal") ->
       *[other] 这个答案做了{ $divisions }次除法，这要求较大的数至少是第{ $index }个斐波那契数（{ $fibonacci }）：这组数中较大的数是{ $larger }。
    }
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] 只做1次除法时，两个数都是{ $larger }，一个数总能整除它自己；不管数有多大都可能这样，小到1和1也是，所以这个规律从{ $from }次除法开始才成立。
       *[no] 只做1次除法时，较小的数{ $smaller }正好能整除较大的数{ $larger }；不管数有多大都可能这样，小到1和1也是，所以这个规律从{ $from }次除法开始才成立。
    }
section-picture = 欧几里得的图
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = 没有图可以画：{ $reason }。
picture-schematic = 这是示意图，没有按比例画：{ $reason }。
picture-no-area = 长{ $width }、宽{ $height }的长方形面积是0
picture-too-small = 边长为{ $result }的正方形太小了，放在长为{ $width }的边旁边看不清
picture-cut = 把长{ $width }、宽{ $height }的长方形分成正方形：{ $bands }。
picture-cut-magnitudes = 把长{ $width }、宽{ $height }的长方形（长和宽是{ $first }和{ $second }的绝对值）分成正方形：{ $bands }。
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
       *[other] { $count }个边长为{ $size }的正方形
    }
# Each band after the first, in the list.
# 中文里每一段都写全，免得列表里只剩“……的”。
picture-band = { $count }个边长为{ $size }的正方形
picture-square = 这个正方形的边长是{ $result }，{ $result }就是最大公约数：用它的边长去量长方形的每一条边，都正好量完，没有剩余。
picture-smallest-square = 最小的正方形的边长是{ $result }，{ $result }就是最大公约数：用它的边长去量长方形的每一条边，都正好量完，没有剩余。
section-bezout = 裴蜀等式
bezout-lead = 把答案写成这两个数各乘一个整数后相加的形式：
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = 有一个数是0时，没有除法可以回代：答案{ $larger }就是{ $larger }乘1，而0的系数可以是任何整数，这里取0。
bezout-equal = { $smaller }能整除它自己，所以答案是{ $smaller }：第二个数乘1，第一个数乘0。
bezout-one-division = { $smaller }能整除{ $larger }，所以答案是{ $smaller }：{ $smaller }乘1，{ $larger }乘0。
bezout-rows = 每一行都把一个余数换成得出它的那次除法里的式子，从最后一次有余数的除法开始倒推，直到式子里只剩下{ $one }和{ $other }。
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number }是 { $minus }·{ $magnitude }，所以它的系数要变号：{ $product } = { $magnitude }·{ $other }。
bezout-sign-which =
    { $which ->
        [first] 第一个数{ $number }是 { $minus }·{ $magnitude }，所以它的系数要变号：{ $product } = { $magnitude }·{ $other }。
       *[second] 第二个数{ $number }是 { $minus }·{ $magnitude }，所以它的系数要变号：{ $product } = { $magnitude }·{ $other }。
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = 求法
bezout-back = 逐步回代
bezout-table = 表格法（s 和 t）
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = 余数：前两行就是{ $larger }和{ $smaller }本身；下面每一行都是上上一行的数除以上一行的数所得的余数。
table-q = 这次除法的商：上上一行的数里最多含有几个上一行的数。
table-s = 这一行的余数里取了几个{ $larger }：前两行是1和0，以后每个 s 都等于上上一行的 s 减去 q 乘上一行的 s。
table-t = 取了几个{ $smaller }，求法和 s 一样，前两行是0和1：每一行都有 r = s·{ $larger } + t·{ $smaller }。
table-zero = 有一个数是0时，不用做除法：第一行 { $row } 就已经是答案了。
table-answer = 最后一个余数不为零的行给出了答案{ $result }，以及它的 s 和 t：{ $row }。
table-sign = 表格里用的是{ $number }的绝对值{ $magnitude }；因为{ $number }是 { $minus }·{ $magnitude }，所以它的系数是表格里的系数变号：{ $coefficient }。
# The name a screen reader gives the extended table's box.
table-name = 扩展欧几里得算法表
section-inverses = 模逆元
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first }和{ $second }互质，所以每个数模另一个数的绝对值都有逆元：逆元就是这样一个数，用它乘这个数，积比模的某个倍数多1。
inverse-mod-0 = 模0时，≡ 就表示相等，所以逆元是满足 { $factor }·x = 1 的整数 x：就是{ $number }本身。
inverse-mod-1 = 模1时，每个整数都 ≡ 0，1也一样，所以0到 m−1 之间只有0，而 { $factor }·0 = 0 ≡ 1 (mod 1)。
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus })，所以这两个数的逆元相同。
inverse-found = 由裴蜀等式得到 { $product }，它比{ $modulus }的某个倍数多1。
inverse-found-moved = 由裴蜀等式得到 { $product }，它比{ $modulus }的某个倍数多1；{ $inverse } = { $step } 与原来的系数模{ $modulus }同余，并且在0到{ $top }之间。
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = 验算：{ $check }。
inverse-top = { $modulus }是 −2147483648 的绝对值，等于 2³¹，比 gcd 能读的最大的数大1：在这里它和别的模一样。
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = 两个数都没有模另一个数的逆元：模0时，≡ 表示相等，而 { $factor }·x 永远不等于1；模{ $divisor }时，0·x 总是0，永远不会比{ $divisor }的某个倍数多1。
inverse-none = 两个数都没有模另一个数的逆元：{ $a }·x + { $b }·y 总是它们的最大公约数{ $divisor }的倍数，所以 { $a }·x 永远不会比{ $second }的某个倍数多1，{ $b }·y 也永远不会比{ $first }的某个倍数多1。
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted }的数字之间有空格：整数的各位数字要连在一起写。
whole-number-point = { $quoted }里有小数点：整数只用数字写，不带小数点。
whole-number-not = { $quoted }不是用数字写成的整数。
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = 求 a·x + b·y = c 的整数解
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }，c 的正负号
equation-c-bound = 一个最多{ $digits }位的整数。
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem }请给 c 输入数字，负数在前面加负号，例如12或−30。
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = c 最多只能有{ $digits }位；这个 c 有{ $typed }位，它的解会太长，没法看清。
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = 方程 { $equation } 没有整数解：{ $termA } 和 { $termB } 都是{ $divisor }的倍数，它们的和也是，但{ $c }不是。
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor }能整除{ $c }，所以把裴蜀等式中的 x = { $x } 和 y = { $y } 各乘 { $c } ÷ { $divisor } = { $times }，就得到一个解。
equation-every = 所有的解（k 为任意整数）：x 和 y 每次变化的量互相抵消，{ $cancel } = 0，别的变化量都不行。
section-lcm = 最小公倍数
section-primes = 用分解质因数的方法
section-chain = 三个或更多的数
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = 0的倍数只有0，所以0和{ $other }的公倍数只有0，最小公倍数也就是0。
lcm-why = { $product } 是{ $first }和{ $second }的公倍数；用它除以它们的最大公约数{ $divisor }，得到的就是最小公倍数。
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0不能分解质因数：0是任何整数的倍数
primes-one = 1没有质因数：一个因数也没有时，积规定为1
primes-prime = { $number }是质数
primes-signs = 正负号不影响答案，所以分解质因数的是它们的绝对值{ $first }和{ $second }。
primes-with-zero = 因为0是任何整数的倍数，所以答案是另一个数的绝对值{ $result }。
primes-none-shared = { $first }和{ $second }没有公有的质因数，所以答案是一个因数也没有时的积，也就是1。
primes-shared = 把两个数公有的质因数相乘（每个质因数的指数取两个数中较小的那个），就得到答案：{ $line }。
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }，最小公倍数也是这样：每一组两个数都由页面输入到 gcd 的输入行，由 gcd 来算。
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = 这些数：
chain-go = 计算
chain-bound = 2到{ $most }个整数，用逗号隔开，每个数在{ $min }到{ $max }之间。
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted }超出了 gcd 能读的{ $min }到{ $max }的范围，所以不能交给 gcd 计算。
chain-too-few = 请输入两个或更多的数，用逗号隔开。
chain-too-many = 最多只能输入{ $most }个数。
chain-all-zero = 这里的数都是0，而0是任何整数的倍数，所以没有最大公约数（而且0,0会让 gcd 结束）。
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd 正在依次计算每一组数。
chain-summary = { $gcd }，{ $lcm }。
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }：页面把{ $typed }输入到 gcd 的输入行，gcd 输出了{ $line }。
        [signed] { $pair } = { $result }：{ $number }比 gcd 能读的最大的数大1，所以页面输入的是{ $typed }，因为 −2147483648 的绝对值和它一样，而正负号不影响最大公约数；gcd 输出了{ $line }。
        [again] { $pair } = { $result }：gcd 在上面已经输出了{ $line }。
        [page] { $pair } = { $result }：{ $number }超出了 gcd 能读的32位整数的范围，所以这一组是页面自己用同样的除法算出来的。
       *[zeros] { $pair }：页面没有输入0,0，因为0,0会让 gcd 结束。0是任何整数的倍数，所以接着用0往下算。
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0：0的倍数只有0。
chain-by-page = 求最小公倍数时，有些最大公约数超出了 gcd 的32位整数范围，是页面自己算的；其他每一组都是 gcd 算的。
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd 没有回答{ $typed }，所以计算到这里就停下了；运行记录里说明了原因。等 gcd 能运行了，再算一次。
chain-other-answer = gcd 接下来输出的是{ $line }，不是{ $typed }的答案，因为它已经读到了一组数的一部分，所以计算到这里就停下了。先在 gcd 的输入行里把那一组数输完，再算一次。

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
large-type = 大字号
    .title = Alt-L

## Practice: the tally of pairs worked out on this device.

tally-none = 在这台设备上还没有算过任何一组数。
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
       *[other] 在这台设备上已经算了{ $worked-digits }组，其中独立完成{ $alone }组。
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = 分步演示
# Lets a learner work out the answer's parts and checks each.
modes-try = 自己试试

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = 分步演示
walk-back = ← 上一步
    .aria-label = 上一步
walk-next = 下一步 →
    .aria-label = 下一步
walk-leave = 退出
    .aria-label = 退出分步演示
# $step is the step shown, $steps how many the walk has.
walk-count = 第{ $step }步，共{ $steps }步
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
       *[other] 第{ $index }次除法（共{ $count }次），{ $dividend } = { $quotient } × { $divisor } + { $remainder }：{ $quotient }个边长为{ $divisor }的正方形，还剩下一条宽为{ $remainder }的长条。
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
       *[other] 第{ $index }次除法（共{ $count }次），{ $dividend } = { $quotient } × { $divisor } + { $remainder }：{ $quotient }个边长为{ $divisor }的正方形，还剩下一条宽为{ $remainder }的长条；在表中，s = { $sBefore } − { $quotient }·{ $sAbove } = { $s }，t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }，所以 { $remainder } = { $sum }。
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
       *[other] 第{ $index }次除法（共{ $count }次），{ $dividend } = { $quotient } × { $divisor } + { $remainder }：{ $quotient }个边长为{ $divisor }的正方形正好铺满剩下的部分，所以最后一个除数{ $divisor }就是答案。
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
       *[other] 第{ $index }次除法（共{ $count }次），{ $dividend } = { $quotient } × { $divisor } + { $remainder }：{ $quotient }个边长为{ $divisor }的正方形正好铺满剩下的部分，所以最后一个除数{ $divisor }就是答案；在表中，s = { $sBefore } − { $quotient }·{ $sAbove } = { $s }，t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }，所以 { $remainder } = { $sum }。
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = 回代，第{ $row }行（共{ $rows }行）：{ $dividend } = { $quotient } × { $divisor } + 0，没有余数，所以 { $gcd } = { $sum }。
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = 回代，第{ $row }行（共{ $rows }行）：把第{ $division }次除法 { $dividend } = { $quotient } × { $divisor } + { $remainder } 移项，得到 { $gcd } = { $sum }。
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] 回代，第{ $row }行（共{ $rows }行）：用第{ $division }次除法得到的 { $dividend } − { $quotient }·{ $divisor } 代替{ $remainder }，得到 { $gcd } = { $sum }，这时式子里只剩下原来的两个数。
       *[before] 回代，第{ $row }行（共{ $rows }行）：用第{ $division }次除法得到的 { $dividend } − { $quotient }·{ $divisor } 代替{ $remainder }，得到 { $gcd } = { $sum }。
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = 所以答案是{ $gcd }，和 gcd 输出的一样；按原来这组数的顺序和正负号写，就是 { $identity }。
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = 有一个数是0时，不用做除法：0是任何整数的倍数，所以答案是{ $gcd }，并且 { $identity }。

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = 自己试试
# The heading over the choice of the part of the answer to try.
try-legend = 试一试
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = 检查
try-show = 显示这一步
try-none = 没有解
# Once the divisions are done: go on to the working back, or end the try.
try-choose = 除法做完了。你可以接着逐步回代，求出裴蜀等式，也可以到这里结束。
try-go-on = 逐步回代，求出裴蜀等式
try-finish = 结束
# Under the try: start the same part afresh, or leave Try it.
try-again = 再试一次
try-leave = 退出
    .aria-label = 退出“自己试试”
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] 显示出的解题过程
       *[yours] 你的解题过程
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step }（由页面显示）
try-done-after =
    { $tries ->
       *[other] { $step }（错了{ $tries }次以后做对）
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] 完成了：这是解题过程，旁边是 gcd 输出的答案。
       *[yours] 完成了：这是你的解题过程，旁边是 gcd 输出的答案。
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd 输出的是：<code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = 第{ $division }次除法的商
    .enter = 请输入商。
try-field-remainder = 第{ $division }次除法的余数
    .enter = 请输入余数。
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] 回代第{ $row }行中{ $number }的第一个系数
        [second] 回代第{ $row }行中{ $number }的第二个系数
       *[only] 回代第{ $row }行中{ $number }的系数
    }
    .sign =
        { $place ->
            [first] +/−，回代第{ $row }行中{ $number }的第一个系数的正负号
            [second] +/−，回代第{ $row }行中{ $number }的第二个系数的正负号
           *[only] +/−，回代第{ $row }行中{ $number }的系数的正负号
        }
    .enter = 请输入{ $number }的系数。
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = 第{ $row }行的 { $column }
    .sign = +/−，第{ $row }行的 { $column } 的正负号
    .enter = 请输入 { $column }。
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $equation } 中的 { $unknown }
    .sign = +/−，{ $equation } 中的 { $unknown } 的正负号
    .enter = 请输入 { $unknown }。
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = { $unknown } 每次的变化量
    .sign = +/−，{ $unknown } 每次的变化量的正负号
    .enter = 请输入 { $unknown } 每次的变化量。
# The inverse of $number modulo $modulus.
try-field-inverse = { $number }模{ $modulus }的逆元
    .enter = 请输入{ $number }模{ $modulus }的逆元。
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
# 中国教材把这种“梯子”叫短除式（短除法），一层就是一步。
try-field-prime = { $number }的质因数，第{ $ladder }个短除式的第{ $rung }层
    .enter = 请输入{ $number }的质因数。
try-field-other = { $number }的另一个因数，第{ $ladder }个短除式的第{ $rung }层
    .enter = 请输入{ $number }的另一个因数。
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = { $a }和{ $b }的最大公约数
    .enter = 请输入最大公约数。
try-field-lcm = { $a }和{ $b }的最小公倍数
    .enter = 请输入最小公倍数。

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = 除法
try-part-table = 表格
try-part-inverse = 逆元
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = 质因数和最小公倍数
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = 这一步是：{ $step }。

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] 第{ $index }次除法：用较大的数{ $dividend }除以较小的数{ $divisor }。
       *[later] 第{ $index }次除法：用{ $dividend }除以{ $divisor }。
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = 对了：{ $division }。
# The same for the division that leaves 0, the last.
try-division-right-last = 对了：{ $division }。余数是0，除法到此结束：最后一个除数{ $divisor }就是答案。
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] 提示：用较大的数{ $dividend }除以较小的数{ $divisor }：商就是{ $dividend }里最多含有几个{ $divisor }。
       *[later] 提示：用上一次的除数{ $dividend }除以上一次的余数{ $divisor }：商就是{ $dividend }里最多含有几个{ $divisor }。
    }
try-division-hint-rule = 提示：商是与{ $divisor }相乘后不超过{ $dividend }的最大整数，余数是{ $dividend }减去这个积后剩下的数：不小于0，并且比{ $divisor }小。
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = 回代：把{ $gcd }写成{ $a }和{ $b }各乘一个整数后相加的形式。
# The first row: that division turned round.
try-back-ask-first = 回代，第1行：把 { $division } 移项，得到{ $gcd }。
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = 回代，第{ $row }行：用 { $put } 代替{ $remainder }。
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = 对了：{ $written }。
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }，不等于{ $gcd }。
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = 提示：{ $division } 没有余数，所以答案{ $gcd }就是这两个数中的一个。
try-back-hint-only-rule = 提示：{ $gcd }就是{ $gcd }乘1；另一个数可以乘0。
try-back-hint-first-where = 提示：{ $gcd }是第{ $step }次除法 { $division } 的余数。
try-back-hint-first-rule = 提示：把一次除法移项，余数就等于被除数乘1，再减去商乘除数；把它写成这两个数各乘一个系数的形式。
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = 提示：上一行里的{ $remainder }是第{ $step }次除法 { $division } 的余数。
try-back-hint-put-rule = 提示：把这次除法移项，用{ $dividend }和{ $divisor }表示{ $remainder }，代入上一行中{ $remainder }的位置，再合并同类项。
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = 这里不用做除法：0是任何整数的倍数，所以答案是{ $gcd }，gcd 输出的是{ $printed }。
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] 最后一个除数{ $divisor }，就是 gcd 输出的答案。
       *[yours] 你的最后一个除数{ $divisor }，就是 gcd 输出的答案。
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] 最后一个除数{ $divisor }，不是 gcd 输出的{ $printed }。
       *[yours] 你的最后一个除数{ $divisor }，不是 gcd 输出的{ $printed }。
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = { $count }次除法中做了{ $done }次；gcd 输出的是{ $printed }。
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] 按原来这组数的顺序和正负号，最后一行给出 { $identity }。
       *[yours] 按原来这组数的顺序和正负号，你的最后一行给出 { $identity }。
    }

## Try it on a division, dividend = quotient × divisor + remainder, where the
## learner's quotient or remainder is wrong: each sentence shows why with the
## numbers given and those the learner typed. $dividend and $divisor are the
## division's; $quotient and $remainder the learner's ("−3" if negative, the
## remainder "(−3)" where it is added); $product the learner's quotient times
## the divisor; $made that product plus the learner's remainder. $where is
## "table" in a row of the extended table, where the sentence says that it is
## about that row's q and r, else "division".

try-division-negative-quotient =
    { $where ->
        [table] 关于 q 和 r：这里的商不会是负数：它表示{ $dividend }里最多含有几个{ $divisor }。
       *[division] 这里的商不会是负数：它表示{ $dividend }里最多含有几个{ $divisor }。
    }
try-division-negative-remainder =
    { $where ->
        [table] 关于 q 和 r：余数不会是负数：它是剩下的部分，不小于0，并且比{ $divisor }小。
       *[division] 余数不会是负数：它是剩下的部分，不小于0，并且比{ $divisor }小。
    }
try-division-too-much =
    { $where ->
        [table] 关于 q 和 r：{ $quotient } × { $divisor } = { $product }，比{ $dividend }大。
       *[division] { $quotient } × { $divisor } = { $product }，比{ $dividend }大。
    }
try-division-not-dividend =
    { $where ->
        [table] 关于 q 和 r：{ $quotient } × { $divisor } = { $product }，{ $product } + { $remainder } = { $made }，不等于{ $dividend }。
       *[division] { $quotient } × { $divisor } = { $product }，{ $product } + { $remainder } = { $made }，不等于{ $dividend }。
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] 关于 q 和 r：{ $quotient } × { $divisor } = { $product }，{ $product } + { $remainder } = { $made }，但是余数{ $remainder }不比除数{ $divisor }小。
       *[division] { $quotient } × { $divisor } = { $product }，{ $product } + { $remainder } = { $made }，但是余数{ $remainder }不比除数{ $divisor }小。
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = 第{ $row }行：上面两行依次是 { $before }；{ $above }。
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = 这样也有 { $sum }，但每一行的 s 和 t 都要像 r 一样，由它上面的两行求出来。
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = 每一行都满足 r = s·{ $a } + t·{ $b }，而这里是 { $sum }，不是{ $r }。
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = 对了：{ $entries }。
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = 对了：{ $entries }。余数是0，表格到此结束：上面一行给出了答案，以及它的 s 和 t。
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = 提示：用{ $dividend }除以{ $divisor }：q 就是{ $dividend }里最多含有几个{ $divisor }；s 和 t 像 r 一样，由上面两行求出。
try-table-hint-rule = 提示：q 是与{ $divisor }相乘后不超过{ $dividend }的最大整数，r 是{ $dividend }减去这个积后剩下的数：不小于0，并且比{ $divisor }小；r、s、t 都等于上上一行的数减去 q 乘上一行的数。
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = 有一个数是0时，不用做除法：第一行 { $row } 就是答案，gcd 输出的是{ $printed }。
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] 最后一个余数不为零的行里是 { $r }，就是 gcd 输出的答案，还有 { $s } 和 { $t }。
       *[yours] 你填的最后一个余数不为零的行里是 { $r }，就是 gcd 输出的答案，还有 { $s } 和 { $t }。
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] 最后一个余数不为零的行里是 { $r }，不是 gcd 输出的{ $printed }，还有 { $s } 和 { $t }。
       *[yours] 你填的最后一个余数不为零的行里是 { $r }，不是 gcd 输出的{ $printed }，还有 { $s } 和 { $t }。
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = 按原来这组数的顺序和正负号：{ $identity }。

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = 第{ $index }个逆元：在0到{ $top }之间找出 x，使 { $factor }·x 比{ $modulus }的某个倍数多1。
# $left is what the product leaves over.
try-inverse-not-one = { $product }，余数是{ $left }，不是1。
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }，所以{ $x }也是一个逆元，但要找的那个在0到{ $top }之间。
try-inverse-right = 对了：{ $product }。
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = 提示：看{ $number }和{ $modulus }的裴蜀等式，可以用逐步回代或表格法求出来。
try-inverse-hint-rule = 提示：由裴蜀等式，可以找到整数 x 和 y，使 { $factor }·x + { $modulus }·y = 1，所以 { $factor }·x 比{ $modulus }的某个倍数多1；再加上或减去若干个{ $modulus }，把这个 x 变到0到{ $top }之间。
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd 输出的是{ $gcd }：这两个数互质，所以每个数模另一个数的绝对值都有逆元。
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] { $number }模{ $modulus }的逆元：{ $x }，因为 { $product }。
       *[yours] 你求出的{ $number }模{ $modulus }的逆元：{ $x }，因为 { $product }。
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = 找出满足 { $sum } = { $c } 的整数 x 和 y，或者说明没有这样的整数。
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = 没有满足 { $sum } = { $c } 的整数 x 和 y：{ $a }和{ $b }的最大公约数不能整除{ $c }
try-equation-right = 对了：{ $put } = { $c }。
try-equation-wrong = { $put } = { $made }，不等于{ $c }。
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = 有解：{ $a }和{ $b }的最大公约数能整除{ $c }。
try-equation-right-none = 对了：没有解。每个 { $sum } 都是{ $a }和{ $b }的最大公约数的整数倍，而{ $c }不是。
try-equation-hint-where = 提示：看{ $a }和{ $b }的最大公约数，以及它们的裴蜀等式，可以用逐步回代或表格法求出来。
try-equation-hint-rule = 提示：每个 { $sum } 都是{ $a }和{ $b }的最大公约数的整数倍，而裴蜀等式正好得到它的1倍。所以这个最大公约数能整除{ $c }时，把裴蜀等式里的 x 和 y 都乘同样的倍数，就得到一个解；不能整除时，就没有解。
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = 所有的解：从 x = { $x }、y = { $y } 出发，写出 x 和 y 每次变化多少（k 为任意整数），使它们能得到所有其他的解，而且得到的都是解。
try-every-not-zero = { $put } = { $made }，不等于0：每变化一次，和就会改变{ $made }。
try-every-zero-steps = { $put } = { $made }，但变化量是0时，x 和 y 永远不变。
try-every-smaller = { $put } = { $made }，所以这样变化时和不变，但更小的变化量也能让和不变：这样会漏掉中间的解。
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = 对了：所有的解是 { $every }，k 为任意整数。
try-every-hint-where = 提示：x 的变化和 y 的变化放在一起，必须让 { $sum } 保持不变。
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = 提示：互相抵消的变化满足 { $factorA }·(x 的变化量) + { $factorB }·(y 的变化量) = 0：把{ $a }和{ $b }都除以它们的最大公约数，交换这两个结果，再把其中一个变号。
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd 输出的是{ $printed }，它不能整除{ $c }，所以没有解。
try-equation-closing-none-said =
    { $whose ->
        [shown] 没有解，和显示的这一步说的一样。
       *[yours] 没有解，和你说的一样。
    }
try-equation-closing-some = gcd 输出的是{ $printed }，它能整除{ $c }，所以有解。
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] 一个解：{ $solution }。
       *[yours] 你的解：{ $solution }。
    }
try-equation-closing-every =
    { $whose ->
        [shown] 显示出的所有解：{ $every }。
       *[yours] 你写出的所有解：{ $every }。
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# 中国教材把 ladder 叫“短除式”（短除法），rung 译作“层”。
# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] { $magnitude }（{ $signed }的绝对值）的短除式：每一层都把剩下的数写成一个质数乘另一个整数，直到剩下1。第1层：{ $number }。
       *[no] { $magnitude }的短除式：每一层都把剩下的数写成一个质数乘另一个整数，直到剩下1。第1层：{ $number }。
    }
# A later rung, number $rung.
try-rung-ask = { $magnitude }的短除式，第{ $rung }层：{ $number }。
try-rung-not-prime = { $prime }不是质数：质数是大于1的整数，它的因数只有1和它本身。
try-rung-not-factor = { $prime }不是{ $number }的因数：{ $number } ÷ { $prime } 的商不是整数。
try-rung-divides-not-prime = { $prime }能整除{ $number }，但{ $prime }不是质数：除了1和它本身，它还有别的因数。
try-rung-not-product = { $prime } × { $other } = { $product }，不等于{ $number }。
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = 对了：{ $rungWritten }。
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = 对了：{ $rungWritten }。剩下1，短除式到此结束：{ $magnitude } = { $factors }。
try-rung-hint-where = 提示：从最小的质数开始，依次用每个质数去除{ $number }试试。
try-rung-hint-rule = 提示：第一个能整除{ $number }的质数就是一个质因数，另一个因数是{ $number }除以它的商。如果不超过{ $number }的平方根的质数都不能整除它，那么{ $number }本身就是质数，另一个因数是1。
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = 根据两个短除式，求{ $a }和{ $b }的最大公约数。
try-end-ask-lcm = 根据两个短除式，求{ $a }和{ $b }的最小公倍数。
try-end-not-positive-gcd = { $value }不是正数，而{ $a }和{ $b }的最大公约数是正数。
try-end-not-positive-lcm = { $value }不是正数，而{ $a }和{ $b }的最小公倍数是正数。
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value }不是{ $number }的因数：{ $number } ÷ { $value } 的商不是整数。
try-end-not-multiple = { $value }不是{ $number }的倍数：{ $value } ÷ { $number } 的商不是整数。
try-end-not-greatest = { $value }能同时整除{ $a }和{ $b }，但它不是最大的：它漏掉了两个短除式都有的某个质数，或者某个质数取的次数比两个短除式里都少。
try-end-not-least = { $value }是{ $a }和{ $b }的公倍数，但不是最小的：它里面某个质数的次数比两个短除式里都多，或者含有两个短除式都没有的质数。
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = 对了：{ $endWritten }。
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = 对了：{ $endWritten } = { $factors }。
try-end-hint-gcd-where = 提示：找出两个短除式里都有的质数。
try-end-hint-gcd-rule = 提示：取两个短除式里都有的每个质数，次数按含得少的那个短除式取，再把它们乘起来；如果没有公有的质数，答案就是1。
try-end-hint-lcm-where = 提示：看每一个在任意一个短除式里出现的质数。
try-end-hint-lcm-rule = 提示：取在任意一个短除式里出现的每个质数，次数按含得多的那个短除式取，再把它们乘起来。
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1没有质因数，所以它的短除式一层也没有。
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = { $magnitude }的短除式共{ $rungs }层，做了{ $done }层。
try-primes-closing-ladder =
    { $whose ->
        [shown] { $magnitude }的短除式：{ $magnitude } = { $factors }。
       *[yours] 你的{ $magnitude }的短除式：{ $magnitude } = { $factors }。
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] 最大公约数{ $value }，就是 gcd 输出的答案{ $printed }。
       *[yours] 你求出的最大公约数{ $value }，就是 gcd 输出的答案{ $printed }。
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] 最大公约数{ $value }，不是 gcd 输出的{ $printed }。
       *[yours] 你求出的最大公约数{ $value }，不是 gcd 输出的{ $printed }。
    }
try-primes-closing-printed = gcd 输出的是{ $printed }。
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] 最小公倍数是{ $value }；用 gcd 的答案来算，{ $a } × { $b } ÷ { $printed } = { $made }。
       *[yours] 你求出的最小公倍数是{ $value }；用 gcd 的答案来算，{ $a } × { $b } ÷ { $printed } = { $made }。
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = 练习
# Over the levels' buttons.
practice-levels = 难度
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] 除法次数少
        [more] 除法次数较多
       *[most] 除法次数很多
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name }（{ $least }到{ $most }次），可能有负数和0
        [signs] { $name }（{ $least }到{ $most }次），可能有负数
       *[none] { $name }（{ $least }到{ $most }次）
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused }点“{ practice-next }”，会给出所选难度的一组数。
# Why a link gives no pairs.
practice-link-damaged = 这个链接已经损坏，所以没有给出任何一组数。
practice-link-empty = 这个链接里没有可以练习的数。
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = 这个链接没有给出任何一组数：{ $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted }不是用逗号隔开的两个整数（例如12,18）。
practice-pair-past = { $quoted }里有一个数超出了 gcd 能读的范围（{ $min }到{ $max }）。
practice-pair-zeros = 0,0没有最大公约数，它会结束 gcd 的输入。
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [1] 链接里有一项被略去了：{ $wrong }
       *[other] 链接里有{ $count }项被略去了，第一项：{ $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [1] 这个链接里的数超过了{ $most }组，所以最后一组被略去了。
       *[other] 这个链接里的数超过了{ $most }组，所以最后{ $count }组被略去了。
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] 一组除法次数少的数：
        [more] 一组除法次数较多的数：
       *[most] 一组除法次数很多的数：
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] 链接里的数已经做完了。一组除法次数少的数：
        [more] 链接里的数已经做完了。一组除法次数较多的数：
       *[most] 链接里的数已经做完了。一组除法次数很多的数：
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = 链接里共{ $count }组数，这是第{ $index }组：
# $pair is the pair, as pair-asked writes it.
practice-work-out = 求{ $pair }。

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = 其中一个数是0。{ $pair }是多少？
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = 最大公约数
    .enter = 请输入最大公约数。
practice-zero-show = 显示答案
practice-zero-not-whole = 这不是整数。
practice-zero-right = 对了：0是任何整数的倍数，所以{ $pair }是{ $value }，也就是{ $other }的最大的约数。
practice-zero-not-positive = 最大公约数至少是1。
practice-zero-not-divisor = { $value }不是{ $other }的约数。
practice-zero-not-greatest = { $value }是0和{ $other }的公约数，但不是其中最大的。
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = 提示：想一想，0是哪些整数的倍数。
practice-zero-hint-rule = 提示：对每个整数 n，都有 0 = 0 { panel-times } n，所以0是任何整数的倍数，0和{ $other }的公约数就是{ $other }的约数。
# What Show the answer says: $answer is the answer.
practice-zero-shown = 答案是：0是任何整数的倍数，所以{ $pair }是{ $answer }。

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd 没有给出答案：运行记录里说明了原因。
practice-printed = gcd 输出的是：<code>{ $answer }</code>
practice-next = 下一组
practice-leave = 退出练习
# The button that sets the tally, beside it, back to none.
practice-reset = 清零
    .aria-label = 把这台设备上的记录清零

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = 给老师用：用你出的题目生成一个链接
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = 要练习的各组数，按顺序写，例如 12,18; 270,192
practice-copy = 复制练习链接
practice-show-code = 显示二维码
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = 请输入各组数，例如 12,18; 270,192。
practice-pairs-too-many = 一个链接最多只能放{ $most }组数；这里有{ $count }组。
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [1] 已复制一个链接，用来练习这一组数：
       *[other] 已复制一个链接，用来按顺序练习这{ $count }组数：
    }
practice-to-copy =
    { $count ->
        [1] 这个链接用来练习这一组数，请从这里复制：
       *[other] 这个链接用来按顺序练习这{ $count }组数，请从这里复制：
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [1] 扫一扫，练习这一组数
       *[other] 扫一扫，按顺序练习这{ $count }组数
    }
    .aria-label = 练习链接的二维码

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = 你这次练习的成绩
link-result-send = 把它作为二维码给老师看，或者复制链接发给老师。
link-result-show = 用二维码显示成绩
link-result-copy = 复制成绩链接
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = 已复制成绩链接。
link-result-not-copied = 成绩链接没能复制：请在这里选中它，再复制。
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = 你的成绩：扫一扫，就能看到成绩表
    .aria-label = 你的成绩链接的二维码

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = 学生的成绩
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
       *[other] 共{ $count-digits }组：独立完成{ $alone }组，在帮助下完成{ $helped }组，没有完成{ $unfinished }组。
    }
result-caption = 链接里各组数的完成情况（按顺序）
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = 题目
result-result = 完成情况
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] 独立完成
        [helped] 在帮助下完成
       *[unfinished] 没有完成
    }
# Under the table: what the link's check characters are worth.
result-honesty = 这个链接的校验码只能发现链接被截短或输错，并不能证明成绩是真的：任何人都可以故意改动成绩，再重新算出校验码。
result-close = 关闭成绩
# In place of the table, for a link that cannot be read.
result-damaged = 这个成绩链接被截短了，或者有输错的地方，所以显示不了成绩。请让学生再发一次。
result-no-result = 这个成绩链接没有给出成绩：有一组数没有结果。
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = 这个成绩链接没有给出成绩：{ $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = 关闭
# Said in place of the code, beside the button that asked for it.
qr-failed = 二维码没能加载。请检查网络连接，再试一次。
qr-too-long = 这个链接太长，不能生成二维码。请改为复制链接。
