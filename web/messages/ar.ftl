# The page's words in Arabic (Modern Standard Arabic, right to left), from
# en.ftl, whose comments follow each group's heading as English has them.
#
# The terms, decided once for the whole file:
# - gcd: القاسم المشترك الأكبر, in a formula ق.م.أ(…); lcm: المضاعف المشترك
#   الأصغر, in a formula م.م.أ(…). The program's name gcd and its own output
#   (GCD(a,b) = g) stay as gcd prints them.
# - The multiplication sign is × everywhere, as Arab schools write it: in the
#   divisions, and in Bézout's working, the table, the inverses and
#   a × x + b × y = c, where English writes a raised dot (panel-dot).
# - The sign of an exact division is ÷, as in Arab schools' books (the lcm's
#   line, |12 × 18| ÷ 6 = 36).
# - A division with remainder (القسمة الإقليدية), a = q × b + r: المقسوم =
#   خارج القسمة × المقسوم عليه + الباقي.
# - Bézout's identity: متطابقة بيزو; its factors: المعاملان; the extended
#   algorithm's table: الجدول الموسّع; working back: الرجوع عبر القسمات.
# - relatively prime: أوّليان فيما بينهما; the magnitude: القيمة المطلقة;
#   modulo m: بمقياس m, and (mod m) in a formula.
# - The learner is addressed in the second person singular (masculine, as
#   school books address every pupil): اكتب، اضغط، احسب.
# - Counts follow the six plural forms: one and two by the noun alone
#   (قسمة واحدة، قسمتان), 3 to 10 the plural (3 قسمات), 11 to 99 the singular
#   accusative (11 قسمةً, written قسمة), 100 and up the singular.
# - Quotation marks « »; Arabic comma ، and semicolon ؛ in sentences, the
#   Latin comma inside formulas and in what is typed (12,18).
# - Equations read left to right: each formula written in a sentence here is
#   enclosed in the invisible marks U+2066 (left-to-right isolate) and U+2069
#   (pop directional isolate), so that it is not mirrored. Keep them when
#   editing; the page isolates each { $variable } itself. list-more and
#   list-sentences begin with U+200F (right-to-left mark), so that a list or
#   a run of sentences set inside another message still reads right to left.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd: حاسبة القاسم المشترك الأكبر
description =
    .content = احسب القاسم المشترك الأكبر لعددين صحيحين، وشاهد خوارزمية إقليدس خطوة بخطوة. تعمل في متصفحك، ولا يُرسَل شيء إلى أي مكان.
# The words after "gcd" in the page's heading.
subtitle = القاسم المشترك الأكبر
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = اللغة
# Shown where the browser has no WebAssembly.
needs = تشغّل هذه الصفحة gcd في المتصفح، وتحتاج لذلك إلى WebAssembly، وهذا المتصفح لا يدعمها أو أُوقفت فيه.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = فُتحت هذه الصفحة على أنها ملف، والمتصفحات لا تسمح لصفحة كهذه بتحميل gcd. شغّل خادمًا لمجلدها وافتحها منه، باستعمال Python مثلًا:
from-disk-open = ثم افتح <a>http://localhost:8000/</a>.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = جارٍ تحميل gcd…
    .data-status = تعذّر تشغيل gcd: لم يُحمَّل { $file } ({ $status }). اضغط «ابدأ من جديد» لتحاول مرة أخرى.
    .data-connection = تعذّر تشغيل gcd: لم يُحمَّل { $file } (فشل الاتصال). اضغط «ابدأ من جديد» لتحاول مرة أخرى.
    .data-unknown = تعذّر تشغيل gcd: لم يُحمَّل أحد ملفاته. اضغط «ابدأ من جديد» لتحاول مرة أخرى.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = سجلّ gcd
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = أدخل عددين صحيحين، أو صفرين للإنهاء (تفصل بينهما فاصلة)
# Tab is a key's name, as the language's keyboards label it.
line-hint = خطوات كل إجابة تأتي بعد الطرفية؛ وينقلك إليها مفتاح Tab.
# The buttons under the console.
to-steps = اعرض الخطوات
end-input = أنهِ الإدخال
start-again = ابدأ من جديد
new-pair = زوج جديد
two-boxes = خانتان

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } و{ $second }
list-more = ‏{ $first }، { $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = ‏{ $first } { $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
quoted = «{ $text }»

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = ⁦ق.م.أ({ $numbers })⁩
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = ⁦ق.م.أ({ $first }, { $second })⁩
formula-lcm = ⁦م.م.أ({ $numbers })⁩
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = خطوات خوارزمية إقليدس
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = تظهر هنا خطوات آخر إجابة.
    .data-status = تعذّر عرض الخطوات: لم يُحمَّل { $file } ({ $status }). ستُعاد المحاولة مع الإجابة التالية.
    .data-connection = تعذّر عرض الخطوات: لم يُحمَّل { $file } (فشل الاتصال). ستُعاد المحاولة مع الإجابة التالية.
    .data-other = تعذّر عرض الخطوات: { $failure }. ستُعاد المحاولة مع الإجابة التالية.
copy-link = انسخ الرابط
print = اطبع

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = اكتب عددين صحيحين تفصل بينهما فاصلة، مثل <kbd>12,18</kbd>، واضغط <kbd>Enter</kbd> (على الهاتف: زر الإرسال في لوحة المفاتيح)؛ والزوج <kbd>0,0</kbd> يُنهي gcd. يعمل gcd داخل هذه الصفحة: لا يُرسَل شيء إلى أي مكان.
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = المفتاحان <kbd>↑</kbd> و<kbd>↓</kbd> يستعيدان الأسطر السابقة، و<kbd>Ctrl+U</kbd> يمسح السطر، و<kbd>Ctrl+D</kbd> في سطر فارغ يُنهي الإدخال، و<kbd>Ctrl+C</kbd> يوقف gcd إذا لم يكن هناك نص محدَّد. انقر إجابةً، أو اضغط <kbd>Alt+↑</kbd> و<kbd>Alt+↓</kbd>، لترى خطواتها؛ و<kbd>Tab</kbd> من السطر ينقلك إليها.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = الزر «أنهِ الإدخال» يسلّم ما كُتب ويُنهي الإدخال؛ والزر «ابدأ من جديد» يبدأ تشغيلًا جديدًا. المس إجابةً لترى خطواتها، أو المس «اعرض الخطوات» لتنتقل إليها.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: القاسم المشترك الأكبر
    .description = القاسم المشترك الأكبر لأزواج من الأعداد الصحيحة، محسوبًا بخوارزمية إقليدس، في المتصفح ودون اتصال.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] لدى gcd «{ $text }»، وهو ينتظر الأرقام التي بعدها.
        [first-digits] لدى gcd حتى الآن { $text }. أرسل Ctrl+D السطر دون أن يُنهيه، فينتظر gcd ليرى هل تتبعه أرقام أخرى: اكتب فاصلة والعدد الثاني، ثم اضغط Enter.
        [after-first] لدى gcd العدد { $first }، وهو ينتظر ليرى هل تتبعه فاصلة.
        [after-comma] لدى gcd العدد { $first } والفاصلة، وهو ينتظر العدد الثاني.
        [second-sign] لدى gcd العدد { $first } والفاصلة، ثم «{ $text }»، وهو ينتظر الأرقام التي بعدها.
        [second-digits] لدى gcd العدد { $first } والفاصلة، ثم { $text } حتى الآن. أرسل Ctrl+D السطر دون أن يُنهيه، فينتظر gcd ليرى هل تتبعه أرقام أخرى: اضغط Enter لتُنهي السطر.
       *[blank] يتخطى gcd الأسطر الفارغة ولا يطلب الإدخال من جديد: ما زال ينتظر عددين، مثل 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = ينتظر gcd مزيدًا من الإدخال، عند مرحلة من قراءته لا تجد هذه الصفحة كلمات تصفها.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = انتهى gcd بطريقة لا تجد هذه الصفحة كلمات تصفها.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [zero] الأسطر من { $from } إلى { $to } من الرابط، بدءًا من { $line }، لم تُكتب: انتهى gcd عند السطر { $last }، وقد قرأه 0,0.
        [one] السطر { $from } من الرابط، { $line }، لم يُكتب: انتهى gcd عند السطر { $last }، وقد قرأه 0,0.
        [two] السطران { $from } و{ $to } من الرابط، بدءًا من { $line }، لم يُكتبا: انتهى gcd عند السطر { $last }، وقد قرأه 0,0.
        [few] الأسطر من { $from } إلى { $to } من الرابط، بدءًا من { $line }، لم تُكتب: انتهى gcd عند السطر { $last }، وقد قرأه 0,0.
        [many] الأسطر من { $from } إلى { $to } من الرابط، بدءًا من { $line }، لم تُكتب: انتهى gcd عند السطر { $last }، وقد قرأه 0,0.
       *[other] الأسطر من { $from } إلى { $to } من الرابط، بدءًا من { $line }، لم تُكتب: انتهى gcd عند السطر { $last }، وقد قرأه 0,0.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [zero] الأسطر من { $from } إلى { $to } من الرابط، بدءًا من { $line }، لم تُكتب: انتهى gcd قبلها.
        [one] السطر { $from } من الرابط، { $line }، لم يُكتب: انتهى gcd قبله.
        [two] السطران { $from } و{ $to } من الرابط، بدءًا من { $line }، لم يُكتبا: انتهى gcd قبلهما.
        [few] الأسطر من { $from } إلى { $to } من الرابط، بدءًا من { $line }، لم تُكتب: انتهى gcd قبلها.
        [many] الأسطر من { $from } إلى { $to } من الرابط، بدءًا من { $line }، لم تُكتب: انتهى gcd قبلها.
       *[other] الأسطر من { $from } إلى { $to } من الرابط، بدءًا من { $line }، لم تُكتب: انتهى gcd قبلها.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] انتهى gcd برمز الخروج 0: كل زوج قرأه كان فيه عدداه كلاهما.
        [1] انتهى gcd برمز الخروج 1: فشلت قراءة مدخلاته أو كتابة مخرجاته.
        [2] انتهى gcd برمز الخروج 2: كان أحد الأزواج ينقصه عدد أو فيه عدد كبير جدًا.
        [130] أُوقف gcd بالمفتاحين Ctrl+C.
       *[other] انتهى gcd برمز الخروج { $status }.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = تعذّر تشغيل gcd: لم يُحمَّل { $file } ({ $status }).
