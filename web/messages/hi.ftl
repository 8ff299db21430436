# पेज के शब्द हिन्दी में (The page's words in Hindi), en.ftl के क्रम में।
#
# शब्दावली, एक बार तय की गई और पूरी फ़ाइल में वही (terms, decided once):
# - gcd: महत्तम समापवर्तक; सूत्र में म.स.प.(…), जैसे म.स.प.(1071, 462)।
#   lcm: लघुत्तम समापवर्त्य; सूत्र में ल.स.प.(…)। प्रोग्राम का नाम gcd वैसा ही रहता है।
# - गुणा का चिह्न: ×, जैसा भारत के विद्यालय लिखते हैं: भाग के चरणों में, बेज़ू के पदों
#   में (5 × 270, panel-dot) और हर वाक्य में; अक्षरों वाला समीकरण ax + by = c लिखा जाता है।
#   ल.स.प. की पंक्ति में पूरा-पूरा भाग: ÷ (panel-divided)।
# - शेषफल सहित भाग: भाज्य = भागफल × भाजक + शेषफल (a = q × b + r);
#   एक "division" चरण = विभाजन; divides = विभाजित करता है; divisor = भाजक।
# - Bézout's identity: बेज़ू सर्वसमिका; working back: पीछे की ओर हल करना;
#   the extended table: विस्तारित सारणी (स्तंभ r, q, s, t वैसे ही)।
# - relatively prime: सहअभाज्य; magnitude: निरपेक्ष मान; common divisor: सार्व भाजक;
#   common multiple: सार्व गुणज; non-zero: शून्येतर; prime factor: अभाज्य गुणनखंड;
#   Bézout's "factor" of a number: गुणांक; integer and "whole number" that may be
#   negative: पूर्णांक; a quotient's "whole number" (0, 1, 2, …): पूर्ण संख्या।
# - modulo m: मॉड्यूलो m; modulus: मापांक; inverse: व्युत्क्रम।
# - ladder: सीढ़ी, rung: पायदान; Hint: संकेत; Step by step: चरण-दर-चरण;
#   Try it: स्वयं करें; practice: अभ्यास; comma: अल्पविराम; "gcd printed": gcd ने लिखा।
# - सम्बोधन: "आप", आदरसूचक आज्ञार्थ -ें/-एँ (लिखें, दबाएँ), पूरी फ़ाइल में एक-सा।
# - पूर्ण विराम "।"; उद्धरण चिह्न “ ”; अंक वही 0–9 जो gcd लिखता है।
# - Plurals: hi has one (0 and 1) and other; ordinals ($index) one (1ली),
#   two (2री, 3री), few (4थी), many (6ठी), other (5वीं, 47वीं)।
#
# gcd का अपना आउटपुट (उसका prompt, "GCD(a,b) = g", " (relatively prime)")
# अंग्रेज़ी में ही रहता है; पेज उसका अर्थ हिन्दी में बताता है।

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd: महत्तम समापवर्तक निकालने वाला कैलकुलेटर
description =
    .content = दो पूर्णांकों का महत्तम समापवर्तक निकालें, और यूक्लिड की विधि चरण-दर-चरण देखें। यह आपके ब्राउज़र में चलता है; कुछ भी कहीं नहीं भेजा जाता।
