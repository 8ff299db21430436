# Слова страницы по-русски, в порядке en.ftl.
#
# Решения переводчика, одни на весь файл:
# - gcd (наибольший общий делитель) — НОД, в полных фразах «наибольший общий
#   делитель»; lcm — НОК, «наименьшее общее кратное». Имя программы gcd и её
#   собственный вывод («GCD(a,b) = g», приглашение, « (relatively prime)»)
#   не переводятся; программа gcd — мужского рода («gcd напечатал»).
# - Знак умножения — точка «·», как в школьной алгебре (panel-times и
#   panel-dot); знак деления ÷ и / английского текста — двоеточие «:»
#   (также panel-divided). Перед « · » между числами в предложениях стоит
#   неразрывный пробел, чтобы строка не начиналась со знака умножения.
# - В формулах — НОД(12, 18) и НОК(12, 18): числа целые, поэтому через запятую,
#   а не через точку с запятой.
# - Деление с остатком: делимое = неполное частное · делитель + остаток, в
#   том порядке, в каком его рисует страница; «неполное частное» и «остаток».
# - Bézout's identity — «соотношение Безу»; extended table — «таблица
#   расширенного алгоритма Евклида»; working back — «обратный ход».
# - magnitude — «модуль числа»; где речь об обратном по модулю, вместо этого
#   «без знака», чтобы не путать два «модуля».
# - relatively prime — «взаимно простые»; modular inverse — «обратное по
#   модулю».
# - К ученику — на «ты», как в школьных обучающих программах; слова для
#   учителя (ссылка с парами, результат ученика) — без «ты» и «вы».
# - Кавычки — «ёлочки». Числительные с существительными — по формам one, few,
#   many, other; где после числа стоит предлог (из, до, у, для), падеж
#   выбран отдельным вариантом.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd: калькулятор наибольшего общего делителя
description =
    .content = Найди наибольший общий делитель двух целых чисел и посмотри алгоритм Евклида шаг за шагом. Всё работает в браузере, никуда ничего не отправляется.