run-failed-connection = تعذّر تشغيل gcd: لم يُحمَّل { $file } (فشل الاتصال).
run-failed-other = تعذّر تشغيل gcd: { $failure }.
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
run-again = اضغط Enter أو «ابدأ من جديد» لتشغّله مرة أخرى.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = لم تُكتب أسطر الرابط: الرابط تالف، فلم يُكتب شيء.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = لم تُكتب أسطر الرابط: عدد حروف الرابط يتجاوز { $limit }، فلم يُكتب شيء.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = يسمّي الرابط إجابته { $quoted }، وهذا ليس رقم أي إجابة (تُعدّ الإجابات بدءًا من 1)، لذا تُعرض آخر إجابة.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = يسمّي الرابط الإجابة { $asked }، لكن أسطره لم تعطِ أي إجابة.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [zero] يسمّي الرابط الإجابة { $asked }، لكن أسطره أعطت { $count-digits } إجابة، فتُعرض الأخيرة.
        [one] يسمّي الرابط الإجابة { $asked }، لكن أسطره أعطت إجابة واحدة، فتُعرض هي.
        [two] يسمّي الرابط الإجابة { $asked }، لكن أسطره أعطت إجابتين، فتُعرض الأخيرة.
        [few] يسمّي الرابط الإجابة { $asked }، لكن أسطره أعطت { $count-digits } إجابات، فتُعرض الأخيرة.
        [many] يسمّي الرابط الإجابة { $asked }، لكن أسطره أعطت { $count-digits } إجابة، فتُعرض الأخيرة.
       *[other] يسمّي الرابط الإجابة { $asked }، لكن أسطره أعطت { $count-digits } إجابة، فتُعرض الأخيرة.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] العدد الأول
       *[second] العدد الثاني
    }
    .sign =
        { $which ->
            [first] +/−، إشارة العدد الأول
           *[second] +/−، إشارة العدد الثاني
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = اسأل gcd
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = اكتب عددًا في كل خانة، ثم اضغط «اسأل gcd».

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [zero] نُسخ رابط يكتب أسطر هذا التشغيل كلها، وعددها { $total-digits }:{ " " }
                [one] نُسخ رابط يكتب سطر هذا التشغيل:{ " " }
                [two] نُسخ رابط يكتب سطرَي هذا التشغيل:{ " " }
                [few] نُسخ رابط يكتب أسطر هذا التشغيل كلها، وعددها { $total-digits }:{ " " }
                [many] نُسخ رابط يكتب أسطر هذا التشغيل كلها، وعددها { $total-digits }:{ " " }
               *[other] نُسخ رابط يكتب أسطر هذا التشغيل كلها، وعددها { $total-digits }:{ " " }
            }
        [none] نُسخ رابط لا يكتب أيًّا من أسطر هذا التشغيل: أولها أطول مما يتسع له رابط:{ " " }
       *[some] نُسخ رابط يكتب الأسطر الأولى من هذا التشغيل، { $count } من { $total-digits }، بقدر ما يتسع له رابط:{ " " }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [zero] رابط يكتب أسطر هذا التشغيل كلها، وعددها { $total-digits }، لتنسخه من هنا:{ " " }
                [one] رابط يكتب سطر هذا التشغيل، لتنسخه من هنا:{ " " }
                [two] رابط يكتب سطرَي هذا التشغيل، لتنسخه من هنا:{ " " }
                [few] رابط يكتب أسطر هذا التشغيل كلها، وعددها { $total-digits }، لتنسخه من هنا:{ " " }
                [many] رابط يكتب أسطر هذا التشغيل كلها، وعددها { $total-digits }، لتنسخه من هنا:{ " " }
               *[other] رابط يكتب أسطر هذا التشغيل كلها، وعددها { $total-digits }، لتنسخه من هنا:{ " " }
            }
        [none] رابط لا يكتب أيًّا من أسطر هذا التشغيل: أولها أطول مما يتسع له رابط، لتنسخه من هنا:{ " " }
       *[some] رابط يكتب الأسطر الأولى من هذا التشغيل، { $count } من { $total-digits }، بقدر ما يتسع له رابط، لتنسخه من هنا:{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] خطوات ⁦GCD({ $first },{ $second }) = { $result }⁩، وهي آخر إجابة:
       *[earlier] خطوات ⁦GCD({ $first },{ $second }) = { $result }⁩، الإجابة { $index } من { $count }:
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] خطوات ⁦GCD({ $first },{ $second })⁩، وهي آخر إجابة:
       *[earlier] خطوات ⁦GCD({ $first },{ $second })⁩، الإجابة { $index } من { $count }:
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [zero] هناك { $count-digits } إجابة أخرى قبل هذه لها ملاحظات: اختر إحداها لتقرأ ملاحظتها.
        [one] هناك إجابة أخرى قبل هذه لها ملاحظة: اخترها لتقرأ ملاحظتها.
        [two] هناك إجابتان أخريان قبل هذه لهما ملاحظتان: اختر إحداهما لتقرأ ملاحظتها.
        [few] هناك { $count-digits } إجابات أخرى قبل هذه لها ملاحظات: اختر إحداها لتقرأ ملاحظتها.
        [many] هناك { $count-digits } إجابة أخرى قبل هذه لها ملاحظات: اختر إحداها لتقرأ ملاحظتها.
       *[other] هناك { $count-digits } إجابة أخرى قبل هذه لها ملاحظات: اختر إحداها لتقرأ ملاحظتها.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = الإجابة { $index }، ⁦GCD({ $first },{ $second })⁩: { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = آخر إجابة:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [zero] هناك { $count-digits } إجابة قبل هذه لها ملاحظات أيضًا؛ واللوحة تعرضها.
        [one] لإجابة واحدة قبل هذه ملاحظة أيضًا؛ واللوحة تعرضها.
        [two] لإجابتين قبل هذه ملاحظتان أيضًا؛ واللوحة تعرضهما.
        [few] هناك { $count-digits } إجابات قبل هذه لها ملاحظات أيضًا؛ واللوحة تعرضها.
        [many] هناك { $count-digits } إجابة قبل هذه لها ملاحظات أيضًا؛ واللوحة تعرضها.
       *[other] هناك { $count-digits } إجابة قبل هذه لها ملاحظات أيضًا؛ واللوحة تعرضها.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = (سطر فارغ)
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before } ثم { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
reading-character =
    { $name ->
        [blank] المسافة
        [tab] حرف الجدولة
        [line-end] نهاية السطر
        [vertical-tab] حرف الجدولة العمودية
        [form-feed] حرف الانتقال إلى صفحة جديدة
        [carriage-return] حرف العودة إلى أول السطر
        [comma] الفاصلة
        [code] الحرف ⁦U+{ $code }⁩
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] المسافة
            [tab] حرف الجدولة
            [line-end] نهاية السطر
            [vertical-tab] حرف الجدولة العمودية
            [form-feed] حرف الانتقال إلى صفحة جديدة
            [carriage-return] حرف العودة إلى أول السطر
            [comma] الفاصلة
            [code] الحرف ⁦U+{ $code }⁩
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = كتبتَ { $lines }.
reading-from-lines = تأتي هذه الإجابة من { $read }؛ والسطر الذي تبدأ فيه هو { $line }.
reading-from-line =
    { $part ->
        [rest] تأتي هذه الإجابة من { $read }، وهو بقية السطر { $line }.
       *[part] تأتي هذه الإجابة من { $read }، وهو جزء من السطر { $line }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = قرأ gcd هذا الجزء زوجًا عاديًا.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } يشبه رقمًا، لكن gcd لم يقرأه رقمًا، فلم يجد عددًا وأبقى { $earlier ->
        [yes] { $first } و{ $second } من الزوج السابق
       *[no] { $first } و{ $second } (لا زوج قبله، و{ $first } هو ما يبدأ به gcd)
    }.
reading-no-number =
    لم يجد gcd عددًا، بل وجد { $character }، فأبقى { $earlier ->
        [yes] { $first } و{ $second } من الزوج السابق
       *[no] { $first } و{ $second } (لا زوج قبله، و{ $first } هو ما يبدأ به gcd)
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] الإشارة { $sign } بلا رقم بعدها ليست عددًا، فلم يجد gcd عددًا وأبقى { $first } و{ $second } من الزوج السابق؛ وأسقط الإشارة { $sign } وانتهى الإدخال.
               *[no] الإشارة { $sign } بلا رقم بعدها ليست عددًا، فلم يجد gcd عددًا وأبقى { $first } و{ $second } من الزوج السابق؛ وأسقط الإشارة { $sign } وتخطّى { $character } بعدها.
            }
       *[no]
            { $ended ->
                [yes] الإشارة { $sign } بلا رقم بعدها ليست عددًا، فلم يجد gcd عددًا وأبقى { $first } و{ $second } (لا زوج قبله، و{ $first } هو ما يبدأ به gcd)؛ وأسقط الإشارة { $sign } وانتهى الإدخال.
               *[no] الإشارة { $sign } بلا رقم بعدها ليست عددًا، فلم يجد gcd عددًا وأبقى { $first } و{ $second } (لا زوج قبله، و{ $first } هو ما يبدأ به gcd)؛ وأسقط الإشارة { $sign } وتخطّى { $character } بعدها.
            }
    }
reading-no-comma-ended =
    انتهى الإدخال بعد { $typed } دون فاصلة، فقرأ gcd العدد { $read } على أنه العدد الأول وأبقى { $earlier ->
        [yes] { $second }، العدد الثاني من الزوج السابق
       *[no] { $second } على أنه العدد الثاني (لا زوج قبله، و{ $second } هو ما يبدأ به gcd)
    }.
reading-no-comma =
    بعد { $typed } مباشرةً وجد gcd { $character }، لا فاصلة، فأهمل هذا الحرف، لذا قرأ { $read } على أنه العدد الأول وأبقى { $earlier ->
        [yes] { $second }، العدد الثاني من الزوج السابق
       *[no] { $second } على أنه العدد الثاني (لا زوج قبله، و{ $second } هو ما يبدأ به gcd)
    }.
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    بعد { $typed } تخطّى gcd { $over } ووجد { $character }، لا فاصلة، فأهمل هذا الحرف، لذا قرأ { $read } على أنه العدد الأول وأبقى { $earlier ->
        [yes] { $second }، العدد الثاني من الزوج السابق
       *[no] { $second } على أنه العدد الثاني (لا زوج قبله، و{ $second } هو ما يبدأ به gcd)
    }.