# The words after "gcd" in the page's heading.
subtitle = महत्तम समापवर्तक
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = भाषा
# Shown where the browser has no WebAssembly.
needs = यह पेज gcd को ब्राउज़र में चलाता है, और इसके लिए उसे WebAssembly चाहिए। इस ब्राउज़र में WebAssembly नहीं है, या बंद किया हुआ है।
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = यह पेज एक फ़ाइल के रूप में खोला गया है, और ब्राउज़र ऐसे पेज में gcd लोड नहीं होने देते। इसके फ़ोल्डर को किसी सर्वर से चलाएँ और पेज वहीं से खोलें, जैसे Python से:
from-disk-open = फिर <a>http://localhost:8000/</a> खोलें।
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcd लोड हो रहा है…
    .data-status = gcd शुरू नहीं हो सका: फ़ाइल { $file } लोड नहीं हुई ({ $status })। फिर कोशिश करने के लिए “दोबारा शुरू करें” दबाएँ।
    .data-connection = gcd शुरू नहीं हो सका: फ़ाइल { $file } लोड नहीं हुई (कनेक्शन नहीं जुड़ा)। फिर कोशिश करने के लिए “दोबारा शुरू करें” दबाएँ।
    .data-unknown = gcd शुरू नहीं हो सका: उसकी एक फ़ाइल लोड नहीं हुई। फिर कोशिश करने के लिए “दोबारा शुरू करें” दबाएँ।
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = gcd के कंसोल का लेखा
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = दो पूर्णांक लिखें, या समाप्त करने के लिए दो शून्य (बीच में अल्पविराम)
# Tab is a key's name, as the language's keyboards label it.
line-hint = हर उत्तर के चरण कंसोल के बाद आते हैं; Tab दबाकर वहाँ पहुँचें।
# The buttons under the console.
to-steps = चरण देखें
end-input = इनपुट समाप्त करें
start-again = दोबारा शुरू करें
new-pair = नया जोड़ा
two-boxes = दो बॉक्स

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } और { $second }
list-more = { $first }, { $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first } { $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
quoted = “{ $text }”

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = म.स.प.({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = म.स.प.({ $first }, { $second })
formula-lcm = ल.स.प.({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = यूक्लिड विधि के चरण
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = सबसे नए उत्तर के चरण यहाँ दिखेंगे।
    .data-status = चरण नहीं दिखाए जा सकते: फ़ाइल { $file } लोड नहीं हुई ({ $status })। अगले उत्तर पर फिर कोशिश होगी।
    .data-connection = चरण नहीं दिखाए जा सकते: फ़ाइल { $file } लोड नहीं हुई (कनेक्शन नहीं जुड़ा)। अगले उत्तर पर फिर कोशिश होगी।
    .data-other = चरण नहीं दिखाए जा सकते: { $failure }। अगले उत्तर पर फिर कोशिश होगी।
copy-link = लिंक कॉपी करें
print = प्रिंट करें

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = अल्पविराम से अलग करके दो पूर्णांक लिखें, जैसे <kbd>12,18</kbd>, और <kbd>Enter</kbd> दबाएँ (फ़ोन पर कीबोर्ड का भेजने वाला बटन); <kbd>0,0</kbd> लिखने पर gcd रुक जाता है। gcd इसी पेज में चलता है: कुछ भी कहीं नहीं भेजा जाता।
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = <kbd>↑</kbd> और <kbd>↓</kbd> पिछली पंक्तियाँ वापस लाते हैं, <kbd>Ctrl-U</kbd> पंक्ति मिटाता है, खाली पंक्ति पर <kbd>Ctrl-D</kbd> इनपुट समाप्त करता है, और जब कोई टेक्स्ट चुना न हो तब <kbd>Ctrl-C</kbd> gcd को रोकता है। किसी उत्तर के चरण देखने के लिए उस पर क्लिक करें, या <kbd>Alt-↑</kbd> और <kbd>Alt-↓</kbd> दबाएँ; पंक्ति से <kbd>Tab</kbd> दबाकर चरणों पर पहुँचें।
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = “इनपुट समाप्त करें” लिखा हुआ भेजकर इनपुट समाप्त करता है; “दोबारा शुरू करें” gcd को नए सिरे से चलाता है। किसी उत्तर के चरण देखने के लिए उसे छुएँ, या चरणों तक जाने के लिए “चरण देखें” छुएँ।

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: महत्तम समापवर्तक
    .description = पूर्णांकों के जोड़ों का महत्तम समापवर्तक, यूक्लिड की विधि से, ब्राउज़र में, बिना इंटरनेट के भी।

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd के पास “{ $text }” है, और वह इसके बाद के अंकों की प्रतीक्षा कर रहा है।
        [first-digits] gcd के पास अभी तक { $text } है। Ctrl-D ने पंक्ति भेज दी पर उसे समाप्त नहीं किया, इसलिए gcd देख रहा है कि और अंक आते हैं या नहीं: अल्पविराम और दूसरी संख्या लिखें, फिर Enter दबाएँ।
        [after-first] gcd के पास { $first } है, और वह देख रहा है कि इसके बाद अल्पविराम आता है या नहीं।
        [after-comma] gcd के पास { $first } और अल्पविराम है, और वह दूसरी संख्या की प्रतीक्षा कर रहा है।
        [second-sign] gcd के पास { $first } और अल्पविराम, फिर “{ $text }” है, और वह इसके बाद के अंकों की प्रतीक्षा कर रहा है।
        [second-digits] gcd के पास { $first } और अल्पविराम, फिर अभी तक { $text } है। Ctrl-D ने पंक्ति भेज दी पर उसे समाप्त नहीं किया, इसलिए gcd देख रहा है कि और अंक आते हैं या नहीं: पंक्ति समाप्त करने के लिए Enter दबाएँ।
       *[blank] gcd खाली पंक्तियों को पार कर जाता है और नया प्रॉम्प्ट नहीं दिखाता: वह अब भी दो संख्याओं की प्रतीक्षा कर रहा है, जैसे 12,18।
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd और इनपुट की प्रतीक्षा कर रहा है, पढ़ने के ऐसे पड़ाव पर जिसके लिए इस पेज के पास शब्द नहीं हैं।

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd ऐसे ढंग से समाप्त हुआ जिसके लिए इस पेज के पास शब्द नहीं हैं।
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [one] लिंक की पंक्ति { $from }, { $line }, टाइप नहीं हुई: gcd पंक्ति { $last } पर ही समाप्त हो गया, जिसे उसने 0,0 पढ़ा।
       *[other] लिंक की पंक्तियाँ { $from } से { $to } तक, { $line } से आगे, टाइप नहीं हुईं: gcd पंक्ति { $last } पर ही समाप्त हो गया, जिसे उसने 0,0 पढ़ा।
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [one] लिंक की पंक्ति { $from }, { $line }, टाइप नहीं हुई: gcd उससे पहले ही समाप्त हो गया।
       *[other] लिंक की पंक्तियाँ { $from } से { $to } तक, { $line } से आगे, टाइप नहीं हुईं: gcd उनसे पहले ही समाप्त हो गया।
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd स्टेटस 0 के साथ समाप्त हुआ: उसने जो भी जोड़ा पढ़ा, उसमें दोनों संख्याएँ थीं।
        [1] gcd स्टेटस 1 के साथ समाप्त हुआ: इनपुट पढ़ने या आउटपुट लिखने में गड़बड़ी हुई।
        [2] gcd स्टेटस 2 के साथ समाप्त हुआ: किसी जोड़े में एक संख्या नहीं थी, या बहुत बड़ी थी।
        [130] gcd को Ctrl-C से रोका गया।
       *[other] gcd स्टेटस { $status } के साथ समाप्त हुआ।
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcd नहीं चल सका: फ़ाइल { $file } लोड नहीं हुई ({ $status })।
run-failed-connection = gcd नहीं चल सका: फ़ाइल { $file } लोड नहीं हुई (कनेक्शन नहीं जुड़ा)।
run-failed-other = gcd नहीं चल सका: { $failure }।
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
run-again = इसे फिर से चलाने के लिए Enter या “दोबारा शुरू करें” दबाएँ।

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = लिंक की पंक्तियाँ टाइप नहीं हुईं: लिंक ख़राब है, इसलिए कुछ भी टाइप नहीं हुआ।
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = लिंक की पंक्तियाँ टाइप नहीं हुईं: लिंक में { $limit } से अधिक अक्षर हैं, इसलिए कुछ भी टाइप नहीं हुआ।
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = लिंक अपना उत्तर { $quoted } बताता है, जो किसी उत्तर की क्रम संख्या नहीं है (गिनती 1 से होती है), इसलिए सबसे नया उत्तर दिखाया गया है।
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = लिंक उत्तर { $asked } बताता है, पर उसकी पंक्तियों से कोई उत्तर नहीं मिला।
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [one] लिंक उत्तर { $asked } बताता है, पर उसकी पंक्तियों से एक ही उत्तर मिला, इसलिए वही दिखाया गया है।
       *[other] लिंक उत्तर { $asked } बताता है, पर उसकी पंक्तियों से { $count-digits } उत्तर मिले, इसलिए सबसे नया दिखाया गया है।
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] पहली संख्या
       *[second] दूसरी संख्या
    }
    .sign =
        { $which ->
            [first] +/−, पहली संख्या का चिह्न
           *[second] +/−, दूसरी संख्या का चिह्न
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = gcd से पूछें
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = हर बॉक्स में एक संख्या लिखें, फिर “gcd से पूछें” दबाएँ।

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [one] एक लिंक कॉपी हुआ, जो इस बार लिखी गई पंक्ति फिर से टाइप करता है:{ " " }
               *[other] एक लिंक कॉपी हुआ, जो इस बार लिखी गई { $total-digits } पंक्तियाँ फिर से टाइप करता है:{ " " }
            }
        [none] एक लिंक कॉपी हुआ, जो इस बार लिखी गई कोई भी पंक्ति टाइप नहीं करता: पहली पंक्ति ही लिंक की सीमा से लंबी है:{ " " }
       *[some] एक लिंक कॉपी हुआ, जो इस बार लिखी गई { $total-digits } पंक्तियों में से पहली { $count } फिर से टाइप करता है, जितनी एक लिंक में आ सकती हैं:{ " " }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [one] यहाँ से कॉपी करने के लिए एक लिंक, जो इस बार लिखी गई पंक्ति फिर से टाइप करता है:{ " " }
               *[other] यहाँ से कॉपी करने के लिए एक लिंक, जो इस बार लिखी गई { $total-digits } पंक्तियाँ फिर से टाइप करता है:{ " " }
            }
        [none] यहाँ से कॉपी करने के लिए एक लिंक, जो इस बार लिखी गई कोई भी पंक्ति टाइप नहीं करता: पहली पंक्ति ही लिंक की सीमा से लंबी है:{ " " }
       *[some] यहाँ से कॉपी करने के लिए एक लिंक, जो इस बार लिखी गई { $total-digits } पंक्तियों में से पहली { $count } फिर से टाइप करता है, जितनी एक लिंक में आ सकती हैं:{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] GCD({ $first },{ $second }) = { $result } के चरण, सबसे नया उत्तर:
       *[earlier] GCD({ $first },{ $second }) = { $result } के चरण, उत्तर { $index } ({ $count } में से):
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] GCD({ $first },{ $second }) के चरण, सबसे नया उत्तर:
       *[earlier] GCD({ $first },{ $second }) के चरण, उत्तर { $index } ({ $count } में से):
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [one] इनसे पहले के { $count-digits } अन्य उत्तर पर टिप्पणी है: उसकी टिप्पणी पढ़ने के लिए उसे चुनें।
       *[other] इनसे पहले के { $count-digits } अन्य उत्तरों पर टिप्पणियाँ हैं: किसी की टिप्पणी पढ़ने के लिए उसे चुनें।
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = उत्तर { $index }, GCD({ $first },{ $second }): { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = सबसे नया उत्तर:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [one] इससे पहले के एक उत्तर पर भी टिप्पणी है; पैनल उसे भी दिखाता है।
       *[other] इससे पहले के { $count-digits } उत्तरों पर भी टिप्पणियाँ हैं; पैनल उन्हें भी दिखाता है।
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = एक खाली पंक्ति
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before }, फिर { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
reading-character =
    { $name ->
        [blank] स्पेस (खाली जगह)
        [tab] टैब
        [line-end] पंक्ति-अंत
        [vertical-tab] वर्टिकल टैब
        [form-feed] फ़ॉर्म फ़ीड
        [carriage-return] कैरिज रिटर्न
        [comma] अल्पविराम
        [code] अक्षर U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] स्पेस (खाली जगह)
            [tab] टैब
            [line-end] पंक्ति-अंत
            [vertical-tab] वर्टिकल टैब
            [form-feed] फ़ॉर्म फ़ीड
            [carriage-return] कैरिज रिटर्न
            [comma] अल्पविराम
            [code] अक्षर U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = आपने { $lines } लिखा।
reading-from-lines = यह उत्तर { $read } से आया है; यह जिस पंक्ति पर शुरू होता है, वह { $line } है।
reading-from-line =
    { $part ->
        [rest] यह उत्तर { $read } से आया है, जो पंक्ति { $line } का बचा हुआ हिस्सा है।
       *[part] यह उत्तर { $read } से आया है, जो पंक्ति { $line } का एक हिस्सा है।
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = gcd ने इस हिस्से को एक सामान्य जोड़े की तरह पढ़ा।

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } अंक जैसा दिखता है, पर gcd ने उसे अंक नहीं माना, इसलिए उसे कोई संख्या नहीं मिली और उसने { $earlier ->
        [yes] पिछले जोड़े के { $first } और { $second } ही रखे।
       *[no] { $first } और { $second } ही रखे (कोई पिछला जोड़ा नहीं था, इसलिए { $first })।
    }
reading-no-number =
    { $character } कोई संख्या नहीं है, इसलिए gcd को कोई संख्या नहीं मिली और उसने { $earlier ->
        [yes] पिछले जोड़े के { $first } और { $second } ही रखे।
       *[no] { $first } और { $second } ही रखे (कोई पिछला जोड़ा नहीं था, इसलिए { $first })।
    }
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign } के बाद कोई अंक नहीं है, इसलिए वह संख्या नहीं है; gcd को कोई संख्या नहीं मिली और उसने पिछले जोड़े के { $first } और { $second } ही रखे; उसने { $sign } को हटा दिया, और इनपुट समाप्त हो गया।
               *[no] { $sign } के बाद कोई अंक नहीं है, इसलिए वह संख्या नहीं है; gcd को कोई संख्या नहीं मिली और उसने पिछले जोड़े के { $first } और { $second } ही रखे; उसने { $sign } को हटा दिया, और उसके बाद आए { $character } को छोड़ दिया।
            }
       *[no]
            { $ended ->
                [yes] { $sign } के बाद कोई अंक नहीं है, इसलिए वह संख्या नहीं है; gcd को कोई संख्या नहीं मिली और उसने { $first } और { $second } ही रखे (कोई पिछला जोड़ा नहीं था, इसलिए { $first }); उसने { $sign } को हटा दिया, और इनपुट समाप्त हो गया।
               *[no] { $sign } के बाद कोई अंक नहीं है, इसलिए वह संख्या नहीं है; gcd को कोई संख्या नहीं मिली और उसने { $first } और { $second } ही रखे (कोई पिछला जोड़ा नहीं था, इसलिए { $first }); उसने { $sign } को हटा दिया, और उसके बाद आए { $character } को छोड़ दिया।
            }
    }
reading-no-comma-ended =
    { $typed } के बाद अल्पविराम आए बिना इनपुट समाप्त हो गया, इसलिए gcd ने { $read } को पहली संख्या के रूप में पढ़ा और { $earlier ->
        [yes] पिछले जोड़े की दूसरी संख्या, { $second }, रखी।
       *[no] दूसरी संख्या { $second } रखी (कोई पिछला जोड़ा नहीं था, इसलिए { $second })।
    }
reading-no-comma =
    { $typed } के ठीक बाद gcd को अल्पविराम नहीं, { $character } मिला, और उसने उसे हटा दिया; इसलिए उसने { $read } को पहली संख्या के रूप में पढ़ा और { $earlier ->
        [yes] पिछले जोड़े की दूसरी संख्या, { $second }, रखी।
       *[no] दूसरी संख्या { $second } रखी (कोई पिछला जोड़ा नहीं था, इसलिए { $second })।
    }
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    { $typed } के बाद gcd { $over } को पार करके आगे बढ़ा, तो उसे अल्पविराम नहीं, { $character } मिला, और उसने उसे हटा दिया; इसलिए उसने { $read } को पहली संख्या के रूप में पढ़ा और { $earlier ->
        [yes] पिछले जोड़े की दूसरी संख्या, { $second }, रखी।
       *[no] दूसरी संख्या { $second } रखी (कोई पिछला जोड़ा नहीं था, इसलिए { $second })।
    }
reading-comma-ended =
    अल्पविराम के बाद इनपुट समाप्त हो गया, इसलिए gcd ने { $read } को पहली संख्या के रूप में पढ़ा और { $earlier ->
        [yes] पिछले जोड़े की दूसरी संख्या, { $second }, रखी।
       *[no] दूसरी संख्या { $second } रखी (कोई पिछला जोड़ा नहीं था, इसलिए { $second })।
    }
