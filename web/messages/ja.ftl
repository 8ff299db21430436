# gcdのページの日本語。英語（en.ftl）と同じ順、同じ見出しで並べています。
#
# 用語（日本の中学校の教科書にそろえ、ファイル全体で一つに決めています）:
# - greatest common divisor: 最大公約数。least common multiple: 最小公倍数。
#   文の中ではいつもこの言葉で書きます。日本の教科書には式の中の短い書き方が
#   ないので、式（formula-gcd、formula-lcm）だけは gcd(12, 18)、lcm(12, 18) の
#   ままにし、chain-lead でその意味を説明します。プログラムの名前 gcd もそのまま。
# - かけ算の記号: 日本の学校と同じく、どこでも ×。割り算の式（panel-times）も、
#   ベズーの等式・表・逆数・ax + by = c の積（panel-dot、1071 × (−3) + 462 × 7）も
#   ×で、メッセージの中の積も { panel-dot } で書きます。文字だけの式の名前は
#   教科書どおり ax + by = c。割り算は「割られる数 = 商 × 割る数 + 余り」、
#   言葉では 商・余り・割る数・割られる数、「0以上◯未満」。メッセージの中の
#   割り算は ÷。
# - Bézout's identity: ベズーの等式。その数にかける数は「係数」。逆にたどる
#   求め方は「逆にたどる」、表は「表（sとt）」（拡張ユークリッドの互除法の表）。
#   すべての解の「step」は「kの係数」。
# - Lamé's bound: ラメの定理。
# - relatively prime: 互いに素。magnitude: 絶対値。modulo m: mを法として。
#   modular inverse: mを法とする逆数。prime factor ladder: はしご算、rung: 段。
# - 学習者への話し方: です・ます体。問いかけは「〜しましょう」。「あなた」は
#   yours と shown を区別するところだけ「あなたの」と書きます。
# - every integer divides 0: 「0はどんな整数の倍数でもある」（0 = 0 × n）。0で割る
#   割り算は考えないので、「0はどんな整数でも割り切れる」とは書きません。
# - 数と日本語の間に空白は入れません。かぎかっこは「」。キーの名前は日本の
#   キーボードの表記（Enter、Ctrl+D、Alt+L、↑、↓）。
# - 数えるときの言葉: 答え…個、行…行目、割り算…回、問題…問、はしご算…段、けた。
#
# Keep as they are in every language: gcd (the program's name), gcd's own
# output (its prompt, "GCD(a,b) = g" and " (relatively prime)"), the numbers
# handed in as { $variables } (gcd's own digits), and the markup <kbd>...</kbd>,
# <code>...</code> and <a>...</a>, whose text may be translated but whose
# tags stay.
#
# A key's name (Ctrl-D, Enter, Tab, Up, Alt-L) is written as the language's
# keyboards label the key: German Strg+D and Eingabe, French Entrée, an arrow
# ↑ where keyboards show one. The key itself stays the same in every language.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd：最大公約数を求める
description =
    .content = 2つの整数の最大公約数を求め、ユークリッドの互除法を1ステップずつ見ることができます。ブラウザの中で動き、どこにも何も送りません。