# The words after "gcd" in the page's heading.
subtitle = наибольший общий делитель
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = Язык
# Shown where the browser has no WebAssembly.
needs = Эта страница запускает gcd прямо в браузере, и для этого ей нужен WebAssembly, а в этом браузере его нет или он отключён.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = Эта страница открыта как файл, а из такой страницы браузеры не дают загрузить gcd. Запусти для её папки веб-сервер и открой страницу через него, например с помощью Python:
from-disk-open = затем открой <a>http://localhost:8000/</a>.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcd загружается…
    .data-status = Не удалось запустить gcd: файл { $file } не загрузился ({ $status }). Нажми «Начать заново», чтобы попробовать ещё раз.
    .data-connection = Не удалось запустить gcd: файл { $file } не загрузился (прервалась связь). Нажми «Начать заново», чтобы попробовать ещё раз.
    .data-unknown = Не удалось запустить gcd: один из его файлов не загрузился. Нажми «Начать заново», чтобы попробовать ещё раз.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = Вывод gcd
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = Введи два целых числа через запятую или два нуля, чтобы закончить
line-hint = Под консолью — шаги каждого ответа; клавиша Tab переводит к ним.
# The buttons under the console.
to-steps = Показать шаги
end-input = Закончить ввод
start-again = Начать заново
new-pair = Новая пара
two-boxes = Два поля

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } и { $second }
list-more = { $first }, { $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first } { $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
# Russian schools quote in «ёлочки».
quoted = «{ $text }»

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = НОД({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = НОД({ $first }, { $second })
formula-lcm = НОК({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
# The numbers are whole, so a comma is not read as a decimal comma here.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = Шаги алгоритма Евклида
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = Здесь появятся шаги последнего ответа.
    .data-status = Шаги показать нельзя: файл { $file } не загрузился ({ $status }). При следующем ответе страница попробует снова.
    .data-connection = Шаги показать нельзя: файл { $file } не загрузился (прервалась связь). При следующем ответе страница попробует снова.
    .data-other = Шаги показать нельзя: { $failure }. При следующем ответе страница попробует снова.
copy-link = Скопировать ссылку
print = Печать

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd> is as the language's keyboards label it.
typing = Введи два целых числа через запятую, например <kbd>12,18</kbd>, и нажми <kbd>Enter</kbd> (на телефоне — клавишу отправки); <kbd>0,0</kbd> завершает работу. gcd работает прямо на этой странице: никуда ничего не отправляется.
keys = <kbd>↑</kbd> и <kbd>↓</kbd> вызывают ранее введённые строки, <kbd>Ctrl-U</kbd> стирает строку, <kbd>Ctrl-D</kbd> в пустой строке завершает ввод, <kbd>Ctrl-C</kbd> останавливает gcd, если не выделен текст. Чтобы увидеть шаги ответа, щёлкни по нему или нажимай <kbd>Alt-↑</kbd> и <kbd>Alt-↓</kbd>; клавиша <kbd>Tab</kbd> из строки ввода переводит к шагам.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = «Закончить ввод» передаёт набранное и завершает ввод; «Начать заново» запускает gcd заново. Коснись ответа, чтобы увидеть его шаги, или нажми «Показать шаги», чтобы перейти к ним.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: наибольший общий делитель
    .description = Наибольший общий делитель пар целых чисел по алгоритму Евклида — в браузере, даже без интернета.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D is the
# key's name. 12,18 is typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd получил «{ $text }» и ждёт цифры после этого знака.
        [first-digits] Пока у gcd есть { $text }. После Ctrl-D строка ушла к gcd незаконченной, поэтому он ждёт, не будет ли ещё цифр: введи запятую и второе число, затем нажми Enter.
        [after-first] gcd получил { $first } и ждёт, будет ли дальше запятая.
        [after-comma] gcd получил { $first } и запятую и ждёт второе число.
        [second-sign] gcd получил { $first } и запятую, затем «{ $text }», и ждёт цифры после этого знака.
        [second-digits] gcd получил { $first } и запятую, а затем пока { $text }. После Ctrl-D строка ушла к gcd незаконченной, поэтому он ждёт, не будет ли ещё цифр: нажми Enter, чтобы закончить строку.
       *[blank] gcd пропускает пустые строки и не пишет новое приглашение: он всё ещё ждёт два числа, например 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd ждёт продолжения ввода, но страница не может объяснить, на каком месте чтения он остановился.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd завершил работу так, что страница не может это объяснить.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
# [1] is the one line alone; 21 lines and more take the plural sentence too.
# $line comes after a dash, in the nominative, as reading-empty-line is.
run-untyped =
    { $count ->
        [1] Строка { $from } из ссылки не введена (это { $line }): gcd завершил работу на строке { $last }, которую прочитал как 0,0.
        [one] Строки с { $from } по { $to } из ссылки не введены (первая из них — { $line }): gcd завершил работу на строке { $last }, которую прочитал как 0,0.
        [few] Строки с { $from } по { $to } из ссылки не введены (первая из них — { $line }): gcd завершил работу на строке { $last }, которую прочитал как 0,0.
        [many] Строки с { $from } по { $to } из ссылки не введены (первая из них — { $line }): gcd завершил работу на строке { $last }, которую прочитал как 0,0.
       *[other] Строки с { $from } по { $to } из ссылки не введены (первая из них — { $line }): gcd завершил работу на строке { $last }, которую прочитал как 0,0.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [1] Строка { $from } из ссылки не введена (это { $line }): gcd завершил работу раньше.
        [one] Строки с { $from } по { $to } из ссылки не введены (первая из них — { $line }): gcd завершил работу раньше.
        [few] Строки с { $from } по { $to } из ссылки не введены (первая из них — { $line }): gcd завершил работу раньше.
        [many] Строки с { $from } по { $to } из ссылки не введены (первая из них — { $line }): gcd завершил работу раньше.
       *[other] Строки с { $from } по { $to } из ссылки не введены (первая из них — { $line }): gcd завершил работу раньше.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C). Keep the numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd завершил работу с кодом 0: в каждой прочитанной паре были оба числа.
        [1] gcd завершил работу с кодом 1: не удалось прочитать ввод или записать вывод.
        [2] gcd завершил работу с кодом 2: в какой-то паре не хватало числа или число было слишком большим.
        [130] gcd остановлен клавишами Ctrl-C.
       *[other] gcd завершил работу с кодом { $status }.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = Не удалось запустить gcd: файл { $file } не загрузился ({ $status }).
run-failed-connection = Не удалось запустить gcd: файл { $file } не загрузился (прервалась связь).
run-failed-other = Не удалось запустить gcd: { $failure }.
run-again = Нажми Enter или «Начать заново», чтобы запустить gcd ещё раз.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = Строки из ссылки не введены: ссылка повреждена, поэтому ничего не введено.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = Строки из ссылки не введены: в ссылке слишком много символов (можно не больше { $limit }), поэтому ничего не введено.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = Ссылка указывает ответ { $quoted }, но ответа с таким номером нет (ответы нумеруются с 1), поэтому показан последний ответ.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = Ссылка указывает ответ номер { $asked }, но её строки не дали ни одного ответа.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [1] Ссылка указывает ответ номер { $asked }, но её строки дали только один ответ, поэтому показан он.
        [one] Ссылка указывает ответ номер { $asked }, но её строки дали всего { $count-digits } ответ, поэтому показан последний.
        [few] Ссылка указывает ответ номер { $asked }, но её строки дали всего { $count-digits } ответа, поэтому показан последний.
        [many] Ссылка указывает ответ номер { $asked }, но её строки дали всего { $count-digits } ответов, поэтому показан последний.
       *[other] Ссылка указывает ответ номер { $asked }, но её строки дали всего { $count-digits } ответа, поэтому показан последний.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] Первое число
       *[second] Второе число
    }
    .sign =
        { $which ->
            [first] +/−, знак первого числа
           *[second] +/−, знак второго числа
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = Спросить gcd
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = Введи число в каждое поле, затем нажми «Спросить gcd».

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [1] Скопирована ссылка, которая вводит строку этого запуска:{ " " }
                [one] Скопирована ссылка, которая вводит { $total-digits } строку этого запуска:{ " " }
                [few] Скопирована ссылка, которая вводит { $total-digits } строки этого запуска:{ " " }
                [many] Скопирована ссылка, которая вводит { $total-digits } строк этого запуска:{ " " }
               *[other] Скопирована ссылка, которая вводит { $total-digits } строки этого запуска:{ " " }
            }
        [none] Скопирована ссылка, которая не вводит ни одной строки этого запуска: уже первая длиннее, чем вмещает ссылка:{ " " }
       *[some]
            { $total ->
                [one] Скопирована ссылка, которая вводит первые { $count } из { $total-digits } строки этого запуска — столько, сколько вмещает ссылка:{ " " }
                [few] Скопирована ссылка, которая вводит первые { $count } из { $total-digits } строк этого запуска — столько, сколько вмещает ссылка:{ " " }
                [many] Скопирована ссылка, которая вводит первые { $count } из { $total-digits } строк этого запуска — столько, сколько вмещает ссылка:{ " " }
               *[other] Скопирована ссылка, которая вводит первые { $count } из { $total-digits } строки этого запуска — столько, сколько вмещает ссылка:{ " " }
            }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [1] Ссылка, которая вводит строку этого запуска; скопируй её отсюда:{ " " }
                [one] Ссылка, которая вводит { $total-digits } строку этого запуска; скопируй её отсюда:{ " " }
                [few] Ссылка, которая вводит { $total-digits } строки этого запуска; скопируй её отсюда:{ " " }
                [many] Ссылка, которая вводит { $total-digits } строк этого запуска; скопируй её отсюда:{ " " }
               *[other] Ссылка, которая вводит { $total-digits } строки этого запуска; скопируй её отсюда:{ " " }
            }
        [none] Ссылка, которая не вводит ни одной строки этого запуска (уже первая длиннее, чем вмещает ссылка); скопируй её отсюда:{ " " }
       *[some]
            { $total ->
                [one] Ссылка, которая вводит первые { $count } из { $total-digits } строки этого запуска — столько, сколько вмещает ссылка; скопируй её отсюда:{ " " }
                [few] Ссылка, которая вводит первые { $count } из { $total-digits } строк этого запуска — столько, сколько вмещает ссылка; скопируй её отсюда:{ " " }
                [many] Ссылка, которая вводит первые { $count } из { $total-digits } строк этого запуска — столько, сколько вмещает ссылка; скопируй её отсюда:{ " " }
               *[other] Ссылка, которая вводит первые { $count } из { $total-digits } строки этого запуска — столько, сколько вмещает ссылка; скопируй её отсюда:{ " " }
            }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] Шаги для GCD({ $first },{ $second }) = { $result }, последний ответ:
       *[earlier] Шаги для GCD({ $first },{ $second }) = { $result }, ответ { $index } из { $count }:
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] Шаги для GCD({ $first },{ $second }), последний ответ:
       *[earlier] Шаги для GCD({ $first },{ $second }), ответ { $index } из { $count }:
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [1] Перед этими есть ещё { $count-digits } ответ с примечанием: выбери его, чтобы прочитать примечание.
        [one] Перед этими есть ещё { $count-digits } ответ с примечаниями: выбери любой, чтобы прочитать его примечание.
        [few] Перед этими есть ещё { $count-digits } ответа с примечаниями: выбери любой, чтобы прочитать его примечание.
        [many] Перед этими есть ещё { $count-digits } ответов с примечаниями: выбери любой, чтобы прочитать его примечание.
       *[other] Перед этими есть ещё { $count-digits } ответа с примечаниями: выбери любой, чтобы прочитать его примечание.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = Ответ { $index }, GCD({ $first },{ $second }): { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = Последний ответ:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [1] Ещё у одного ответа перед этим тоже есть примечание; панель его показывает.
        [one] Ещё у { $count-digits } ответа перед этим тоже есть примечания; панель их показывает.
        [few] Ещё у { $count-digits } ответов перед этим тоже есть примечания; панель их показывает.
        [many] Ещё у { $count-digits } ответов перед этим тоже есть примечания; панель их показывает.
       *[other] Ещё у { $count-digits } ответа перед этим тоже есть примечания; панель их показывает.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
# The sentences put it, and quoted lines, only where the nominative stands.
reading-empty-line = пустая строка
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before }, затем { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
# Every name is masculine, so that it stands as it is after "нашёл",
# "пропустил" and before "похож" and "отбросил его".
reading-character =
    { $name ->
        [blank] пробел
        [tab] знак табуляции
        [line-end] конец строки
        [vertical-tab] знак вертикальной табуляции
        [form-feed] знак перевода страницы
        [carriage-return] знак возврата каретки
        [comma] знак запятой
        [code] символ U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] Пробел
            [tab] Знак табуляции
            [line-end] Конец строки
            [vertical-tab] Знак вертикальной табуляции
            [form-feed] Знак перевода страницы
            [carriage-return] Знак возврата каретки
            [comma] Запятая
            [code] Символ U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = Введено: { $lines }.
reading-from-lines = Этот ответ получен из такого текста: { $read }; начинается он в строке { $line }.
reading-from-line =
    { $part ->
        [rest] Этот ответ получен из текста { $read }: это оставшаяся часть строки { $line }.
       *[part] Этот ответ получен из текста { $read }: это часть строки { $line }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = Эту часть gcd прочитал как обычную пару.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } похож на цифру, но gcd не прочитал его как цифру, поэтому числа не нашёл и оставил { $earlier ->
        [yes] { $first } и { $second } из предыдущей пары
       *[no] { $first } и { $second } (предыдущей пары не было, поэтому это начальное значение { $first })
    }.
reading-no-number =
    { $character } — не число, поэтому gcd числа не нашёл и оставил { $earlier ->
        [yes] { $first } и { $second } из предыдущей пары
       *[no] { $first } и { $second } (предыдущей пары не было, поэтому это начальное значение { $first })
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign } без цифры после него — не число, поэтому gcd числа не нашёл и оставил { $first } и { $second } из предыдущей пары; знак { $sign } он отбросил, и ввод закончился.
               *[no] { $sign } без цифры после него — не число, поэтому gcd числа не нашёл и оставил { $first } и { $second } из предыдущей пары; знак { $sign } он отбросил и пропустил { $character } после него.
            }
       *[no]
            { $ended ->
                [yes] { $sign } без цифры после него — не число, поэтому gcd числа не нашёл и оставил { $first } и { $second } (предыдущей пары не было, поэтому это начальное значение { $first }); знак { $sign } он отбросил, и ввод закончился.
               *[no] { $sign } без цифры после него — не число, поэтому gcd числа не нашёл и оставил { $first } и { $second } (предыдущей пары не было, поэтому это начальное значение { $first }); знак { $sign } он отбросил и пропустил { $character } после него.
            }
    }
reading-no-comma-ended =
    Ввод закончился после { $typed } без запятой, поэтому gcd прочитал { $read } как первое число, а вторым оставил { $earlier ->
        [yes] { $second } — второе число предыдущей пары
       *[no] { $second } (предыдущей пары не было, поэтому это начальное значение { $second })
    }.
reading-no-comma =
    Сразу после { $typed } gcd нашёл { $character }, а не запятую, и отбросил его, поэтому прочитал { $read } как первое число, а вторым оставил { $earlier ->
        [yes] { $second } — второе число предыдущей пары
       *[no] { $second } (предыдущей пары не было, поэтому это начальное значение { $second })
    }.
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    После { $typed } gcd пропустил { $over }, нашёл { $character }, а не запятую, и отбросил его, поэтому прочитал { $read } как первое число, а вторым оставил { $earlier ->
        [yes] { $second } — второе число предыдущей пары
       *[no] { $second } (предыдущей пары не было, поэтому это начальное значение { $second })
    }.