reading-comma-no-number =
    अल्पविराम के बाद { $character } आता है, जो संख्या नहीं है, इसलिए gcd ने { $read } को पहली संख्या के रूप में पढ़ा और { $earlier ->
        [yes] पिछले जोड़े की दूसरी संख्या, { $second }, रखी।
       *[no] दूसरी संख्या { $second } रखी (कोई पिछला जोड़ा नहीं था, इसलिए { $second })।
    }
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] अल्पविराम के बाद { $sign } आता है, जिसके बाद कोई अंक नहीं है, इसलिए वह संख्या नहीं है; gcd ने { $read } को पहली संख्या के रूप में पढ़ा और पिछले जोड़े की दूसरी संख्या, { $second }, रखी; उसने { $sign } को हटा दिया, और इनपुट समाप्त हो गया।
               *[no] अल्पविराम के बाद { $sign } आता है, जिसके बाद कोई अंक नहीं है, इसलिए वह संख्या नहीं है; gcd ने { $read } को पहली संख्या के रूप में पढ़ा और पिछले जोड़े की दूसरी संख्या, { $second }, रखी; उसने { $sign } को हटा दिया, और उसके बाद आए { $character } को छोड़ दिया।
            }
       *[no]
            { $ended ->
                [yes] अल्पविराम के बाद { $sign } आता है, जिसके बाद कोई अंक नहीं है, इसलिए वह संख्या नहीं है; gcd ने { $read } को पहली संख्या के रूप में पढ़ा और दूसरी संख्या { $second } रखी (कोई पिछला जोड़ा नहीं था, इसलिए { $second }); उसने { $sign } को हटा दिया, और इनपुट समाप्त हो गया।
               *[no] अल्पविराम के बाद { $sign } आता है, जिसके बाद कोई अंक नहीं है, इसलिए वह संख्या नहीं है; gcd ने { $read } को पहली संख्या के रूप में पढ़ा और दूसरी संख्या { $second } रखी (कोई पिछला जोड़ा नहीं था, इसलिए { $second }); उसने { $sign } को हटा दिया, और उसके बाद आए { $character } को छोड़ दिया।
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = { $typed } के बाद का अल्पविराम वही एक अक्षर है जिसे gcd हर जोड़े के बाद छोड़ देता है, इसलिए उसके बाद जो आता है, उससे अगला जोड़ा शुरू होता है।
reading-skipped = हर जोड़ा पढ़ने के बाद gcd एक अक्षर छोड़ देता है, चाहे वह कुछ भी हो: यहाँ { $typed } के बाद आया { $character }।
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } अंक जैसा दिखता है, पर gcd ने उसे अंक नहीं माना।
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed }, { $min } से { $max } की सीमा के बाहर है, इसलिए gcd ने उसकी जगह { $used } लिया।
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = पिछली पंक्ति Ctrl-D से भेजी गई थी, जिससे पंक्ति समाप्त नहीं होती, इसलिए gcd सीधे अगली पंक्ति में पढ़ता गया: उसके लिए { $typed } एक ही संख्या है, { $value }।
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
        [one] gcd के लिए { $character } एक अक्षर नहीं, बल्कि { $bytes } बाइट है: केवल अंग्रेज़ी के साधारण अक्षर, अंक और चिह्न एक-एक बाइट के होते हैं।
       *[other] gcd के लिए { $character } एक अक्षर नहीं, बल्कि { $bytes } बाइट है: केवल अंग्रेज़ी के साधारण अक्षर, अंक और चिह्न एक-एक बाइट के होते हैं।
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] वह एक बार में एक बाइट छोड़ता है, यहाँ { $bytes } में से पहला।
        [2] वह एक बार में एक बाइट छोड़ता है, यहाँ { $bytes } में से दूसरा।
        [3] वह एक बार में एक बाइट छोड़ता है, यहाँ { $bytes } में से तीसरा।
       *[4] वह एक बार में एक बाइट छोड़ता है, यहाँ { $bytes } में से चौथा।
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } यानी { $value }।
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = इस तरह gcd के पास 0 और 0 थे, और वह समाप्त हो गया, क्योंकि 0,0 से gcd समाप्त होता है।
reading-zeros = दो शून्यों का जोड़ा gcd को समाप्त कर देता है।
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = उसने { $text } कभी नहीं पढ़ा।
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd ने इस उत्तर की संख्याएँ ऐसे ढंग से पढ़ीं जिसके लिए इस पेज के पास शब्द नहीं हैं।

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd जोड़े को दो ऐसी संख्याओं के रूप में पढ़ता है जिनके बीच अल्पविराम हो, इसलिए शायद आपका मतलब { $quoted } था।
panel-meant-type = gcd की पंक्ति में { $line } टाइप करें
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = { $gcd } और { $lcm } को एक शृंखला की तरह निकालें

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign, between quotient and divisor and in every product
# the page writes out, as the language's schools write it (a raised dot, ·,
# in some).
panel-times = ×
# The sign in Bézout's working and a·x + b·y = c (panel-dot in en.ftl).
panel-dot = {" × "}
# The sign of an exact division in the lcm's line (panel-divided in en.ftl).
panel-divided = ÷

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = चिह्नों से उत्तर नहीं बदलता, इसलिए हल में निरपेक्ष मान { $larger } और { $smaller } लिए गए हैं।
euclid-zero = हर पूर्णांक 0 को विभाजित करता है, इसलिए उत्तर दूसरी संख्या का निरपेक्ष मान, { $result }, है।
euclid-one-division = पहला विभाजन ही शेषफल 0 देता है: { $smaller }, { $larger } को विभाजित करता है, इसलिए उत्तर { $result } है।
euclid-last-remainder = शेषफल 0 आने पर विभाजन रुक जाते हैं; अंतिम शून्येतर शेषफल, { $result }, ही उत्तर है।
euclid-coprime-remainder = { $first } और { $second } सहअभाज्य हैं: उनका अंतिम शून्येतर शेषफल 1 है, इसलिए 1 के सिवा उनका कोई सार्व भाजक नहीं है।
euclid-coprime-divisor = { $first } और { $second } सहअभाज्य हैं: उनका महत्तम समापवर्तक 1 है, इसलिए 1 के सिवा उनका कोई सार्व भाजक नहीं है।
# For a pair typed smaller first.
euclid-larger-first = छोटी संख्या को बड़ी संख्या से भाग देने पर भागफल 0 आता है ({ $smaller } = 0 × { $larger } + { $smaller }), और जोड़ा वही रहता है, बस उसकी संख्याएँ अदल-बदल जाती हैं; इसलिए बड़ी संख्या, { $larger }, से शुरू करने पर यह चरण बच जाता है।

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = यह विधि सही क्यों है, और कितने विभाजन लगते हैं
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = हर पूर्णांक 0 को विभाजित करता है (0 किसी भी संख्या का 0 गुना है), इसलिए { $larger } और 0 के सार्व भाजक बस { $larger } के भाजक हैं, और उनमें सबसे बड़ा स्वयं { $larger } है।
why-down = जो भी संख्या { $a } और { $b } दोनों को विभाजित करती है, वह { $a } − { $q } × { $b } = { $r } को भी विभाजित करती है: यदि वह दोनों में पूरी-पूरी बार जाती है, तो एक में से दूसरी को घटाने पर जो बचता है, उसमें भी पूरी-पूरी बार जाती है।
why-back = और उलटा भी: जो भी संख्या { $b } और { $r } को विभाजित करती है, वह { $q } × { $b } + { $r } = { $a } को भी विभाजित करती है।
why-same = इसलिए { $a } और { $b } के सार्व भाजक ठीक वही हैं जो { $b } और { $r } के हैं, और उनमें सबसे बड़ा भी वही है। हर विभाजन इसे बनाए रखता है, जबकि संख्याएँ छोटी होती जाती हैं, जब तक शेषफल 0 न हो जाए: तब अंतिम भाजक, { $result }, स्वयं को और 0 को विभाजित करता है, और { $result } से बड़ी कोई संख्या { $result } को विभाजित नहीं करती, इसलिए वही उत्तर है।
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] इस उत्तर में कोई विभाजन नहीं लगा। gcd की सीमा के किसी भी जोड़े को अधिक से अधिक { $most } विभाजन लगते हैं, { $slowest } और { $next } के लिए (किसी भी चिह्न के साथ, किसी भी क्रम में): ये क्रमागत फिबोनाची संख्याएँ हैं, जिनमें हर संख्या अपने से पहले की दो संख्याओं का योग है (1, 1, 2, 3, 5, 8, 13, …)।
        [one] इस उत्तर में { $divisions } विभाजन लगा। gcd की सीमा के किसी भी जोड़े को अधिक से अधिक { $most } विभाजन लगते हैं, { $slowest } और { $next } के लिए (किसी भी चिह्न के साथ, किसी भी क्रम में): ये क्रमागत फिबोनाची संख्याएँ हैं, जिनमें हर संख्या अपने से पहले की दो संख्याओं का योग है (1, 1, 2, 3, 5, 8, 13, …)।
       *[other] इस उत्तर में { $divisions } विभाजन लगे। gcd की सीमा के किसी भी जोड़े को अधिक से अधिक { $most } विभाजन लगते हैं, { $slowest } और { $next } के लिए (किसी भी चिह्न के साथ, किसी भी क्रम में): ये क्रमागत फिबोनाची संख्याएँ हैं, जिनमें हर संख्या अपने से पहले की दो संख्याओं का योग है (1, 1, 2, 3, 5, 8, 13, …)।
    }