# The words after "gcd" in the page's heading.
subtitle = 最大公約数
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = 言語
# Shown where the browser has no WebAssembly.
needs = このページはブラウザの中でgcdを動かします。それにはWebAssemblyが必要ですが、このブラウザにはないか、オフになっています。
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = このページはファイルとして開かれています。そのままでは、ブラウザがgcdを読み込ませてくれません。ページのフォルダをサーバーで公開して、そこから開いてください。たとえばPythonなら次のようにします：
from-disk-open = そのあと<a>http://localhost:8000/</a>を開いてください。
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcdを読み込んでいます…
    .data-status = gcdを起動できませんでした：{ $file }を読み込めませんでした（{ $status }）。「やり直す」を押すと、もう一度試します。
    .data-connection = gcdを起動できませんでした：{ $file }を読み込めませんでした（接続に失敗しました）。「やり直す」を押すと、もう一度試します。
    .data-unknown = gcdを起動できませんでした：ファイルの一つを読み込めませんでした。「やり直す」を押すと、もう一度試します。
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = gcdの記録
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = 2つの整数をコンマで区切って入力してください（0,0で終わります）
# Tab is a key's name, as the language's keyboards label it.
line-hint = 答えごとの手順は、この入力欄のあとにあります。Tabキーで移れます。
# The buttons under the console.
to-steps = 手順を見る
end-input = 入力を終える
start-again = やり直す
new-pair = 新しい問題
two-boxes = 2つの入力欄

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first }、{ $second }
list-more = { $first }、{ $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first }{ $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
quoted = 「{ $text }」

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = gcd({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = { $first }と{ $second }の最大公約数
formula-lcm = lcm({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = 互除法の手順
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = いちばん新しい答えの手順が、ここに出ます。
    .data-status = 手順を表示できません：{ $file }を読み込めませんでした（{ $status }）。次の答えのときに、もう一度試します。
    .data-connection = 手順を表示できません：{ $file }を読み込めませんでした（接続に失敗しました）。次の答えのときに、もう一度試します。
    .data-other = 手順を表示できません：{ $failure }。次の答えのときに、もう一度試します。
copy-link = リンクをコピー
print = 印刷

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = 2つの整数を<kbd>12,18</kbd>のようにコンマで区切って入力し、<kbd>Enter</kbd>を押します（スマートフォンでは、キーボードの送信キー）。<kbd>0,0</kbd>で終わります。gcdはこのページの中で動くので、どこにも何も送りません。
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = <kbd>↑</kbd>と<kbd>↓</kbd>で前に入力した行を呼び出せます。<kbd>Ctrl+U</kbd>で行を消し、何も入力していない行で<kbd>Ctrl+D</kbd>を押すと入力が終わります。文字を選んでいないときに<kbd>Ctrl+C</kbd>を押すと、gcdが止まります。答えをクリックするか、<kbd>Alt+↑</kbd>と<kbd>Alt+↓</kbd>を押すと、その答えの手順が見られます。入力する行から<kbd>Tab</kbd>で手順に移れます。
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = 「入力を終える」で、入力した分を渡して入力を終えます。「やり直す」で、gcdを初めから動かします。答えをタップするとその手順が見られます。「手順を見る」で手順に移れます。

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd：最大公約数
    .description = 2つの整数の最大公約数を、ユークリッドの互除法で求めます。ブラウザの中で、オフラインでも使えます。

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] gcdは「{ $text }」まで読み、そのあとの数字を待っています。
        [first-digits] gcdはここまで{ $text }を読んでいます。Ctrl+Dは行を送りますが、行を終わりにはしないので、gcdはまだ数字が続くかどうかを待っています。コンマと2つ目の数を入力して、Enterを押してください。
        [after-first] gcdは{ $first }を読み、次にコンマが来るかどうかを待っています。
        [after-comma] gcdは{ $first }とコンマを読み、2つ目の数を待っています。
        [second-sign] gcdは{ $first }とコンマ、そして「{ $text }」を読み、そのあとの数字を待っています。
        [second-digits] gcdは{ $first }とコンマ、そしてここまで{ $text }を読んでいます。Ctrl+Dは行を送りますが、行を終わりにはしないので、gcdはまだ数字が続くかどうかを待っています。Enterを押して行を終えてください。
       *[blank] gcdは空の行を読みとばし、新しい入力の案内は出しません。まだ12,18のような2つの数を待っています。
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcdは続きの入力を待っています。ただ、どこまで読んだのかを、このページでは説明できません。

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcdは終わりましたが、その終わり方を、このページでは説明できません。
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [1] リンクの{ $from }行目（{ $line }）は入力されませんでした。gcdは{ $last }行目を0,0と読んで、そこで終わったからです。
       *[other] リンクの{ $from }行目から{ $to }行目（{ $line }から）は入力されませんでした。gcdは{ $last }行目を0,0と読んで、そこで終わったからです。
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [1] リンクの{ $from }行目（{ $line }）は入力されませんでした。その前にgcdが終わったからです。
       *[other] リンクの{ $from }行目から{ $to }行目（{ $line }から）は入力されませんでした。その前にgcdが終わったからです。
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcdは終了ステータス0で終わりました。読んだ組はどれも、2つの数がそろっていました。
        [1] gcdは終了ステータス1で終わりました。入力を読むか、出力を書くところで失敗しました。
        [2] gcdは終了ステータス2で終わりました。どこかの組で、数が足りないか、大きすぎました。
        [130] gcdはCtrl+Cで止められました。
       *[other] gcdは終了ステータス{ $status }で終わりました。
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcdを動かせませんでした：{ $file }を読み込めませんでした（{ $status }）。
run-failed-connection = gcdを動かせませんでした：{ $file }を読み込めませんでした（接続に失敗しました）。
run-failed-other = gcdを動かせませんでした：{ $failure }。
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
run-again = Enterか「やり直す」を押すと、もう一度動かします。

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = リンクの行は入力されませんでした。リンクがこわれているので、何も入力していません。
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = リンクの行は入力されませんでした。リンクが{ $limit }文字より長いので、何も入力していません。
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = リンクは答えを{ $quoted }と指定していますが、これは答えの番号ではありません（番号は1から数えます）。そのため、いちばん新しい答えを表示します。
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = リンクは{ $asked }番目の答えを指定していますが、リンクの行からは答えが一つも出ませんでした。
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [1] リンクは{ $asked }番目の答えを指定していますが、リンクの行から出た答えは1つだけなので、その答えを表示します。
       *[other] リンクは{ $asked }番目の答えを指定していますが、リンクの行から出た答えは{ $count-digits }個なので、いちばん新しい答えを表示します。
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] 1つ目の数
       *[second] 2つ目の数
    }
    .sign =
        { $which ->
            [first] +/−、1つ目の数の符号
           *[second] +/−、2つ目の数の符号
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = gcdに聞く
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = それぞれの欄に数を入力してから、「gcdに聞く」を押してください。

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [1] 今回入力した1行を、もう一度入力するリンクをコピーしました：
               *[other] 今回入力した{ $total-digits }行を、もう一度入力するリンクをコピーしました：
            }
        [none] 今回入力した行を1行も入力しないリンクをコピーしました。最初の行が、リンクに入る長さより長いためです：
       *[some] 今回入力した{ $total-digits }行のうち、最初の{ $count }行を入力するリンクをコピーしました。リンクに入るのはここまでです：
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [1] 今回入力した1行を、もう一度入力するリンクです。ここからコピーしてください：
               *[other] 今回入力した{ $total-digits }行を、もう一度入力するリンクです。ここからコピーしてください：
            }
        [none] 今回入力した行を1行も入力しないリンクです。最初の行が、リンクに入る長さより長いためです。ここからコピーしてください：
       *[some] 今回入力した{ $total-digits }行のうち、最初の{ $count }行を入力するリンクです（リンクに入るのはここまでです）。ここからコピーしてください：
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] GCD({ $first },{ $second }) = { $result }の手順（いちばん新しい答え）：
       *[earlier] GCD({ $first },{ $second }) = { $result }の手順（{ $count }個の答えのうち{ $index }番目）：
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] GCD({ $first },{ $second })の手順（いちばん新しい答え）：
       *[earlier] GCD({ $first },{ $second })の手順（{ $count }個の答えのうち{ $index }番目）：
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
       *[other] これより前にも、説明のある答えがあと{ $count-digits }個あります。答えを選ぶと、その説明が読めます。
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = { $index }番目の答え、GCD({ $first },{ $second })：{ $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = いちばん新しい答え：
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [1] この答えより前にも、説明のある答えが1個あります。手順の欄に表示しています。
       *[other] この答えより前にも、説明のある答えが{ $count-digits }個あります。手順の欄に表示しています。
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = 空の行
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before }、続けて{ $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
reading-character =
    { $name ->
        [blank] 空白
        [tab] タブ
        [line-end] 改行
        [vertical-tab] 垂直タブ
        [form-feed] 改ページ文字
        [carriage-return] 復帰文字（CR）
        [comma] コンマ
        [code] 文字U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] 空白
            [tab] タブ
            [line-end] 改行
            [vertical-tab] 垂直タブ
            [form-feed] 改ページ文字
            [carriage-return] 復帰文字（CR）
            [comma] コンマ
            [code] 文字U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = { $lines }と入力しました。
reading-from-lines = この答えは{ $read }から読んだものです。読み始めた行は{ $line }です。
reading-from-line =
    { $part ->
        [rest] この答えは、行{ $line }の残りの部分、{ $read }から読んだものです。
       *[part] この答えは、行{ $line }の一部、{ $read }から読んだものです。
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = gcdはこの部分を、ふつうの組として読みました。

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character }は数字に見えますが、gcdは数字として読みませんでした。そのためgcdは数を見つけられず、{ $earlier ->
        [yes] 前の組の{ $first }と{ $second }をそのまま使いました。
       *[no] { $first }と{ $second }をそのまま使いました（前の組がないので、はじめから持っている{ $first }です）。
    }
reading-no-number =
    { $character }は数ではありません。そのためgcdは数を見つけられず、{ $earlier ->
        [yes] 前の組の{ $first }と{ $second }をそのまま使いました。
       *[no] { $first }と{ $second }をそのまま使いました（前の組がないので、はじめから持っている{ $first }です）。
    }
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] あとに数字のない{ $sign }は数ではありません。そのためgcdは数を見つけられず、前の組の{ $first }と{ $second }をそのまま使いました。gcdは{ $sign }を捨て、入力はそこで終わりました。
               *[no] あとに数字のない{ $sign }は数ではありません。そのためgcdは数を見つけられず、前の組の{ $first }と{ $second }をそのまま使いました。gcdは{ $sign }を捨て、そのあとの{ $character }を読みとばしました。
            }
       *[no]
            { $ended ->
                [yes] あとに数字のない{ $sign }は数ではありません。そのためgcdは数を見つけられず、{ $first }と{ $second }をそのまま使いました（前の組がないので、はじめから持っている{ $first }です）。gcdは{ $sign }を捨て、入力はそこで終わりました。
               *[no] あとに数字のない{ $sign }は数ではありません。そのためgcdは数を見つけられず、{ $first }と{ $second }をそのまま使いました（前の組がないので、はじめから持っている{ $first }です）。gcdは{ $sign }を捨て、そのあとの{ $character }を読みとばしました。
            }
    }
reading-no-comma-ended =
    { $typed }のあとにコンマがないまま、入力が終わりました。そのためgcdは{ $read }を1つ目の数として読み、2つ目の数は{ $earlier ->
        [yes] 前の組の2つ目の数、{ $second }をそのまま使いました。
       *[no] { $second }をそのまま使いました（前の組がないので、はじめから持っている{ $second }です）。
    }
reading-no-comma =
    { $typed }のすぐあとにあったのはコンマではなく{ $character }だったので、gcdはそれを捨てました。そのため{ $read }を1つ目の数として読み、2つ目の数は{ $earlier ->
        [yes] 前の組の2つ目の数、{ $second }をそのまま使いました。
       *[no] { $second }をそのまま使いました（前の組がないので、はじめから持っている{ $second }です）。
    }
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    { $typed }のあと、gcdは{ $over }を読みとばし、コンマではなく{ $character }を見つけたので、それを捨てました。そのため{ $read }を1つ目の数として読み、2つ目の数は{ $earlier ->
        [yes] 前の組の2つ目の数、{ $second }をそのまま使いました。
       *[no] { $second }をそのまま使いました（前の組がないので、はじめから持っている{ $second }です）。
    }