reading-comma-ended =
    Ввод закончился после запятой, поэтому gcd прочитал { $read } как первое число, а вторым оставил { $earlier ->
        [yes] { $second } — второе число предыдущей пары
       *[no] { $second } (предыдущей пары не было, поэтому это начальное значение { $second })
    }.
reading-comma-no-number =
    После запятой стоит { $character }, а не число, поэтому gcd прочитал { $read } как первое число, а вторым оставил { $earlier ->
        [yes] { $second } — второе число предыдущей пары
       *[no] { $second } (предыдущей пары не было, поэтому это начальное значение { $second })
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] После запятой стоит { $sign } без цифры после него, а это не число, поэтому gcd прочитал { $read } как первое число, а вторым оставил { $second } — второе число предыдущей пары; знак { $sign } он отбросил, и ввод закончился.
               *[no] После запятой стоит { $sign } без цифры после него, а это не число, поэтому gcd прочитал { $read } как первое число, а вторым оставил { $second } — второе число предыдущей пары; знак { $sign } он отбросил и пропустил { $character } после него.
            }
       *[no]
            { $ended ->
                [yes] После запятой стоит { $sign } без цифры после него, а это не число, поэтому gcd прочитал { $read } как первое число, а вторым оставил { $second } (предыдущей пары не было, поэтому это начальное значение { $second }); знак { $sign } он отбросил, и ввод закончился.
               *[no] После запятой стоит { $sign } без цифры после него, а это не число, поэтому gcd прочитал { $read } как первое число, а вторым оставил { $second } (предыдущей пары не было, поэтому это начальное значение { $second }); знак { $sign } он отбросил и пропустил { $character } после него.
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = Запятая после { $typed } — это тот один символ, который gcd пропускает после пары, поэтому то, что идёт за ней, начинает следующую пару.
reading-skipped = После каждой прочитанной пары gcd пропускает один символ, какой бы он ни был: здесь это { $character } после { $typed }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } похож на цифру, но gcd не прочитал его как цифру.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } лежит вне промежутка от { $min } до { $max }, поэтому gcd взял вместо него { $used }.
# $typed is a number as typed across two lines, quoted; $value the number gcd read.
reading-joined = Предыдущая строка была отправлена клавишами Ctrl-D, которые не заканчивают строку, поэтому gcd продолжил читать сразу следующую: для него { $typed } — одно число, { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
        [one] Для gcd { $character } — это { $bytes } байт, а не один символ: по одному байту занимают только обычные латинские буквы, цифры и знаки.
        [few] Для gcd { $character } — это { $bytes } байта, а не один символ: по одному байту занимают только обычные латинские буквы, цифры и знаки.
        [many] Для gcd { $character } — это { $bytes } байтов, а не один символ: по одному байту занимают только обычные латинские буквы, цифры и знаки.
       *[other] Для gcd { $character } — это { $bytes } байта, а не один символ: по одному байту занимают только обычные латинские буквы, цифры и знаки.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] Он пропускает по одному байту, здесь — первый из { $bytes }.
        [2] Он пропускает по одному байту, здесь — второй из { $bytes }.
        [3] Он пропускает по одному байту, здесь — третий из { $bytes }.
       *[4] Он пропускает по одному байту, здесь — четвёртый из { $bytes }.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } — это { $value }.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = Итак, у gcd оказались 0 и 0, и он завершил работу, ведь 0,0 его завершает.
reading-zeros = Пара нулей завершает работу gcd.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = Текст { $text } gcd так и не прочитал.
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd прочитал числа этого ответа так, что страница не может это объяснить.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd читает пару как два числа, между которыми стоит запятая, так что, возможно, имелось в виду { $quoted }.
panel-meant-type = Ввести { $line } в строку gcd
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = Найти { $gcd } и { $lcm } по цепочке

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
panel-times = ·
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = ·
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
# Russian schools write a division with a colon, as this file does elsewhere.
panel-divided = :

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = Знаки не меняют ответа, поэтому деления выполняются с модулями чисел: { $larger } и { $smaller }.
euclid-zero = 0 делится на любое целое число, поэтому ответ — модуль другого числа, { $result }.
euclid-one-division = Уже первое деление даёт остаток 0: { $larger } делится на { $smaller }, поэтому ответ — { $result }.
euclid-last-remainder = Остаток 0 заканчивает деления; ответ — последний ненулевой остаток, { $result }.
euclid-coprime-remainder = Числа { $first } и { $second } взаимно простые: их последний ненулевой остаток равен 1, значит, общих делителей, кроме 1, у них нет.
euclid-coprime-divisor = Числа { $first } и { $second } взаимно простые: их наибольший общий делитель равен 1, значит, общих делителей, кроме 1, у них нет.
# For a pair typed smaller first.
euclid-larger-first = Деление меньшего числа на большее даёт неполное частное 0 ({ $smaller } = 0 · { $larger } + { $smaller }) и только меняет числа пары местами, поэтому, если сразу начать с большего числа, { $larger }, этот шаг не нужен.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Почему это работает и сколько нужно делений
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = 0 делится на любое целое число (любое число, умноженное на 0, даёт 0), поэтому общие делители чисел { $larger } и 0 — это просто делители числа { $larger }, а наибольший из них — само число { $larger }.
why-down = Если { $a } и { $b } делятся на какое-то число, то на него делится и { $a } − { $q } · { $b } = { $r }: если число укладывается целое число раз в каждое из них, то оно укладывается целое число раз и в то, что остаётся от одного после вычитания другого.
why-back = И обратно: если { $b } и { $r } делятся на какое-то число, то на него делится и { $q } · { $b } + { $r } = { $a }.
why-same = Значит, у { $a } и { $b } те же самые общие делители, что у { $b } и { $r }, и тот же наибольший из них. Каждое деление его сохраняет, а числа становятся меньше, пока остаток не станет равен 0. Тогда последний делитель, { $result }, делит сам себя и 0, а ни одно число больше { $result } не делит { $result }, поэтому это и есть ответ.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest.
lame-took =
    { $divisions ->
        [0] Для этого ответа не понадобилось ни одного деления. Больше всего делений среди пар, которые читает gcd, — { $most } — нужно для { $slowest } и { $next } (с любыми знаками и в любом порядке): это соседние числа Фибоначчи, где каждое равно сумме двух предыдущих (1, 1, 2, 3, 5, 8, 13, …).
        [one] Для этого ответа понадобилось { $divisions } деление. Больше всего делений среди пар, которые читает gcd, — { $most } — нужно для { $slowest } и { $next } (с любыми знаками и в любом порядке): это соседние числа Фибоначчи, где каждое равно сумме двух предыдущих (1, 1, 2, 3, 5, 8, 13, …).
        [few] Для этого ответа понадобилось { $divisions } деления. Больше всего делений среди пар, которые читает gcd, — { $most } — нужно для { $slowest } и { $next } (с любыми знаками и в любом порядке): это соседние числа Фибоначчи, где каждое равно сумме двух предыдущих (1, 1, 2, 3, 5, 8, 13, …).
        [many] Для этого ответа понадобилось { $divisions } делений. Больше всего делений среди пар, которые читает gcd, — { $most } — нужно для { $slowest } и { $next } (с любыми знаками и в любом порядке): это соседние числа Фибоначчи, где каждое равно сумме двух предыдущих (1, 1, 2, 3, 5, 8, 13, …).
       *[other] Для этого ответа понадобилось { $divisions } деления. Больше всего делений среди пар, которые читает gcd, — { $most } — нужно для { $slowest } и { $next } (с любыми знаками и в любом порядке): это соседние числа Фибоначчи, где каждое равно сумме двух предыдущих (1, 1, 2, 3, 5, 8, 13, …).
    }