reading-comma-ended =
    انتهى الإدخال بعد الفاصلة، فقرأ gcd العدد { $read } على أنه العدد الأول وأبقى { $earlier ->
        [yes] { $second }، العدد الثاني من الزوج السابق
       *[no] { $second } على أنه العدد الثاني (لا زوج قبله، و{ $second } هو ما يبدأ به gcd)
    }.
reading-comma-no-number =
    بعد الفاصلة وجد gcd { $character }، لا عددًا، فقرأ العدد { $read } على أنه العدد الأول وأبقى { $earlier ->
        [yes] { $second }، العدد الثاني من الزوج السابق
       *[no] { $second } على أنه العدد الثاني (لا زوج قبله، و{ $second } هو ما يبدأ به gcd)
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] بعد الفاصلة تأتي الإشارة { $sign } بلا رقم بعدها، وهي ليست عددًا، فقرأ gcd العدد { $read } على أنه العدد الأول وأبقى { $second }، العدد الثاني من الزوج السابق؛ وأسقط الإشارة { $sign } وانتهى الإدخال.
               *[no] بعد الفاصلة تأتي الإشارة { $sign } بلا رقم بعدها، وهي ليست عددًا، فقرأ gcd العدد { $read } على أنه العدد الأول وأبقى { $second }، العدد الثاني من الزوج السابق؛ وأسقط الإشارة { $sign } وتخطّى { $character } بعدها.
            }
       *[no]
            { $ended ->
                [yes] بعد الفاصلة تأتي الإشارة { $sign } بلا رقم بعدها، وهي ليست عددًا، فقرأ gcd العدد { $read } على أنه العدد الأول وأبقى { $second } على أنه العدد الثاني (لا زوج قبله، و{ $second } هو ما يبدأ به gcd)؛ وأسقط الإشارة { $sign } وانتهى الإدخال.
               *[no] بعد الفاصلة تأتي الإشارة { $sign } بلا رقم بعدها، وهي ليست عددًا، فقرأ gcd العدد { $read } على أنه العدد الأول وأبقى { $second } على أنه العدد الثاني (لا زوج قبله، و{ $second } هو ما يبدأ به gcd)؛ وأسقط الإشارة { $sign } وتخطّى { $character } بعدها.
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = الفاصلة بعد { $typed } هي الحرف الواحد الذي يتخطاه gcd بعد كل زوج، فما يليها يبدأ الزوج التالي.
reading-skipped = بعد كل زوج يقرؤه، يتخطى gcd حرفًا واحدًا، أيًّا كان: هنا { $character } بعد { $typed }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } يشبه رقمًا، لكن gcd لم يقرأه رقمًا.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } خارج المجال من { $min } إلى { $max }، فاستعمل gcd العدد { $used } مكانه.
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = أُرسل السطر السابق بالمفتاحين Ctrl+D، وهذا لا يُنهي السطر، فتابع gcd القراءة مباشرةً في السطر التالي: { $typed } عنده عدد واحد، هو { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
        [zero] عند gcd، { $character } هو { $bytes } بايت، لا حرف واحد: وحدها الحروف اللاتينية البسيطة والأرقام والإشارات بايت واحد لكل منها.
        [one] عند gcd، { $character } هو { $bytes } بايت، لا حرف واحد: وحدها الحروف اللاتينية البسيطة والأرقام والإشارات بايت واحد لكل منها.
        [two] عند gcd، { $character } بايتان، لا حرف واحد: وحدها الحروف اللاتينية البسيطة والأرقام والإشارات بايت واحد لكل منها.
        [few] عند gcd، { $character } هو { $bytes } بايتات، لا حرف واحد: وحدها الحروف اللاتينية البسيطة والأرقام والإشارات بايت واحد لكل منها.
        [many] عند gcd، { $character } هو { $bytes } بايتًا، لا حرف واحد: وحدها الحروف اللاتينية البسيطة والأرقام والإشارات بايت واحد لكل منها.
       *[other] عند gcd، { $character } هو { $bytes } بايت، لا حرف واحد: وحدها الحروف اللاتينية البسيطة والأرقام والإشارات بايت واحد لكل منها.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] وهو يتخطى بايتًا واحدًا في كل مرة، وهنا البايت الأول من { $bytes }.
        [2] وهو يتخطى بايتًا واحدًا في كل مرة، وهنا البايت الثاني من { $bytes }.
        [3] وهو يتخطى بايتًا واحدًا في كل مرة، وهنا البايت الثالث من { $bytes }.
       *[4] وهو يتخطى بايتًا واحدًا في كل مرة، وهنا البايت الرابع من { $bytes }.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } هو { $value }.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = فصار لدى gcd العددان 0 و0، فانتهى، لأن الزوج 0,0 يُنهيه.
reading-zeros = زوج الصفرين يُنهي gcd.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = ولم يقرأ { $text } أبدًا.
# When gcd reports a way of reading that the page does not know.
reading-unworded = قرأ gcd عددَي هذه الإجابة بطريقة لا تجد هذه الصفحة كلمات تصفها.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = يقرأ gcd الزوج عددين بينهما فاصلة، فلعلك قصدت { $quoted }.
panel-meant-type = اكتب { $line } في سطر gcd
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = احسب { $gcd } و{ $lcm } على شكل سلسلة

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
panel-times = ×
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = {" × "}
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
panel-divided = ÷

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = الإشارات لا تغيّر الإجابة، لذا يستعمل الحل القيمتين المطلقتين، { $larger } و{ $smaller }.
euclid-zero = كل عدد صحيح يقسم 0، فالإجابة هي القيمة المطلقة للعدد الآخر، { $result }.
euclid-one-division = القسمة الأولى باقيها 0: العدد { $smaller } يقسم { $larger }، فالإجابة { $result }.
euclid-last-remainder = الباقي 0 يُنهي القسمات؛ وآخر باقٍ غير صفري، { $result }، هو الإجابة.
euclid-coprime-remainder = العددان { $first } و{ $second } أوّليان فيما بينهما: آخر باقٍ غير صفري لهما هو 1، فلا قاسم مشترك لهما غير 1.
euclid-coprime-divisor = العددان { $first } و{ $second } أوّليان فيما بينهما: قاسمهما المشترك الأكبر هو 1، فلا قاسم مشترك لهما غير 1.
# For a pair typed smaller first.
euclid-larger-first = قسمة العدد الأصغر على الأكبر تعطي خارج القسمة 0 (⁦{ $smaller } = 0 × { $larger } + { $smaller }⁩) وتترك الزوج كما هو، بعد تبديل عدديه، لذا فالبدء بالأكبر، { $larger }، يوفّر هذه الخطوة.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = لماذا تصحّ الطريقة، وكم تستغرق
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = كل عدد صحيح يقسم 0 (فالصفر يساوي 0 مضروبًا في أي عدد)، لذا فالقواسم المشتركة للعددين { $larger } و0 هي قواسم { $larger } نفسها، وأكبرها { $larger } نفسه.
why-down = كل عدد يقسم { $a } و{ $b } كليهما يقسم أيضًا ⁦{ $a } − { $q } × { $b } = { $r }⁩: فإذا دخل في كل منهما عددًا صحيحًا من المرات، دخل أيضًا فيما يبقى من أحدهما بعد أن يُطرح منه الآخر.
why-back = والعكس صحيح: كل عدد يقسم { $b } و{ $r } يقسم أيضًا ⁦{ $q } × { $b } + { $r } = { $a }⁩.
why-same = إذن للعددين { $a } و{ $b } القواسم المشتركة نفسها تمامًا التي للعددين { $b } و{ $r }، والقاسم المشترك الأكبر نفسه. وكل قسمة تحفظه بينما تصغر الأعداد، حتى يصبح الباقي 0: عندها يقسم آخر مقسوم عليه، { $result }، نفسه ويقسم 0، ولا عدد أكبر منه يقسم { $result }، فهو الإجابة.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] لم تحتج هذه الإجابة إلى أي قسمة. أكبر عدد من القسمات يحتاجه أي زوج في مجال gcd هو { $most }، للعددين { $slowest } و{ $next } (بأي إشارة وبأي ترتيب): وهما عددان متجاوران من أعداد فيبوناتشي، كل منها مجموع العددين اللذين قبله (1، 1، 2، 3، 5، 8، 13، …).
        [zero] لم تحتج هذه الإجابة إلى أي قسمة. أكبر عدد من القسمات يحتاجه أي زوج في مجال gcd هو { $most }، للعددين { $slowest } و{ $next } (بأي إشارة وبأي ترتيب): وهما عددان متجاوران من أعداد فيبوناتشي، كل منها مجموع العددين اللذين قبله (1، 1، 2، 3، 5، 8، 13، …).
        [one] احتاجت هذه الإجابة إلى قسمة واحدة. أكبر عدد من القسمات يحتاجه أي زوج في مجال gcd هو { $most }، للعددين { $slowest } و{ $next } (بأي إشارة وبأي ترتيب): وهما عددان متجاوران من أعداد فيبوناتشي، كل منها مجموع العددين اللذين قبله (1، 1، 2، 3، 5، 8، 13، …).
        [two] احتاجت هذه الإجابة إلى قسمتين. أكبر عدد من القسمات يحتاجه أي زوج في مجال gcd هو { $most }، للعددين { $slowest } و{ $next } (بأي إشارة وبأي ترتيب): وهما عددان متجاوران من أعداد فيبوناتشي، كل منها مجموع العددين اللذين قبله (1، 1، 2، 3، 5، 8، 13، …).
        [few] احتاجت هذه الإجابة إلى { $divisions } قسمات. أكبر عدد من القسمات يحتاجه أي زوج في مجال gcd هو { $most }، للعددين { $slowest } و{ $next } (بأي إشارة وبأي ترتيب): وهما عددان متجاوران من أعداد فيبوناتشي، كل منها مجموع العددين اللذين قبله (1، 1، 2، 3، 5، 8، 13، …).
        [many] احتاجت هذه الإجابة إلى { $divisions } قسمة. أكبر عدد من القسمات يحتاجه أي زوج في مجال gcd هو { $most }، للعددين { $slowest } و{ $next } (بأي إشارة وبأي ترتيب): وهما عددان متجاوران من أعداد فيبوناتشي، كل منها مجموع العددين اللذين قبله (1، 1، 2، 3، 5، 8، 13، …).
       *[other] احتاجت هذه الإجابة إلى { $divisions } قسمة. أكبر عدد من القسمات يحتاجه أي زوج في مجال gcd هو { $most }، للعددين { $slowest } و{ $next } (بأي إشارة وبأي ترتيب): وهما عددان متجاوران من أعداد فيبوناتشي، كل منها مجموع العددين اللذين قبله (1، 1، 2، 3، 5، 8، 13، …).
    }