reading-comma-ended =
    コンマのあとで入力が終わりました。そのためgcdは{ $read }を1つ目の数として読み、2つ目の数は{ $earlier ->
        [yes] 前の組の2つ目の数、{ $second }をそのまま使いました。
       *[no] { $second }をそのまま使いました（前の組がないので、はじめから持っている{ $second }です）。
    }
reading-comma-no-number =
    コンマのあとにあるのは、数ではなく{ $character }です。そのためgcdは{ $read }を1つ目の数として読み、2つ目の数は{ $earlier ->
        [yes] 前の組の2つ目の数、{ $second }をそのまま使いました。
       *[no] { $second }をそのまま使いました（前の組がないので、はじめから持っている{ $second }です）。
    }
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] コンマのあとにあるのは、あとに数字のない{ $sign }で、数ではありません。そのためgcdは{ $read }を1つ目の数として読み、2つ目の数は前の組の2つ目の数、{ $second }をそのまま使いました。gcdは{ $sign }を捨て、入力はそこで終わりました。
               *[no] コンマのあとにあるのは、あとに数字のない{ $sign }で、数ではありません。そのためgcdは{ $read }を1つ目の数として読み、2つ目の数は前の組の2つ目の数、{ $second }をそのまま使いました。gcdは{ $sign }を捨て、そのあとの{ $character }を読みとばしました。
            }
       *[no]
            { $ended ->
                [yes] コンマのあとにあるのは、あとに数字のない{ $sign }で、数ではありません。そのためgcdは{ $read }を1つ目の数として読み、2つ目の数は{ $second }をそのまま使いました（前の組がないので、はじめから持っている{ $second }です）。gcdは{ $sign }を捨て、入力はそこで終わりました。
               *[no] コンマのあとにあるのは、あとに数字のない{ $sign }で、数ではありません。そのためgcdは{ $read }を1つ目の数として読み、2つ目の数は{ $second }をそのまま使いました（前の組がないので、はじめから持っている{ $second }です）。gcdは{ $sign }を捨て、そのあとの{ $character }を読みとばしました。
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = { $typed }のあとのコンマは、gcdが組を読んだあとに1文字だけ読みとばす文字です。そのため、そのあとから次の組が始まります。
reading-skipped = gcdは組を1つ読むたびに、そのあとの1文字を、どんな文字でも読みとばします。ここでは、{ $typed }のあとの{ $character }です。
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character }は数字に見えますが、gcdは数字として読みませんでした。
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed }は{ $min }から{ $max }までの範囲の外にあるので、gcdは代わりに{ $used }を使いました。
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = 前の行はCtrl+Dで送られました。Ctrl+Dは行を終わりにしないので、gcdはそのまま次の行へ読み続けました。gcdにとって{ $typed }は1つの数、{ $value }です。
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
       *[other] gcdにとって、{ $character }は1文字ではなく{ $bytes }バイトです。1文字が1バイトなのは、半角の英字・数字・記号だけです。
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] gcdは1バイトずつ読みとばします。ここでは{ $bytes }バイトのうち1バイト目です。
        [2] gcdは1バイトずつ読みとばします。ここでは{ $bytes }バイトのうち2バイト目です。
        [3] gcdは1バイトずつ読みとばします。ここでは{ $bytes }バイトのうち3バイト目です。
       *[4] gcdは1バイトずつ読みとばします。ここでは{ $bytes }バイトのうち4バイト目です。
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed }は{ $value }のことです。
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = そのためgcdの2つの数は0と0になりました。0,0でgcdは終わるので、ここで終わりました。
reading-zeros = 0と0の組で、gcdは終わります。
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = gcdは{ $text }を読みませんでした。
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcdはこの答えの数を、このページでは説明できない読み方で読みました。

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcdは、間にコンマがある2つの数を1つの組として読みます。{ $quoted }と入力するつもりだったのかもしれません。
panel-meant-type = gcdの行に{ $line }を入力する
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = { $gcd }と{ $lcm }を、2つずつ順に求める

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
panel-times = ×
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = { " × " }
# The sign of an exact division in the lcm's line (panel-divided in en.ftl).
panel-divided = ÷

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = 符号は答えに関係しないので、絶対値の{ $larger }と{ $smaller }で計算します。
euclid-zero = 0はどんな整数の倍数でもあるので、答えはもう一方の数の絶対値、{ $result }です。
euclid-one-division = 最初の割り算で余りが0になります。{ $larger }は{ $smaller }で割り切れるので、答えは{ $result }です。
euclid-last-remainder = 余りが0になったところで、割り算は終わりです。0でない最後の余り、{ $result }が答えです。
euclid-coprime-remainder = { $first }と{ $second }は互いに素です。0でない最後の余りが1なので、1のほかに公約数はありません。
euclid-coprime-divisor = { $first }と{ $second }は互いに素です。最大公約数が1なので、1のほかに公約数はありません。
# For a pair typed smaller first.
euclid-larger-first = 小さいほうの数を大きいほうの数で割ると、商は0で（{ $smaller } = 0 × { $larger } + { $smaller }）、2つの数が入れかわるだけです。そこで、大きいほうの{ $larger }から始めて、その1回を省きます。

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = なぜうまくいくのか、何回かかるのか
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = 0はどの整数の0倍でもあるので、どの整数も0の約数です。そのため、{ $larger }と0の公約数は{ $larger }の約数そのもので、その中でいちばん大きいのは{ $larger }自身です。
why-down = { $a }と{ $b }の両方を割り切る数は、{ $a } − { $q } × { $b } = { $r }も割り切ります。どちらも割り切る数なら、一方から他方の何倍かを引いた残りも割り切るからです。
why-back = 逆に、{ $b }と{ $r }の両方を割り切る数は、{ $q } × { $b } + { $r } = { $a }も割り切ります。
why-same = つまり、{ $a }と{ $b }の公約数は、{ $b }と{ $r }の公約数とまったく同じで、最大公約数も同じです。割り算をするたびに数は小さくなりますが、最大公約数は変わりません。余りが0になったとき、最後の割る数{ $result }は自分自身と0を割り切り、{ $result }より大きい数は{ $result }を割り切れません。だから{ $result }が答えです。
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] この答えでは、割り算を1回もしていません。gcdが扱える範囲で割り算がいちばん多く必要なのは、{ $slowest }と{ $next }の組で（符号や順番はどちらでも）、{ $most }回です。この2つはとなり合うフィボナッチ数です。フィボナッチ数は、どれも前の2つの和になっています（1, 1, 2, 3, 5, 8, 13, …）。
       *[other] この答えの割り算は{ $divisions }回でした。gcdが扱える範囲で割り算がいちばん多く必要なのは、{ $slowest }と{ $next }の組で（符号や順番はどちらでも）、{ $most }回です。この2つはとなり合うフィボナッチ数です。フィボナッチ数は、どれも前の2つの和になっています（1, 1, 2, 3, 5, 8, 13, …）。
    }