# Russian writes an ordinal in digits with an ending ("94-е", "94-го"), the
# same for every number, so there is no choice by $index here; the choice by
# $more is the case after "для" (для 21 деления, для 94 делений).
lame-bound =
    { $more ->
        [one] У них все неполные частные, кроме последнего, равны 1, поэтому числа уменьшаются так медленно, как только возможно. Ламе доказал: если паре нужно n делений, где n не меньше { $from }, то большее число пары не меньше (n + 2)-го числа Фибоначчи. Для { $more } деления понадобилось бы { $index }-е число Фибоначчи, { $fibonacci }, а оно больше { $largest } — наибольшего модуля числа, который читает gcd.
        [few] У них все неполные частные, кроме последнего, равны 1, поэтому числа уменьшаются так медленно, как только возможно. Ламе доказал: если паре нужно n делений, где n не меньше { $from }, то большее число пары не меньше (n + 2)-го числа Фибоначчи. Для { $more } делений понадобилось бы { $index }-е число Фибоначчи, { $fibonacci }, а оно больше { $largest } — наибольшего модуля числа, который читает gcd.
        [many] У них все неполные частные, кроме последнего, равны 1, поэтому числа уменьшаются так медленно, как только возможно. Ламе доказал: если паре нужно n делений, где n не меньше { $from }, то большее число пары не меньше (n + 2)-го числа Фибоначчи. Для { $more } делений понадобилось бы { $index }-е число Фибоначчи, { $fibonacci }, а оно больше { $largest } — наибольшего модуля числа, который читает gcd.
       *[other] У них все неполные частные, кроме последнего, равны 1, поэтому числа уменьшаются так медленно, как только возможно. Ламе доказал: если паре нужно n делений, где n не меньше { $from }, то большее число пары не меньше (n + 2)-го числа Фибоначчи. Для { $more } деления понадобилось бы { $index }-е число Фибоначчи, { $fibonacci }, а оно больше { $largest } — наибольшего модуля числа, который читает gcd.
    }
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
# Here the choice is by $divisions, the case after "понадобилось".
lame-this-pair =
    { $divisions ->
        [one] Этому ответу понадобилось { $divisions } деление, поэтому его большее число должно быть не меньше { $index }-го числа Фибоначчи, { $fibonacci }; здесь оно равно { $larger }.
        [few] Этому ответу понадобилось { $divisions } деления, поэтому его большее число должно быть не меньше { $index }-го числа Фибоначчи, { $fibonacci }; здесь оно равно { $larger }.
        [many] Этому ответу понадобилось { $divisions } делений, поэтому его большее число должно быть не меньше { $index }-го числа Фибоначчи, { $fibonacci }; здесь оно равно { $larger }.
       *[other] Этому ответу понадобилось { $divisions } деления, поэтому его большее число должно быть не меньше { $index }-го числа Фибоначчи, { $fibonacci }; здесь оно равно { $larger }.
    }
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] Когда нужно всего 1 деление, оба числа равны { $larger }, а число делится само на себя нацело; так бывает с числами любого размера, вплоть до 1 и 1, поэтому правило действует, только начиная с n = { $from }.
       *[no] Когда нужно всего 1 деление, меньшее число, { $smaller }, делит большее, { $larger }, нацело; так бывает с числами любого размера, вплоть до 1 и 1, поэтому правило действует, только начиная с n = { $from }.
    }
section-picture = Рисунок Евклида
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = Рисовать нечего: { $reason }.
picture-schematic = Нарисовано схематично, не в масштабе: { $reason }.
picture-no-area = у прямоугольника { $width } на { $height } площадь равна нулю
picture-too-small = квадраты со стороной { $result } слишком малы рядом со стороной { $width }
picture-cut = Прямоугольник { $width } на { $height }, разрезанный на квадраты: { $bands }.
picture-cut-magnitudes = Прямоугольник { $width } на { $height } (по модулям чисел { $first } и { $second }), разрезанный на квадраты: { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
        [one] { $count } квадрат со стороной { $size }
        [few] { $count } квадрата со стороной { $size }
        [many] { $count } квадратов со стороной { $size }
       *[other] { $count } квадрата со стороной { $size }
    }
# Each band after the first, in the list.
picture-band = { $count } со стороной { $size }
picture-square = Квадрат { $result } на { $result } — это наибольший общий делитель: он укладывается в каждую сторону целое число раз.
picture-smallest-square = Самый маленький квадрат, { $result } на { $result }, — это наибольший общий делитель: он укладывается в каждую сторону целое число раз.
section-bezout = Соотношение Безу
bezout-lead = Ответ как сумма двух чисел, каждое из которых взято целое число раз:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = Когда одно из чисел равно 0, обратного хода нет, ведь нет делений: ответ, { $larger }, — это { $larger }, взятое один раз, а у 0 множитель может быть любым, здесь 0.
bezout-equal = { $smaller } делится само на себя, поэтому ответ — { $smaller }: второе число взято один раз, а первое — ни разу.
bezout-one-division = { $larger } делится на { $smaller }, поэтому ответ — { $smaller }, взятое один раз, а { $larger } не взято ни разу.
bezout-rows = В каждой строке вместо остатка подставляется то деление, которое его дало: обратный ход идёт от последнего деления с остатком, пока не останутся только { $one } и { $other }.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } — это { $minus }·{ $magnitude }, поэтому его множитель берётся с противоположным знаком: { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] Первое число, { $number }, — это { $minus }·{ $magnitude }, поэтому его множитель берётся с противоположным знаком: { $product } = { $magnitude }·{ $other }.
       *[second] Второе число, { $number }, — это { $minus }·{ $magnitude }, поэтому его множитель берётся с противоположным знаком: { $product } = { $magnitude }·{ $other }.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = Как найти
bezout-back = Обратным ходом
bezout-table = По таблице (s и t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = остатки: в первых двух строках стоят сами числа { $larger } и { $smaller }; в каждой следующей строке — остаток от деления числа, стоящего двумя строками выше, на число из предыдущей строки.
table-q = неполное частное этого деления: сколько раз число из предыдущей строки целиком укладывается в число, стоящее двумя строками выше.
table-s = сколько раз число { $larger } взято в остатке этой строки: сначала 1, затем 0, а дальше каждое s равно s двумя строками выше минус q, умноженное на s из предыдущей строки.
table-t = сколько раз взято число { $smaller }; t считается так же, как s, но начиная с 0 и 1: в каждой строке r = s·{ $larger } + t·{ $smaller }.
table-zero = Когда одно из чисел равно 0, делений нет: первая строка, { $row }, уже даёт ответ.
table-answer = В последней строке с ненулевым остатком стоит ответ, { $result }, вместе с его s и t: { $row }.
table-sign = Таблица работает с { $magnitude } — модулем числа { $number }; так как { $number } — это { $minus }·{ $magnitude }, его множитель равен множителю из таблицы с противоположным знаком: { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = Таблица расширенного алгоритма Евклида
section-inverses = Обратные числа по модулю
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = Числа { $first } и { $second } взаимно простые, поэтому у каждого из них есть обратное по модулю другого числа, взятого без знака: такое число, что их произведение на 1 больше числа, кратного модулю.
inverse-mod-0 = По модулю 0 знак ≡ означает равенство, поэтому обратное — это такое целое x, что { $factor }·x = 1, то есть само { $number }.
inverse-mod-1 = По модулю 1 любое целое число ≡ 0, в том числе и 1, поэтому в промежутке 0 … m−1 есть только 0, и { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }), поэтому у этих двух чисел одно и то же обратное.
inverse-found = Соотношение Безу даёт { $product }, а это на 1 больше числа, кратного { $modulus }.
inverse-found-moved = Соотношение Безу даёт { $product }, а это на 1 больше числа, кратного { $modulus }; { $inverse } = { $step } — то же самое по модулю { $modulus }, и оно лежит в промежутке 0 … { $top }.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = Проверка: { $check }.
inverse-top = { $modulus } — это −2147483648 без знака, 2³¹, на 1 больше наибольшего числа, которое читает gcd; здесь это такой же модуль, как любой другой.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = Ни у одного из чисел нет обратного по модулю другого: по модулю 0 знак ≡ означает равенство, а { $factor }·x никогда не равно 1; по модулю же { $divisor } произведение 0·x всегда равно 0 и никогда не бывает на 1 больше числа, кратного { $divisor }.
inverse-none = Ни у одного из чисел нет обратного по модулю другого: { $a }·x + { $b }·y всегда кратно { $divisor }, их наибольшему общему делителю, поэтому { $a }·x никогда не бывает на 1 больше числа, кратного { $second }, а { $b }·y — на 1 больше числа, кратного { $first }.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = В записи { $quoted } между цифрами стоит пробел: цифры целого числа пишутся слитно.
whole-number-point = В записи { $quoted } есть десятичная точка: целое число записывается одними цифрами.
whole-number-not = { $quoted } — это не целое число, записанное цифрами.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = Решение уравнения a·x + b·y = c
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, знак c
equation-c-bound =
    { $digits ->
        [one] Целое число, в записи которого не больше { $digits } цифры.
        [few] Целое число, в записи которого не больше { $digits } цифр.
        [many] Целое число, в записи которого не больше { $digits } цифр.
       *[other] Целое число, в записи которого не больше { $digits } цифры.
    }
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } Для c введи цифры, а если число отрицательное — знак минус перед ними, например 12 или −30.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
# The choice by $digits is the case after "не больше": 21 цифры, 18 цифр.
equation-c-long =
    { $digits ->
        [one] В числе c может быть не больше { $digits } цифры, а в этом их { $typed }: его решения были бы слишком длинными для чтения.
        [few] В числе c может быть не больше { $digits } цифр, а в этом их { $typed }: его решения были бы слишком длинными для чтения.
        [many] В числе c может быть не больше { $digits } цифр, а в этом их { $typed }: его решения были бы слишком длинными для чтения.
       *[other] В числе c может быть не больше { $digits } цифры, а в этом их { $typed }: его решения были бы слишком длинными для чтения.
    }
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = Уравнение { $equation } не имеет решений в целых числах: { $termA } и { $termB } кратны { $divisor }, поэтому и их сумма кратна { $divisor }, а { $c } — нет.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $c } делится на { $divisor }, поэтому x = { $x } и y = { $y } из соотношения Безу, умноженные на { $c } : { $divisor } = { $times }, дают одно решение.
equation-every = Все решения, при любом целом k: x и y меняются с шагами, которые компенсируют друг друга, { $cancel } = 0, а никакие другие шаги этого не дают.
section-lcm = Наименьшее общее кратное
section-primes = Разложение на простые множители
section-chain = Больше двух чисел
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = Единственное кратное числа 0 — сам 0, поэтому только он и есть общее кратное чисел 0 и { $other }, а значит, и наименьшее.
lcm-why = { $product } — общее кратное чисел { $first } и { $second }; если разделить его на их наибольший общий делитель, { $divisor }, получится наименьшее.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 на простые множители не раскладывается: 0 делится на любое число
primes-one = У 1 нет простых множителей: пустое произведение равно 1
primes-prime = { $number } — простое число
primes-signs = Знаки не меняют ответа, поэтому на множители раскладываются модули чисел, { $first } и { $second }.
primes-with-zero = Так как 0 делится на любое число, ответ — модуль другого числа, { $result }.
primes-none-shared = У { $first } и { $second } нет общих простых множителей, поэтому ответ — пустое произведение, 1.
primes-shared = Общие простые множители, каждый в меньшей из двух степеней, перемножаем и получаем ответ: { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }, и так же для НОК: каждую пару страница вводит в строку gcd, и он на неё отвечает.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = Числа:{ " " }
chain-go = Вычислить
# The choice by $most is the case after "до": до 21 целого числа, до 20 целых чисел.
chain-bound =
    { $most ->
        [one] От двух до { $most } целого числа через запятую, каждое от { $min } до { $max }.
        [few] От двух до { $most } целых чисел через запятую, каждое от { $min } до { $max }.
        [many] От двух до { $most } целых чисел через запятую, каждое от { $min } до { $max }.
       *[other] От двух до { $most } целых чисел через запятую, каждое от { $min } до { $max }.
    }
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted } лежит вне промежутка от { $min } до { $max }, в котором gcd принимает числа, поэтому спросить о нём gcd нельзя.
chain-too-few = Введи два числа или больше через запятую.
# The choice by $most is the case after "не больше": 21 числа, 20 чисел.
chain-too-many =
    { $most ->
        [one] Введи не больше { $most } числа.
        [few] Введи не больше { $most } чисел.
        [many] Введи не больше { $most } чисел.
       *[other] Введи не больше { $most } чисел.
    }