lame-bound =
    { NUMBER($index, type: "ordinal") ->
        [one] इनमें अंतिम को छोड़कर हर भागफल 1 है, इसलिए संख्याएँ जितना हो सके उतनी धीरे छोटी होती हैं। लामे ने सिद्ध किया कि जिस जोड़े को n विभाजन लगते हैं (जहाँ n, { $from } या उससे अधिक है), उसकी बड़ी संख्या कम से कम (n + 2)वीं फिबोनाची संख्या होती है; इसलिए { $more } विभाजनों के लिए { $index }ली फिबोनाची संख्या, { $fibonacci }, चाहिए, जो { $largest } से बड़ी है, और { $largest } वह सबसे बड़ा निरपेक्ष मान है जो gcd पढ़ता है।
        [two] इनमें अंतिम को छोड़कर हर भागफल 1 है, इसलिए संख्याएँ जितना हो सके उतनी धीरे छोटी होती हैं। लामे ने सिद्ध किया कि जिस जोड़े को n विभाजन लगते हैं (जहाँ n, { $from } या उससे अधिक है), उसकी बड़ी संख्या कम से कम (n + 2)वीं फिबोनाची संख्या होती है; इसलिए { $more } विभाजनों के लिए { $index }री फिबोनाची संख्या, { $fibonacci }, चाहिए, जो { $largest } से बड़ी है, और { $largest } वह सबसे बड़ा निरपेक्ष मान है जो gcd पढ़ता है।
        [few] इनमें अंतिम को छोड़कर हर भागफल 1 है, इसलिए संख्याएँ जितना हो सके उतनी धीरे छोटी होती हैं। लामे ने सिद्ध किया कि जिस जोड़े को n विभाजन लगते हैं (जहाँ n, { $from } या उससे अधिक है), उसकी बड़ी संख्या कम से कम (n + 2)वीं फिबोनाची संख्या होती है; इसलिए { $more } विभाजनों के लिए { $index }थी फिबोनाची संख्या, { $fibonacci }, चाहिए, जो { $largest } से बड़ी है, और { $largest } वह सबसे बड़ा निरपेक्ष मान है जो gcd पढ़ता है।
        [many] इनमें अंतिम को छोड़कर हर भागफल 1 है, इसलिए संख्याएँ जितना हो सके उतनी धीरे छोटी होती हैं। लामे ने सिद्ध किया कि जिस जोड़े को n विभाजन लगते हैं (जहाँ n, { $from } या उससे अधिक है), उसकी बड़ी संख्या कम से कम (n + 2)वीं फिबोनाची संख्या होती है; इसलिए { $more } विभाजनों के लिए { $index }ठी फिबोनाची संख्या, { $fibonacci }, चाहिए, जो { $largest } से बड़ी है, और { $largest } वह सबसे बड़ा निरपेक्ष मान है जो gcd पढ़ता है।
       *[other] इनमें अंतिम को छोड़कर हर भागफल 1 है, इसलिए संख्याएँ जितना हो सके उतनी धीरे छोटी होती हैं। लामे ने सिद्ध किया कि जिस जोड़े को n विभाजन लगते हैं (जहाँ n, { $from } या उससे अधिक है), उसकी बड़ी संख्या कम से कम (n + 2)वीं फिबोनाची संख्या होती है; इसलिए { $more } विभाजनों के लिए { $index }वीं फिबोनाची संख्या, { $fibonacci }, चाहिए, जो { $largest } से बड़ी है, और { $largest } वह सबसे बड़ा निरपेक्ष मान है जो gcd पढ़ता है।
    }
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair =
    { NUMBER($index, type: "ordinal") ->
        [one] इस उत्तर के { $divisions } विभाजनों के लिए बड़ी संख्या कम से कम { $index }ली फिबोनाची संख्या, { $fibonacci }, होनी चाहिए: इसकी बड़ी संख्या { $larger } है।
        [two] इस उत्तर के { $divisions } विभाजनों के लिए बड़ी संख्या कम से कम { $index }री फिबोनाची संख्या, { $fibonacci }, होनी चाहिए: इसकी बड़ी संख्या { $larger } है।
        [few] इस उत्तर के { $divisions } विभाजनों के लिए बड़ी संख्या कम से कम { $index }थी फिबोनाची संख्या, { $fibonacci }, होनी चाहिए: इसकी बड़ी संख्या { $larger } है।
        [many] इस उत्तर के { $divisions } विभाजनों के लिए बड़ी संख्या कम से कम { $index }ठी फिबोनाची संख्या, { $fibonacci }, होनी चाहिए: इसकी बड़ी संख्या { $larger } है।
       *[other] इस उत्तर के { $divisions } विभाजनों के लिए बड़ी संख्या कम से कम { $index }वीं फिबोनाची संख्या, { $fibonacci }, होनी चाहिए: इसकी बड़ी संख्या { $larger } है।
    }
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] 1 विभाजन में दोनों संख्याएँ { $larger } हैं, और हर संख्या स्वयं को पूरा-पूरा विभाजित करती है; ऐसा किसी भी आकार की संख्याओं में हो सकता है, 1 और 1 तक में, इसलिए यह नियम { $from } विभाजनों से शुरू होता है।
       *[no] 1 विभाजन में छोटी संख्या, { $smaller }, बड़ी संख्या, { $larger }, को पूरा-पूरा विभाजित कर देती है; ऐसा किसी भी आकार की संख्याओं में हो सकता है, 1 और 1 तक में, इसलिए यह नियम { $from } विभाजनों से शुरू होता है।
    }
section-picture = यूक्लिड का चित्र
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = बनाने को कुछ नहीं है: { $reason }।
picture-schematic = सांकेतिक चित्र, पैमाने पर नहीं: { $reason }।
picture-no-area = { $width } × { $height } के आयत का कोई क्षेत्रफल नहीं होता
picture-too-small = { $result } के वर्ग { $width } की भुजा के सामने देखने में बहुत छोटे हैं
picture-cut = { $width } × { $height } का आयत, वर्गों में कटा हुआ: { $bands }।
picture-cut-magnitudes = { $first } और { $second } के निरपेक्ष मानों से बना { $width } × { $height } का आयत, वर्गों में कटा हुआ: { $bands }।
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
        [one] भुजा { $size } का { $count } वर्ग
       *[other] भुजा { $size } के { $count } वर्ग
    }