lame-bound =
    { NUMBER($index, type: "ordinal") ->
       *[other] となり合うフィボナッチ数の組では、最後の割り算以外の商がすべて1なので、数ができるだけゆっくり小さくなります。ラメは、n回の割り算が必要な組（nは{ $from }以上）では、大きいほうの数が(n + 2)番目のフィボナッチ数以上になることを示しました。{ $more }回の割り算には{ $index }番目のフィボナッチ数{ $fibonacci }以上が必要ですが、これはgcdが読める最大の絶対値{ $largest }をこえています。
    }
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair =
    { NUMBER($index, type: "ordinal") ->
       *[other] この答えのように割り算が{ $divisions }回必要なとき、大きいほうの数は{ $index }番目のフィボナッチ数{ $fibonacci }以上です。この組の大きいほうの数は{ $larger }です。
    }
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] 割り算が1回で終わるのは、2つの数がどちらも{ $larger }で、数は自分自身で割り切れるからです。これはどんな大きさの数でも、1と1のように小さい数でも起こるので、ラメの定理は割り算が{ $from }回以上のときに使います。
       *[no] 割り算が1回で終わるのは、大きいほうの{ $larger }が小さいほうの{ $smaller }で割り切れるからです。これはどんな大きさの数でも、1と1のように小さい数でも起こるので、ラメの定理は割り算が{ $from }回以上のときに使います。
    }
section-picture = 図で見る互除法
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = 図はかけません：{ $reason }。
picture-schematic = 実際の長さの割合ではなく、模式的にかいています：{ $reason }。
picture-no-area = 横{ $width }、縦{ $height }の長方形には面積がありません
picture-too-small = 1辺{ $result }の正方形は、長さ{ $width }の辺とくらべて小さすぎて見えません
picture-cut = 横{ $width }、縦{ $height }の長方形を正方形に切り分けます：{ $bands }。
picture-cut-magnitudes = { $first }と{ $second }の絶対値から、横{ $width }、縦{ $height }の長方形を正方形に切り分けます：{ $bands }。
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
       *[other] 1辺{ $size }の正方形が{ $count }個
    }
# Each band after the first, in the list.
picture-band = 1辺{ $size }が{ $count }個
picture-square = この正方形の1辺{ $result }が最大公約数です。この正方形は、どの辺にもすきまなく、ちょうど並びます。
picture-smallest-square = いちばん小さい正方形の1辺{ $result }が最大公約数です。この正方形は、どの辺にもすきまなく、ちょうど並びます。
section-bezout = ベズーの等式
bezout-lead = 答えを、2つの数をそれぞれ整数倍してたした形で表します：
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = 0があるので、逆にたどる割り算はありません。答えの{ $larger }は{ $larger }の1倍です。0の係数は何でもよく、ここでは0にします。
bezout-equal = { $smaller }は自分自身を割り切るので、答えは{ $smaller }です。2つ目の数の1倍で、1つ目の数は0倍です。
bezout-one-division = { $larger }は{ $smaller }で割り切れるので、答えは{ $smaller }の1倍で、{ $larger }は0倍です。
bezout-rows = 各行では、余りのところに、その余りが出た割り算の式を代入します。余りのある最後の割り算から逆にたどり、{ $one }と{ $other }だけが残るまで続けます。
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number }は{ $minus }{ panel-dot }{ $magnitude }なので、その係数は符号が逆になります：{ $product } = { $magnitude }{ panel-dot }{ $other }。
bezout-sign-which =
    { $which ->
        [first] 1つ目の数{ $number }は{ $minus }{ panel-dot }{ $magnitude }なので、その係数は符号が逆になります：{ $product } = { $magnitude }{ panel-dot }{ $other }。
       *[second] 2つ目の数{ $number }は{ $minus }{ panel-dot }{ $magnitude }なので、その係数は符号が逆になります：{ $product } = { $magnitude }{ panel-dot }{ $other }。
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = 求め方
bezout-back = 逆にたどる
bezout-table = 表（sとt）
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = 余り：はじめの2行は{ $larger }と{ $smaller }そのものです。その下の各行には、2つ上の行を1つ上の行で割った余りが入ります。
table-q = その割り算の商：2つ上の行の中に、1つ上の行が何回まるごと入るか。
table-s = その行の余りを表す式での、{ $larger }の係数：はじめは1、次は0、そのあとは、2つ上の行のsから「q × 1つ上の行のs」を引いたものです。
table-t = { $smaller }の係数：sと同じように、0と1から求めます。どの行でも、r = s{ panel-dot }{ $larger } + t{ panel-dot }{ $smaller }です。
table-zero = 0があるので、割り算はありません。最初の行{ $row }が、そのまま答えです。
table-answer = 余りが0でない最後の行に、答えの{ $result }とそのsとtがあります：{ $row }。
table-sign = 表では{ $number }の絶対値{ $magnitude }を使います。{ $number }は{ $minus }{ panel-dot }{ $magnitude }なので、その係数は表の値の符号を逆にしたもの、{ $coefficient }です。
# The name a screen reader gives the extended table's box.
table-name = 拡張ユークリッドの互除法の表
section-inverses = 合同式での逆数
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first }と{ $second }は互いに素なので、それぞれに、もう一方の数の絶対値を法とする逆数があります。逆数とは、もとの数にかけると、法の倍数より1大きくなる数のことです。
inverse-mod-0 = 0を法とすると、≡は「等しい」という意味になります。そのため逆数は{ $factor }{ panel-dot }x = 1となる整数x、つまり{ $number }自身です。
inverse-mod-1 = 1を法とすると、どの整数も≡ 0で、1もそうです。そのため0 … m−1には0しかなく、{ $factor }{ panel-dot }0 = 0 ≡ 1 (mod 1)です。
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus })なので、この2つの逆数は同じです。
inverse-found = ベズーの等式から、{ $product }は{ $modulus }の倍数より1大きい数だとわかります。
inverse-found-moved = ベズーの等式から、{ $product }は{ $modulus }の倍数より1大きい数だとわかります。{ $inverse } = { $step }も{ $modulus }を法として同じ逆数で、しかも0 … { $top }の中にあります。
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = 確かめ：{ $check }。
inverse-top = { $modulus }は−2147483648の絶対値で、2³¹です。gcdが読める最大の数より1大きい数ですが、ここではほかと同じ、ふつうの法です。
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = どちらにも、もう一方を法とする逆数はありません。0を法とすると≡は「等しい」という意味で、{ $factor }{ panel-dot }xが1になることはありません。{ $divisor }を法とすると、0{ panel-dot }xはいつも0で、{ $divisor }の倍数より1大きくなることはありません。
inverse-none = どちらにも、もう一方を法とする逆数はありません。{ $a }{ panel-dot }x + { $b }{ panel-dot }yはいつも、2つの数の最大公約数{ $divisor }の倍数です。そのため、{ $a }{ panel-dot }xが{ $second }の倍数より1大きくなることも、{ $b }{ panel-dot }yが{ $first }の倍数より1大きくなることもありません。
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted }には、数字の間に空白があります。整数は、数字を続けて書きます。
whole-number-point = { $quoted }には、小数点があります。整数は、数字だけで書きます。
whole-number-not = { $quoted }は、数字で書いた整数ではありません。
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = ax + by = cの整数解
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }、cの符号
equation-c-bound = { $digits }けたまでの整数。
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem }cには、12や−30のように数字を入力してください（負の数なら、前に−をつけます）。
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = cは{ $digits }けたまでです。これは{ $typed }けたあるので、解が長すぎて読めなくなります。
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation }には、整数の解がありません。{ $termA }も{ $termB }も{ $divisor }の倍数なので、その和も{ $divisor }の倍数ですが、{ $c }はそうではありません。
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor }は{ $c }を割り切ります。そこで、ベズーの等式のx = { $x }とy = { $y }を、それぞれ{ $c } ÷ { $divisor } = { $times }倍すると、解が1つ得られます。
equation-every = すべての解（kはどんな整数でもよい）：xとyを、{ $cancel } = 0のように打ち消し合う分ずつ変えます。打ち消し合う変え方は、これの整数倍しかありません。
section-lcm = 最小公倍数
section-primes = 素因数分解で求める
section-chain = 3つ以上の数
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = 0の倍数は0だけなので、0と{ $other }の公倍数も0だけです。それが最小公倍数です。
lcm-why = { $product }は{ $first }と{ $second }の公倍数です。これを2つの数の最大公約数{ $divisor }で割ると、最小公倍数になります。
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0は素因数分解できません：0はどんな数の倍数でもあります
primes-one = 1には素因数がありません：何もかけない積は1とします
primes-prime = { $number }は素数です
primes-signs = 符号は答えに関係しないので、絶対値の{ $first }と{ $second }を素因数分解します。
primes-with-zero = 0はどんな数の倍数でもあるので、答えはもう一方の絶対値、{ $result }です。
primes-none-shared = { $first }と{ $second }には共通の素因数がないので、答えは何もかけない積、つまり1です。
primes-shared = 両方にある素因数を、それぞれ小さいほうの指数でかけ合わせると、答えになります：{ $line }。
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = 3つ以上の数の最大公約数は、{ $example }のように、2つずつ順に求めます。最小公倍数も同じです（式のgcdは最大公約数、lcmは最小公倍数を表します）。ページがそれぞれの組をgcdの行に入力し、gcdが答えます。
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = 数：
chain-go = 求める
chain-bound = 2個から{ $most }個までの整数を、コンマで区切って入力します。それぞれ{ $min }から{ $max }までです。
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted }は、gcdが扱える{ $min }から{ $max }までの範囲の外にあるので、gcdに聞けません。
chain-too-few = 2つ以上の数を、コンマで区切って入力してください。
chain-too-many = 数は{ $most }個までにしてください。
chain-all-zero = ここにある数はすべて0です。0はどんな整数の倍数でもあるので、どんな整数も公約数になり、最大公約数はありません（それに、0,0でgcdは終わります）。
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcdが、組の答えを順に出しています。
chain-summary = { $gcd }、{ $lcm }。
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }：ページがgcdの行に{ $typed }と入力し、gcdは{ $line }と出力しました。
        [signed] { $pair } = { $result }：{ $number }はgcdが扱える数より1大きいので、ページは{ $typed }と入力しました。−2147483648は絶対値が同じで、符号は最大公約数を変えないからです。gcdは{ $line }と出力しました。
        [again] { $pair } = { $result }：gcdは上で{ $line }と出力しています。
        [page] { $pair } = { $result }：{ $number }はgcdが扱う32ビットの数をこえているので、ページが同じ割り算で自分で求めました。
       *[zeros] { $pair }：0,0を入力するとgcdが終わるので、ページは入力しませんでした。0はどんな数の倍数でもあるので、0のまま続けます。
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0：0の倍数は0だけです。
chain-by-page = 最小公倍数を求めるときの、32ビットをこえる最大公約数は、ページが自分で求めました。ほかの組には、すべてgcdが答えました。
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcdは{ $typed }に答えを出さなかったので、ここで止まります。理由は記録に書いてあります。gcdが動くようになってから、もう一度求めてください。
chain-other-answer = gcdの次の答えは{ $line }で、{ $typed }への答えではありませんでした。gcdがすでに組の途中まで読んでいたからです。そのため、ここで止まります。gcdの行でその組を終わらせてから、もう一度求めてください。

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
large-type = 文字を大きく
    .title = Alt+L