chain-all-zero = Здесь все числа равны 0, а 0 делится на любое целое число, поэтому наибольшего общего делителя нет (к тому же 0,0 завершает gcd).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd отвечает на пары цепочки.
chain-summary = { $gcd } и { $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }: страница ввела { $typed } в строку gcd, и gcd напечатал { $line }.
        [signed] { $pair } = { $result }: { $number } на 1 больше, чем принимает gcd, поэтому страница ввела { $typed }: у −2147483648 тот же модуль, а знаки не меняют НОД; gcd напечатал { $line }.
        [again] { $pair } = { $result }: gcd уже напечатал { $line } выше.
        [page] { $pair } = { $result }: { $number } не помещается в 32 бита чисел, которые принимает gcd, поэтому этот НОД страница нашла сама, теми же делениями.
       *[zeros] { $pair }: страница не вводила 0,0, ведь эта пара завершает gcd. 0 делится на любое число, поэтому цепочка продолжается с 0.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0: единственное кратное числа 0 — сам 0.
chain-by-page = Те НОД для НОК, числа которых не помещаются в 32 бита gcd, страница нашла сама; на все остальные пары ответил gcd.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd не ответил на { $typed }, поэтому цепочка на этом остановилась; почему — сказано в выводе gcd. Когда gcd снова заработает, нажми «Вычислить» ещё раз.
chain-other-answer = Следующий ответ gcd — { $line }, а не ответ на { $typed }: у gcd уже была часть пары, поэтому цепочка на этом остановилась. Допиши эту пару в строке gcd, затем снова нажми «Вычислить».

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button.
large-type = Крупный шрифт
    .title = Alt-L

## Practice: the tally of pairs worked out on this device.

tally-none = На этом устройстве пока не решено ни одной пары.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
# The case after "из": из 1 пары, из 21 пары, но из 2 пар, из 5 пар.
tally =
    { $worked ->
        [one] Решено без помощи на этом устройстве: { $alone } из { $worked-digits } пары.
        [few] Решено без помощи на этом устройстве: { $alone } из { $worked-digits } пар.
        [many] Решено без помощи на этом устройстве: { $alone } из { $worked-digits } пар.
       *[other] Решено без помощи на этом устройстве: { $alone } из { $worked-digits } пары.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = Шаг за шагом
# Lets a learner work out the answer's parts and checks each.
modes-try = Попробуй сам

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = Шаг за шагом
walk-back = ← Назад
    .aria-label = На шаг назад
walk-next = Вперёд →
    .aria-label = На шаг вперёд
walk-leave = Выйти
    .aria-label = Выйти из показа шаг за шагом
# $step is the step shown, $steps how many the walk has.
walk-count = Шаг { $step } из { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
        [one] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрат со стороной { $divisor }, и остаётся полоска шириной { $remainder }.
        [few] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрата со стороной { $divisor }, и остаётся полоска шириной { $remainder }.
        [many] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадратов со стороной { $divisor }, и остаётся полоска шириной { $remainder }.
       *[other] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрата со стороной { $divisor }, и остаётся полоска шириной { $remainder }.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
        [one] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрат со стороной { $divisor }, и остаётся полоска шириной { $remainder }; в таблице s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } и t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, поэтому { $remainder } = { $sum }.
        [few] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрата со стороной { $divisor }, и остаётся полоска шириной { $remainder }; в таблице s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } и t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, поэтому { $remainder } = { $sum }.
        [many] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадратов со стороной { $divisor }, и остаётся полоска шириной { $remainder }; в таблице s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } и t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, поэтому { $remainder } = { $sum }.
       *[other] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрата со стороной { $divisor }, и остаётся полоска шириной { $remainder }; в таблице s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } и t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, поэтому { $remainder } = { $sum }.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
        [one] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрат со стороной { $divisor } целиком заполняет оставшуюся часть прямоугольника, поэтому последний делитель, { $divisor }, и есть ответ.
        [few] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрата со стороной { $divisor } целиком заполняют оставшуюся часть прямоугольника, поэтому последний делитель, { $divisor }, и есть ответ.
        [many] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадратов со стороной { $divisor } целиком заполняют оставшуюся часть прямоугольника, поэтому последний делитель, { $divisor }, и есть ответ.
       *[other] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрата со стороной { $divisor } целиком заполняют оставшуюся часть прямоугольника, поэтому последний делитель, { $divisor }, и есть ответ.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
        [one] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрат со стороной { $divisor } целиком заполняет оставшуюся часть прямоугольника, поэтому последний делитель, { $divisor }, и есть ответ; в таблице s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } и t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, поэтому { $remainder } = { $sum }.
        [few] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрата со стороной { $divisor } целиком заполняют оставшуюся часть прямоугольника, поэтому последний делитель, { $divisor }, и есть ответ; в таблице s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } и t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, поэтому { $remainder } = { $sum }.
        [many] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадратов со стороной { $divisor } целиком заполняют оставшуюся часть прямоугольника, поэтому последний делитель, { $divisor }, и есть ответ; в таблице s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } и t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, поэтому { $remainder } = { $sum }.
       *[other] Деление { $index } из { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } квадрата со стороной { $divisor } целиком заполняют оставшуюся часть прямоугольника, поэтому последний делитель, { $divisor }, и есть ответ; в таблице s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } и t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, поэтому { $remainder } = { $sum }.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = Обратный ход, строка { $row } из { $rows }: { $dividend } = { $quotient } · { $divisor } + 0, остатка нет, поэтому { $gcd } = { $sum }.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = Обратный ход, строка { $row } из { $rows }: из деления { $division }, { $dividend } = { $quotient } · { $divisor } + { $remainder }, выражаем остаток: { $gcd } = { $sum }.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] Обратный ход, строка { $row } из { $rows }: подставляем { $dividend } − { $quotient }·{ $divisor } из деления { $division } вместо { $remainder }: { $gcd } = { $sum }; остались только два числа пары.
       *[before] Обратный ход, строка { $row } из { $rows }: подставляем { $dividend } − { $quotient }·{ $divisor } из деления { $division } вместо { $remainder }: { $gcd } = { $sum }.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = Итак, ответ — { $gcd }, как и напечатал gcd, а соотношение Безу для чисел пары, в их порядке и с их знаками, таково: { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = Когда одно из чисел равно 0, делить не нужно: 0 делится на любое целое число, поэтому ответ — { $gcd }, и { $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = Попробуй сам
# The heading over the choice of the part of the answer to try.
try-legend = Что попробовать
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = Проверить
try-show = Показать этот шаг
try-none = Решений нет
# Once the divisions are done: go on to the working back, or end the try.
try-choose = Деления закончены. Пройди их обратным ходом до соотношения Безу или закончи здесь.
try-go-on = Обратным ходом к соотношению Безу
try-finish = Закончить
# Under the try: start the same part afresh, or leave Try it.
try-again = Ещё раз
try-leave = Выйти
    .aria-label = Выйти из режима «Попробуй сам»
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] Показанное решение
       *[yours] Твоё решение
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (показано)
try-done-after =
    { $tries ->
        [one] { $step } (после { $tries } неверной попытки)
        [few] { $step } (после { $tries } неверных попыток)
        [many] { $step } (после { $tries } неверных попыток)
       *[other] { $step } (после { $tries } неверной попытки)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] Готово: решение рядом с ответом, который напечатал gcd.
       *[yours] Готово: твоё решение рядом с ответом, который напечатал gcd.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd напечатал: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = неполное частное деления { $division }
    .enter = Введи неполное частное.
try-field-remainder = остаток деления { $division }
    .enter = Введи остаток.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] первый множитель при { $number } в строке { $row } обратного хода
        [second] второй множитель при { $number } в строке { $row } обратного хода
       *[only] множитель при { $number } в строке { $row } обратного хода
    }
    .sign =
        { $place ->
            [first] +/−, знак первого множителя при { $number } в строке { $row } обратного хода
            [second] +/−, знак второго множителя при { $number } в строке { $row } обратного хода
           *[only] +/−, знак множителя при { $number } в строке { $row } обратного хода
        }
    .enter = Введи множитель при { $number }.
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $column } в строке { $row }
    .sign = +/−, знак { $column } в строке { $row }
    .enter = Введи { $column }.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $unknown } в уравнении { $equation }
    .sign = +/−, знак { $unknown } в уравнении { $equation }
    .enter = Введи { $unknown }.
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = шаг, с которым { $unknown } меняется от решения к решению
    .sign = +/−, знак шага, с которым { $unknown } меняется от решения к решению
    .enter = Введи шаг для { $unknown }.