lame-bound = مع هذين العددين يساوي كل خارج قسمة، ما عدا الأخير، 1، فتصغر الأعداد أبطأ ما يمكن. وقد بيّن لاميه أن الزوج الذي يحتاج إلى n قسمة، حيث n يساوي { $from } أو أكثر، يكون عدده الأكبر على الأقل عدد فيبوناتشي رقم ⁦n + 2⁩؛ ولو كان عدد القسمات { $more } لاحتاج الزوج إلى عدد فيبوناتشي رقم { $index }، وهو { $fibonacci }، وهذا يتجاوز { $largest }، أكبر قيمة مطلقة يقرؤها gcd.
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair = عدد قسمات هذه الإجابة { $divisions }، وهذا يتطلب أن يكون عددها الأكبر على الأقل عدد فيبوناتشي رقم { $index }، أي { $fibonacci }: وعددها الأكبر هو { $larger }.
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] مع قسمة واحدة يكون العددان كلاهما { $larger }، والعدد يقسم نفسه تمامًا؛ وهذا يحدث مع أعداد من أي حجم، حتى 1 و1، لذا تبدأ القاعدة عندما يكون عدد القسمات { $from }.
       *[no] مع قسمة واحدة يقسم العدد الأصغر، { $smaller }، العدد الأكبر، { $larger }، تمامًا؛ وهذا يحدث مع أعداد من أي حجم، حتى 1 و1، لذا تبدأ القاعدة عندما يكون عدد القسمات { $from }.
    }
section-picture = رسم إقليدس
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = لا شيء يُرسم: { $reason }.
picture-schematic = رسم تخطيطي، بغير مقياس رسم: { $reason }.
picture-no-area = مستطيل طوله { $width } وعرضه { $height } ليست له مساحة
picture-too-small = مربعات ضلعها { $result } أصغر من أن تُرى بجانب ضلع طوله { $width }
picture-cut = مستطيل طوله { $width } وعرضه { $height } مقسوم إلى مربعات: { $bands }.
picture-cut-magnitudes = مستطيل طوله { $width } وعرضه { $height }، من القيمتين المطلقتين للعددين { $first } و{ $second }، مقسوم إلى مربعات: { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
        [zero] { $count } مربع ضلعه { $size }
        [one] مربع واحد ضلعه { $size }
        [two] مربعان ضلع كل منهما { $size }
        [few] { $count } مربعات ضلع كل منها { $size }
        [many] { $count } مربعًا ضلع كل منها { $size }
       *[other] { $count } مربع ضلع كل منها { $size }
    }
# Each band after the first, in the list.
picture-band = { $count } بضلع { $size }
picture-square = المربع الذي ضلعه { $result } هو القاسم المشترك الأكبر: فضلعه يقيس كل ضلع بلا باقٍ.
picture-smallest-square = أصغر مربع، وضلعه { $result }، هو القاسم المشترك الأكبر: فضلعه يقيس كل ضلع بلا باقٍ.
section-bezout = متطابقة بيزو
bezout-lead = الإجابة مكتوبةً مجموعًا للعددين، كلٌّ منهما مأخوذ عددًا صحيحًا من المرات:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = مع وجود 0 لا توجد قسمة نرجع عبرها: الإجابة، { $larger }، هي { $larger } مأخوذًا مرة واحدة، ويمكن أن يُضرب 0 في أي معامل، وهو هنا 0.
bezout-equal = العدد { $smaller } يقسم نفسه، فالإجابة { $smaller }: العدد الثاني مأخوذًا مرة واحدة، والأول لا يؤخذ إطلاقًا.
bezout-one-division = العدد { $smaller } يقسم { $larger }، فالإجابة { $smaller } مأخوذًا مرة واحدة، و{ $larger } لا يؤخذ إطلاقًا.
bezout-rows = كل سطر يضع مكان أحد البواقي القسمةَ التي نتج عنها، رجوعًا من آخر قسمة لها باقٍ غير صفري، حتى لا يبقى إلا { $one } و{ $other }.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = العدد { $number } هو ⁦{ $minus } × { $magnitude }⁩، لذا تنعكس إشارة معامله: ⁦{ $product } = { $magnitude } × { $other }⁩.
bezout-sign-which =
    { $which ->
        [first] العدد الأول، { $number }، هو ⁦{ $minus } × { $magnitude }⁩، لذا تنعكس إشارة معامله: ⁦{ $product } = { $magnitude } × { $other }⁩.
       *[second] العدد الثاني، { $number }، هو ⁦{ $minus } × { $magnitude }⁩، لذا تنعكس إشارة معامله: ⁦{ $product } = { $magnitude } × { $other }⁩.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = طريقة الحساب
bezout-back = الرجوع عبر القسمات
bezout-table = الجدول (s و t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = البواقي: في السطرين الأولين { $larger } و{ $smaller } نفساهما؛ وفي كل سطر بعدهما باقي قسمة السطر الذي فوقه بسطرين على السطر الذي فوقه مباشرة.
table-q = خارج تلك القسمة: كم مرة يدخل السطر الذي فوقه مباشرة في السطر الذي فوقه بسطرين.
table-s = كم مرة يؤخذ { $larger } في باقي السطر: 1، ثم 0، ثم كل s يساوي s الذي فوقه بسطرين ناقص q مضروبًا في s الذي فوقه مباشرة.
table-t = كم مرة يؤخذ { $smaller }، ويُحسب كما يُحسب s، بدءًا من 0 و1: في كل سطر ⁦r = s × { $larger } + t × { $smaller }⁩.
table-zero = مع وجود 0 لا توجد قسمة: السطر الأول، { $row }، هو الإجابة نفسها.
table-answer = آخر سطر باقيه غير 0 فيه الإجابة، { $result }، ومعها s و t: { $row }.
table-sign = يعمل الجدول بالعدد { $magnitude }، القيمة المطلقة للعدد { $number }؛ وبما أن { $number } هو ⁦{ $minus } × { $magnitude }⁩، فمعامله هو معامل الجدول بإشارة معاكسة: { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = الجدول الموسّع
section-inverses = المعكوسات الضربية المعيارية
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = العددان { $first } و{ $second } أوّليان فيما بينهما، لذا لكل منهما معكوس بمقياس القيمة المطلقة للآخر: وهو عدد إذا ضُرب فيه كان الناتج يزيد 1 على أحد مضاعفات المقياس.
inverse-mod-0 = بمقياس 0 تعني ≡ المساواة، فالمعكوس هو العدد الصحيح x الذي يحقق ⁦{ $factor } × x = 1⁩: أي { $number } نفسه.
inverse-mod-1 = بمقياس 1 كل عدد صحيح ≡ 0، حتى 1، لذا فالمجال ⁦0 … m−1⁩ لا يحوي إلا 0، و⁦{ $factor } × 0 = 0 ≡ 1 (mod 1)⁩.
inverse-reduced = ⁦{ $number } ≡ { $reduced } (mod { $modulus })⁩، فللعددين المعكوس نفسه.
inverse-found = تعطي متطابقة بيزو { $product }، وهو يزيد 1 على أحد مضاعفات { $modulus }.
inverse-found-moved = تعطي متطابقة بيزو { $product }، وهو يزيد 1 على أحد مضاعفات { $modulus }؛ و⁦{ $inverse } = { $step }⁩ هو نفسه بمقياس { $modulus }، ويقع في المجال ⁦0 … { $top }⁩.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = تحقّق: { $check }.
inverse-top = { $modulus }، وهو القيمة المطلقة للعدد ⁦−2147483648⁩، يساوي ⁦2³¹⁩، أي يزيد واحدًا على أكبر عدد يقرؤه gcd: وهو هنا مقياس كغيره.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = لا معكوس لأي منهما بمقياس الآخر: بمقياس 0 تعني ≡ المساواة، و⁦{ $factor } × x⁩ لا يساوي 1 أبدًا؛ وبمقياس { $divisor } يساوي ⁦0 × x⁩ دائمًا 0، ولا يزيد 1 على أي مضاعف للعدد { $divisor }.
inverse-none = لا معكوس لأي منهما بمقياس الآخر: ⁦{ $a } × x + { $b } × y⁩ مضاعف دائمًا للعدد { $divisor }، قاسمهما المشترك الأكبر، لذا لا يزيد ⁦{ $a } × x⁩ أبدًا 1 على أي مضاعف للعدد { $second }، ولا ⁦{ $b } × y⁩ على أي مضاعف للعدد { $first }.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } فيه مسافة بين أرقامه: العدد الصحيح تُكتب أرقامه متلاصقة.
whole-number-point = { $quoted } فيه فاصلة عشرية: العدد الصحيح يُكتب بالأرقام وحدها.
whole-number-not = { $quoted } ليس عددًا صحيحًا مكتوبًا بالأرقام.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = حلّ المعادلة ⁦a × x + b × y = c⁩
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }، إشارة c
equation-c-bound = عدد صحيح لا تزيد أرقامه على { $digits }.
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } اكتب c بالأرقام، وقبلها إشارة ناقص إن كان سالبًا، مثل 12 أو ⁦−30⁩.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = لا يزيد عدد أرقام c على { $digits }؛ وعدد أرقام هذا العدد { $typed }، وستكون حلوله أطول من أن تُقرأ.
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = المعادلة { $equation } ليس لها حل بالأعداد الصحيحة: { $termA } و{ $termB } كلاهما من مضاعفات { $divisor }، وكذلك مجموعهما، أما { $c } فليس كذلك.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = العدد { $divisor } يقسم { $c }، لذا فمعاملا بيزو ⁦x = { $x }⁩ و⁦y = { $y }⁩، كلٌّ منهما مضروبًا في ⁦{ $c } ÷ { $divisor } = { $times }⁩، يعطيان حلًّا.
equation-every = كل الحلول، لأي عدد صحيح k: يتغير x و y بخطوتين تُلغي إحداهما الأخرى، ⁦{ $cancel } = 0⁩، ولا تفعل ذلك أي خطوات غيرهما.
section-lcm = المضاعف المشترك الأصغر
section-primes = بالعوامل الأولية
section-chain = أكثر من عددين
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = المضاعف الوحيد للعدد 0 هو 0، فهو المضاعف المشترك الوحيد للعددين 0 و{ $other }، وهو الأصغر.
lcm-why = { $product } مضاعف مشترك للعددين { $first } و{ $second }؛ وإذا قُسم على قاسمهما المشترك الأكبر، { $divisor }، كان الأصغر.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = ليس للعدد 0 تحليل: كل عدد يقسم 0
primes-one = ليس للعدد 1 عوامل أولية: حاصل ضرب لا عوامل فيه يساوي 1
primes-prime = { $number } عدد أولي
primes-signs = الإشارات لا تغيّر الإجابة، لذا فالتحليل هو تحليل القيمتين المطلقتين، { $first } و{ $second }.
primes-with-zero = بما أن كل عدد يقسم 0، فالإجابة هي القيمة المطلقة الأخرى، { $result }.
primes-none-shared = ليس بين { $first } و{ $second } عامل أولي مشترك، فالإجابة هي حاصل ضرب لا عوامل فيه، أي 1.
primes-shared = العوامل الأولية المشتركة بين العددين، كلٌّ منها بالأس الأصغر من أسّيه، حاصل ضربها هو الإجابة: { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }، وكذلك المضاعف المشترك الأصغر: يجيب gcd عن كل زوج يُكتب في سطره.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = الأعداد:{ " " }
chain-go = احسب
chain-bound = أعداد صحيحة تفصل بينها فواصل، من عددين إلى { $most }، كلٌّ منها من { $min } إلى { $max }.
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted } خارج المجال من { $min } إلى { $max }، وهو مجال الأعداد التي يقبلها gcd، فلا يمكن سؤال gcd عنه.
chain-too-few = اكتب عددين أو أكثر، تفصل بينها فواصل.
chain-too-many = اكتب أعدادًا لا يزيد عددها على { $most }.
chain-all-zero = كل عدد هنا يساوي 0، وكل عدد صحيح يقسم 0، فلا يوجد قاسم مشترك أكبر (والزوج 0,0 يُنهي gcd).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = يجيب gcd عن أزواج السلسلة.
chain-summary = { $gcd } و{ $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] ⁦{ $pair } = { $result }⁩: كتبت الصفحة { $typed } في سطر gcd، فطبع gcd { $line }.
        [signed] ⁦{ $pair } = { $result }⁩: العدد { $number } يزيد واحدًا على ما يقبله gcd، فكتبت الصفحة { $typed }، لأن ⁦−2147483648⁩ له القيمة المطلقة نفسها والإشارات لا تغيّر القاسم المشترك الأكبر؛ وطبع gcd { $line }.
        [again] ⁦{ $pair } = { $result }⁩: طبع gcd { $line } في الأعلى.
        [page] ⁦{ $pair } = { $result }⁩: العدد { $number } يتجاوز الـ32 بتًا التي تتسع لها أعداد gcd، فحسبته الصفحة بنفسها، بالقسمات نفسها.
       *[zeros] { $pair }: لم تكتب الصفحة 0,0، لأنه يُنهي gcd. كل عدد يقسم 0، فتستمر السلسلة بالعدد 0.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = ⁦{ $pair } = 0⁩: المضاعف الوحيد للعدد 0 هو 0.