## Practice: the tally of pairs worked out on this device.

tally-none = この端末で解いた問題は、まだありません。
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
       *[other] この端末で自力で解いた問題：{ $worked-digits }問中{ $alone }問。
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = 1ステップずつ
# Lets a learner work out the answer's parts and checks each.
modes-try = やってみよう

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = 1ステップずつ
# Each button's .aria-label holds the words it shows, as speech input and
# screen readers expect (axe-core checks it): "Back" in "Back a step".
walk-back = ← 戻る
    .aria-label = 1ステップ戻る
walk-next = 次へ →
    .aria-label = 1ステップ次へ
walk-leave = 終わる
    .aria-label = 1ステップずつの表示を終わる
# $step is the step shown, $steps how many the walk has.
walk-count = ステップ{ $step }（全{ $steps }）
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
       *[other] { $index }回目の割り算（全{ $count }回）、{ $dividend } = { $quotient } × { $divisor } + { $remainder }：1辺{ $divisor }の正方形が{ $quotient }個とれて、幅{ $remainder }の細長い長方形が残ります。
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
       *[other] { $index }回目の割り算（全{ $count }回）、{ $dividend } = { $quotient } × { $divisor } + { $remainder }：1辺{ $divisor }の正方形が{ $quotient }個とれて、幅{ $remainder }の細長い長方形が残ります。表では、s = { $sBefore } − { $quotient }{ panel-dot }{ $sAbove } = { $s }、t = { $tBefore } − { $quotient }{ panel-dot }{ $tAbove } = { $t }なので、{ $remainder } = { $sum }です。
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
       *[other] { $index }回目の割り算（全{ $count }回）、{ $dividend } = { $quotient } × { $divisor } + { $remainder }：1辺{ $divisor }の正方形{ $quotient }個で残りがちょうどうまるので、最後の割る数{ $divisor }が答えです。
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
       *[other] { $index }回目の割り算（全{ $count }回）、{ $dividend } = { $quotient } × { $divisor } + { $remainder }：1辺{ $divisor }の正方形{ $quotient }個で残りがちょうどうまるので、最後の割る数{ $divisor }が答えです。表では、s = { $sBefore } − { $quotient }{ panel-dot }{ $sAbove } = { $s }、t = { $tBefore } − { $quotient }{ panel-dot }{ $tAbove } = { $t }なので、{ $remainder } = { $sum }です。
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = 逆にたどる{ $row }行目（全{ $rows }行）：{ $dividend } = { $quotient } × { $divisor } + 0で余りがないので、{ $gcd } = { $sum }です。
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = 逆にたどる{ $row }行目（全{ $rows }行）：{ $division }回目の割り算{ $dividend } = { $quotient } × { $divisor } + { $remainder }を変形すると、{ $gcd } = { $sum }です。
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] 逆にたどる{ $row }行目（全{ $rows }行）：{ $remainder }のところに、{ $division }回目の割り算からわかる{ $dividend } − { $quotient }{ panel-dot }{ $divisor }を代入すると、{ $gcd } = { $sum }です。これで残るのは2つの数だけになりました。
       *[before] 逆にたどる{ $row }行目（全{ $rows }行）：{ $remainder }のところに、{ $division }回目の割り算からわかる{ $dividend } − { $quotient }{ panel-dot }{ $divisor }を代入すると、{ $gcd } = { $sum }です。
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = したがって、答えはgcdの出力と同じ{ $gcd }です。もとの組の順番と符号で書くと、{ $identity }です。
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = 0があるので、割り算はありません。0はどんな整数の倍数でもあるので、答えは{ $gcd }で、{ $identity }です。

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = やってみよう
# The heading over the choice of the part of the answer to try.
try-legend = やってみるところ
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = 答え合わせ
try-show = このステップを見る
try-none = 解はない
# Once the divisions are done: go on to the working back, or end the try.
try-choose = 割り算は終わりです。続けて逆にたどり、ベズーの等式を求めることもできます。ここで終わってもかまいません。
try-go-on = 逆にたどってベズーの等式へ
try-finish = 終わる
# Under the try: start the same part afresh, or leave Try it.
try-again = もう一度
try-leave = やめる
    .aria-label = 「やってみよう」をやめる
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] 表示した計算
       *[yours] あなたの計算
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step }（表示）
try-done-after =
    { $tries ->
       *[other] { $step }（{ $tries }回まちがえたあと）
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] 終わりました：計算を、gcdが出力した答えとならべています。
       *[yours] 終わりました：あなたの計算を、gcdが出力した答えとならべています。
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcdの出力：<code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = { $division }回目の割り算の商
    .enter = 商を入力してください。