# The inverse of $number modulo $modulus.
try-field-inverse = обратное к { $number } по модулю { $modulus }
    .enter = Введи обратное к { $number } по модулю { $modulus }.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
# The ladder is the factorization written in a column, as Russian schools
# write it: "строка $rung разложения $ladder".
try-field-prime = простой множитель числа { $number }, строка { $rung } разложения { $ladder }
    .enter = Введи простой множитель числа { $number }.
try-field-other = другой множитель числа { $number }, строка { $rung } разложения { $ladder }
    .enter = Введи другой множитель числа { $number }.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = наибольший общий делитель чисел { $a } и { $b }
    .enter = Введи наибольший общий делитель.
try-field-lcm = наименьшее общее кратное чисел { $a } и { $b }
    .enter = Введи наименьшее общее кратное.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = Деления
try-part-table = Таблица
try-part-inverse = Обратные числа
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = Простые множители и НОК
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = Шаг: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] Деление { $index }: раздели большее число, { $dividend }, на меньшее, { $divisor }.
       *[later] Деление { $index }: раздели { $dividend } на { $divisor }.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = Верно: { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = Верно: { $division }, и остаток 0 заканчивает деления: последний делитель, { $divisor }, и есть ответ.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] Подсказка: раздели большее число, { $dividend }, на меньшее, { $divisor }: неполное частное показывает, сколько раз { $divisor } целиком укладывается в { $dividend }.
       *[later] Подсказка: раздели { $dividend }, делитель предыдущего деления, на { $divisor }, его остаток: неполное частное показывает, сколько раз { $divisor } целиком укладывается в { $dividend }.
    }
try-division-hint-rule = Подсказка: неполное частное — это наибольшее целое число, произведение которого на { $divisor } не больше { $dividend }, а остаток — то, что остаётся от { $dividend } после вычитания этого произведения: не меньше 0 и меньше { $divisor }.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = Обратный ход: запиши { $gcd } через { $a } и { $b }, взятые целое число раз.
# The first row: that division turned round.
try-back-ask-first = Обратный ход, строка 1: вырази из { $division } остаток { $gcd }.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = Обратный ход, строка { $row }: подставь { $put } вместо { $remainder }.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = Верно: { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }, а не { $gcd }.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = Подсказка: в делении { $division } остатка нет, поэтому ответ, { $gcd }, — одно из двух чисел.
try-back-hint-only-rule = Подсказка: { $gcd } — это { $gcd }, взятое один раз; другое число можно не брать ни разу.
try-back-hint-first-where = Подсказка: { $gcd } — остаток деления { $step }, { $division }.
try-back-hint-first-rule = Подсказка: из деления остаток выражается так: делимое, взятое один раз, минус неполное частное, умноженное на делитель; запиши это с множителем при каждом из двух чисел.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = Подсказка: { $remainder } в строке выше — это остаток деления { $step }, { $division }.
try-back-hint-put-rule = Подсказка: вырази из этого деления { $remainder } через { $dividend } и { $divisor }, подставь вместо { $remainder } в строке выше, а затем приведи подобные слагаемые при каждом числе.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = Делить ничего не нужно: 0 делится на любое целое число, поэтому ответ — { $gcd }, и gcd напечатал { $printed }.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] Последний делитель, { $divisor }, — это ответ, который напечатал gcd.
       *[yours] Твой последний делитель, { $divisor }, — это ответ, который напечатал gcd.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] Последний делитель, { $divisor }, не совпадает с ответом gcd { $printed }.
       *[yours] Твой последний делитель, { $divisor }, не совпадает с ответом gcd { $printed }.
    }
# Where the try ended before its last division: $done of $count were done.
# The choice by $count is the case after "из": из 21 деления, из 5 делений.
try-divisions-closing-some =
    { $count ->
        [one] Из { $count } деления выполнено: { $done }; gcd напечатал { $printed }.
        [few] Из { $count } делений выполнено: { $done }; gcd напечатал { $printed }.
        [many] Из { $count } делений выполнено: { $done }; gcd напечатал { $printed }.
       *[other] Из { $count } деления выполнено: { $done }; gcd напечатал { $printed }.
    }
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] Для чисел пары, в их порядке и с их знаками, последняя строка даёт { $identity }.
       *[yours] Для чисел пары, в их порядке и с их знаками, твоя последняя строка даёт { $identity }.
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
        [table] Для q и r: неполное частное здесь не бывает отрицательным: оно показывает, сколько раз { $divisor } целиком укладывается в { $dividend }.
       *[division] Неполное частное здесь не бывает отрицательным: оно показывает, сколько раз { $divisor } целиком укладывается в { $dividend }.
    }
try-division-negative-remainder =
    { $where ->
        [table] Для q и r: остаток не бывает отрицательным: это то, что осталось, — не меньше 0 и меньше { $divisor }.
       *[division] Остаток не бывает отрицательным: это то, что осталось, — не меньше 0 и меньше { $divisor }.
    }