# Each band after the first, in the list.
picture-band = { $size } के { $count }
picture-square = { $result } × { $result } का वर्ग महत्तम समापवर्तक है: यह हर भुजा पर ठीक-ठीक बैठता है।
picture-smallest-square = सबसे छोटा वर्ग, { $result } × { $result }, महत्तम समापवर्तक है: यह हर भुजा पर ठीक-ठीक बैठता है।
section-bezout = बेज़ू सर्वसमिका
bezout-lead = उत्तर, दोनों संख्याओं के योग के रूप में, जिसमें हर संख्या पूर्णांक बार ली गई है:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = 0 होने पर पीछे की ओर हल करने के लिए कोई विभाजन नहीं है: उत्तर { $larger } है, यानी { $larger } एक बार लिया गया, और 0 का गुणांक कुछ भी हो सकता है, यहाँ 0।
bezout-equal = { $smaller } स्वयं को विभाजित करता है, इसलिए उत्तर { $smaller } है: दूसरी संख्या एक बार ली गई, और पहली एक बार भी नहीं।
bezout-one-division = { $smaller }, { $larger } को विभाजित करता है, इसलिए उत्तर { $smaller } है: { $smaller } एक बार लिया गया, और { $larger } एक बार भी नहीं।
bezout-rows = हर पंक्ति में किसी शेषफल की जगह वह विभाजन रखा गया है जिससे वह शेषफल बचा था; यह शेषफल वाले अंतिम विभाजन से पीछे की ओर चलता है, जब तक केवल { $one } और { $other } न बचें।
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } = { $minus } × { $magnitude }, इसलिए इसके गुणांक का चिह्न उलटा है: { $product } = { $magnitude } × { $other }।
bezout-sign-which =
    { $which ->
        [first] पहली संख्या { $number } = { $minus } × { $magnitude }, इसलिए इसके गुणांक का चिह्न उलटा है: { $product } = { $magnitude } × { $other }।
       *[second] दूसरी संख्या { $number } = { $minus } × { $magnitude }, इसलिए इसके गुणांक का चिह्न उलटा है: { $product } = { $magnitude } × { $other }।
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = हल करने का तरीका
bezout-back = पीछे की ओर हल करके
bezout-table = सारणी से (s और t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = शेषफल: पहली दो पंक्तियों में स्वयं { $larger } और { $smaller } हैं; उनके नीचे की हर पंक्ति में, दो पंक्ति ऊपर वाली संख्या को ठीक ऊपर वाली संख्या से भाग देने पर बचा शेषफल है।
table-q = उस विभाजन का भागफल: ठीक ऊपर वाली पंक्ति की संख्या, दो पंक्ति ऊपर वाली संख्या में कितनी बार जाती है।
table-s = पंक्ति के शेषफल में { $larger } कितनी बार लिया गया है: पहले 1, फिर 0, फिर हर s, दो पंक्ति ऊपर वाले s में से q गुना ठीक ऊपर वाला s घटाने पर मिलता है।
table-t = { $smaller } कितनी बार लिया गया है, s की तरह ही 0 और 1 से शुरू करके निकाला गया: हर पंक्ति में r = s × { $larger } + t × { $smaller }।
table-zero = 0 होने पर कोई विभाजन नहीं है: पहली पंक्ति, { $row }, ही उत्तर है।
table-answer = शून्येतर शेषफल वाली अंतिम पंक्ति में उत्तर, { $result }, और उसके s और t हैं: { $row }।
table-sign = सारणी { $number } के निरपेक्ष मान, { $magnitude }, से चलती है; चूँकि { $number } = { $minus } × { $magnitude }, इसका गुणांक सारणी वाला ही है, पर उलटे चिह्न के साथ: { $coefficient }।
# The name a screen reader gives the extended table's box.
table-name = विस्तारित सारणी
section-inverses = मॉड्यूलर व्युत्क्रम
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first } और { $second } सहअभाज्य हैं, इसलिए हर एक का, दूसरी के निरपेक्ष मान के मॉड्यूलो, एक व्युत्क्रम होता है: ऐसी संख्या जिससे गुणा करने पर गुणनफल किसी गुणज से 1 अधिक होता है।
inverse-mod-0 = मॉड्यूलो 0 में ≡ का अर्थ है बराबर, इसलिए व्युत्क्रम वह पूर्णांक x है जिसके लिए { $factor } × x = 1: स्वयं { $number }।
inverse-mod-1 = मॉड्यूलो 1 में हर पूर्णांक ≡ 0 है, 1 भी, इसलिए 0 … m−1 में केवल 0 है, और { $factor } × 0 = 0 ≡ 1 (mod 1)।
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }), इसलिए दोनों का व्युत्क्रम एक ही है।
inverse-found = बेज़ू सर्वसमिका से { $product } मिलता है, जो { $modulus } के एक गुणज से 1 अधिक है।
inverse-found-moved = बेज़ू सर्वसमिका से { $product } मिलता है, जो { $modulus } के एक गुणज से 1 अधिक है; { $inverse } = { $step }, जो मॉड्यूलो { $modulus } में वही व्युत्क्रम है और 0 … { $top } में आता है।
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = जाँच: { $check }।
inverse-top = { $modulus }, यानी −2147483648 का निरपेक्ष मान, 2³¹ है, जो gcd द्वारा पढ़ी जाने वाली सबसे बड़ी संख्या से एक अधिक है: यहाँ यह किसी भी दूसरे मापांक जैसा ही है।
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = दोनों में से किसी का भी, दूसरी संख्या के मॉड्यूलो, कोई व्युत्क्रम नहीं है: मॉड्यूलो 0 में ≡ का अर्थ है बराबर, और { $factor } × x कभी 1 नहीं होता; मॉड्यूलो { $divisor } में 0 × x हमेशा 0 होता है, { $divisor } के किसी गुणज से 1 अधिक कभी नहीं।
inverse-none = दोनों में से किसी का भी, दूसरी संख्या के मॉड्यूलो, कोई व्युत्क्रम नहीं है: { $a } × x + { $b } × y हमेशा उनके महत्तम समापवर्तक, { $divisor }, का गुणज होता है, इसलिए { $a } × x कभी भी { $second } के किसी गुणज से 1 अधिक नहीं होता, और न ही { $b } × y, { $first } के किसी गुणज से।
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } के अंकों के बीच खाली जगह है: पूर्णांक के अंक साथ-साथ लिखे जाते हैं।
whole-number-point = { $quoted } में दशमलव बिंदु है: पूर्णांक केवल अंकों में लिखा जाता है।
whole-number-not = { $quoted } अंकों में लिखा कोई पूर्णांक नहीं है।
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = ax + by = c को हल करना
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, c का चिह्न
equation-c-bound = अधिक से अधिक { $digits } अंकों का पूर्णांक।
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } c के लिए अंक लिखें, और यदि वह ऋणात्मक हो तो उनसे पहले ऋण चिह्न, जैसे 12 या −30।
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = c में अधिक से अधिक { $digits } अंक हो सकते हैं; इसमें { $typed } हैं, और इसके हल पढ़ने में बहुत लंबे होंगे।
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation } का पूर्णांकों में कोई हल नहीं है: { $termA } और { $termB } दोनों { $divisor } के गुणज हैं, और उनका योग भी, पर { $c } नहीं है।
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor }, { $c } को विभाजित करता है, इसलिए बेज़ू के x = { $x } और y = { $y } को { $c } ÷ { $divisor } = { $times } गुना लेने पर एक हल मिलता है।
equation-every = किसी भी पूर्णांक k के लिए सभी हल: x और y ऐसे कदमों से बदलते हैं जो एक-दूसरे को काट देते हैं, { $cancel } = 0, और कोई दूसरा कदम ऐसा नहीं करता।
section-lcm = लघुत्तम समापवर्त्य
section-primes = अभाज्य गुणनखंडों से
section-chain = दो से अधिक संख्याएँ
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = 0 का एकमात्र गुणज 0 है, इसलिए 0 और { $other } का एकमात्र सार्व गुणज भी 0 है, और वही सबसे छोटा है।
lcm-why = { $product }, { $first } और { $second } का एक सार्व गुणज है; इसे उनके महत्तम समापवर्तक, { $divisor }, से भाग देने पर सबसे छोटा सार्व गुणज मिलता है।
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 का कोई गुणनखंडन नहीं है: हर संख्या 0 को विभाजित करती है
primes-one = 1 का कोई अभाज्य गुणनखंड नहीं है: खाली गुणनफल 1 होता है
primes-prime = { $number } अभाज्य है
primes-signs = चिह्नों से उत्तर नहीं बदलता, इसलिए गुणनखंडन निरपेक्ष मानों, { $first } और { $second }, के किए गए हैं।
primes-with-zero = चूँकि हर संख्या 0 को विभाजित करती है, उत्तर दूसरा निरपेक्ष मान, { $result }, है।
primes-none-shared = { $first } और { $second } में कोई भी अभाज्य गुणनखंड सार्व नहीं है, इसलिए उत्तर खाली गुणनफल, 1, है।
primes-shared = जो अभाज्य दोनों में हैं, उनमें से हर एक को उसके दोनों घातांकों में से छोटे घातांक के साथ लेकर गुणा करने पर उत्तर मिलता है: { $line }।
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }, और ल.स.प. के लिए भी ऐसे ही: हर जोड़ा gcd की पंक्ति में टाइप किया जाता है, और gcd उसका उत्तर देता है।
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = संख्याएँ:{ " " }
chain-go = निकालें
chain-bound = दो से { $most } तक पूर्णांक, अल्पविराम से अलग करके, हर एक { $min } से { $max } तक।
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted }, gcd की सीमा { $min } से { $max } के बाहर है, इसलिए इसे gcd से नहीं पूछा जा सकता।
chain-too-few = अल्पविराम से अलग करके दो या अधिक संख्याएँ लिखें।
chain-too-many = अधिक से अधिक { $most } संख्याएँ लिखें।
chain-all-zero = यहाँ हर संख्या 0 है, और हर पूर्णांक 0 को विभाजित करता है, इसलिए कोई महत्तम समापवर्तक नहीं है (और 0,0 से gcd समाप्त हो जाता है)।
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd शृंखला के जोड़ों के उत्तर दे रहा है।
chain-summary = { $gcd } और { $lcm }।
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }: पेज ने gcd की पंक्ति में { $typed } टाइप किया, और gcd ने { $line } लिखा।
        [signed] { $pair } = { $result }: { $number }, gcd की सीमा से एक अधिक है, इसलिए पेज ने { $typed } टाइप किया, क्योंकि −2147483648 का निरपेक्ष मान वही है और चिह्नों से महत्तम समापवर्तक नहीं बदलता; gcd ने { $line } लिखा।
        [again] { $pair } = { $result }: gcd ने ऊपर { $line } लिखा।
        [page] { $pair } = { $result }: { $number }, gcd की 32 बिट वाली संख्याओं की सीमा के बाहर है, इसलिए पेज ने इसे उन्हीं विभाजनों से स्वयं निकाला।
       *[zeros] { $pair }: पेज ने 0,0 टाइप नहीं किया, क्योंकि उससे gcd समाप्त हो जाता है। हर संख्या 0 को विभाजित करती है, इसलिए शृंखला 0 के साथ आगे चलती है।
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0: 0 का एकमात्र गुणज 0 है।
chain-by-page = ल.स.प. के जो म.स.प. gcd की 32 बिट की सीमा के बाहर थे, वे पेज ने स्वयं निकाले; बाकी हर जोड़े का उत्तर gcd ने दिया।
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd ने { $typed } का कोई उत्तर नहीं दिया, इसलिए शृंखला वहीं रुक जाती है; कंसोल में इसका कारण लिखा है। gcd चलने लगे, तब इसे फिर से निकालें।
chain-other-answer = gcd का अगला उत्तर { $line } था, { $typed } का नहीं, क्योंकि उसके पास पहले से एक जोड़े का हिस्सा था, इसलिए शृंखला वहीं रुक जाती है। gcd की पंक्ति में वह जोड़ा पूरा करें, फिर इसे फिर से निकालें।

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
large-type = बड़े अक्षर
    .title = Alt-L

## Practice: the tally of pairs worked out on this device.

tally-none = इस डिवाइस पर अभी तक कोई जोड़ा हल नहीं किया गया।
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
        [one] इस डिवाइस पर बिना मदद के हल किए गए: { $worked-digits } जोड़े में से { $alone }।
       *[other] इस डिवाइस पर बिना मदद के हल किए गए: { $worked-digits } जोड़ों में से { $alone }।
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = चरण-दर-चरण
# Lets a learner work out the answer's parts and checks each.
modes-try = स्वयं करें

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = चरण-दर-चरण
walk-back = ← पीछे
    .aria-label = एक चरण पीछे
walk-next = अगला →
    .aria-label = अगला चरण
walk-leave = बंद करें
    .aria-label = चरण-दर-चरण बंद करें
# $step is the step shown, $steps how many the walk has.
walk-count = चरण { $step } ({ $steps } में से)
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
        [one] विभाजन { $index } ({ $count } में से), { $dividend } = { $quotient } × { $divisor } + { $remainder }: भुजा { $divisor } का { $quotient } वर्ग, और { $remainder } चौड़ी एक पट्टी बचती है।
       *[other] विभाजन { $index } ({ $count } में से), { $dividend } = { $quotient } × { $divisor } + { $remainder }: भुजा { $divisor } के { $quotient } वर्ग, और { $remainder } चौड़ी एक पट्टी बचती है।
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
        [one] विभाजन { $index } ({ $count } में से), { $dividend } = { $quotient } × { $divisor } + { $remainder }: भुजा { $divisor } का { $quotient } वर्ग, और { $remainder } चौड़ी एक पट्टी बचती है; सारणी में s = { $sBefore } − { $quotient } × { $sAbove } = { $s } और t = { $tBefore } − { $quotient } × { $tAbove } = { $t }, इसलिए { $remainder } = { $sum }।
       *[other] विभाजन { $index } ({ $count } में से), { $dividend } = { $quotient } × { $divisor } + { $remainder }: भुजा { $divisor } के { $quotient } वर्ग, और { $remainder } चौड़ी एक पट्टी बचती है; सारणी में s = { $sBefore } − { $quotient } × { $sAbove } = { $s } और t = { $tBefore } − { $quotient } × { $tAbove } = { $t }, इसलिए { $remainder } = { $sum }।
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
        [one] विभाजन { $index } ({ $count } में से), { $dividend } = { $quotient } × { $divisor } + { $remainder }: भुजा { $divisor } का { $quotient } वर्ग बाकी जगह को ठीक-ठीक भर देता है, इसलिए अंतिम भाजक, { $divisor }, उत्तर है।
       *[other] विभाजन { $index } ({ $count } में से), { $dividend } = { $quotient } × { $divisor } + { $remainder }: भुजा { $divisor } के { $quotient } वर्ग बाकी जगह को ठीक-ठीक भर देते हैं, इसलिए अंतिम भाजक, { $divisor }, उत्तर है।
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
        [one] विभाजन { $index } ({ $count } में से), { $dividend } = { $quotient } × { $divisor } + { $remainder }: भुजा { $divisor } का { $quotient } वर्ग बाकी जगह को ठीक-ठीक भर देता है, इसलिए अंतिम भाजक, { $divisor }, उत्तर है; सारणी में s = { $sBefore } − { $quotient } × { $sAbove } = { $s } और t = { $tBefore } − { $quotient } × { $tAbove } = { $t }, इसलिए { $remainder } = { $sum }।
       *[other] विभाजन { $index } ({ $count } में से), { $dividend } = { $quotient } × { $divisor } + { $remainder }: भुजा { $divisor } के { $quotient } वर्ग बाकी जगह को ठीक-ठीक भर देते हैं, इसलिए अंतिम भाजक, { $divisor }, उत्तर है; सारणी में s = { $sBefore } − { $quotient } × { $sAbove } = { $s } और t = { $tBefore } − { $quotient } × { $tAbove } = { $t }, इसलिए { $remainder } = { $sum }।
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = पीछे की ओर, पंक्ति { $row } ({ $rows } में से): { $dividend } = { $quotient } × { $divisor } + 0 में कुछ नहीं बचता, इसलिए { $gcd } = { $sum }।
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = पीछे की ओर, पंक्ति { $row } ({ $rows } में से): विभाजन { $division }, { $dividend } = { $quotient } × { $divisor } + { $remainder }, को उलटकर लिखने पर: { $gcd } = { $sum }।
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] पीछे की ओर, पंक्ति { $row } ({ $rows } में से): विभाजन { $division } से { $dividend } − { $quotient } × { $divisor } को { $remainder } की जगह रखने पर: { $gcd } = { $sum }, जिसमें केवल दोनों संख्याएँ बचती हैं।
       *[before] पीछे की ओर, पंक्ति { $row } ({ $rows } में से): विभाजन { $division } से { $dividend } − { $quotient } × { $divisor } को { $remainder } की जगह रखने पर: { $gcd } = { $sum }।
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = इसलिए उत्तर { $gcd } है, जैसा gcd ने लिखा, और जोड़े के अपने क्रम और चिह्नों में: { $identity }।
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = 0 होने पर कोई विभाजन नहीं है: हर पूर्णांक 0 को विभाजित करता है, इसलिए उत्तर { $gcd } है, और { $identity }।

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = स्वयं करें
# The heading over the choice of the part of the answer to try.
try-legend = स्वयं हल करें
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = जाँचें
try-show = यह चरण दिखाएँ
try-none = कोई हल नहीं है
# Once the divisions are done: go on to the working back, or end the try.
try-choose = विभाजन पूरे हो गए। अब इन्हें पीछे की ओर हल करके बेज़ू सर्वसमिका तक जाएँ, या यहीं समाप्त करें।
try-go-on = पीछे की ओर बेज़ू सर्वसमिका तक जाएँ
try-finish = समाप्त करें
# Under the try: start the same part afresh, or leave Try it.
try-again = फिर से करें
try-leave = बंद करें
    .aria-label = “स्वयं करें” बंद करें
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] दिखाया गया हल
       *[yours] आपका हल
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (दिखाया गया)
try-done-after =
    { $tries ->
        [one] { $step } ({ $tries } गलत प्रयास के बाद)
       *[other] { $step } ({ $tries } गलत प्रयासों के बाद)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] पूरा हुआ: हल, gcd के लिखे उत्तर के साथ।
       *[yours] पूरा हुआ: आपका हल, gcd के लिखे उत्तर के साथ।
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd ने लिखा: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = विभाजन { $division } का भागफल
    .enter = भागफल लिखें।