try-field-remainder = { $division }回目の割り算の余り
    .enter = 余りを入力してください。
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] 逆にたどる{ $row }行目の、1つ目の{ $number }の係数
        [second] 逆にたどる{ $row }行目の、2つ目の{ $number }の係数
       *[only] 逆にたどる{ $row }行目の、{ $number }の係数
    }
    .sign =
        { $place ->
            [first] +/−、逆にたどる{ $row }行目の、1つ目の{ $number }の係数の符号
            [second] +/−、逆にたどる{ $row }行目の、2つ目の{ $number }の係数の符号
           *[only] +/−、逆にたどる{ $row }行目の、{ $number }の係数の符号
        }
    .enter = { $number }の係数を入力してください。
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $row }行目の{ $column }
    .sign = +/−、{ $row }行目の{ $column }の符号
    .enter = { $column }を入力してください。
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $equation }の{ $unknown }
    .sign = +/−、{ $equation }の{ $unknown }の符号
    .enter = { $unknown }を入力してください。
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = すべての解を表す式の、{ $unknown }のkの係数
    .sign = +/−、すべての解を表す式の、{ $unknown }のkの係数の符号
    .enter = { $unknown }のkの係数を入力してください。
# The inverse of $number modulo $modulus.
try-field-inverse = { $modulus }を法とする{ $number }の逆数
    .enter = { $modulus }を法とする{ $number }の逆数を入力してください。
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
try-field-prime = はしご算{ $ladder }の{ $rung }段目、{ $number }の素因数
    .enter = { $number }の素因数を入力してください。
try-field-other = はしご算{ $ladder }の{ $rung }段目、{ $number }のもう一方の因数
    .enter = { $number }のもう一方の因数を入力してください。
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = { $a }と{ $b }の最大公約数
    .enter = 最大公約数を入力してください。
try-field-lcm = { $a }と{ $b }の最小公倍数
    .enter = 最小公倍数を入力してください。

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = 割り算
try-part-table = 表
try-part-inverse = 逆数
# The letters are those of the equation the part shows.
try-part-equation = ax + by = c
try-part-primes = 素因数分解と最小公倍数
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = このステップ：{ $step }。

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] { $index }回目の割り算：大きいほうの数{ $dividend }を、小さいほうの数{ $divisor }で割りましょう。
       *[later] { $index }回目の割り算：{ $dividend }を{ $divisor }で割りましょう。
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = 正解です：{ $division }。
# The same for the division that leaves 0, the last.
try-division-right-last = 正解です：{ $division }。余りが0になったので、割り算は終わりです。最後の割る数{ $divisor }が答えです。
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] ヒント：大きいほうの数{ $dividend }を、小さいほうの数{ $divisor }で割ります。商は、{ $dividend }の中に{ $divisor }が何回まるごと入るかです。
       *[later] ヒント：前の割る数{ $dividend }を、前の余り{ $divisor }で割ります。商は、{ $dividend }の中に{ $divisor }が何回まるごと入るかです。
    }
try-division-hint-rule = ヒント：商は、{ $divisor }をかけても{ $dividend }をこえない、いちばん大きい整数です。余りは、{ $dividend }からその積を引いた残りで、0以上{ $divisor }未満です。
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = 逆にたどる：{ $gcd }を、{ $a }と{ $b }をそれぞれ整数倍してたした形で書きましょう。
# The first row: that division turned round.
try-back-ask-first = 逆にたどる1行目：{ $division }を変形して、{ $gcd }を表しましょう。
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = 逆にたどる{ $row }行目：{ $remainder }のところに{ $put }を代入しましょう。
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = 正解です：{ $written }。
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }で、{ $gcd }になりません。
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = ヒント：{ $division }は余りがないので、答えの{ $gcd }は2つの数のどちらかです。
try-back-hint-only-rule = ヒント：{ $gcd }は{ $gcd }の1倍です。もう一方の数は0倍でかまいません。
try-back-hint-first-where = ヒント：{ $gcd }は、{ $step }回目の割り算{ $division }の余りです。
try-back-hint-first-rule = ヒント：割り算の式を変形すると、余りは「割られる数の1倍から、商 × 割る数を引いたもの」になります。それを、2つの数それぞれの係数を使って書きましょう。
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = ヒント：1つ上の行の{ $remainder }は、{ $step }回目の割り算{ $division }の余りです。
try-back-hint-put-rule = ヒント：その割り算の式を変形して{ $remainder }を{ $dividend }と{ $divisor }で表し、1つ上の行の{ $remainder }のところに代入します。それから、それぞれの数の項をまとめましょう。
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = 割り算をする必要はありません。0はどんな整数の倍数でもあるので、答えは{ $gcd }です。gcdの出力は{ $printed }です。
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] 最後の割る数{ $divisor }は、gcdが出力した答えと同じです。
       *[yours] あなたの最後の割る数{ $divisor }は、gcdが出力した答えと同じです。
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] 最後の割る数{ $divisor }は、gcdの出力{ $printed }とちがいます。
       *[yours] あなたの最後の割る数{ $divisor }は、gcdの出力{ $printed }とちがいます。
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = { $count }回の割り算のうち、{ $done }回まで進みました。gcdの出力は{ $printed }です。
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] もとの組の順番と符号で書くと、最後の行は{ $identity }です。
       *[yours] もとの組の順番と符号で書くと、あなたの最後の行は{ $identity }です。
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
        [table] qとrについて：ここでの商は負の数になりません。{ $dividend }の中に{ $divisor }が何回まるごと入るかを数えたものだからです。
       *[division] ここでの商は負の数になりません。{ $dividend }の中に{ $divisor }が何回まるごと入るかを数えたものだからです。
    }
try-division-negative-remainder =
    { $where ->
        [table] qとrについて：余りは負の数になりません。余りは割ったあとに残る数で、0以上{ $divisor }未満です。
       *[division] 余りは負の数になりません。余りは割ったあとに残る数で、0以上{ $divisor }未満です。
    }
try-division-too-much =
    { $where ->
        [table] qとrについて：{ $quotient } × { $divisor } = { $product }で、{ $dividend }より大きくなります。
       *[division] { $quotient } × { $divisor } = { $product }で、{ $dividend }より大きくなります。
    }