try-division-too-much =
    { $where ->
        [table] Для q и r: { $quotient } · { $divisor } = { $product }, а это больше { $dividend }.
       *[division] { $quotient } · { $divisor } = { $product }, а это больше { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] Для q и r: { $quotient } · { $divisor } = { $product } и { $product } + { $remainder } = { $made }, а не { $dividend }.
       *[division] { $quotient } · { $divisor } = { $product } и { $product } + { $remainder } = { $made }, а не { $dividend }.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] Для q и r: { $quotient } · { $divisor } = { $product } и { $product } + { $remainder } = { $made }, но остаток { $remainder } не меньше { $divisor }.
       *[division] { $quotient } · { $divisor } = { $product } и { $product } + { $remainder } = { $made }, но остаток { $remainder } не меньше { $divisor }.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = Строка { $row }: в строках выше стоят { $before }, затем { $above }.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = Тоже { $sum }, но s и t строки получаются из двух строк над ней, как и её r.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = В каждой строке r = s·{ $a } + t·{ $b }, а здесь получается { $sum }, не { $r }.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = Верно: { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = Верно: { $entries }, и остаток 0 заканчивает таблицу: в строке над этой — ответ вместе с его s и t.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = Подсказка: раздели { $dividend } на { $divisor }: q показывает, сколько раз { $divisor } целиком укладывается в { $dividend }; s и t получаются из двух предыдущих строк, так же как r.
try-table-hint-rule = Подсказка: q — это наибольшее целое число, произведение которого на { $divisor } не больше { $dividend }, а r — то, что остаётся от { $dividend } после вычитания этого произведения: не меньше 0 и меньше { $divisor }; каждое из чисел r, s и t равно числу двумя строками выше минус q, умноженному на число из предыдущей строки.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = Когда одно из чисел равно 0, делений нет: первая строка, { $row }, уже даёт ответ, и gcd напечатал { $printed }.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] В последней строке с ненулевым остатком стоит { $r } — ответ, который напечатал gcd, — и { $s }, { $t }.
       *[yours] В твоей последней строке с ненулевым остатком стоит { $r } — ответ, который напечатал gcd, — и { $s }, { $t }.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] В последней строке с ненулевым остатком стоит { $r }, а не ответ gcd { $printed }, и { $s }, { $t }.
       *[yours] В твоей последней строке с ненулевым остатком стоит { $r }, а не ответ gcd { $printed }, и { $s }, { $t }.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = Для чисел пары, в их порядке и с их знаками: { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = Обратное № { $index }: найди такое x от 0 до { $top }, чтобы { $factor }·x было на 1 больше числа, кратного { $modulus }.
# $left is what the product leaves over.
try-inverse-not-one = { $product }: остаток { $left }, а не 1.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }, так что { $x } — тоже обратное, но нужно то, которое лежит от 0 до { $top }.
try-inverse-right = Верно: { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = Подсказка: посмотри на соотношение Безу для { $number } и { $modulus }, найденное обратным ходом или по таблице.
try-inverse-hint-rule = Подсказка: соотношение Безу даёт такие целые x и y, что { $factor }·x + { $modulus }·y = 1, значит, { $factor }·x на 1 больше числа, кратного { $modulus }; переведи этот x в промежуток 0 … { $top }, прибавляя или вычитая { $modulus }.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd напечатал { $gcd }: эти два числа взаимно простые, поэтому у каждого из них есть обратное по модулю другого числа, взятого без знака.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] Обратное к { $number } по модулю { $modulus }: { $x }, так как { $product }.
       *[yours] Твоё обратное к { $number } по модулю { $modulus }: { $x }, так как { $product }.
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = Найди целые x и y, для которых { $sum } = { $c }, или скажи, что таких нет.
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = целых x и y, для которых { $sum } = { $c }, нет: наибольший общий делитель чисел { $a } и { $b } не делит { $c }
try-equation-right = Верно: { $put } = { $c }.
try-equation-wrong = { $put } = { $made }, а не { $c }.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = Решения есть: наибольший общий делитель чисел { $a } и { $b } делит { $c }.
try-equation-right-none = Верно: решений нет. Любое значение { $sum } — это наибольший общий делитель чисел { $a } и { $b }, взятый целое число раз, а { $c } — нет.
try-equation-hint-where = Подсказка: посмотри на наибольший общий делитель чисел { $a } и { $b } и на соотношение Безу для них, найденное обратным ходом или по таблице.
try-equation-hint-rule = Подсказка: любое значение { $sum } — это наибольший общий делитель чисел { $a } и { $b }, взятый целое число раз, а соотношение Безу даёт его ровно один раз. Поэтому, если этот делитель делит { $c }, то x и y из соотношения Безу, взятые нужное число раз, дают решение; если не делит, решений нет.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = Все решения: найди шаги для x и для y, которые при любом целом k ведут от x = { $x } и y = { $y } ко всем другим решениям и ни к какой другой паре.
try-every-not-zero = { $put } = { $made }, а не 0: каждый шаг менял бы сумму на { $made }.
try-every-zero-steps = { $put } = { $made }, но если шаги равны 0, x и y никогда не меняются.
try-every-smaller = { $put } = { $made }, так что эти шаги сохраняют сумму, но её сохраняют и шаги поменьше: решения между ними пропущены.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = Верно: все решения — это { $every } при любом целом k.
try-every-hint-where = Подсказка: шаг для x и шаг для y вместе не должны менять { $sum }.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = Подсказка: шаги, которые компенсируют друг друга, дают { $factorA }·(шаг для x) + { $factorB }·(шаг для y) = 0: раздели { $a } и { $b } на их наибольший общий делитель, поменяй их местами и у одного смени знак.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd напечатал { $printed }, а это число не делит { $c }, поэтому решений нет.
try-equation-closing-none-said =
    { $whose ->
        [shown] Решений нет, как и сказано в показанном шаге.
       *[yours] Решений нет, как и в твоём ответе.
    }
try-equation-closing-some = gcd напечатал { $printed }, а это число делит { $c }, поэтому решения есть.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] Решение: { $solution }.
       *[yours] Твоё решение: { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] Все решения (показаны): { $every }.
       *[yours] Все решения в твоей записи: { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.
## The ladder is "разложение столбиком", its rungs "строки"; English's ÷
## is written ":", as Russian schools write a division.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] Разложение числа { $magnitude } (модуля числа { $signed }) столбиком: в каждой строке запиши то, что осталось, как произведение простого числа на другое целое число, пока не останется 1. Строка 1: { $number }.
       *[no] Разложение числа { $magnitude } столбиком: в каждой строке запиши то, что осталось, как произведение простого числа на другое целое число, пока не останется 1. Строка 1: { $number }.
    }
# A later rung, number $rung.
try-rung-ask = Разложение числа { $magnitude }, строка { $rung }: { $number }.
try-rung-not-prime = { $prime } — не простое число: простое число больше 1 и делится только на 1 и на само себя.
try-rung-not-factor = { $number } не делится на { $prime }: { $number } : { $prime } — не целое число.
try-rung-divides-not-prime = { $number } делится на { $prime }, но { $prime } — не простое число: у него есть делитель, кроме 1 и самого себя.
try-rung-not-product = { $prime } · { $other } = { $product }, а не { $number }.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = Верно: { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = Верно: { $rungWritten }, и 1 заканчивает разложение: { $magnitude } = { $factors }.
try-rung-hint-where = Подсказка: попробуй делить { $number } по очереди на простые числа, начиная с самого маленького.
try-rung-hint-rule = Подсказка: первое простое число, на которое { $number } делится без остатка, — простой множитель, а другой множитель равен { $number }, делённому на него. Если { $number } не делится ни на одно простое число, не большее квадратного корня из { $number }, то { $number } — само простое число, а другой множитель равен 1.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = Наибольший общий делитель чисел { $a } и { $b } по их разложениям.
try-end-ask-lcm = Наименьшее общее кратное чисел { $a } и { $b } по их разложениям.
try-end-not-positive-gcd = { $value } — не положительное число, а наибольший общий делитель чисел { $a } и { $b } положителен.
try-end-not-positive-lcm = { $value } — не положительное число, а наименьшее общее кратное чисел { $a } и { $b } положительно.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value } — не делитель числа { $number }: { $number } : { $value } — не целое число.
try-end-not-multiple = { $value } не кратно { $number }: { $value } : { $number } — не целое число.
try-end-not-greatest = { $value } делит и { $a }, и { $b }, но это не наибольший общий делитель: в нём нет простого множителя, который есть в обоих разложениях, или какой-то простой множитель взят меньше раз, чем он есть в обоих разложениях.
try-end-not-least = { $value } кратно и { $a }, и { $b }, но это не наименьшее общее кратное: какой-то простой множитель взят больше раз, чем в любом из разложений, или взят множитель, которого нет ни в одном из них.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = Верно: { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = Верно: { $endWritten } = { $factors }.
try-end-hint-gcd-where = Подсказка: найди простые множители, которые есть в обоих разложениях.
try-end-hint-gcd-rule = Подсказка: возьми каждый простой множитель, который есть в обоих разложениях, столько раз, сколько он встречается в том разложении, где его меньше, и перемножь их; если общих простых множителей нет, ответ — 1.
try-end-hint-lcm-where = Подсказка: посмотри на все простые множители, которые есть хотя бы в одном разложении.
try-end-hint-lcm-rule = Подсказка: возьми каждый простой множитель, который есть хотя бы в одном разложении, столько раз, сколько он встречается в том разложении, где его больше, и перемножь их.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = У 1 нет простых множителей, поэтому в её разложении нет строк.
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = В разложении числа { $magnitude } выполнено строк: { $done } из { $rungs }.
try-primes-closing-ladder =
    { $whose ->
        [shown] Разложение числа { $magnitude }: { $magnitude } = { $factors }.
       *[yours] Твоё разложение числа { $magnitude }: { $magnitude } = { $factors }.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] Наибольший общий делитель, { $value }, — это ответ, который напечатал gcd: { $printed }.
       *[yours] Твой наибольший общий делитель, { $value }, — это ответ, который напечатал gcd: { $printed }.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] Наибольший общий делитель, { $value }, не совпадает с ответом gcd { $printed }.
       *[yours] Твой наибольший общий делитель, { $value }, не совпадает с ответом gcd { $printed }.
    }