try-field-remainder = विभाजन { $division } का शेषफल
    .enter = शेषफल लिखें।
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] पीछे की ओर पंक्ति { $row } में { $number } का पहला गुणांक
        [second] पीछे की ओर पंक्ति { $row } में { $number } का दूसरा गुणांक
       *[only] पीछे की ओर पंक्ति { $row } में { $number } का गुणांक
    }
    .sign =
        { $place ->
            [first] +/−, पीछे की ओर पंक्ति { $row } में { $number } के पहले गुणांक का चिह्न
            [second] +/−, पीछे की ओर पंक्ति { $row } में { $number } के दूसरे गुणांक का चिह्न
           *[only] +/−, पीछे की ओर पंक्ति { $row } में { $number } के गुणांक का चिह्न
        }
    .enter = { $number } का गुणांक लिखें।
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = पंक्ति { $row } में { $column }
    .sign = +/−, पंक्ति { $row } में { $column } का चिह्न
    .enter = { $column } लिखें।
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $equation } में { $unknown }
    .sign = +/−, { $equation } में { $unknown } का चिह्न
    .enter = { $unknown } लिखें।
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = सभी हलों में { $unknown } का कदम
    .sign = +/−, सभी हलों में { $unknown } के कदम का चिह्न
    .enter = { $unknown } का कदम लिखें।
# The inverse of $number modulo $modulus.
try-field-inverse = { $number } का मॉड्यूलो { $modulus } व्युत्क्रम
    .enter = { $number } का मॉड्यूलो { $modulus } व्युत्क्रम लिखें।
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
try-field-prime = { $number } का अभाज्य गुणनखंड, सीढ़ी { $ladder } का पायदान { $rung }
    .enter = { $number } का अभाज्य गुणनखंड लिखें।
try-field-other = { $number } का दूसरा गुणनखंड, सीढ़ी { $ladder } का पायदान { $rung }
    .enter = { $number } का दूसरा गुणनखंड लिखें।
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = { $a } और { $b } का महत्तम समापवर्तक
    .enter = महत्तम समापवर्तक लिखें।
try-field-lcm = { $a } और { $b } का लघुत्तम समापवर्त्य
    .enter = लघुत्तम समापवर्त्य लिखें।

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = विभाजन
try-part-table = सारणी
try-part-inverse = व्युत्क्रम
# The letters are those of the equation the part shows.
try-part-equation = ax + by = c
try-part-primes = अभाज्य गुणनखंड और ल.स.प.
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = चरण: { $step }।

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] विभाजन { $index }: बड़ी संख्या, { $dividend }, को छोटी संख्या, { $divisor }, से भाग दें।
       *[later] विभाजन { $index }: { $dividend } को { $divisor } से भाग दें।
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = सही: { $division }।
# The same for the division that leaves 0, the last.
try-division-right-last = सही: { $division }, और शेषफल 0 आने पर विभाजन रुक जाते हैं: अंतिम भाजक, { $divisor }, उत्तर है।
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] संकेत: बड़ी संख्या, { $dividend }, को छोटी संख्या, { $divisor }, से भाग दें: भागफल बताता है कि { $divisor }, { $dividend } में पूरा-पूरा कितनी बार जाता है।
       *[later] संकेत: { $dividend } (पिछला भाजक) को { $divisor } (पिछला शेषफल) से भाग दें: भागफल बताता है कि { $divisor }, { $dividend } में पूरा-पूरा कितनी बार जाता है।
    }
try-division-hint-rule = संकेत: भागफल वह सबसे बड़ी पूर्ण संख्या है जिसका { $divisor } से गुणनफल { $dividend } से अधिक न हो, और शेषफल वह है जो उस गुणनफल को { $dividend } में से घटाने पर बचता है: कम से कम 0, और { $divisor } से छोटा।
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = पीछे की ओर: { $gcd } को { $a } और { $b } के पूर्णांक गुना के योग के रूप में लिखें।
# The first row: that division turned round.
try-back-ask-first = पीछे की ओर, पंक्ति 1: { $gcd } पाने के लिए { $division } को उलटकर लिखें।
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = पीछे की ओर, पंक्ति { $row }: { $remainder } की जगह { $put } रखें।
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = सही: { $written }।
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }, { $gcd } नहीं।
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = संकेत: { $division } में कुछ नहीं बचता, इसलिए उत्तर, { $gcd }, दोनों संख्याओं में से ही एक है।
try-back-hint-only-rule = संकेत: { $gcd } यानी { $gcd } एक बार लिया गया; दूसरी संख्या शून्य बार ली जा सकती है।
try-back-hint-first-where = संकेत: { $gcd }, विभाजन { $step } ({ $division }) का शेषफल है।
try-back-hint-first-rule = संकेत: विभाजन को उलटकर लिखने पर शेषफल = भाज्य एक बार, घटा भागफल गुना भाजक; इसे दोनों संख्याओं में से हर एक के गुणांक के साथ लिखें।
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = संकेत: ऊपर की पंक्ति का { $remainder }, विभाजन { $step } ({ $division }) का शेषफल है।
try-back-hint-put-rule = संकेत: उस विभाजन को उलटकर { $remainder } को { $dividend } और { $divisor } से लिखें, उसे ऊपर की पंक्ति में वहाँ रखें जहाँ { $remainder } है, फिर हर संख्या वाले पदों को इकट्ठा करें।
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = कोई विभाजन नहीं करना है: हर पूर्णांक 0 को विभाजित करता है, इसलिए उत्तर { $gcd } है, और gcd ने { $printed } लिखा।
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] अंतिम भाजक, { $divisor }, वही उत्तर है जो gcd ने लिखा।
       *[yours] आपका अंतिम भाजक, { $divisor }, वही उत्तर है जो gcd ने लिखा।
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] अंतिम भाजक, { $divisor }, gcd के लिखे { $printed } से अलग है।
       *[yours] आपका अंतिम भाजक, { $divisor }, gcd के लिखे { $printed } से अलग है।
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = { $count } विभाजनों में से { $done } किए गए; gcd ने { $printed } लिखा।
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] जोड़े के अपने क्रम और चिह्नों में, अंतिम पंक्ति से { $identity } मिलता है।
       *[yours] जोड़े के अपने क्रम और चिह्नों में, आपकी अंतिम पंक्ति से { $identity } मिलता है।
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
        [table] q और r के लिए: यहाँ भागफल कभी ऋणात्मक नहीं होता: यह बताता है कि { $divisor }, { $dividend } में पूरा-पूरा कितनी बार जाता है।
       *[division] यहाँ भागफल कभी ऋणात्मक नहीं होता: यह बताता है कि { $divisor }, { $dividend } में पूरा-पूरा कितनी बार जाता है।
    }
try-division-negative-remainder =
    { $where ->
        [table] q और r के लिए: शेषफल कभी ऋणात्मक नहीं होता: यह वह है जो बचता है: कम से कम 0, और { $divisor } से छोटा।
       *[division] शेषफल कभी ऋणात्मक नहीं होता: यह वह है जो बचता है: कम से कम 0, और { $divisor } से छोटा।
    }
try-division-too-much =
    { $where ->
        [table] q और r के लिए: { $quotient } × { $divisor } = { $product }, जो { $dividend } से अधिक है।
       *[division] { $quotient } × { $divisor } = { $product }, जो { $dividend } से अधिक है।
    }