try-division-not-dividend =
    { $where ->
        [table] qとrについて：{ $quotient } × { $divisor } = { $product }、{ $product } + { $remainder } = { $made }で、{ $dividend }になりません。
       *[division] { $quotient } × { $divisor } = { $product }、{ $product } + { $remainder } = { $made }で、{ $dividend }になりません。
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] qとrについて：{ $quotient } × { $divisor } = { $product }、{ $product } + { $remainder } = { $made }ですが、余りの{ $remainder }が{ $divisor }以上です。
       *[division] { $quotient } × { $divisor } = { $product }、{ $product } + { $remainder } = { $made }ですが、余りの{ $remainder }が{ $divisor }以上です。
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = { $row }行目：上の2行は、{ $before }と、{ $above }です。
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = { $sum }にもなりますが、その行のsとtは、rと同じように上の2行から求めます。
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = どの行でもr = s{ panel-dot }{ $a } + t{ panel-dot }{ $b }ですが、ここでは{ $sum }で、{ $r }になりません。
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = 正解です：{ $entries }。
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = 正解です：{ $entries }。余りが0になったので、表は終わりです。1つ上の行に、答えとそのsとtがあります。
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = ヒント：{ $dividend }を{ $divisor }で割ります。qは、{ $dividend }の中に{ $divisor }が何回まるごと入るかです。sとtは、rと同じように上の2行から求めます。
try-table-hint-rule = ヒント：qは、{ $divisor }をかけても{ $dividend }をこえない、いちばん大きい整数です。rは、{ $dividend }からその積を引いた残りで、0以上{ $divisor }未満です。r、s、tはどれも、2つ上の行の値から「q × 1つ上の行の値」を引いたものです。
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = 0があるので、割り算はありません。最初の行{ $row }に答えがあり、gcdの出力は{ $printed }です。
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] 余りが0でない最後の行は{ $r }、{ $s }、{ $t }で、このrがgcdの出力した答えです。
       *[yours] あなたの、余りが0でない最後の行は{ $r }、{ $s }、{ $t }で、このrがgcdの出力した答えです。
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] 余りが0でない最後の行は{ $r }、{ $s }、{ $t }で、このrはgcdの出力{ $printed }とちがいます。
       *[yours] あなたの、余りが0でない最後の行は{ $r }、{ $s }、{ $t }で、このrはgcdの出力{ $printed }とちがいます。
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = もとの組の順番と符号で書くと：{ $identity }。

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = 逆数{ $index }：{ $factor }{ panel-dot }xが{ $modulus }の倍数より1大きくなるような、0から{ $top }までのxを求めましょう。
# $left is what the product leaves over.
try-inverse-not-one = { $product }となり、余りは1ではなく{ $left }です。
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }なので、{ $x }も逆数です。でも、求めるのは0から{ $top }までの逆数です。
try-inverse-right = 正解です：{ $product }。
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = ヒント：{ $number }と{ $modulus }のベズーの等式を見てみましょう。逆にたどっても、表を使ってもかまいません。
try-inverse-hint-rule = ヒント：ベズーの等式から、{ $factor }{ panel-dot }x + { $modulus }{ panel-dot }y = 1となる整数x、yがわかります。すると{ $factor }{ panel-dot }xは、{ $modulus }の倍数より1大きくなります。そのxに{ $modulus }をたしたり引いたりして、0 … { $top }の中に入れましょう。
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcdの出力は{ $gcd }です。2つの数は互いに素なので、それぞれに、もう一方の絶対値を法とする逆数があります。
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] { $modulus }を法とする{ $number }の逆数：{ $x }（{ $product }）。
       *[yours] あなたが求めた、{ $modulus }を法とする{ $number }の逆数：{ $x }（{ $product }）。
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = { $sum } = { $c }となる整数x、yを求めましょう。ないと思ったら「解はない」を押しましょう。
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = { $sum } = { $c }となる整数x、yはありません。{ $a }と{ $b }の最大公約数が、{ $c }を割り切らないからです
try-equation-right = 正解です：{ $put } = { $c }。
try-equation-wrong = { $put } = { $made }で、{ $c }になりません。
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = 解はあります。{ $a }と{ $b }の最大公約数は、{ $c }を割り切ります。
try-equation-right-none = 正解です。解はありません。{ $sum }はいつも{ $a }と{ $b }の最大公約数の整数倍ですが、{ $c }はそうではありません。
try-equation-hint-where = ヒント：{ $a }と{ $b }の最大公約数と、そのベズーの等式を見てみましょう。逆にたどっても、表を使ってもかまいません。
try-equation-hint-rule = ヒント：{ $sum }はいつも{ $a }と{ $b }の最大公約数の整数倍で、ベズーの等式ではちょうど1倍になります。だから、その最大公約数が{ $c }を割り切るときは、ベズーの等式のxとyをそれぞれ「{ $c } ÷ 最大公約数」倍すれば、解になります。割り切らないときは、解はありません。
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = すべての解：x = { $x }、y = { $y }をもとに、kをどんな整数にしても解になり、しかもほかの解がもれないように、xとyのkの係数を決めましょう。
try-every-not-zero = { $put } = { $made }で、0になりません。kが1増えるたびに、和が{ $made }ずつ変わってしまいます。
try-every-zero-steps = { $put } = { $made }ですが、kの係数が0では、xもyも変わりません。
try-every-smaller = { $put } = { $made }なので、和は変わりません。でも、もっと小さい係数でも和は変わらないので、その間にある解がもれてしまいます。
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = 正解です：すべての解は{ $every }（kは整数）です。
try-every-hint-where = ヒント：kが1増えたときのxの変化とyの変化を合わせて、{ $sum }が変わらないようにします。
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = ヒント：打ち消し合うには、{ $factorA }{ panel-dot }(xのkの係数) + { $factorB }{ panel-dot }(yのkの係数) = 0となればよいです。{ $a }と{ $b }をそれぞれ最大公約数で割り、2つを入れかえて、一方の符号を変えましょう。
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcdの出力は{ $printed }で、{ $c }を割り切らないので、解はありません。
try-equation-closing-none-said =
    { $whose ->
        [shown] 表示したステップのとおり、解はありません。
       *[yours] あなたの答えのとおり、解はありません。
    }
try-equation-closing-some = gcdの出力は{ $printed }で、{ $c }を割り切るので、解があります。
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] 解：{ $solution }。
       *[yours] あなたの解：{ $solution }。
    }
try-equation-closing-every =
    { $whose ->
        [shown] 表示したすべての解：{ $every }。
       *[yours] あなたが書いたすべての解：{ $every }。
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] { $signed }の絶対値{ $magnitude }のはしご算：各段で、残った数を「素数 × ほかの整数」の形に書き、1が残るまで続けます。1段目：{ $number }。
       *[no] { $magnitude }のはしご算：各段で、残った数を「素数 × ほかの整数」の形に書き、1が残るまで続けます。1段目：{ $number }。
    }
# A later rung, number $rung.
try-rung-ask = { $magnitude }のはしご算、{ $rung }段目：{ $number }。
try-rung-not-prime = { $prime }は素数ではありません。素数とは、1より大きい整数で、約数が1と自分自身だけの数です。
try-rung-not-factor = { $prime }は{ $number }の約数ではありません。{ $number } ÷ { $prime }は整数になりません。
try-rung-divides-not-prime = { $prime }は{ $number }を割り切りますが、素数ではありません。1と自分自身のほかにも約数があります。
try-rung-not-product = { $prime } × { $other } = { $product }で、{ $number }になりません。
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = 正解です：{ $rungWritten }。
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = 正解です：{ $rungWritten }。1になったので、はしご算は終わりです：{ $magnitude } = { $factors }。
try-rung-hint-where = ヒント：{ $number }を、小さい素数から順に割ってみましょう。
try-rung-hint-rule = ヒント：{ $number }を割り切る最初の素数が素因数で、もう一方の因数は、{ $number }をその素数で割った数です。{ $number }の平方根までのどの素数でも割り切れなければ、{ $number }自身が素数で、もう一方の因数は1です。
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = 2つのはしご算から、{ $a }と{ $b }の最大公約数を求めましょう。
try-end-ask-lcm = 2つのはしご算から、{ $a }と{ $b }の最小公倍数を求めましょう。
try-end-not-positive-gcd = { $value }は正の数ではありませんが、{ $a }と{ $b }の最大公約数は正の数です。
try-end-not-positive-lcm = { $value }は正の数ではありませんが、{ $a }と{ $b }の最小公倍数は正の数です。
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value }は{ $number }の約数ではありません。{ $number } ÷ { $value }は整数になりません。
try-end-not-multiple = { $value }は{ $number }の倍数ではありません。{ $value } ÷ { $number }は整数になりません。
try-end-not-greatest = { $value }は{ $a }と{ $b }の両方を割り切りますが、最大公約数ではありません。両方のはしご算にある素数がぬけているか、ある素数をかける回数が、両方のはしご算にある回数より少なくなっています。
try-end-not-least = { $value }は{ $a }と{ $b }の公倍数ですが、最小公倍数ではありません。ある素数を、どちらのはしご算よりも多くかけているか、どちらにもない素数をかけています。
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = 正解です：{ $endWritten }。
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = 正解です：{ $endWritten } = { $factors }。
try-end-hint-gcd-where = ヒント：両方のはしご算に出てくる素数をさがしましょう。
try-end-hint-gcd-rule = ヒント：両方のはしご算に出てくる素数を、少ないほうの回数だけとって、かけ合わせます。両方に出てくる素数がなければ、答えは1です。
try-end-hint-lcm-where = ヒント：どちらかのはしご算に出てくる素数を、すべて見てみましょう。
try-end-hint-lcm-rule = ヒント：どちらかのはしご算に出てくる素数を、多いほうの回数だけとって、かけ合わせます。
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1には素因数がないので、はしご算の段はありません。
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = { $magnitude }のはしご算は、{ $rungs }段のうち{ $done }段まで進みました。
try-primes-closing-ladder =
    { $whose ->
        [shown] { $magnitude }のはしご算：{ $magnitude } = { $factors }。
       *[yours] あなたの{ $magnitude }のはしご算：{ $magnitude } = { $factors }。
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] 最大公約数{ $value }は、gcdが出力した答え{ $printed }と同じです。
       *[yours] あなたの最大公約数{ $value }は、gcdが出力した答え{ $printed }と同じです。
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] 最大公約数{ $value }は、gcdの出力{ $printed }とちがいます。
       *[yours] あなたの最大公約数{ $value }は、gcdの出力{ $printed }とちがいます。
    }