chain-by-page = حسبت الصفحة بنفسها القواسم المشتركة الكبرى التي احتاجها المضاعف المشترك الأصغر وتجاوزت الـ32 بتًا التي يعمل بها gcd؛ وأجاب gcd عن كل زوج آخر.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = لم يُعطِ gcd إجابة عن { $typed }، فتتوقف السلسلة هنا؛ والسجلّ يبيّن السبب. احسبها مرة أخرى حين يعمل gcd.
chain-other-answer = كانت إجابة gcd التالية { $line }، لا إجابةً عن { $typed }، لأنه كان لديه جزء من زوج، فتتوقف السلسلة هنا. أكمل ذلك الزوج في سطر gcd، ثم احسبها مرة أخرى.

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
large-type = خط أكبر
    .title = Alt+L

## Practice: the tally of pairs worked out on this device.

tally-none = لم يُحلّ أي زوج بعد على هذا الجهاز.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
        [zero] الأزواج المحلولة دون مساعدة على هذا الجهاز: { $alone } من { $worked-digits } زوج.
        [one] الأزواج المحلولة دون مساعدة على هذا الجهاز: { $alone } من زوج واحد.
        [two] الأزواج المحلولة دون مساعدة على هذا الجهاز: { $alone } من زوجين.
        [few] الأزواج المحلولة دون مساعدة على هذا الجهاز: { $alone } من { $worked-digits } أزواج.
        [many] الأزواج المحلولة دون مساعدة على هذا الجهاز: { $alone } من { $worked-digits } زوجًا.
       *[other] الأزواج المحلولة دون مساعدة على هذا الجهاز: { $alone } من { $worked-digits } زوج.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = خطوة بخطوة
# Lets a learner work out the answer's parts and checks each.
modes-try = جرّب بنفسك

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = خطوة بخطوة
walk-back = → السابقة
    .aria-label = الخطوة السابقة
walk-next = التالية ←
    .aria-label = الخطوة التالية
walk-leave = خروج
    .aria-label = خروج من العرض خطوة بخطوة
# $step is the step shown, $steps how many the walk has.
walk-count = الخطوة { $step } من { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
        [zero] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربع ضلعه { $divisor }، ويبقى شريط عرضه { $remainder }.
        [one] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: مربع واحد ضلعه { $divisor }، ويبقى شريط عرضه { $remainder }.
        [two] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: مربعان ضلع كل منهما { $divisor }، ويبقى شريط عرضه { $remainder }.
        [few] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربعات ضلع كل منها { $divisor }، ويبقى شريط عرضه { $remainder }.
        [many] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربعًا ضلع كل منها { $divisor }، ويبقى شريط عرضه { $remainder }.
       *[other] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربع ضلع كل منها { $divisor }، ويبقى شريط عرضه { $remainder }.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
        [zero] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربع ضلعه { $divisor }، ويبقى شريط عرضه { $remainder }؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
        [one] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: مربع واحد ضلعه { $divisor }، ويبقى شريط عرضه { $remainder }؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
        [two] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: مربعان ضلع كل منهما { $divisor }، ويبقى شريط عرضه { $remainder }؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
        [few] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربعات ضلع كل منها { $divisor }، ويبقى شريط عرضه { $remainder }؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
        [many] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربعًا ضلع كل منها { $divisor }، ويبقى شريط عرضه { $remainder }؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
       *[other] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربع ضلع كل منها { $divisor }، ويبقى شريط عرضه { $remainder }؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
        [zero] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربع ضلعه { $divisor } يملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة.
        [one] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: مربع واحد ضلعه { $divisor } يملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة.
        [two] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: مربعان ضلع كل منهما { $divisor } يملآن ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة.
        [few] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربعات ضلع كل منها { $divisor } تملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة.
        [many] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربعًا ضلع كل منها { $divisor } تملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة.
       *[other] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربع ضلع كل منها { $divisor } تملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
        [zero] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربع ضلعه { $divisor } يملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
        [one] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: مربع واحد ضلعه { $divisor } يملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
        [two] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: مربعان ضلع كل منهما { $divisor } يملآن ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
        [few] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربعات ضلع كل منها { $divisor } تملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
        [many] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربعًا ضلع كل منها { $divisor } تملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
       *[other] القسمة { $index } من { $count }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩: { $quotient } مربع ضلع كل منها { $divisor } تملأ ما تبقى تمامًا، فآخر مقسوم عليه، { $divisor }، هو الإجابة؛ وفي الجدول ⁦s = { $sBefore } − { $quotient } × { $sAbove } = { $s }⁩ و⁦t = { $tBefore } − { $quotient } × { $tAbove } = { $t }⁩، إذن ⁦{ $remainder } = { $sum }⁩.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = رجوع، السطر { $row } من { $rows }: القسمة ⁦{ $dividend } = { $quotient } × { $divisor } + 0⁩ لا تُبقي شيئًا، إذن ⁦{ $gcd } = { $sum }⁩.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = رجوع، السطر { $row } من { $rows }: القسمة { $division }، ⁦{ $dividend } = { $quotient } × { $divisor } + { $remainder }⁩، بعد إعادة ترتيبها: ⁦{ $gcd } = { $sum }⁩.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] رجوع، السطر { $row } من { $rows }: ضع ⁦{ $dividend } − { $quotient } × { $divisor }⁩، من القسمة { $division }، مكان { $remainder }: ⁦{ $gcd } = { $sum }⁩، ولا يبقى إلا العددان.
       *[before] رجوع، السطر { $row } من { $rows }: ضع ⁦{ $dividend } − { $quotient } × { $divisor }⁩، من القسمة { $division }، مكان { $remainder }: ⁦{ $gcd } = { $sum }⁩.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = إذن الإجابة هي { $gcd }، كما طبعها gcd، وبترتيب عددي الزوج وإشارتيهما: { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = مع وجود 0 لا توجد قسمة: كل عدد صحيح يقسم 0، فالإجابة { $gcd }، و{ $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = جرّب بنفسك
# The heading over the choice of the part of the answer to try.
try-legend = جرّب
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = تحقّق
try-show = اعرض هذه الخطوة
try-none = لا توجد حلول
# Once the divisions are done: go on to the working back, or end the try.
try-choose = انتهت القسمات. ارجع عبرها إلى متطابقة بيزو، أو توقّف هنا.
try-go-on = ارجع إلى متطابقة بيزو
try-finish = توقّف هنا
# Under the try: start the same part afresh, or leave Try it.
try-again = حاول مرة أخرى
try-leave = خروج
    .aria-label = خروج من «جرّب بنفسك»
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] الحل المعروض
       *[yours] حلّك
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (معروضة)
try-done-after =
    { $tries ->
        [zero] { $step } (بعد { $tries } محاولة خاطئة)
        [one] { $step } (بعد محاولة خاطئة واحدة)
        [two] { $step } (بعد محاولتين خاطئتين)
        [few] { $step } (بعد { $tries } محاولات خاطئة)
        [many] { $step } (بعد { $tries } محاولة خاطئة)
       *[other] { $step } (بعد { $tries } محاولة خاطئة)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] تم: الحل، بجانب الإجابة التي طبعها gcd.
       *[yours] تم: حلّك، بجانب الإجابة التي طبعها gcd.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = طبع gcd: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = خارج القسمة { $division }
    .enter = أدخل خارج القسمة.
try-field-remainder = باقي القسمة { $division }
    .enter = أدخل الباقي.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] المعامل الأول للعدد { $number } في سطر الرجوع { $row }
        [second] المعامل الثاني للعدد { $number } في سطر الرجوع { $row }
       *[only] معامل العدد { $number } في سطر الرجوع { $row }
    }
    .sign =
        { $place ->
            [first] +/−، إشارة المعامل الأول للعدد { $number } في سطر الرجوع { $row }
            [second] +/−، إشارة المعامل الثاني للعدد { $number } في سطر الرجوع { $row }
           *[only] +/−، إشارة معامل العدد { $number } في سطر الرجوع { $row }
        }
    .enter = أدخل معامل العدد { $number }.
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $column } في السطر { $row }
    .sign = +/−، إشارة { $column } في السطر { $row }
    .enter = أدخل { $column }.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $unknown } في { $equation }
    .sign = +/−، إشارة { $unknown } في { $equation }
    .enter = أدخل { $unknown }.
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = خطوة { $unknown } في كل حل
    .sign = +/−، إشارة خطوة { $unknown } في كل حل
    .enter = أدخل خطوة { $unknown }.