try-division-not-dividend =
    { $where ->
        [table] q और r के लिए: { $quotient } × { $divisor } = { $product }, और { $product } + { $remainder } = { $made }, { $dividend } नहीं।
       *[division] { $quotient } × { $divisor } = { $product }, और { $product } + { $remainder } = { $made }, { $dividend } नहीं।
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] q और r के लिए: { $quotient } × { $divisor } = { $product }, और { $product } + { $remainder } = { $made }, पर { $remainder }, { $divisor } से छोटा नहीं है।
       *[division] { $quotient } × { $divisor } = { $product }, और { $product } + { $remainder } = { $made }, पर { $remainder }, { $divisor } से छोटा नहीं है।
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = पंक्ति { $row }: ऊपर की दो पंक्तियों में पहले { $before } है, फिर { $above }।
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = { $sum } भी बनता है, पर किसी पंक्ति के s और t उसके ऊपर की दो पंक्तियों से निकलते हैं, जैसे उसका r।
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = हर पंक्ति में r = s × { $a } + t × { $b }, और यहाँ { $sum }, { $r } नहीं।
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = सही: { $entries }।
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = सही: { $entries }, और शेषफल 0 आने पर सारणी समाप्त होती है: ऊपर वाली पंक्ति में उत्तर है, उसके s और t के साथ।
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = संकेत: { $dividend } को { $divisor } से भाग दें: q बताता है कि { $divisor }, { $dividend } में पूरा-पूरा कितनी बार जाता है; s और t ऊपर की दो पंक्तियों से निकलते हैं, जैसे r।
try-table-hint-rule = संकेत: q वह सबसे बड़ी पूर्ण संख्या है जिसका { $divisor } से गुणनफल { $dividend } से अधिक न हो, और r वह है जो उस गुणनफल को { $dividend } में से घटाने पर बचता है: कम से कम 0, और { $divisor } से छोटा; r, s और t में से हर एक, दो पंक्ति ऊपर वाले में से q गुना ठीक ऊपर वाला घटाने पर मिलता है।
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = 0 होने पर कोई विभाजन नहीं है: पहली पंक्ति, { $row }, में ही उत्तर है, और gcd ने { $printed } लिखा।
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] शून्येतर शेषफल वाली अंतिम पंक्ति में { $r } है, वही उत्तर जो gcd ने लिखा, और साथ में { $s } और { $t }।
       *[yours] शून्येतर शेषफल वाली आपकी अंतिम पंक्ति में { $r } है, वही उत्तर जो gcd ने लिखा, और साथ में { $s } और { $t }।
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] शून्येतर शेषफल वाली अंतिम पंक्ति में { $r } है, gcd का लिखा { $printed } नहीं, और साथ में { $s } और { $t }।
       *[yours] शून्येतर शेषफल वाली आपकी अंतिम पंक्ति में { $r } है, gcd का लिखा { $printed } नहीं, और साथ में { $s } और { $t }।
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = जोड़े के अपने क्रम और चिह्नों में: { $identity }।

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = व्युत्क्रम { $index }: 0 से { $top } तक वह x ज्ञात करें जिसके लिए { $factor } × x, { $modulus } के किसी गुणज से 1 अधिक हो।
# $left is what the product leaves over.
try-inverse-not-one = { $product }, जिसमें { $left } बचता है, 1 नहीं।
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }, इसलिए { $x } भी एक व्युत्क्रम है, पर जो पूछा गया है, वह 0 से { $top } के बीच है।
try-inverse-right = सही: { $product }।
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = संकेत: { $number } और { $modulus } की बेज़ू सर्वसमिका देखें, पीछे की ओर हल करके या सारणी से।
try-inverse-hint-rule = संकेत: बेज़ू सर्वसमिका ऐसे पूर्णांक x और y देती है कि { $factor } × x + { $modulus } × y = 1, इसलिए { $factor } × x, { $modulus } के किसी गुणज से 1 अधिक है; उस x में { $modulus } जोड़कर या घटाकर उसे 0 … { $top } में लाएँ।
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd ने { $gcd } लिखा: दोनों सहअभाज्य हैं, इसलिए हर एक का, दूसरी के निरपेक्ष मान के मॉड्यूलो, एक व्युत्क्रम है।
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] { $number } का मॉड्यूलो { $modulus } व्युत्क्रम: { $x }, क्योंकि { $product }।
       *[yours] { $number } का मॉड्यूलो { $modulus } व्युत्क्रम, जो आपने निकाला: { $x }, क्योंकि { $product }।
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = ऐसे पूर्णांक x और y ज्ञात करें कि { $sum } = { $c } हो, या बताएँ कि ऐसे कोई नहीं हैं।
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = ऐसे कोई पूर्णांक x और y नहीं हैं जिनसे { $sum } = { $c } हो: { $a } और { $b } का महत्तम समापवर्तक { $c } को विभाजित नहीं करता
try-equation-right = सही: { $put } = { $c }।
try-equation-wrong = { $put } = { $made }, { $c } नहीं।
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = हल हैं: { $a } और { $b } का महत्तम समापवर्तक { $c } को विभाजित करता है।
try-equation-right-none = सही: कोई हल नहीं है। हर { $sum }, { $a } और { $b } के महत्तम समापवर्तक का पूर्णांक गुना होता है, और { $c } नहीं है।
try-equation-hint-where = संकेत: { $a } और { $b } के महत्तम समापवर्तक को, और उनकी बेज़ू सर्वसमिका को देखें, पीछे की ओर हल करके या सारणी से।
try-equation-hint-rule = संकेत: हर { $sum }, { $a } और { $b } के महत्तम समापवर्तक का पूर्णांक गुना होता है, और बेज़ू सर्वसमिका उसे ठीक एक गुना बनाती है। इसलिए जब यह महत्तम समापवर्तक { $c } को विभाजित करता है, तो बेज़ू के x और y को उतने ही गुना लेने पर एक हल मिलता है; जब नहीं करता, तो कोई हल नहीं है।
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = सभी हल: x = { $x } और y = { $y } से शुरू करके, x और y के वे कदम लिखें जिन्हें किसी भी पूर्णांक k गुना जोड़ने पर हर दूसरा हल मिले, और कोई दूसरा जोड़ा नहीं।
try-every-not-zero = { $put } = { $made }, 0 नहीं: हर कदम योग को { $made } से बदल देगा।
try-every-zero-steps = { $put } = { $made }, पर 0 के कदमों से x और y कभी नहीं बदलते।
try-every-smaller = { $put } = { $made }, इसलिए ये कदम योग को नहीं बदलते, पर इनसे छोटे कदम भी नहीं बदलते: उनके बीच के हल छूट जाते हैं।
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = सही: सभी हल, किसी भी पूर्णांक k के लिए: { $every }।
try-every-hint-where = संकेत: x का कदम और y का कदम, दोनों साथ मिलकर, { $sum } को वैसा ही रहने दें।
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = संकेत: एक-दूसरे को काटने वाले कदमों से { $factorA } × (x का कदम) + { $factorB } × (y का कदम) = 0 बनता है: { $a } और { $b } को उनके महत्तम समापवर्तक से भाग दें, दोनों की अदला-बदली करें, और एक का चिह्न बदल दें।
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd ने { $printed } लिखा, जो { $c } को विभाजित नहीं करता, इसलिए कोई हल नहीं है।
try-equation-closing-none-said =
    { $whose ->
        [shown] कोई हल नहीं है, जैसा दिखाया गया चरण बताता है।
       *[yours] कोई हल नहीं है, जैसा आपने कहा।
    }
try-equation-closing-some = gcd ने { $printed } लिखा, जो { $c } को विभाजित करता है, इसलिए हल हैं।
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] हल: { $solution }।
       *[yours] आपका हल: { $solution }।
    }
try-equation-closing-every =
    { $whose ->
        [shown] सभी हल, जैसे दिखाए गए: { $every }।
       *[yours] सभी हल, जैसे आपने लिखे: { $every }।
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] { $magnitude } की सीढ़ी, जो { $signed } का निरपेक्ष मान है: हर पायदान पर जो बचा है, उसे एक अभाज्य संख्या और किसी दूसरी पूर्ण संख्या के गुणनफल के रूप में लिखें, जब तक 1 न बचे। पायदान 1: { $number }।
       *[no] { $magnitude } की सीढ़ी: हर पायदान पर जो बचा है, उसे एक अभाज्य संख्या और किसी दूसरी पूर्ण संख्या के गुणनफल के रूप में लिखें, जब तक 1 न बचे। पायदान 1: { $number }।
    }
# A later rung, number $rung.
try-rung-ask = { $magnitude } की सीढ़ी, पायदान { $rung }: { $number }।
try-rung-not-prime = { $prime } अभाज्य नहीं है: अभाज्य संख्या 1 से बड़ी वह पूर्ण संख्या है जिसके गुणनखंड केवल 1 और वह स्वयं हों।
try-rung-not-factor = { $prime }, { $number } का गुणनखंड नहीं है: { $number } ÷ { $prime } पूर्ण संख्या नहीं है।
try-rung-divides-not-prime = { $prime }, { $number } को विभाजित करता है, पर { $prime } अभाज्य नहीं है: 1 और स्वयं के सिवा भी इसका एक गुणनखंड है।
try-rung-not-product = { $prime } × { $other } = { $product }, { $number } नहीं।
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = सही: { $rungWritten }।
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = सही: { $rungWritten }, और 1 पर सीढ़ी पूरी होती है: { $magnitude } = { $factors }।
try-rung-hint-where = संकेत: { $number } को हर अभाज्य संख्या से बारी-बारी भाग देकर देखें, सबसे छोटी से शुरू करके।
try-rung-hint-rule = संकेत: जो पहली अभाज्य संख्या { $number } को बिना कुछ बचे विभाजित करती है, वह एक अभाज्य गुणनखंड है, और दूसरा गुणनखंड { $number } को उससे भाग देने पर मिलता है। यदि { $number } के वर्गमूल तक की कोई अभाज्य संख्या उसे विभाजित नहीं करती, तो { $number } स्वयं अभाज्य है, और दूसरा गुणनखंड 1 है।
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = { $a } और { $b } का महत्तम समापवर्तक, उनकी दोनों सीढ़ियों से।
try-end-ask-lcm = { $a } और { $b } का लघुत्तम समापवर्त्य, उनकी दोनों सीढ़ियों से।
try-end-not-positive-gcd = { $value } धनात्मक नहीं है, जबकि { $a } और { $b } का महत्तम समापवर्तक धनात्मक होता है।
try-end-not-positive-lcm = { $value } धनात्मक नहीं है, जबकि { $a } और { $b } का लघुत्तम समापवर्त्य धनात्मक होता है।
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value }, { $number } का गुणनखंड नहीं है: { $number } ÷ { $value } पूर्ण संख्या नहीं है।
try-end-not-multiple = { $value }, { $number } का गुणज नहीं है: { $value } ÷ { $number } पूर्ण संख्या नहीं है।
try-end-not-greatest = { $value }, { $a } और { $b } दोनों को विभाजित करता है, पर यह सबसे बड़ा नहीं है: इसमें कोई ऐसी अभाज्य संख्या छूट गई है जो दोनों सीढ़ियों पर है, या कोई अभाज्य संख्या उससे कम बार ली गई है जितनी बार वह दोनों सीढ़ियों पर है।
try-end-not-least = { $value }, { $a } और { $b } दोनों का गुणज है, पर सबसे छोटा नहीं: इसमें कोई अभाज्य संख्या दोनों सीढ़ियों से अधिक बार ली गई है, या ऐसी अभाज्य संख्या ली गई है जो किसी भी सीढ़ी पर नहीं है।
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = सही: { $endWritten }।
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = सही: { $endWritten } = { $factors }।
try-end-hint-gcd-where = संकेत: वे अभाज्य संख्याएँ देखें जो दोनों सीढ़ियों पर हैं।
try-end-hint-gcd-rule = संकेत: जो अभाज्य संख्या दोनों सीढ़ियों पर है, उसे उतनी बार लें जितनी बार वह कम बार वाली सीढ़ी पर है, और सबको गुणा करें; यदि कोई भी अभाज्य संख्या दोनों पर न हो, तो उत्तर 1 है।
try-end-hint-lcm-where = संकेत: हर वह अभाज्य संख्या देखें जो किसी भी सीढ़ी पर है।
try-end-hint-lcm-rule = संकेत: जो अभाज्य संख्या किसी भी सीढ़ी पर है, उसे उतनी बार लें जितनी बार वह अधिक बार वाली सीढ़ी पर है, और सबको गुणा करें।
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1 का कोई अभाज्य गुणनखंड नहीं है, इसलिए इसकी सीढ़ी में कोई पायदान नहीं है।
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = { $magnitude } की सीढ़ी के { $rungs } पायदानों में से { $done } पूरे हुए हैं।
try-primes-closing-ladder =
    { $whose ->
        [shown] { $magnitude } की सीढ़ी: { $magnitude } = { $factors }।
       *[yours] { $magnitude } की आपकी सीढ़ी: { $magnitude } = { $factors }।
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] महत्तम समापवर्तक, { $value }, gcd के लिखे उत्तर, { $printed }, के बराबर है।
       *[yours] आपका महत्तम समापवर्तक, { $value }, gcd के लिखे उत्तर, { $printed }, के बराबर है।
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] महत्तम समापवर्तक, { $value }, gcd के लिखे { $printed } से अलग है।
       *[yours] आपका महत्तम समापवर्तक, { $value }, gcd के लिखे { $printed } से अलग है।
    }