try-primes-closing-printed = gcdの出力は{ $printed }です。
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] 最小公倍数は{ $value }です。gcdの答えから求めると、{ $a } × { $b } ÷ { $printed } = { $made }です。
       *[yours] あなたの最小公倍数は{ $value }です。gcdの答えから求めると、{ $a } × { $b } ÷ { $printed } = { $made }です。
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = 練習
# Over the levels' buttons.
practice-levels = レベル
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] 割り算が少ない
        [more] 割り算がやや多い
       *[most] 割り算が多い
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name }（{ $least }〜{ $most }回）、負の数や0もある
        [signs] { $name }（{ $least }〜{ $most }回）、負の数もある
       *[none] { $name }（{ $least }〜{ $most }回）
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused }「{ practice-next }」を押すと、選んだレベルの問題が出ます。
# Why a link gives no pairs.
practice-link-damaged = リンクがこわれているので、問題が出せません。
practice-link-empty = このリンクには、練習する問題が入っていません。
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = このリンクからは問題が出せません：{ $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted }は、12,18のようにコンマをはさんだ2つの整数ではありません。
practice-pair-past = { $quoted }には、gcdが読める{ $min }から{ $max }までの範囲をこえる数があります。
practice-pair-zeros = 0,0には最大公約数がありません。0,0はgcdの入力を終わらせます。
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [1] リンクの1か所を省きました：{ $wrong }
       *[other] リンクの{ $count }か所を省きました。その最初の1つ：{ $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [1] リンクに{ $most }問より多く入っているので、最後の1問を省きました。
       *[other] リンクに{ $most }問より多く入っているので、最後の{ $count }問を省きました。
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] 割り算が少ない問題：
        [more] 割り算がやや多い問題：
       *[most] 割り算が多い問題：
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] リンクの問題は、これで終わりです。割り算が少ない問題：
        [more] リンクの問題は、これで終わりです。割り算がやや多い問題：
       *[most] リンクの問題は、これで終わりです。割り算が多い問題：
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = リンクの{ $count }問のうち{ $index }問目：
# $pair is the pair, as pair-asked writes it.
practice-work-out = { $pair }を求めましょう。

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = 一方の数が0です。{ $pair }はいくつでしょう。
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = 最大公約数
    .enter = 最大公約数を入力してください。
practice-zero-show = 答えを見る
practice-zero-not-whole = それは整数ではありません。
practice-zero-right = 正解です：0はどんな整数の倍数でもあるので、{ $pair }は{ $value }です。これは、{ $other }の約数のうちでいちばん大きい数です。
practice-zero-not-positive = 最大公約数は1以上です。
practice-zero-not-divisor = { $value }は{ $other }を割り切りません。
practice-zero-not-greatest = { $value }は0も{ $other }も割り切りますが、両方を割り切る数の中でいちばん大きい数ではありません。
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = ヒント：0がどの整数の倍数になるか、考えてみましょう。
practice-zero-hint-rule = ヒント：どんな整数nでも0 = 0 { panel-times } nなので、0はどんな整数の倍数でもあり、どんな整数も0の約数です。だから、0と{ $other }の公約数は、{ $other }の約数と同じです。
# What Show the answer says: $answer is the answer.
practice-zero-shown = 答え：0はどんな整数の倍数でもあるので、{ $pair }は{ $answer }です。

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcdはこの問題に答えを出しませんでした。理由は記録に書いてあります。
practice-printed = gcdの出力：<code>{ $answer }</code>
practice-next = 次の問題
practice-leave = 練習を終わる
# The button that sets the tally, beside it, back to none.
practice-reset = リセット
    .aria-label = 解いた問題の記録をリセット

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = 先生用：選んだ問題のリンクを作る
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = 解く順に並べた問題（例：12,18; 270,192）
practice-copy = 練習用リンクをコピー
practice-show-code = QRコードで表示
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = 12,18; 270,192のように、問題を入力してください。
practice-pairs-too-many = 1つのリンクに入れられる問題は{ $most }問までです。いまは{ $count }問あります。
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [1] この問題を練習するリンクをコピーしました：
       *[other] この{ $count }問を順に練習するリンクをコピーしました：
    }
practice-to-copy =
    { $count ->
        [1] この問題を練習するリンクです。ここからコピーしてください：
       *[other] この{ $count }問を順に練習するリンクです。ここからコピーしてください：
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [1] スキャンすると、この問題を練習できます
       *[other] スキャンすると、この{ $count }問を順に練習できます
    }
    .aria-label = 練習用リンクのQRコード

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = リンクの問題の結果
link-result-send = QRコードにして先生に見せるか、リンクをコピーして先生に送りましょう。
link-result-show = 結果をQRコードで表示
link-result-copy = 結果のリンクをコピー
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = 結果のリンクをコピーしました。
link-result-not-copied = 結果のリンクをコピーできませんでした。ここで選んで、コピーしてください。
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = あなたの結果：スキャンすると表で見られます
    .aria-label = 結果のリンクのQRコード

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = 生徒の結果
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
       *[other] 全{ $count-digits }問のうち、自力で解いた問題が{ $alone }問、ヒントや答えを見て解いた問題が{ $helped }問、終わっていない問題が{ $unfinished }問です。
    }
result-caption = リンクの問題を順に並べ、それぞれをどう解いたかを示した表
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = 問題
result-result = 結果
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] 自力で解いた
        [helped] ヒントや答えを見て解いた
       *[unfinished] 終わっていない
    }
# Under the table: what the link's check characters are worth.
result-honesty = このリンクが確かめるのは、途中で切れていないか、打ちまちがいがないかだけです。証明にはなりません。結果をわざと書きかえて、確かめ用の文字を計算し直すことは、だれにでもできます。
result-close = 結果を閉じる
# In place of the table, for a link that cannot be read.
result-damaged = この結果のリンクは、途中で切れているか、打ちまちがいがあるので、結果を表示できません。もう一度送ってもらってください。
result-no-result = この結果のリンクからは、結果が出せません：結果のない問題があります。
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = この結果のリンクからは、結果が出せません：{ $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = 閉じる
# Said in place of the code, beside the button that asked for it.
qr-failed = QRコードを読み込めませんでした。接続を確かめて、もう一度試してください。
qr-too-long = このリンクは長すぎて、QRコードにできません。代わりにコピーしてください。