# The inverse of $number modulo $modulus.
try-field-inverse = معكوس { $number } بمقياس { $modulus }
    .enter = أدخل معكوس { $number } بمقياس { $modulus }.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
try-field-prime = العامل الأولي للعدد { $number }، الدرجة { $rung } من السلّم { $ladder }
    .enter = أدخل العامل الأولي للعدد { $number }.
try-field-other = العامل الآخر للعدد { $number }، الدرجة { $rung } من السلّم { $ladder }
    .enter = أدخل العامل الآخر للعدد { $number }.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = القاسم المشترك الأكبر للعددين { $a } و{ $b }
    .enter = أدخل القاسم المشترك الأكبر.
try-field-lcm = المضاعف المشترك الأصغر للعددين { $a } و{ $b }
    .enter = أدخل المضاعف المشترك الأصغر.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = القسمات
try-part-table = الجدول
try-part-inverse = المعكوسات
# The letters are those of the equation the part shows.
try-part-equation = ⁦a × x + b × y = c⁩
try-part-primes = العوامل الأولية والمضاعف المشترك الأصغر
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = الخطوة: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] القسمة { $index }: اقسم العدد الأكبر، { $dividend }، على الأصغر، { $divisor }.
       *[later] القسمة { $index }: اقسم { $dividend } على { $divisor }.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = صحيح: { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = صحيح: { $division }، والباقي 0 يُنهي القسمات: آخر مقسوم عليه، { $divisor }، هو الإجابة.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] تلميح: اقسم العدد الأكبر، { $dividend }، على الأصغر، { $divisor }: خارج القسمة هو عدد المرات الكاملة التي يدخل فيها { $divisor } في { $dividend }.
       *[later] تلميح: اقسم { $dividend }، المقسوم عليه السابق، على { $divisor }، الباقي السابق: خارج القسمة هو عدد المرات الكاملة التي يدخل فيها { $divisor } في { $dividend }.
    }
try-division-hint-rule = تلميح: خارج القسمة هو أكبر عدد صحيح لا يزيد حاصل ضربه في { $divisor } على { $dividend }، والباقي هو ما يتبقى من { $dividend } بعد طرح حاصل الضرب هذا: لا يقل عن 0 وهو أصغر من { $divisor }.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = رجوع: اكتب { $gcd } مجموعًا للعددين { $a } و{ $b }، كلٌّ منهما مضروب في عدد صحيح.
# The first row: that division turned round.
try-back-ask-first = رجوع، السطر 1: أعد ترتيب { $division } لتحصل على { $gcd }.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = رجوع، السطر { $row }: ضع { $put } مكان { $remainder }.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = صحيح: { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = ⁦{ $sum } = { $made }⁩، وليس { $gcd }.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = تلميح: القسمة { $division } لا تُبقي شيئًا، فالإجابة، { $gcd }، هي أحد العددين.
try-back-hint-only-rule = تلميح: { $gcd } هو { $gcd } مأخوذًا مرة واحدة؛ ويمكن ألّا يؤخذ العدد الآخر إطلاقًا.
try-back-hint-first-where = تلميح: { $gcd } هو باقي القسمة { $step }، { $division }.
try-back-hint-first-rule = تلميح: القسمة بعد إعادة ترتيبها تعطي باقيها على أنه المقسوم مأخوذًا مرة واحدة، ناقص خارج القسمة مضروبًا في المقسوم عليه؛ اكتب ذلك بمعامل لكل من العددين.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = تلميح: العدد { $remainder } في السطر السابق هو باقي القسمة { $step }، { $division }.
try-back-hint-put-rule = تلميح: أعد ترتيب تلك القسمة لتكتب { $remainder } بدلالة { $dividend } و{ $divisor }، وضع ذلك مكان { $remainder } في السطر السابق، ثم اجمع الحدود التي فيها كل عدد.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = لا توجد قسمة لتجريها: كل عدد صحيح يقسم 0، فالإجابة { $gcd }، وطبع gcd العدد { $printed }.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] آخر مقسوم عليه، { $divisor }، هو الإجابة التي طبعها gcd.
       *[yours] آخر مقسوم عليه عندك، { $divisor }، هو الإجابة التي طبعها gcd.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] آخر مقسوم عليه، { $divisor }، لا يساوي ما طبعه gcd، { $printed }.
       *[yours] آخر مقسوم عليه عندك، { $divisor }، لا يساوي ما طبعه gcd، { $printed }.
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = عدد القسمات { $count }، أُنجز منها { $done }؛ وطبع gcd العدد { $printed }.
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] بترتيب عددي الزوج وإشارتيهما، يعطي السطر الأخير { $identity }.
       *[yours] بترتيب عددي الزوج وإشارتيهما، يعطي سطرك الأخير { $identity }.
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
        [table] في خانتي q و r: خارج القسمة هنا لا يكون سالبًا أبدًا، فهو يعدّ المرات الكاملة التي يدخل فيها { $divisor } في { $dividend }.
       *[division] خارج القسمة هنا لا يكون سالبًا أبدًا، فهو يعدّ المرات الكاملة التي يدخل فيها { $divisor } في { $dividend }.
    }
try-division-negative-remainder =
    { $where ->
        [table] في خانتي q و r: الباقي لا يكون سالبًا أبدًا، فهو ما يتبقى، لا يقل عن 0 وهو أصغر من { $divisor }.
       *[division] الباقي لا يكون سالبًا أبدًا، فهو ما يتبقى، لا يقل عن 0 وهو أصغر من { $divisor }.
    }