try-primes-closing-printed = gcd ने { $printed } लिखा।
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] लघुत्तम समापवर्त्य, { $value }; gcd के उत्तर से, { $a } × { $b } ÷ { $printed } = { $made }।
       *[yours] आपका लघुत्तम समापवर्त्य, { $value }; gcd के उत्तर से, { $a } × { $b } ÷ { $printed } = { $made }।
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = अभ्यास
# Over the levels' buttons.
practice-levels = स्तर
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] कम विभाजन
        [more] कुछ अधिक विभाजन
       *[most] बहुत से विभाजन
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } ({ $least } से { $most } तक), ऋणात्मक संख्याएँ और शून्य भी
        [signs] { $name } ({ $least } से { $most } तक), ऋणात्मक संख्याएँ भी
       *[none] { $name } ({ $least } से { $most } तक)
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } “{ practice-next }” चुने गए स्तर का एक जोड़ा देता है।
# Why a link gives no pairs.
practice-link-damaged = लिंक ख़राब है, इसलिए इससे कोई जोड़ा नहीं मिलता।
practice-link-empty = लिंक में अभ्यास के लिए कोई जोड़ा नहीं है।
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = लिंक से कोई जोड़ा नहीं मिलता: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted }, 12,18 की तरह अल्पविराम से अलग किए गए दो पूर्णांक नहीं हैं।
practice-pair-past = { $quoted } में एक संख्या gcd की सीमा, { $min } से { $max }, के बाहर है।
practice-pair-zeros = 0,0 का कोई महत्तम समापवर्तक नहीं है: इससे gcd का इनपुट समाप्त होता है।
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [one] लिंक का एक हिस्सा छोड़ दिया गया: { $wrong }
       *[other] लिंक के { $count } हिस्से छोड़ दिए गए; पहला: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [one] लिंक में { $most } से अधिक जोड़े हैं, इसलिए अंतिम जोड़ा छोड़ दिया गया।
       *[other] लिंक में { $most } से अधिक जोड़े हैं, इसलिए अंतिम { $count } जोड़े छोड़ दिए गए।
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] कम विभाजनों वाला एक जोड़ा:
        [more] कुछ अधिक विभाजनों वाला एक जोड़ा:
       *[most] बहुत से विभाजनों वाला एक जोड़ा:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] वह लिंक का अंतिम जोड़ा था। कम विभाजनों वाला एक जोड़ा:
        [more] वह लिंक का अंतिम जोड़ा था। कुछ अधिक विभाजनों वाला एक जोड़ा:
       *[most] वह लिंक का अंतिम जोड़ा था। बहुत से विभाजनों वाला एक जोड़ा:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = जोड़ा { $index } (लिंक के { $count } जोड़ों में से):
# $pair is the pair, as pair-asked writes it.
practice-work-out = { $pair } ज्ञात करें।

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = एक संख्या 0 है। { $pair } क्या है?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = महत्तम समापवर्तक
    .enter = महत्तम समापवर्तक लिखें।
practice-zero-show = उत्तर दिखाएँ
practice-zero-not-whole = यह पूर्णांक नहीं है।
practice-zero-right = सही: हर पूर्णांक 0 को विभाजित करता है, इसलिए { $pair } = { $value }, जो { $other } का सबसे बड़ा भाजक है।
practice-zero-not-positive = महत्तम समापवर्तक कम से कम 1 होता है।
practice-zero-not-divisor = { $value }, { $other } को विभाजित नहीं करता।
practice-zero-not-greatest = { $value }, 0 और { $other } दोनों को विभाजित करता है, पर ऐसा करने वाला सबसे बड़ा भाजक यह नहीं है।
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = संकेत: देखें कि कौन-से पूर्णांक 0 को विभाजित करते हैं।
practice-zero-hint-rule = संकेत: हर पूर्णांक n के लिए 0 = 0 { panel-times } n, इसलिए हर पूर्णांक 0 को विभाजित करता है, और 0 और { $other } के सार्व भाजक वही हैं जो { $other } के भाजक हैं।
# What Show the answer says: $answer is the answer.
practice-zero-shown = उत्तर: हर पूर्णांक 0 को विभाजित करता है, इसलिए { $pair } = { $answer }।

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd ने इसका कोई उत्तर नहीं दिया: कंसोल में इसका कारण लिखा है।
practice-printed = gcd ने लिखा: <code>{ $answer }</code>
practice-next = अगला जोड़ा
practice-leave = अभ्यास बंद करें
# The button that sets the tally, beside it, back to none.
practice-reset = मिटाएँ
    .aria-label = हल किए गए जोड़ों की गिनती मिटाएँ

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = शिक्षक के लिए: आपके जोड़ों वाला एक लिंक
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = जोड़े, उसी क्रम में जिसमें हल करने हैं, जैसे 12,18; 270,192
practice-copy = अभ्यास का लिंक कॉपी करें
practice-show-code = QR कोड दिखाएँ
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = जोड़े लिखें, जैसे 12,18; 270,192।
practice-pairs-too-many = एक लिंक में अधिक से अधिक { $most } जोड़े आते हैं; ये { $count } हैं।
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [one] इस जोड़े के अभ्यास का एक लिंक कॉपी हुआ:{ " " }
       *[other] इन { $count } जोड़ों के, क्रम से, अभ्यास का एक लिंक कॉपी हुआ:{ " " }
    }
practice-to-copy =
    { $count ->
        [one] यहाँ से कॉपी करने के लिए इस जोड़े के अभ्यास का लिंक:{ " " }
       *[other] यहाँ से कॉपी करने के लिए इन { $count } जोड़ों के, क्रम से, अभ्यास का लिंक:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [one] यह जोड़ा अभ्यास करने के लिए स्कैन करें
       *[other] ये { $count } जोड़े क्रम से अभ्यास करने के लिए स्कैन करें
    }
    .aria-label = अभ्यास वाले लिंक का QR कोड

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = लिंक पर आपका परिणाम
link-result-send = इसे QR कोड के रूप में अपने शिक्षक को दिखाएँ, या लिंक कॉपी करके उन्हें भेजें।
link-result-show = परिणाम QR कोड में दिखाएँ
link-result-copy = परिणाम का लिंक कॉपी करें
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = परिणाम का लिंक कॉपी हो गया।
link-result-not-copied = परिणाम का लिंक कॉपी नहीं हो सका: इसे यहाँ चुनकर कॉपी करें।
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = आपका परिणाम: इसे सारणी के रूप में देखने के लिए स्कैन करें
    .aria-label = आपके परिणाम वाले लिंक का QR कोड

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = एक विद्यार्थी का परिणाम
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
        [one] कुल { $count-digits } जोड़ा। बिना मदद के हल: { $alone }, मदद से हल: { $helped }, अधूरे: { $unfinished }।
       *[other] कुल { $count-digits } जोड़े। बिना मदद के हल: { $alone }, मदद से हल: { $helped }, अधूरे: { $unfinished }।
    }
result-caption = लिंक का हर जोड़ा, क्रम से, और वह कैसे हल किया गया
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = जोड़ा
result-result = परिणाम
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] बिना मदद के
        [helped] मदद से
       *[unfinished] अधूरा
    }
# Under the table: what the link's check characters are worth.
result-honesty = लिंक स्वयं को केवल कटने या गलत टाइप होने से जाँचता है। यह कोई प्रमाण नहीं है: कोई भी जान-बूझकर परिणाम बदल सकता है और उसकी जाँच फिर से निकाल सकता है।
result-close = परिणाम बंद करें
# In place of the table, for a link that cannot be read.
result-damaged = परिणाम का यह लिंक कटा हुआ है या गलत टाइप हुआ है, इसलिए इसमें कोई परिणाम नहीं दिखता। इसे फिर से माँगें।
result-no-result = परिणाम के इस लिंक से कोई परिणाम नहीं मिलता: एक जोड़े का कोई परिणाम नहीं है।
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = परिणाम के इस लिंक से कोई परिणाम नहीं मिलता: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = बंद करें
# Said in place of the code, beside the button that asked for it.
qr-failed = QR कोड लोड नहीं हो सका। कनेक्शन जाँचें और फिर कोशिश करें।
qr-too-long = यह लिंक QR कोड के लिए बहुत लंबा है। इसकी जगह इसे कॉपी करें।