try-primes-closing-printed = gcd напечатал { $printed }.
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] Наименьшее общее кратное — { $value }; по ответу gcd { $a } · { $b } : { $printed } = { $made }.
       *[yours] Твоё наименьшее общее кратное — { $value }; по ответу gcd { $a } · { $b } : { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = Тренировка
# Over the levels' buttons.
practice-levels = Уровень
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] Мало делений
        [more] Среднее число делений
       *[most] Много делений
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } (от { $least } до { $most }), с отрицательными числами и нулями
        [signs] { $name } (от { $least } до { $most }), с отрицательными числами
       *[none] { $name } (от { $least } до { $most })
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } Кнопка «{ practice-next }» даст пару выбранного уровня.
# Why a link gives no pairs.
practice-link-damaged = Ссылка повреждена, поэтому пар в ней нет.
practice-link-empty = В ссылке нет пар для тренировки.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = В ссылке нет ни одной пары: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted } — это не два целых числа через запятую, как, например, 12,18.
practice-pair-past = В { $quoted } есть число вне промежутка от { $min } до { $max }, в котором gcd читает числа.
practice-pair-zeros = У 0,0 нет наибольшего общего делителя: эта пара завершает ввод gcd.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
# [1] is the one part alone; 21 parts and more take the counted sentence.
practice-link-left-out =
    { $count ->
        [1] Одна часть ссылки пропущена: { $wrong }
        [one] Пропущена { $count } часть ссылки; первая из них: { $wrong }
        [few] Пропущены { $count } части ссылки; первая из них: { $wrong }
        [many] Пропущено { $count } частей ссылки; первая из них: { $wrong }
       *[other] Пропущены { $count } части ссылки; первая из них: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [1] В ссылке больше { $most } пар, поэтому последняя пара пропущена.
        [one] В ссылке больше { $most } пар, поэтому пропущена { $count } последняя пара.
        [few] В ссылке больше { $most } пар, поэтому пропущены { $count } последние пары.
        [many] В ссылке больше { $most } пар, поэтому пропущено { $count } последних пар.
       *[other] В ссылке больше { $most } пар, поэтому пропущены { $count } последние пары.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] Пара, где мало делений:
        [more] Пара со средним числом делений:
       *[most] Пара, где много делений:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] Это была последняя пара из ссылки. Пара, где мало делений:
        [more] Это была последняя пара из ссылки. Пара со средним числом делений:
       *[most] Это была последняя пара из ссылки. Пара, где много делений:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = Пара { $index } из { $count } по ссылке:
# $pair is the pair, as pair-asked writes it.
practice-work-out = Найди { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = Одно из чисел равно 0. Чему равен { $pair }?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = наибольший общий делитель
    .enter = Введи наибольший общий делитель.
practice-zero-show = Показать ответ
practice-zero-not-whole = Это не целое число.
practice-zero-right = Верно: 0 делится на любое целое число, поэтому { $pair } = { $value } — наибольший делитель числа { $other }.
practice-zero-not-positive = Наибольший общий делитель не меньше 1.
practice-zero-not-divisor = { $other } не делится на { $value }.
practice-zero-not-greatest = И 0, и { $other } делятся на { $value }, но это не наибольший их общий делитель.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = Подсказка: подумай, на какие целые числа делится 0.
practice-zero-hint-rule = Подсказка: 0 = 0 { panel-times } n для любого целого n, поэтому 0 делится на любое целое число, и общие делители чисел 0 и { $other } — это делители числа { $other }.
# What Show the answer says: $answer is the answer.
practice-zero-shown = Ответ: 0 делится на любое целое число, поэтому { $pair } = { $answer }.

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd не дал ответа на эту пару: почему — сказано в выводе gcd.
practice-printed = gcd напечатал: <code>{ $answer }</code>
practice-next = Следующая пара
practice-leave = Выйти из тренировки
# The button that sets the tally, beside it, back to none.
practice-reset = Сбросить
    .aria-label = Сбросить счёт решённых пар

## Practice: a teacher's link of pairs, for a class to work the same pairs.
## These words are for the teacher: they say neither "ты" nor "вы".

practice-teacher = Для учителя: ссылка со своими парами
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = Пары в том порядке, в каком их решать, например 12,18; 270,192
practice-copy = Скопировать ссылку для тренировки
practice-show-code = Показать QR-код
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = Нужно ввести пары, например 12,18; 270,192.
practice-pairs-too-many = В ссылке может быть не больше { $most } пар, а здесь их { $count }.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
# The case after "на": на 21 паре, на 2 парах, на 5 парах.
practice-copied =
    { $count ->
        [1] Скопирована ссылка для тренировки на этой паре:{ " " }
        [one] Скопирована ссылка для тренировки на этих { $count } паре по порядку:{ " " }
        [few] Скопирована ссылка для тренировки на этих { $count } парах по порядку:{ " " }
        [many] Скопирована ссылка для тренировки на этих { $count } парах по порядку:{ " " }
       *[other] Скопирована ссылка для тренировки на этих { $count } парах по порядку:{ " " }
    }
practice-to-copy =
    { $count ->
        [1] Ссылка для тренировки на этой паре; скопируй её отсюда:{ " " }
        [one] Ссылка для тренировки на этих { $count } паре по порядку; скопируй её отсюда:{ " " }
        [few] Ссылка для тренировки на этих { $count } парах по порядку; скопируй её отсюда:{ " " }
        [many] Ссылка для тренировки на этих { $count } парах по порядку; скопируй её отсюда:{ " " }
       *[other] Ссылка для тренировки на этих { $count } парах по порядку; скопируй её отсюда:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [1] Отсканируй, чтобы потренироваться на этой паре
        [one] Отсканируй, чтобы потренироваться на этих { $count } паре по порядку
        [few] Отсканируй, чтобы потренироваться на этих { $count } парах по порядку
        [many] Отсканируй, чтобы потренироваться на этих { $count } парах по порядку
       *[other] Отсканируй, чтобы потренироваться на этих { $count } парах по порядку
    }
    .aria-label = QR-код ссылки для тренировки

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = Твой результат по ссылке
link-result-send = Покажи его учителю в виде QR-кода или скопируй ссылку и отправь её учителю.
link-result-show = Показать результат QR-кодом
link-result-copy = Скопировать ссылку на результат
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = Ссылка на результат скопирована.
link-result-not-copied = Не удалось скопировать ссылку на результат: выдели её здесь и скопируй сам.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = Твой результат: отсканируй код, чтобы увидеть его таблицей
    .aria-label = QR-код ссылки на твой результат

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.
## These words are for the teacher: they say neither "ты" nor "вы".

# The table's heading, also the name a screen reader gives its part.
result-heading = Результат ученика
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
# The case after "из": из 1 пары, из 21 пары, из 2 пар, из 5 пар.
result-summary =
    { $count ->
        [one] Из { $count-digits } пары: без помощи — { $alone }, с помощью — { $helped }, не закончено — { $unfinished }.
        [few] Из { $count-digits } пар: без помощи — { $alone }, с помощью — { $helped }, не закончено — { $unfinished }.
        [many] Из { $count-digits } пар: без помощи — { $alone }, с помощью — { $helped }, не закончено — { $unfinished }.
       *[other] Из { $count-digits } пар: без помощи — { $alone }, с помощью — { $helped }, не закончено — { $unfinished }.
    }
result-caption = Каждая пара из ссылки по порядку и то, как она решена
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = Пара
result-result = Результат
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] Без помощи
        [helped] С помощью
       *[unfinished] Не закончена
    }
# Under the table: what the link's check characters are worth.
result-honesty = Ссылка защищена только от того, что её обрежут или наберут с опечаткой. Это не доказательство: кто угодно может нарочно изменить результат и заново вычислить контрольные символы.
result-close = Закрыть результат
# In place of the table, for a link that cannot be read.
result-damaged = Эта ссылка на результат обрезана или набрана с опечаткой, поэтому результатов она не показывает. Нужно попросить её ещё раз.
result-no-result = Эта ссылка на результат не показывает результатов: у одной из пар нет результата.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = Эта ссылка на результат не показывает результатов: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = Закрыть
# Said in place of the code, beside the button that asked for it.
qr-failed = Не удалось загрузить QR-код. Проверь подключение и попробуй ещё раз.
qr-too-long = Эта ссылка слишком длинная для QR-кода. Лучше скопируй её.