try-division-too-much =
    { $where ->
        [table] في خانتي q و r: ⁦{ $quotient } × { $divisor } = { $product }⁩، وهذا أكبر من { $dividend }.
       *[division] ⁦{ $quotient } × { $divisor } = { $product }⁩، وهذا أكبر من { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] في خانتي q و r: ⁦{ $quotient } × { $divisor } = { $product }⁩، و⁦{ $product } + { $remainder } = { $made }⁩، وليس { $dividend }.
       *[division] ⁦{ $quotient } × { $divisor } = { $product }⁩، و⁦{ $product } + { $remainder } = { $made }⁩، وليس { $dividend }.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] في خانتي q و r: ⁦{ $quotient } × { $divisor } = { $product }⁩، و⁦{ $product } + { $remainder } = { $made }⁩، لكن { $remainder } ليس أصغر من { $divisor }.
       *[division] ⁦{ $quotient } × { $divisor } = { $product }⁩، و⁦{ $product } + { $remainder } = { $made }⁩، لكن { $remainder } ليس أصغر من { $divisor }.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = السطر { $row }: في السطرين اللذين فوقه { $before }، ثم { $above }.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = { $sum } أيضًا، لكن s و t في كل سطر يأتيان من السطرين اللذين فوقه، كما يأتي r.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = في كل سطر ⁦r = s × { $a } + t × { $b }⁩، وهنا { $sum }، وليس { $r }.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = صحيح: { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = صحيح: { $entries }، والباقي 0 يُنهي الجدول: السطر الذي فوقه فيه الإجابة، ومعها s و t.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = تلميح: اقسم { $dividend } على { $divisor }: q هو عدد المرات الكاملة التي يدخل فيها { $divisor } في { $dividend }؛ ويأتي s و t من السطرين اللذين فوقه، كما يأتي r.
try-table-hint-rule = تلميح: q هو أكبر عدد صحيح لا يزيد حاصل ضربه في { $divisor } على { $dividend }، و r هو ما يتبقى من { $dividend } بعد طرح حاصل الضرب هذا: لا يقل عن 0 وهو أصغر من { $divisor }؛ وكلٌّ من r و s و t يساوي نظيره في السطر الذي فوقه بسطرين ناقص q مضروبًا في نظيره في السطر الذي فوقه مباشرة.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = مع وجود 0 لا توجد قسمة: في السطر الأول، { $row }، الإجابة، وطبع gcd العدد { $printed }.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] آخر سطر باقيه غير 0 فيه { $r }، وهو الإجابة التي طبعها gcd، ومعه { $s } و{ $t }.
       *[yours] آخر سطر كتبته باقيه غير 0 فيه { $r }، وهو الإجابة التي طبعها gcd، ومعه { $s } و{ $t }.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] آخر سطر باقيه غير 0 فيه { $r }، وهذا لا يساوي ما طبعه gcd، { $printed }، ومعه { $s } و{ $t }.
       *[yours] آخر سطر كتبته باقيه غير 0 فيه { $r }، وهذا لا يساوي ما طبعه gcd، { $printed }، ومعه { $s } و{ $t }.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = بترتيب عددي الزوج وإشارتيهما: { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = المعكوس { $index }: أوجد x من 0 إلى { $top } بحيث يزيد ⁦{ $factor } × x⁩ بمقدار 1 على أحد مضاعفات { $modulus }.
# $left is what the product leaves over.
try-inverse-not-one = { $product }، فيبقى { $left }، لا 1.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }، إذن { $x } معكوس أيضًا، لكن المطلوب هو المعكوس الذي يقع من 0 إلى { $top }.
try-inverse-right = صحيح: { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = تلميح: انظر إلى متطابقة بيزو للعددين { $number } و{ $modulus }، بالرجوع عبر القسمات أو بالجدول.
try-inverse-hint-rule = تلميح: تعطي متطابقة بيزو عددين صحيحين x و y يحققان ⁦{ $factor } × x + { $modulus } × y = 1⁩، إذن ⁦{ $factor } × x⁩ يزيد 1 على أحد مضاعفات { $modulus }؛ أرجِع x هذا إلى المجال ⁦0 … { $top }⁩ بإضافة { $modulus } أو طرحه.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = طبع gcd العدد { $gcd }: العددان أوّليان فيما بينهما، فلكل منهما معكوس بمقياس القيمة المطلقة للآخر.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] معكوس { $number } بمقياس { $modulus }: { $x }، لأن { $product }.
       *[yours] معكوس { $number } بمقياس { $modulus } الذي وجدته: { $x }، لأن { $product }.
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = أوجد عددين صحيحين x و y يحققان ⁦{ $sum } = { $c }⁩، أو قل إنه لا يوجد عددان كهذين.
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = لا يوجد عددان صحيحان x و y يحققان ⁦{ $sum } = { $c }⁩: فالقاسم المشترك الأكبر للعددين { $a } و{ $b } لا يقسم { $c }
try-equation-right = صحيح: ⁦{ $put } = { $c }⁩.
try-equation-wrong = ⁦{ $put } = { $made }⁩، وليس { $c }.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = بل توجد حلول: القاسم المشترك الأكبر للعددين { $a } و{ $b } يقسم { $c }.
try-equation-right-none = صحيح: لا توجد حلول. كل قيمة للمقدار { $sum } هي مضاعف صحيح للقاسم المشترك الأكبر للعددين { $a } و{ $b }، أما { $c } فليس كذلك.
try-equation-hint-where = تلميح: انظر إلى القاسم المشترك الأكبر للعددين { $a } و{ $b }، وإلى متطابقة بيزو لهما، بالرجوع عبر القسمات أو بالجدول.
try-equation-hint-rule = تلميح: كل قيمة للمقدار { $sum } هي مضاعف صحيح للقاسم المشترك الأكبر للعددين { $a } و{ $b }، ومتطابقة بيزو تجعلها تساويه مرة واحدة. فإذا كان هذا القاسم يقسم { $c }، كان x و y من متطابقة بيزو، مضروبين في العدد المناسب، حلًّا؛ وإن لم يقسمه، فلا حل.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = كل الحلول: انطلاقًا من ⁦x = { $x }⁩ و⁦y = { $y }⁩، أعطِ الخطوة في x والخطوة في y، لأي عدد صحيح k، اللتين تقودان إلى كل حل آخر ولا تقودان إلى أي زوج غيره.
try-every-not-zero = ⁦{ $put } = { $made }⁩، وليس 0: كل خطوة ستغيّر المجموع بمقدار { $made }.
try-every-zero-steps = ⁦{ $put } = { $made }⁩، لكن بخطوتين تساويان 0 لا يتغير x و y أبدًا.
try-every-smaller = ⁦{ $put } = { $made }⁩، فهاتان الخطوتان تحافظان على المجموع، لكن خطوات أصغر تحافظ عليه أيضًا: فهما تتخطيان الحلول التي تقع بينها.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = صحيح: كل الحلول هي { $every }، لأي عدد صحيح k.
try-every-hint-where = تلميح: الخطوة في x والخطوة في y، معًا، يجب أن تتركا { $sum } كما هو.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = تلميح: إذا كانت خطوة x هي u وخطوة y هي v، فهما تُلغي إحداهما الأخرى عندما يكون ⁦{ $factorA } × u + { $factorB } × v = 0⁩: اقسم { $a } و{ $b } على قاسمهما المشترك الأكبر، وبدّل بينهما، وغيّر إشارة أحدهما.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = طبع gcd العدد { $printed }، وهو لا يقسم { $c }، فلا توجد حلول.
try-equation-closing-none-said =
    { $whose ->
        [shown] لا توجد حلول، كما تقول الخطوة المعروضة.
       *[yours] لا توجد حلول، كما قلتَ.
    }
try-equation-closing-some = طبع gcd العدد { $printed }، وهو يقسم { $c }، فتوجد حلول.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] الحل: { $solution }.
       *[yours] حلّك: { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] كل الحلول، كما عُرضت: { $every }.
       *[yours] كل الحلول، كما كتبتها: { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] سلّم { $magnitude }، القيمة المطلقة للعدد { $signed }: في كل درجة اكتب ما تبقى على صورة عدد أولي مضروب في عدد صحيح آخر، حتى يبقى 1. الدرجة 1: { $number }.
       *[no] سلّم { $magnitude }: في كل درجة اكتب ما تبقى على صورة عدد أولي مضروب في عدد صحيح آخر، حتى يبقى 1. الدرجة 1: { $number }.
    }
# A later rung, number $rung.
try-rung-ask = سلّم { $magnitude }، الدرجة { $rung }: { $number }.
try-rung-not-prime = { $prime } ليس عددًا أوليًا: العدد الأولي عدد صحيح أكبر من 1 لا عوامل له إلا 1 ونفسه.
try-rung-not-factor = { $prime } ليس عاملًا من عوامل { $number }: ⁦{ $number } ÷ { $prime }⁩ ليس عددًا صحيحًا.
try-rung-divides-not-prime = { $prime } يقسم { $number }، لكن { $prime } ليس عددًا أوليًا: له عامل غير 1 ونفسه.
try-rung-not-product = ⁦{ $prime } × { $other } = { $product }⁩، وليس { $number }.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = صحيح: { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = صحيح: { $rungWritten }، و1 يُنهي السلّم: ⁦{ $magnitude } = { $factors }⁩.
try-rung-hint-where = تلميح: جرّب قسمة { $number } على كل عدد أولي بالترتيب، بدءًا من الأصغر.
try-rung-hint-rule = تلميح: أول عدد أولي يقسم { $number } بلا باقٍ هو عامل أولي، والعامل الآخر هو { $number } مقسومًا عليه. وإن لم يقسمه أي عدد أولي حتى الجذر التربيعي للعدد { $number }، فإن { $number } نفسه عدد أولي، والعامل الآخر 1.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = القاسم المشترك الأكبر للعددين { $a } و{ $b }، من سلّميهما.
try-end-ask-lcm = المضاعف المشترك الأصغر للعددين { $a } و{ $b }، من سلّميهما.
try-end-not-positive-gcd = { $value } ليس موجبًا، والقاسم المشترك الأكبر للعددين { $a } و{ $b } موجب.
try-end-not-positive-lcm = { $value } ليس موجبًا، والمضاعف المشترك الأصغر للعددين { $a } و{ $b } موجب.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value } ليس عاملًا من عوامل { $number }: ⁦{ $number } ÷ { $value }⁩ ليس عددًا صحيحًا.
try-end-not-multiple = { $value } ليس من مضاعفات { $number }: ⁦{ $value } ÷ { $number }⁩ ليس عددًا صحيحًا.
try-end-not-greatest = { $value } يقسم { $a } و{ $b } كليهما، لكنه ليس الأكبر: فهو يُغفل عددًا أوليًا موجودًا في السلّمين، أو يأخذ عددًا أوليًا مرات أقل مما يظهر في كلا السلّمين.
try-end-not-least = { $value } مضاعف مشترك للعددين { $a } و{ $b }، لكنه ليس الأصغر: فهو يأخذ عددًا أوليًا مرات أكثر مما يظهر في أيٍّ من السلّمين، أو يأخذ عددًا أوليًا ليس في أيٍّ منهما.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = صحيح: { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = صحيح: ⁦{ $endWritten } = { $factors }⁩.
try-end-hint-gcd-where = تلميح: ابحث عن الأعداد الأولية الموجودة في السلّمين كليهما.
try-end-hint-gcd-rule = تلميح: خذ كل عدد أولي موجود في السلّمين كليهما، بعدد مرات ظهوره في السلّم الذي يظهر فيه أقل، واضربها معًا؛ وإن لم يوجد عدد أولي في كليهما، فالإجابة 1.
try-end-hint-lcm-where = تلميح: انظر إلى كل عدد أولي موجود في أيٍّ من السلّمين.
try-end-hint-lcm-rule = تلميح: خذ كل عدد أولي موجود في أيٍّ من السلّمين، بعدد مرات ظهوره في السلّم الذي يظهر فيه أكثر، واضربها معًا.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = ليس للعدد 1 عوامل أولية، فسلّمه بلا درجات.
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = عدد درجات سلّم { $magnitude } هو { $rungs }، أُنجز منها { $done }.
try-primes-closing-ladder =
    { $whose ->
        [shown] سلّم { $magnitude }: ⁦{ $magnitude } = { $factors }⁩.
       *[yours] سلّمك للعدد { $magnitude }: ⁦{ $magnitude } = { $factors }⁩.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] القاسم المشترك الأكبر، { $value }، هو الإجابة التي طبعها gcd، { $printed }.
       *[yours] القاسم المشترك الأكبر الذي وجدته، { $value }، هو الإجابة التي طبعها gcd، { $printed }.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] القاسم المشترك الأكبر، { $value }، لا يساوي ما طبعه gcd، { $printed }.
       *[yours] القاسم المشترك الأكبر الذي وجدته، { $value }، لا يساوي ما طبعه gcd، { $printed }.
    }
try-primes-closing-printed = طبع gcd العدد { $printed }.
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] المضاعف المشترك الأصغر، { $value }؛ ومن إجابة gcd: ⁦{ $a } × { $b } ÷ { $printed } = { $made }⁩.
       *[yours] المضاعف المشترك الأصغر الذي وجدته، { $value }؛ ومن إجابة gcd: ⁦{ $a } × { $b } ÷ { $printed } = { $made }⁩.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = تدرّب
# Over the levels' buttons.
practice-levels = المستوى
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] قسمات قليلة
        [more] قسمات متوسطة العدد
       *[most] قسمات كثيرة
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } (من { $least } إلى { $most })، مع أعداد سالبة وأصفار
        [signs] { $name } (من { $least } إلى { $most })، مع أعداد سالبة
       *[none] { $name } (من { $least } إلى { $most })
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } الزر «{ practice-next }» يعطيك زوجًا من المستوى المختار.
# Why a link gives no pairs.
practice-link-damaged = الرابط تالف، فلا يعطي أي أزواج.
practice-link-empty = لا يحوي الرابط أزواجًا للتدرّب عليها.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = لا يعطي الرابط أي أزواج: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted } ليس عددين صحيحين بينهما فاصلة، مثل 12,18.
practice-pair-past = في { $quoted } عدد يتجاوز ما يقرؤه gcd، من { $min } إلى { $max }.
practice-pair-zeros = الزوج 0,0 ليس له قاسم مشترك أكبر: إنه يُنهي إدخال gcd.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [zero] أُهمل { $count } جزء من الرابط؛ أولها: { $wrong }
        [one] أُهمل جزء واحد من الرابط: { $wrong }
        [two] أُهمل جزءان من الرابط؛ أولهما: { $wrong }
        [few] أُهملت { $count } أجزاء من الرابط؛ أولها: { $wrong }
        [many] أُهمل { $count } جزءًا من الرابط؛ أولها: { $wrong }
       *[other] أُهمل { $count } جزء من الرابط؛ أولها: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [zero] يحمل الرابط أزواجًا أكثر من { $most }، فأُهمل آخر { $count } زوج.
        [one] يحمل الرابط أزواجًا أكثر من { $most }، فأُهمل الزوج الأخير.
        [two] يحمل الرابط أزواجًا أكثر من { $most }، فأُهمل الزوجان الأخيران.
        [few] يحمل الرابط أزواجًا أكثر من { $most }، فأُهمل آخر { $count } أزواج.
        [many] يحمل الرابط أزواجًا أكثر من { $most }، فأُهمل آخر { $count } زوجًا.
       *[other] يحمل الرابط أزواجًا أكثر من { $most }، فأُهمل آخر { $count } زوج.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] زوج بقسمات قليلة:
        [more] زوج بقسمات متوسطة العدد:
       *[most] زوج بقسمات كثيرة:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] كان ذلك آخر أزواج الرابط. زوج بقسمات قليلة:
        [more] كان ذلك آخر أزواج الرابط. زوج بقسمات متوسطة العدد:
       *[most] كان ذلك آخر أزواج الرابط. زوج بقسمات كثيرة:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = الزوج { $index } من { $count } في الرابط:
# $pair is the pair, as pair-asked writes it.
practice-work-out = احسب { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = أحد العددين 0. ما قيمة { $pair }؟
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = القاسم المشترك الأكبر
    .enter = أدخل القاسم المشترك الأكبر.
practice-zero-show = اعرض الإجابة
practice-zero-not-whole = هذا ليس عددًا صحيحًا.
practice-zero-right = صحيح: كل عدد صحيح يقسم 0، إذن ⁦{ $pair } = { $value }⁩، وهو أكبر قاسم للعدد { $other }.
practice-zero-not-positive = القاسم المشترك الأكبر لا يقل عن 1.
practice-zero-not-divisor = { $value } لا يقسم { $other }.
practice-zero-not-greatest = { $value } يقسم 0 و{ $other } كليهما، لكنه ليس أكبر عدد يقسمهما.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = تلميح: انظر أي الأعداد الصحيحة تقسم 0.
practice-zero-hint-rule = تلميح: ⁦0 = 0 { panel-times } n⁩ لكل عدد صحيح n، إذن كل عدد صحيح يقسم 0، والقواسم المشتركة للعددين 0 و{ $other } هي قواسم { $other }.
# What Show the answer says: $answer is the answer.
practice-zero-shown = الإجابة: كل عدد صحيح يقسم 0، إذن ⁦{ $pair } = { $answer }⁩.

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = لم يُعطِ gcd إجابة عنه: السجلّ يبيّن السبب.
practice-printed = طبع gcd: <code>{ $answer }</code>
practice-next = الزوج التالي
practice-leave = أنهِ التدرّب
# The button that sets the tally, beside it, back to none.
practice-reset = صفّر
    .aria-label = صفّر الحصيلة

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = للمعلّم: رابط بأزواجك
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = الأزواج بالترتيب الذي تُحل به، مثل ⁦12,18; 270,192⁩
practice-copy = انسخ رابط التدرّب
practice-show-code = اعرضه برمز QR
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = اكتب الأزواج، مثل ⁦12,18; 270,192⁩.
practice-pairs-too-many = أقصى ما يحمله الرابط { $most } من الأزواج؛ وعدد هذه { $count }.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [zero] نُسخ رابط للتدرّب على هذه الأزواج الـ{ $count }، بالترتيب:{ " " }
        [one] نُسخ رابط للتدرّب على هذا الزوج:{ " " }
        [two] نُسخ رابط للتدرّب على هذين الزوجين، بالترتيب:{ " " }
        [few] نُسخ رابط للتدرّب على هذه الأزواج الـ{ $count }، بالترتيب:{ " " }
        [many] نُسخ رابط للتدرّب على هذه الأزواج الـ{ $count }، بالترتيب:{ " " }
       *[other] نُسخ رابط للتدرّب على هذه الأزواج الـ{ $count }، بالترتيب:{ " " }
    }
practice-to-copy =
    { $count ->
        [zero] رابط للتدرّب على هذه الأزواج الـ{ $count }، بالترتيب، لتنسخه من هنا:{ " " }
        [one] رابط للتدرّب على هذا الزوج، لتنسخه من هنا:{ " " }
        [two] رابط للتدرّب على هذين الزوجين، بالترتيب، لتنسخه من هنا:{ " " }
        [few] رابط للتدرّب على هذه الأزواج الـ{ $count }، بالترتيب، لتنسخه من هنا:{ " " }
        [many] رابط للتدرّب على هذه الأزواج الـ{ $count }، بالترتيب، لتنسخه من هنا:{ " " }
       *[other] رابط للتدرّب على هذه الأزواج الـ{ $count }، بالترتيب، لتنسخه من هنا:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [zero] امسح الرمز لتتدرّب على هذه الأزواج الـ{ $count }، بالترتيب
        [one] امسح الرمز لتتدرّب على هذا الزوج
        [two] امسح الرمز لتتدرّب على هذين الزوجين، بالترتيب
        [few] امسح الرمز لتتدرّب على هذه الأزواج الـ{ $count }، بالترتيب
        [many] امسح الرمز لتتدرّب على هذه الأزواج الـ{ $count }، بالترتيب
       *[other] امسح الرمز لتتدرّب على هذه الأزواج الـ{ $count }، بالترتيب
    }
    .aria-label = رمز QR لرابط التدرّب

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = نتيجتك في الرابط
link-result-send = اعرضها على معلّمك برمز QR، أو انسخ الرابط وأرسله إليه.
link-result-show = اعرض النتيجة برمز QR
link-result-copy = انسخ رابط النتيجة
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = نُسخ رابط النتيجة.
link-result-not-copied = تعذّر نسخ رابط النتيجة: حدّده هنا وانسخه.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = نتيجتك: امسح الرمز لتراها في جدول
    .aria-label = رمز QR لرابط نتيجتك

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = نتيجة طالب
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
        [zero] من أصل { $count-digits } زوج: حُلّ { $alone } دون مساعدة، و{ $helped } بمساعدة، ولم يكتمل { $unfinished }.
        [one] من أصل زوج واحد: حُلّ { $alone } دون مساعدة، و{ $helped } بمساعدة، ولم يكتمل { $unfinished }.
        [two] من أصل زوجين: حُلّ { $alone } دون مساعدة، و{ $helped } بمساعدة، ولم يكتمل { $unfinished }.
        [few] من أصل { $count-digits } أزواج: حُلّ { $alone } دون مساعدة، و{ $helped } بمساعدة، ولم يكتمل { $unfinished }.
        [many] من أصل { $count-digits } زوجًا: حُلّ { $alone } دون مساعدة، و{ $helped } بمساعدة، ولم يكتمل { $unfinished }.
       *[other] من أصل { $count-digits } زوج: حُلّ { $alone } دون مساعدة، و{ $helped } بمساعدة، ولم يكتمل { $unfinished }.
    }
result-caption = كل زوج في الرابط، بالترتيب، وكيف حُلّ
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = الزوج
result-result = النتيجة
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] دون مساعدة
        [helped] بمساعدة
       *[unfinished] لم يكتمل
    }
# Under the table: what the link's check characters are worth.
result-honesty = لا يتحقق الرابط من نفسه إلا ليكشف إن كان مبتورًا أو فيه خطأ في الكتابة. وهو ليس دليلًا: فأي أحد يستطيع أن يعدّل النتيجة عمدًا ويعيد حساب رمز التحقق.
result-close = أغلق النتيجة
# In place of the table, for a link that cannot be read.
result-damaged = رابط النتيجة هذا مبتور أو فيه خطأ في الكتابة، فلا يعرض أي نتائج. اطلبه مرة أخرى.
result-no-result = رابط النتيجة هذا لا يعطي أي نتائج: أحد الأزواج بلا نتيجة.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = رابط النتيجة هذا لا يعطي أي نتائج: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = أغلق
# Said in place of the code, beside the button that asked for it.
qr-failed = تعذّر تحميل رمز QR. تحقّق من الاتصال وحاول مرة أخرى.
qr-too-long = هذا الرابط أطول من أن يتسع له رمز QR. انسخه بدلًا من ذلك.
